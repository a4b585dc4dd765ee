/*
 * Reads, decodes, saves and downloads asset files, passing results to callbacks or returning them.
 * Local reads meet in ReadRawBytesFromLocal, which resolves the path, reads with a size limit and
 * hands the bytes to Transform; bundle, texture and string calls build on that result. Download
 * calls go through LoaderCluster and save a non-empty answer before the callback hears of it. The
 * shared state is b2bSer, which JojoSishimi::InitSushi installs, so it must be set before the
 * first read of an encrypted file. The Fetch calls run their callback before they return,
 * including those with Async in the name.
 */
#include "foundation/assets/AssetFileUtil.h"

#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/BoundedFileReader.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Texture.h"
#include "foundation/assets/AssetBundle.h"
#include "foundation/assets/LoaderCluster.h"

namespace foundation {
namespace fs = std::filesystem;

std::string AssetFileUtil::StreamingPath(const std::string& relativePath) {
    return (engine::FileRoots::StreamingAssetsPath() / relativePath).string();
}

// With fullPath the path is used as given; otherwise it is joined to the persistent-data folder.
// Streaming assets never come from here, so callers pass the result of StreamingPath with fullPath
// set.
std::string AssetFileUtil::LocalPath(const std::string& path, bool fullPath) {
    return fullPath ? path : (engine::FileRoots::PersistentDataPath() / path).string();
}

Bytes AssetFileUtil::Transform(Bytes bytes, bool needJojo) {
    // Null passes straight through, so a failed read stays null and b2bSer is not called with it.
    if (!needJojo || !bytes || !b2bSer) return bytes;
    return b2bSer(std::move(bytes));
}

void AssetFileUtil::FetchABFromLocal(const std::string& relativePath, DelegateDef::calleeAB2Void callee,
                                     bool packWithApp) {
    std::shared_ptr<AssetBundle> bundle;
    // Leaves bundle null on failure, which is what lets the second location be tried after the
    // first.
    auto tryLoad = [&](const std::string& file) {
        Bytes b = ReadRawBytesFromLocal(file, true, true);
        if (!b) return;
        std::string error;
        bundle = AssetBundle::LoadFromMemory(*b, error);
        if (!bundle) engine::Log::Error("AssetFileUtil: ", file, ": ", error);
    };
    // No existence check is needed here, because ReadRawBytesFromLocal returns null for a missing
    // file without logging.
    if (packWithApp) tryLoad(StreamingPath(relativePath));
    // Also reached when the streaming file exists but is not a valid bundle, so a good copy in
    // persistent data can stand in for it.
    if (!bundle) {
        std::string local = LocalPath(relativePath, false);
        std::error_code ec;
        if (fs::exists(local, ec)) tryLoad(local);
    }
    // Runs exactly once, with null when both places failed.
    callee(bundle);
}

void AssetFileUtil::FetchTexInStreamAsync(const std::string& relativePath,
                                          DelegateDef::calleeTex2Void callee) {
    std::string full = StreamingPath(relativePath);
    std::error_code ec;
    // The error_code overload makes a failed check count as a missing file instead of throwing.
    callee(fs::exists(full, ec) ? GenTex(full) : nullptr);
}

void AssetFileUtil::FetchTexInLocalAsync(const std::string& relativePath,
                                         DelegateDef::calleeTex2Void callee) {
    // Both values are captured by copy, so the lambda does not depend on the caller's references.
    FetchTexInStreamAsync(relativePath, [relativePath, callee](std::shared_ptr<engine::Texture> tex) {
        callee(tex ? tex : GenTex(relativePath, true));
    });
}

void AssetFileUtil::FetchRawBytesInStreamAsync(const std::string& relativePath,
                                               DelegateDef::calleeStrBytes2Void callee, bool needJojo) {
    std::string full = StreamingPath(relativePath);
    std::error_code ec;
    // The callback gets the relative path it asked for, not the joined one, so it can match the
    // answer to its request.
    callee(relativePath, fs::exists(full, ec) ? ReadRawBytesFromLocal(full, true, needJojo) : nullptr);
}

void AssetFileUtil::FetchStringInStreamAsync(const std::string& relativePath,
                                             DelegateDef::calleeOptStr2Void callee, bool needJojo) {
    FetchRawBytesInStreamAsync(
        relativePath,
        [callee](std::string, Bytes b) {
            // An empty file gives an empty string, while a missing or unreadable one gives
            // nullopt; callers can tell the two apart.
            callee(b ? std::optional<std::string>(std::in_place, b->begin(), b->end()) : std::nullopt);
        },
        needJojo);
}

Bytes AssetFileUtil::ReadRawBytesFromLocal(const std::string& path, bool fullPath, bool needJojo) {
    std::string file = LocalPath(path, fullPath);
    engine::BoundedFileReader::Result read =
        engine::BoundedFileReader::Read(file, engine::BoundedFileReader::kMaxResourceBytes);
    // A missing file is an ordinary result and stays silent; other failures, reported through
    // read.error, are logged. Both return null.
    if (read.status == engine::BoundedFileReader::Status::Missing) return nullptr;
    if (!read.ok()) {
        engine::Log::Error("AssetFileUtil: cannot read ", read.error);
        return nullptr;
    }
    return Transform(MakeBytes(std::vector<uint8_t>(read.text.begin(), read.text.end())), needJojo);
}

// Null bytes become an empty string, so a caller cannot tell a failed read from an empty file
// here; ReadRawBytesFromLocal keeps that difference.
std::string AssetFileUtil::ReadStrFromLocal(const std::string& path, bool fullPath, bool needJojo) {
    Bytes b = ReadRawBytesFromLocal(path, fullPath, needJojo);
    return b ? std::string(b->begin(), b->end()) : std::string();
}

std::shared_ptr<engine::Texture> AssetFileUtil::GenTex(const std::string& fullPath) {
    // The read skips the transform because Bytes2Tex applies it. Setting both flags would run it
    // twice over the same bytes.
    return Bytes2Tex(ReadRawBytesFromLocal(fullPath, true, false), true);
}

std::shared_ptr<engine::Texture> AssetFileUtil::GenTex(const std::string& path, bool relative) {
    std::string file = relative ? LocalPath(path, false) : path;
    std::error_code ec;
    // The one-argument overload takes a resolved path, so this call does not come back here.
    return fs::exists(file, ec) ? GenTex(file) : nullptr;
}

std::shared_ptr<engine::Texture> AssetFileUtil::Bytes2Tex(const Bytes& bytes, bool needJojo) {
    // Null covers both missing input and a failed transform; neither reaches the image decoder.
    Bytes b = Transform(bytes, needJojo);
    if (!b) return nullptr;
    std::string error;
    auto tex = engine::Texture::FromEncoded(*b, &error);
    if (!tex) engine::Log::Error("AssetFileUtil: not an image: ", error);
    return tex;
}

std::string AssetFileUtil::FetchMd5(const std::vector<uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_md5(), nullptr);
    std::string out;
    char buf[4];
    for (unsigned int i = 0; i < len; ++i) {
        // Without padding, the bytes 0a ff become "aff", not "0aff", so the text can be shorter
        // than 32 digits. Compare it only with digests written the same way. Two digits and the
        // terminator fit in buf.
        std::snprintf(buf, sizeof buf, "%x", digest[i]);
        out += buf;
    }
    return out;
}

void AssetFileUtil::DelLocalFile(const std::string& path, bool fullPath) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so deleting twice is silent.
    fs::remove(LocalPath(path, fullPath), ec);
    if (ec)
        engine::Log::Error("AssetFileUtil: cannot delete ", LocalPath(path, fullPath), ": ", ec.message());
}

void AssetFileUtil::Save2Local(const std::string& path, const std::vector<uint8_t>& bytes, bool fullPath) {
    fs::path file = LocalPath(path, fullPath);
    std::error_code ec;
    // A failure here is not reported on its own; the stream then cannot open the file and the
    // check at the end logs it.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered data, so a late write error shows in the stream state tested next.
    out.close();
    if (!out) engine::Log::Error("AssetFileUtil: cannot write ", file.string());
}

void AssetFileUtil::Save2Local(const std::string& path, std::string_view txt, bool fullPath) {
    Save2Local(path, std::vector<uint8_t>(txt.begin(), txt.end()), fullPath);
}

// bytes must not be null, as it is dereferenced; both callers check this first. An empty path
// means the answer is not kept.
void AssetFileUtil::SaveDownload(const Bytes& bytes, const std::string& pathSave2) {
    if (!pathSave2.empty()) Save2Local(pathSave2, *bytes, false);
}

void AssetFileUtil::DownloadText(const std::string& url, DelegateDef::calleeStr2Void callee,
                                 const std::string& pathSave2) {
    // A lambda taking only Bytes selects the bytes-only Load overload. The callback receives an
    // empty string for a failed download and for an empty answer alike.
    LoaderCluster::inst().Load(url, [callee, pathSave2](Bytes b) {
        if (b && !b->empty()) {
            SaveDownload(b, pathSave2);
            callee(std::string(b->begin(), b->end()));
        } else {
            callee(std::string());
        }
    });
}

void AssetFileUtil::DownloadFile(const std::string& url, DelegateDef::calleeStrBytes2Void callee,
                                 const std::string& pathSave2) {
    LoaderCluster::inst().Load(url, [callee, pathSave2](std::string u, Bytes b) {
        if (b && !b->empty()) {
            SaveDownload(b, pathSave2);
        } else {
            engine::Log::Warning("Fail 2 load");
            // An empty answer is turned into null, so the callback has a single failure value to
            // test.
            b = nullptr;
        }
        callee(u, b);
    });
}

void AssetFileUtil::DownloadFile(const std::string& url, DelegateDef::calleeBytes2Void callee,
                                 const std::string& pathSave2) {
    // The explicit type selects the overload that also passes the URL; this wrapper drops the URL
    // and leaves saving and failure handling to that one.
    DownloadFile(url, DelegateDef::calleeStrBytes2Void([callee](std::string, Bytes b) { callee(b); }),
                 pathSave2);
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset([] { AssetFileUtil::b2bSer = {}; });
}  // namespace

}  // namespace foundation

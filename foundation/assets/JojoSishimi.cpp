/*
 * Decrypts marked files with AES-CBC and passes other files through unchanged.
 * InitFromSettingsFile checks the JSON and hands its strings to InitSushi, which stores them and
 * installs Cuisine as the transform AssetFileUtil applies to reads. The key, vector, marker and
 * cipher context are static, so installing and decrypting must not overlap.
 */
#include "foundation/assets/JojoSishimi.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/FileRoots.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResourcePath.h"
#include "foundation/assets/AssetFileUtil.h"

namespace foundation {
namespace {
// Null for an unsupported length; InitSushi relies on that to validate the key.
const EVP_CIPHER* CipherFor(size_t keyLen) {
    switch (keyLen) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}
// Takes the oldest queued error and clears the rest, so a later failure does not report a stale
// one. An empty queue gives the general text.
std::string OpenSslError() {
    unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (e == 0) return "bad padding or wrong key";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return buf;
}
}  // namespace

bool JojoSishimi::InitSushi(const std::string& mustard, const std::string& soySauce,
                            const std::string& seaweed) {
    // Both lengths are checked before anything is stored, so a refused call leaves the earlier
    // setup working.
    if (!CipherFor(mustard.size())) {
        engine::Log::Error("JojoSishimi: the key must have 16, 24 or 32 bytes, it has ", mustard.size());
        return false;
    }
    if (soySauce.size() != 16) {
        engine::Log::Error("JojoSishimi: the initialisation vector must have 16 bytes, it has ",
                           soySauce.size());
        return false;
    }
    _mustard.assign(mustard.begin(), mustard.end());
    _soySauce.assign(soySauce.begin(), soySauce.end());
    _seaweed.assign(seaweed.begin(), seaweed.end());
    _incision = static_cast<int>(_seaweed.size());
    // Dropping the old context makes Cuisine create a new one on its next decryption.
    if (_knife) {
        EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(_knife));
        _knife = nullptr;
    }
    AssetFileUtil::b2bSer = &JojoSishimi::Cuisine;
    return true;
}

std::filesystem::path JojoSishimi::DefaultSettingsFile() {
    return engine::FileRoots::PersistentDataPath() / "decrypt_settings.json";
}

bool JojoSishimi::InitFromSettingsFile(const std::filesystem::path& file) {
    auto text = engine::ResourcePath::ReadFile(file);
    // No settings file is a normal setup, so this returns without a message.
    if (!text) return false;
    std::string why;
    std::optional<nlohmann::json> parsed = engine::JsonText::Parse(*text, why);
    if (!parsed) {
        engine::Log::Error("JojoSishimi: ", file.string(), ": ", why);
        return false;
    }
    const nlohmann::json& j = *parsed;
    const char* keys[] = {"key", "iv", "marker"};
    if (!j.is_object()) {
        engine::Log::Error("JojoSishimi: ", file.string(), ": not a JSON object");
        return false;
    }
    // Checking all three first means that the get calls below cannot throw on a wrong type.
    for (const char* k : keys) {
        if (!j.contains(k) || !j[k].is_string()) {
            engine::Log::Error("JojoSishimi: ", file.string(), ": \"", k, "\" must be a string");
            return false;
        }
    }
    return InitSushi(j["key"].get<std::string>(), j["iv"].get<std::string>(), j["marker"].get<std::string>());
}

Bytes JojoSishimi::Cuisine(Bytes raw) {
    if (!raw) return nullptr;
    const std::vector<uint8_t>& in = *raw;
    size_t marker = static_cast<size_t>(_incision);
    // With a 4-byte marker, a 3-byte file is returned as is. With an empty marker, no file counts
    // as plain and all non-null input goes to decryption.
    if (in.size() < marker) return raw;
    if (marker > 0 && !std::equal(_seaweed.begin(), _seaweed.end(), in.begin())) return raw;
    if (_mustard.empty()) {
        engine::Log::Error("JojoSishimi: no key installed");
        return nullptr;
    }
    if (!_knife) _knife = EVP_CIPHER_CTX_new();
    auto* ctx = static_cast<EVP_CIPHER_CTX*>(_knife);
    // OpenSSL may write up to one block more than its input, hence the extra 16 bytes. A 36-byte
    // file with a 4-byte marker has 32 encrypted bytes and gets a 48-byte buffer.
    std::vector<uint8_t> out(in.size() - marker + 16);
    int n1 = 0, n2 = 0;
    // Initialising on each call restores the starting vector, which lets one context serve many
    // files. The chain stops at the first failing step; a file holding only the marker fails in
    // the final one.
    bool ok = EVP_DecryptInit_ex(ctx, CipherFor(_mustard.size()), nullptr, _mustard.data(),
                                 _soySauce.data()) == 1 &&
              EVP_DecryptUpdate(ctx, out.data(), &n1, in.data() + marker,
                                static_cast<int>(in.size() - marker)) == 1 &&
              EVP_DecryptFinal_ex(ctx, out.data() + n1, &n2) == 1;
    if (!ok) {
        engine::Log::Error("JojoSishimi: cannot decrypt ", in.size(), " bytes: ", OpenSslError());
        return nullptr;
    }
    // Cuts the buffer to the plain length. If those 32 bytes hold 20 plain ones, the update yields
    // 16 and the final step 4, so 20 remain.
    out.resize(static_cast<size_t>(n1 + n2));
    return MakeBytes(std::move(out));
}

}  // namespace foundation

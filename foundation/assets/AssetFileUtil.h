#pragma once
// Raw files under the two file roots (read-only streaming assets, writable persistent data), textures
// from files, downloads through the cluster, and digests.
//
// Relative paths are joined to the persistent-data folder unless an operation says otherwise. Reads
// with the decryption flag go through `b2bSer` when it is installed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextureFormat.h"
#include "foundation/core/DelegateDef.h"

namespace foundation {

class AssetFileUtil {
public:
    // The transform for reads with the decryption flag; bytes pass unchanged while it is empty.
    static inline DelegateDef::calleeBytes2Bytes b2bSer;
    // The initial format of generated textures. Images decode straight to RGBA32, so no texture keeps it.
    static constexpr engine::TextureFormat FORMAT_NO_ALPHA = engine::TextureFormat::ETC_RGB4;

    // From streaming assets (when packWithApp), else from persistent data; null when neither holds a bundle.
    static void FetchABFromLocal(const std::string& relativePath, DelegateDef::calleeAB2Void callee,
                                 bool packWithApp);
    static void FetchTexInStreamAsync(const std::string& relativePath, DelegateDef::calleeTex2Void callee);
    // Streaming assets first, then persistent data.
    static void FetchTexInLocalAsync(const std::string& relativePath, DelegateDef::calleeTex2Void callee);
    // callee(relativePath, bytes or null).
    static void FetchRawBytesInStreamAsync(const std::string& relativePath,
                                           DelegateDef::calleeStrBytes2Void callee, bool needJojo);
    // callee(the UTF-8 text, or none when the file is missing).
    static void FetchStringInStreamAsync(const std::string& relativePath,
                                         DelegateDef::calleeOptStr2Void callee, bool needJojo);

    // Null when the file is missing or unreadable, or when the transform fails.
    static Bytes ReadRawBytesFromLocal(const std::string& path, bool fullPath, bool needJojo);
    static std::string ReadStrFromLocal(const std::string& path, bool fullPath, bool needJojo);

    static std::shared_ptr<engine::Texture> GenTex(const std::string& fullPath);
    static std::shared_ptr<engine::Texture> GenTex(const std::string& path, bool relative);
    // PNG or JPEG bytes; null with an error when they are not an image.
    static std::shared_ptr<engine::Texture> Bytes2Tex(const Bytes& bytes, bool needJojo);

    // Lower-case hexadecimal, each byte without a leading zero (one or two digits).
    static std::string FetchMd5(const std::vector<uint8_t>& bytes);

    static void DelLocalFile(const std::string& path, bool fullPath);
    // Creates the folder when missing and replaces the whole file.
    static void Save2Local(const std::string& path, const std::vector<uint8_t>& bytes, bool fullPath);
    static void Save2Local(const std::string& path, std::string_view txt, bool fullPath);

    // Downloads through the cluster; non-empty answers are also saved to pathSave2 (persistent data)
    // when it is not empty.
    static void DownloadText(const std::string& url, DelegateDef::calleeStr2Void callee,
                             const std::string& pathSave2);
    static void DownloadFile(const std::string& url, DelegateDef::calleeStrBytes2Void callee,
                             const std::string& pathSave2);
    static void DownloadFile(const std::string& url, DelegateDef::calleeBytes2Void callee,
                             const std::string& pathSave2);

private:
    static Bytes Transform(Bytes bytes, bool needJojo);
    static std::string StreamingPath(const std::string& relativePath);
    static std::string LocalPath(const std::string& path, bool fullPath);
    static void SaveDownload(const Bytes& bytes, const std::string& pathSave2);
};

}  // namespace foundation

/*
 * Walks a folder, sorts its regular files and feeds each one's name, size and bytes into a single
 * SHA-256, returned as lowercase hex.
 */
#include "main/replay/AssetHash.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

namespace wreckcrew {

std::string AssetHash::Of(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // A walk that broke off would cover only part of the folder, so it yields no digest at all.
    if (ec) return {};
    // Directory order differs between file systems; sorting makes equal trees give equal digests.
    std::sort(files.begin(), files.end());

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return {};
    std::array<char, 1 << 16> buf;
    for (const fs::path& f : files) {
        const std::string name = f.lexically_relative(root).generic_string();
        // The NULs and the size mark where name and content end: without them a file "a" holding
        // "bc" and a file "ab" holding "c" would feed the same bytes.
        const std::string head = name + '\0' + std::to_string(fs::file_size(f, ec)) + '\0';
        EVP_DigestUpdate(ctx.get(), head.data(), head.size());
        std::ifstream in(f, std::ios::binary);
        if (!in) return {};
        while (in) {
            in.read(buf.data(), buf.size());
            EVP_DigestUpdate(ctx.get(), buf.data(), static_cast<size_t>(in.gcount()));
        }
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &len) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: byte 0x3A gives '3', then 'a'.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

}  // namespace wreckcrew

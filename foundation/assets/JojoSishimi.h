#pragma once
// The decryption transform for files that start with a marker: AES-CBC with PKCS #7 padding over the
// bytes after the marker. Inert until installed; the key, initialisation vector and marker come from the
// build's settings file (see InitFromSettingsFile), never from the program.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/core/Bytes.h"

namespace foundation {

class JojoSishimi {
public:
    // Key (16, 24 or 32 bytes as UTF-8), initialisation vector (16 bytes) and marker as text. Installs
    // Cuisine as AssetFileUtil::b2bSer; refuses (false, logged) a key or vector of another length.
    static bool InitSushi(const std::string& mustard, const std::string& soySauce,
                          const std::string& seaweed);
    // Reads {"key": "...", "iv": "...", "marker": "..."} and installs the transform. A missing file
    // leaves it off (false, no message); a malformed one is logged with the file's name.
    static bool InitFromSettingsFile(const std::filesystem::path& file);
    // <persistent data>/decrypt_settings.json
    static std::filesystem::path DefaultSettingsFile();

    // Plain files (shorter than the marker, or not starting with it) come back as the same array.
    // Decrypted files come back as exactly their plain bytes; a file that does not decrypt (wrong key,
    // damaged data, bad padding) gives null with an error.
    static Bytes Cuisine(Bytes raw);

private:
    static inline std::vector<uint8_t> _mustard;
    static inline std::vector<uint8_t> _soySauce;
    static inline std::vector<uint8_t> _seaweed;
    static inline int _incision = 0;
    static inline void* _knife = nullptr;  // the decryption context, made once and reused
};

}  // namespace foundation

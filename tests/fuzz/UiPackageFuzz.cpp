// UI package text through the package reader, from memory; the images it names are missing, as they
// are in an empty package folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/PackageReader.h"
#include "engine/gui/UIPackage.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto noFile = [](const std::string&) -> std::optional<std::vector<uint8_t>> {
        return std::nullopt;
    };
    std::string error;
    (void)engine::gui::PackageReader::Read("UI/Fuzz.json", text, noFile, error);
    return 0;
}

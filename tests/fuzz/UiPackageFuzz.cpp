// UI package files through the package reader.
#include <cstdint>
#include <string>

#include "engine/gui/PackageReader.h"
#include "engine/gui/UIPackage.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader takes a path. The UI folder exists because Scratch() made it, and each input
    // overwrites the file of the one before.
    const auto file = fuzz::WriteScratch("UI/Fuzz.json", data, size);
    std::string error;
    (void)engine::gui::PackageReader::Read(file, "UI/Fuzz", error);
    return 0;
}

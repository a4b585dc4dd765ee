// The level table, read as at start-up.
#include <cstdint>
#include <string>

#include "engine/core/JsonText.h"
#include "fuzz/FuzzSupport.h"
#include "game/config/DataError.h"
#include "game/config/Tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto doc = engine::JsonText::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    // Past this point the input is valid JSON, so what is tested is a document of the wrong shape.
    if (!doc) return 0;
    try {
        // Every table name gets the same document. DataError is the normal answer to bad data;
        // other exceptions escape to the fuzzer.
        cfg::Tables tables([&](const std::string&) { return *doc; });
    } catch (const cfg::DataError&) {
    }
    return 0;
}

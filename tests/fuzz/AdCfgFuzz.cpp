// The ad configuration text.
#include <cstdint>
#include <string>

#include "ads/AdCfgReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A new config for each input, so nothing parsed from one input carries over into the next.
    Ad::AdCfg cfg;
    (void)Ad::AdCfgReader::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", cfg);
    return 0;
}

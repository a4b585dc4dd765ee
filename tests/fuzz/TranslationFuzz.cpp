// Translation XML for the UI toolkit.
#include <cstdint>
#include <string_view>

#include "engine/gui/TranslationSource.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view covers exactly `size` bytes of the fuzzer's own buffer, which need not end in zero
    // and lasts only for this call.
    engine::gui::TranslationSource::inst().LoadFromXml(
        std::string_view(reinterpret_cast<const char*>(data), size), "UI/Fuzz.xml");
    return 0;
}

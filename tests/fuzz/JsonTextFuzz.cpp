// Any text through the one JSON reader, and stored preference records through their codec.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonText.h"
#include "foundation/json/JsonCodec.h"
#include "fuzz/FuzzSupport.h"

namespace {
// Holds a signed, an unsigned, a float and a list field, so that mutated text reaches the
// conversion of each kind.
struct Record {
    int LoginDay = 1;
    unsigned LastLoginUtc = 0;
    float Scale = 1;
    std::vector<std::string> Names;
    // The codec passes in its visitor, which receives each key together with the member it belongs
    // to.
    template <class V>
    void Fields(V& v) {
        v("LoginDay", LoginDay);
        v("LastLoginUtc", LastLoginUtc);
        v("Scale", Scale);
        v("Names", Names);
    }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // Only text that parsed is written out again; the codec below gets the raw text either way.
    if (auto j = engine::JsonText::Parse(text, error)) (void)engine::JsonText::Shown(*j);
    (void)foundation::JsonCodec::FromText<Record>(text, error);
    return 0;
}

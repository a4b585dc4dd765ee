/*
 * Tests of JsonText: parsing with a depth limit and error text, number conversion with range
 * checks, and short descriptions of values. Parse signals failure through its result and fills the
 * error string, while Number returns false when the value does not fit the type of its output
 * argument.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/JsonText.h"

using engine::JsonText;

namespace {
// A depth of 2 with square brackets gives "[[]]".
std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}
}  // namespace

TEST(JsonText, MalformedTextIsAnErrorNamingTheFault) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    for (const Case& c :
         {Case{"[1e999]", "number overflow"}, Case{"{\"a\": -1e400}", "number overflow"},
          Case{"{\"a\": ", "parse error"},
          Case{Nested(JsonText::kMaxDepth + 1, "[", "]"), "nested deeper than 256 levels at line 1"},
          Case{"{\"a\":\n" + Nested(JsonText::kMaxDepth, "{\"b\":", "}") + "}", "line 2"}}) {
        std::string error;
        EXPECT_FALSE(JsonText::Parse(c.text, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(JsonText, BracketsInsideStringsAndTheDepthLimitItselfAreFine) {
    std::string error;
    EXPECT_TRUE(JsonText::Parse(Nested(JsonText::kMaxDepth, "[", "]"), error)) << error;
    // The escaped quote keeps the string open, and none of the 1000 brackets may count as nesting.
    EXPECT_TRUE(JsonText::Parse("[\"" + std::string(1000, '[') + "\\\"\"]", error)) << error;
}

TEST(JsonText, NumbersConvertOnlyWhenTheyFit) {
    using J = nlohmann::json;
    int32_t i = 7;
    EXPECT_TRUE(JsonText::Number(J(3.7), i) && i == 3);
    // 2147483648 is one above the int32_t maximum, and -2147483649.0 is one below the minimum.
    EXPECT_FALSE(JsonText::Number(J(2147483648LL), i));
    EXPECT_FALSE(JsonText::Number(J(1e10), i));
    EXPECT_FALSE(JsonText::Number(J(-2147483649.0), i));
    EXPECT_FALSE(JsonText::Number(J("1"), i));
    uint8_t b = 0;
    EXPECT_TRUE(JsonText::Number(J(255), b) && b == 255);
    EXPECT_FALSE(JsonText::Number(J(-1), b));
    EXPECT_FALSE(JsonText::Number(J(-1.0), b));
    EXPECT_FALSE(JsonText::Number(J(256), b));
    float f = 0;
    EXPECT_TRUE(JsonText::Number(J(-2.5), f) && f == -2.5f);
    EXPECT_FALSE(JsonText::Number(J(1e300), f));
    double d = 0;
    EXPECT_TRUE(JsonText::Number(J(1e300), d));
    size_t z = 0;
    EXPECT_FALSE(JsonText::Number(J(-3), z));
}

TEST(JsonText, ShownValuesStayShortWhateverTheirSize) {
    nlohmann::json deep = nlohmann::json::array();
    // Only the outermost array is described, so 200 wrappings still read as one element.
    for (int i = 0; i < 200; ++i) deep = nlohmann::json::array({deep});
    EXPECT_EQ(JsonText::Shown(deep), "an array of 1");
    EXPECT_EQ(JsonText::Shown(nlohmann::json{{"a", 1}, {"b", 2}}), "an object of 2 fields");
    EXPECT_EQ(JsonText::Shown(std::string(100, 'x')).size(), 40u);
    EXPECT_EQ(JsonText::Shown(12), "12");
}

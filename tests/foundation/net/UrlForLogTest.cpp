#include <gtest/gtest.h>

#include "foundation/net/UrlForLog.h"

using foundation::UrlForLog;

TEST(UrlForLog, KeepsSchemeHostPortAndPathOnly) {
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://example.org/config.json", "https://example.org/config.json"},
        {"http://user:secret@example.org:8080/a/b?token=abc#frag", "http://example.org:8080/a/b"},
        {"https://example.org?key=1", "https://example.org/"},
        {"not a url", "(a malformed URL)"},
        {"", "(a malformed URL)"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlForLog(c.url), c.shown) << c.url;
}

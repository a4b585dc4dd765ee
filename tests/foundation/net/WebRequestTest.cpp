#include <gtest/gtest.h>

#include "foundation/net/WebRequest.h"
#include "foundation/net/WebRequestPump.h"

using foundation::WebRequest;

TEST(WebRequest, OnlyHttpAndHttpsAreFetched) {
    for (const char* url : {"file:///etc/hostname", "ftp://localhost/x", "gopher://localhost/"}) {
        auto r = WebRequest::Get(url);
        r->Send();
        // The limit turns a request that never finishes into a failed test instead of a hang.
        for (int i = 0; i < 1000 && !r->isDone(); ++i) foundation::WebRequestPump::inst().Poll();
        ASSERT_TRUE(r->isDone()) << url;
        EXPECT_FALSE(r->handlerDone()) << url;
        EXPECT_TRUE(r->data().empty()) << url;
        EXPECT_FALSE(r->error().empty()) << url;
    }
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "foundation/core/DelegateDef.h"

using namespace foundation;

namespace {
// Global because free functions have no object to write to; SetUp empties it so that no test sees
// the calls of another.
std::vector<std::string> g_calls;

void FreeA() {
    g_calls.push_back("A");
}
void FreeB() {
    g_calls.push_back("B");
}

struct Plain {
    std::string id;
    void Hit() { g_calls.push_back(id + ".Hit"); }
    void Other() { g_calls.push_back(id + ".Other"); }
    int Twice(int v) { return v * 2; }
};

// An engine component, unlike Plain, so its destruction can be noticed by a delegate bound to it.
class Listener : public engine::Component {
    ENGINE_COMPONENT(Listener)
public:
    int heard = 0;
    void Hear() { ++heard; }
    int Answer() { return 42; }
};

class CalleeTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    void TearDown() override { engine::Runtime::inst().Shutdown(); }
};
}  // namespace

TEST_F(CalleeTest, IdentityFollowsObjectAndOperation) {
    Plain a{"a"}, b{"b"};
    auto lambda = [] {};
    struct Case {
        const char* what;
        Callee<void()> x, y;
        bool equal;
    };
    int key = 0, otherKey = 0;
    auto keyed = [] { return Callee<void()>::Keyed(nullptr, [] {}); };
    Case cases[] = {
        {"same member of same object", {&a, &Plain::Hit}, {&a, &Plain::Hit}, true},
        {"same member of another object", {&a, &Plain::Hit}, {&b, &Plain::Hit}, false},
        {"another member of same object", {&a, &Plain::Hit}, {&a, &Plain::Other}, false},
        {"same free function", {&FreeA}, {&FreeA}, true},
        {"free function with and without '&'", {FreeA}, {&FreeA}, true},
        {"another free function", {&FreeA}, {&FreeB}, false},
        {"two wraps of one lambda", {lambda}, {lambda}, false},
        {"lambda with same key", Callee<void()>::Keyed(&key, lambda), Callee<void()>::Keyed(&key, lambda),
         true},
        {"lambda with another key", Callee<void()>::Keyed(&key, lambda),
         Callee<void()>::Keyed(&otherKey, lambda), false},
        {"keyed lambdas of two expressions", keyed(), Callee<void()>::Keyed(nullptr, [] {}), false},
        {"empty and empty", {}, {}, true},
        {"empty and bound", {}, {&FreeA}, false},
    };
    for (auto& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.what;

    Callee<void()> anon([] {});
    Callee<void()> copy = anon;
    EXPECT_EQ(anon, copy);
}

TEST_F(CalleeTest, MulticastCallsInOrderAndRemovesTheLastEqualEntry) {
    Plain a{"a"};
    DelegateDef::calleeVoid d;
    EXPECT_FALSE(d);
    d += &FreeA;
    d += {&a, &Plain::Hit};
    d += &FreeB;
    d += &FreeA;
    d.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "a.Hit", "B", "A"}));

    // Taking the first match instead would leave a.Hit, B, A.
    d -= &FreeA;  // the later one goes
    g_calls.clear();
    d();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "a.Hit", "B"}));

    // A newly built delegate matches the stored entry, since object and member are the same.
    d -= DelegateDef::calleeVoid(&a, &Plain::Hit);
    d -= &FreeB;
    d -= &FreeA;
    EXPECT_FALSE(d);
    d -= &FreeA;  // removing what is not there changes nothing
    EXPECT_EQ(d.size(), 0u);
}

TEST_F(CalleeTest, ResultIsThatOfTheLastHandler) {
    Plain a{"a"};
    DelegateDef::calleeInt2Int d(&a, &Plain::Twice);
    d += [](int v) { return v + 1; };
    // Twice gives 20 for the input 10, but the lambda added after it decides the result: 11. With
    // no handler the result is 0.
    EXPECT_EQ(d(10), 11);
    EXPECT_EQ(DelegateDef::calleeInt2Int()(5), 0);
}

TEST_F(CalleeTest, HandlersMayChangeTheListWhileItIsCalled) {
    DelegateDef::calleeVoid d;
    int second = 0;
    auto removeAll = Callee<void()>::Keyed(&d, [&d] { d.Clear(); });
    d += removeAll;
    d += [&second] { ++second; };
    d();
    // The first handler empties the list during the call, yet the second still runs: a call works
    // through the handlers present when it began.
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(d);
}

TEST_F(CalleeTest, MemberOfADestroyedObjectIsSkipped) {
    auto* g = engine::GameObject::Create("listener");
    auto* l = g->AddComponent<Listener>();
    DelegateDef::calleeVoid hear(l, &Listener::Hear);
    DelegateDef::calleeInt answer(l, &Listener::Answer);
    hear();
    EXPECT_EQ(l->heard, 1);
    EXPECT_EQ(answer(), 42);
    engine::DestroyImmediate(g);
    hear();  // would touch freed memory without the liveness check
    // The skipped call falls back to 0, as an empty delegate does.
    EXPECT_EQ(answer(), 0);
}

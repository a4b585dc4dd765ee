#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "foundation/core/InplaceFunction.h"

using foundation::InplaceFunction;

namespace {

using Call = InplaceFunction<std::string(int), 48>;

// What a callable holds is kept alive exactly as long as some copy of the callable is.
TEST(InplaceFunctionTest, CopiesMovesAndResetsOwnTheirCaptures) {
    auto held = std::make_shared<std::string>("x");
    std::weak_ptr<std::string> watch = held;
    Call f = [held = std::move(held)](int n) { return *held + std::to_string(n); };
    EXPECT_EQ(f(1), "x1");
    Call copy = f;
    Call moved = std::move(f);
    EXPECT_FALSE(f);  // NOLINT(bugprone-use-after-move): a moved-from callable is empty
    EXPECT_EQ(copy(2), "x2");
    EXPECT_EQ(moved(3), "x3");
    moved.Reset();
    EXPECT_FALSE(watch.expired());
    copy = Call(nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST(InplaceFunctionTest, AssignmentReplacesWhatWasHeld) {
    auto first = std::make_shared<int>(1);
    std::weak_ptr<int> watch = first;
    Call f = [first](int) { return std::to_string(*first); };
    first.reset();
    f = [](int n) { return std::to_string(n * 2); };
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(f(4), "8");
    Call other = [](int) { return std::string("other"); };
    f = other;
    EXPECT_EQ(f(0), "other");
    EXPECT_EQ(other(0), "other");
}

TEST(InplaceFunctionTest, AMutableCallableKeepsItsStateBetweenCalls) {
    InplaceFunction<int(), 16> counter = [n = 0]() mutable { return ++n; };
    counter();
    EXPECT_EQ(counter(), 2);
}

}  // namespace

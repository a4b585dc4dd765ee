#include <gtest/gtest.h>

#include <vector>

#include "engine/core/EnabledList.h"

namespace {
struct Listed {
    engine::EnabledList<Listed>::Place place;
};
using List = engine::EnabledList<Listed>;

std::vector<const Listed*> Items() {
    return {List::items().begin(), List::items().end()};
}
}  // namespace

// Removal leaves a hole that the next read closes; every place must follow its component there, or
// a later removal would empty another component's place.
TEST(EnabledList, KeepsTheEnableOrderAndEachPlaceAcrossTheClosingOfHoles) {
    Listed a, b, c, d;
    for (Listed* l : {&a, &b, &c, &d}) List::Add(l, l->place);
    List::Remove(b.place);
    EXPECT_EQ(Items(), (std::vector<const Listed*>{&a, &c, &d}));

    List::Remove(d.place);  // d moved up one when the hole closed
    List::Add(&b, b.place);
    EXPECT_EQ(Items(), (std::vector<const Listed*>{&a, &c, &b}));

    List::Remove(d.place);  // not listed any more: nothing happens
    List::Remove(a.place);
    List::Remove(c.place);
    EXPECT_EQ(Items(), (std::vector<const Listed*>{&b}));
    List::Remove(b.place);
    EXPECT_TRUE(List::items().empty());
}

// A list nobody reads (renderers in a run that draws nothing) is switched on and off for ever: it must
// close its holes rather than grow, and keep the order and places right when it does.
TEST(EnabledList, AListNeverReadClosesItsHolesInsteadOfGrowing) {
    std::vector<Listed> many(3000);
    Listed kept;
    List::Add(&kept, kept.place);
    const std::size_t room = List::items().capacity();
    for (int round = 0; round < 3; ++round)
        for (Listed& l : many) {
            List::Add(&l, l.place);
            List::Remove(l.place);
        }
    Listed last;
    List::Add(&last, last.place);
    EXPECT_EQ(List::items().capacity(), room);
    EXPECT_EQ(Items(), (std::vector<const Listed*>{&kept, &last}));
    List::Remove(kept.place);
    EXPECT_EQ(Items(), (std::vector<const Listed*>{&last}));
    List::Remove(last.place);
}

#pragma once
// The test ad network: installs itself as the unit factory (a banner unit for banner formats, a plain
// test unit for the rest), drives the ad clock and the main-thread queue, and finds its units by code.
#include <memory>
#include <string>
#include <vector>

#include "ads/support/TestAdUnit.h"
#include "ads/support/TestBannerUnit.h"

namespace testing_support {

class TestAdNetwork {
public:
    // Installs the factory and the hand-offs (the main-thread queue, as in the product).
    TestAdNetwork();
    ~TestAdNetwork();

    // Deploys a configuration text for `country`.
    bool Deploy(const std::string& cfg, const std::string& country = "");
    // Moves the ad clock to `now`, settles due loads and runs what the units posted.
    void At(float now);
    // Runs everything waiting on the main-thread queue.
    static void Drain();

    TestAdUnit& unit(const std::string& code) const;
    TestBannerUnit& banner(const std::string& code) const;

    std::vector<std::weak_ptr<TestAdUnit>> made;
};

}  // namespace testing_support

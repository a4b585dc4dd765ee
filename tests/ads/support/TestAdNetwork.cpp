/*
 * Connects the ad code to test units: the constructor installs the queue hand-off and the factory,
 * Deploy makes the trader build units through it, and At moves time for all of them. Units are
 * kept only as weak pointers, so the ad code decides how long they live.
 */
#include "ads/support/TestAdNetwork.h"

#include <stdexcept>
#include <thread>

#include "ads/ADTrader.h"
#include "ads/ADUtil.h"
#include "foundation/time/CodePipeline.h"

namespace testing_support {

TestAdNetwork::TestAdNetwork() {
    foundation::CodePipeline::Init(std::this_thread::get_id());
    Ad::ADUtil::Init(Ad::ADExternalHandleDef::calleeMainThread(&foundation::CodePipeline::Push4Invoke), {},
                     {});
    Ad::ADUtil::SetUnitFactory([this](const Ad::AdUnitRawData& raw) -> std::shared_ptr<Ad::ADUnitBase> {
        std::shared_ptr<TestAdUnit> unit;
        if (raw.adType == Ad::AD_TYPE::BANNER || raw.adType == Ad::AD_TYPE::NATIVE_BANNER)
            unit = std::make_shared<TestBannerUnit>();
        else
            unit = std::make_shared<TestAdUnit>();
        made.push_back(unit);
        return unit;
    });
}

TestAdNetwork::~TestAdNetwork() {
    // The factory captures this, so it must be removed before the object is gone.
    Ad::ADUtil::SetUnitFactory(nullptr);
}

bool TestAdNetwork::Deploy(const std::string& cfg, const std::string& country) {
    return Ad::ADTrader::inst().Deploy(cfg, "test cfg", country);
}

void TestAdNetwork::At(float now) {
    // The clock moves first because Tick compares due times with it; draining last runs what those
    // ticks posted.
    Ad::ADUtil::OnUpdate(now);
    for (auto& weak : made)
        if (auto u = weak.lock()) u->Tick();
    Drain();
}

void TestAdNetwork::Drain() {
    // A callback may post further work, hence repeated passes; the cap of 100 ends a chain that
    // keeps reposting.
    for (int pass = 0; pass < 100 && foundation::CodePipeline::pendingCount() > 0; ++pass)
        foundation::CodePipeline::OnMainThreadUpdate();
}

TestAdUnit& TestAdNetwork::unit(const std::string& code) const {
    auto* u = dynamic_cast<TestAdUnit*>(Ad::ADUnitBase::FetchUnit(code));
    if (!u) throw std::runtime_error("no test unit " + code);
    return *u;
}

TestBannerUnit& TestAdNetwork::banner(const std::string& code) const {
    auto* u = dynamic_cast<TestBannerUnit*>(Ad::ADUnitBase::FetchUnit(code));
    if (!u) throw std::runtime_error("no test banner " + code);
    return *u;
}

}  // namespace testing_support

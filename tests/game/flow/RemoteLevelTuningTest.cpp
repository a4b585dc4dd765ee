/*
 * Follows remote values on their way into a level: a map-backed source is read into a LevelTuning,
 * and a LevelTuning is applied to a level record. The first test covers key lookup and the refusal
 * of bad values, the second the arithmetic, with factors set by hand so that no key is involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/config/LevelTuning.h"
#include "game/flow/RemoteLevelTuning.h"
#include "sdk/IZefFirebaseRemoteConfig.h"

using cfg::LevelTuning;

namespace {

class FakeRemote : public ThirdInnerSdk::IZefFirebaseRemoteConfig {
public:
    std::map<std::string, double> values;
    void SetDefault(const ThirdSdk::RemoteConfigDict&) override {}
    // Presence is decided by the map alone. GetDouble uses at(), which throws on a missing key, so
    // a reader that skips this question fails loudly.
    bool Contains(const std::string& key) override { return values.count(key) > 0; }

protected:
    std::string GetString(const std::string&) override { return {}; }
    int64_t GetLong(const std::string&) override { return 0; }
    double GetDouble(const std::string& key) override { return values.at(key); }
    bool GetBool(const std::string&) override { return false; }
    foundation::Bytes GetBytes(const std::string&) override { return nullptr; }
};

cfg::LevelData Level() {
    cfg::LevelData d;
    d.InitialCoin = 40;
    d.WorkplatformHp = 150;
    d.WorkplatformSpeed = 2.0f;
    d.LstRoomData.emplace_back(
        nlohmann::json::parse(R"({"room_type": 0, "max_hp": 300, "coin": 0, "energy": 0})"));
    // Two billion is close to the int limit of 2147483647, so a factor of about 1.08 already
    // overflows this room.
    d.LstRoomData.emplace_back(
        nlohmann::json::parse(R"({"room_type": 1, "max_hp": 2000000000, "coin": 10, "energy": 3})"));
    d.LstEnemyData.emplace_back(nlohmann::json::parse(
        R"({"enemy_type": 0, "max_hp": 100, "damage": 8, "attack_interval": 1.0, "move_speed": 4.0})"));
    return d;
}

}  // namespace

TEST(RemoteLevelTuning, AbsentKeysKeepThePlanAndBadValuesAreRefused) {
    FakeRemote remote;
    EXPECT_TRUE(Game::RemoteLevelTuning::Read(remote).IsDefault());
    // Three values are usable and three are not: zero, NaN and 1e9. NaN compares false with every
    // bound, so a check that only looks for values outside the range would let it through.
    remote.values = {{"Level_Room_Hp_Scale", 1.5},        {"and_Level_Police_Damage_Scale", 2.0},
                     {"Level_Platform_Speed_Scale", 0.0}, {"Level_Platform_Hp_Scale", NAN},
                     {"Level_Room_Hp_Slope", 0.1},        {"Level_Coin_Scale", 1e9}};
    const LevelTuning t = Game::RemoteLevelTuning::Read(remote);
    EXPECT_EQ(t.roomHpScale, 1.5);
    EXPECT_EQ(t.policeDamageScale, 2.0);  // the platform's variant of the key
    EXPECT_EQ(t.roomHpSlope, 0.1);
    EXPECT_EQ(t.platformSpeedScale, 1.0);  // out of range: the default
    EXPECT_EQ(t.platformHpScale, 1.0);
    EXPECT_EQ(t.coinScale, 1.0);
}

TEST(RemoteLevelTuning, FactorsApplyToTheRecordAndSaturate) {
    LevelTuning t;
    t.roomHpScale = 2.0;
    t.roomHpSlope = 0.5;
    t.policeDamageScale = 1.5;
    t.platformSpeedScale = 0.5;
    t.platformHpScale = 0.001;
    t.coinScale = 1.25;
    const cfg::LevelData d = t.Apply(Level(), 3);  // room hit points times 2 * (1 + 0.5 * 2) = 4
    EXPECT_EQ(d.LstRoomData[0].MaxHp, 1200);
    EXPECT_EQ(d.LstRoomData[1].MaxHp, 2147483647);
    // 10 * 1.25 = 12.5 comes out as 13, so the result is rounded, not cut off.
    EXPECT_EQ(d.LstRoomData[1].Coin, 13);
    EXPECT_EQ(d.LstEnemyData[0].Damage, 12);
    EXPECT_FLOAT_EQ(d.WorkplatformSpeed, 1.0f);
    EXPECT_EQ(d.WorkplatformHp, 1);  // a platform keeps a hit point
    EXPECT_EQ(d.InitialCoin, 50);
    // A default tuning leaves the record alone even at level 7, where any slope would show.
    EXPECT_EQ(LevelTuning{}.Apply(Level(), 7).LstRoomData[1].MaxHp, 2000000000);
}

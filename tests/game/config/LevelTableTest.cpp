/*
 * Checks the path of level data from JSON to the level the game reads: parsing into typed records,
 * choosing a record by scene name or level number, and reporting data that cannot be used. The
 * plain tests hand a JSON document straight to the tables through a callback, often after changing
 * fields of a valid one. The fixture tests point the resource root at a data folder, set the
 * active scene and reload the shared config manager. Since that manager is one instance for all of
 * them, each loads its own table before reading a level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/config/ConfigManager.h"
#include "game/config/DataError.h"
#include "game/config/HumanData.h"
#include "game/config/Tables.h"
#include "game/config/WorkerData.h"

using namespace cfg;
using nlohmann::json;

namespace {

std::string FixtureDir(const std::string& name) {
    return std::string(WRECKCREW_TEST_DATA) + "/game/config/" + name;
}

// Parses the file anew on every call, so each caller gets a document of its own to alter.
json ValidTable() {
    std::ifstream in(FixtureDir("valid") + "/Configs/tblevel.json");
    return json::parse(in);
}

// The error the table gives, or "" when it loads.
std::string LoadError(const json& doc) {
    // The callback returns the given document whatever table name is asked for. Only DataError is
    // turned into text, so an exception of another type escapes and fails the test.
    try {
        Tables t([&](const std::string&) { return doc; });
        return "";
    } catch (const DataError& e) {
        return e.what();
    }
}

// Gathers error lines from the log for as long as it lives. The listener captures this, so an
// instance must not be copied or moved: a copy would not receive lines, and its destructor would
// remove the listener of the first. The text arrives as a view and is stored as a string of its
// own.
struct Collected {
    std::vector<std::string> errors;
    int id;
    Collected() {
        id = engine::Log::AddListener([this](engine::LogLevel l, std::string_view text) {
            if (l == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~Collected() { engine::Log::RemoveListener(id); }
};

class ConfigFixture : public ::testing::Test {
protected:
    // The resource root has to be set before Reload, which reads the table from there. The scene
    // decides which record CurLevelData returns.
    void Use(const std::string& fixture, const std::string& scene) {
        engine::FileRoots::SetResourcePath(FixtureDir(fixture));
        engine::Runtime::inst().ResetActiveScene(scene);
        ConfigManager::inst().Reload();
    }
    // Runs even when a test stops at a fatal assertion, so the runtime is shut down before the
    // next test.
    void TearDown() override { engine::Runtime::inst().Shutdown(); }
};

}  // namespace

TEST(LevelTable, StrictTypesRejectTheRecordNamingTheField) {
    // One row is a single change to a valid table and the text it must cause. The text may occur
    // anywhere in the message, so a row can leave out the part naming the record.
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* error;  // "" = loads
    };
    // 4294967296 is 2^32, and 1e300 is beyond the largest float of about 3.4e38, so both are
    // proper JSON numbers that do not fit their field. A max_hp of 0 fits its type but breaks a
    // rule of the game. Messages name a record by index and level name, or by index alone when the
    // name itself is unreadable.
    const std::vector<Case> cases = {
        {"valid table", [](json&) {}, ""},
        {"max_hp as a string", [](json& d) { d[0]["lst_room_data"][1]["max_hp"] = "10"; },
         "record 0 (\"Game\"): lst_room_data[1]: max_hp: expected a number, found \"10\""},
        {"worker without attack_interval",
         [](json& d) { d[1]["lst_worker_data"][2].erase("attack_interval"); },
         "record 1 (\"Default\"): lst_worker_data[2]: attack_interval: missing"},
        {"level name as a number", [](json& d) { d[0]["level_name"] = 7; },
         "record 0: level_name: expected a string"},
        {"initial workers not numbers", [](json& d) { d[0]["lst_initial_worker"] = {"drill"}; },
         "lst_initial_worker[0]: expected a number"},
        {"room list not an array", [](json& d) { d[0]["lst_room_data"] = json::object(); },
         "lst_room_data: expected an array"},
        {"room entry not an object", [](json& d) { d[0]["lst_room_data"][0] = 3; },
         "lst_room_data[0]: expected an object"},
        {"level not an object", [](json& d) { d[1] = "Default"; }, "record 1: expected an object"},
        {"document not an array", [](json& d) { d = json::object(); }, "expected an array of levels"},
        {"second level of a name", [](json& d) { d[1]["level_name"] = "Game"; },
         "record 1 (\"Game\"): level_name: a second level named \"Game\""},
        {"integer beyond int32", [](json& d) { d[0]["initial_coin"] = 4294967296LL; },
         "initial_coin: integer out of range"},
        {"coin as bool", [](json& d) { d[0]["initial_coin"] = true; }, "initial_coin: expected a number"},
        {"float beyond float range", [](json& d) { d[0]["max_attack_distance"] = 1e300; },
         "max_attack_distance: number out of range: 1e+300"},
        {"room no hit can destroy", [](json& d) { d[0]["lst_room_data"][1]["max_hp"] = 0; },
         "lst_room_data[1].max_hp: 0 can never be destroyed"},
    };
    for (const Case& c : cases) {
        json doc = ValidTable();
        c.change(doc);
        std::string err = LoadError(doc);
        // An empty expectation needs its own comparison, because find succeeds for an empty string
        // in any message and would hide an error.
        if (std::string(c.error).empty()) {
            EXPECT_EQ(err, "") << c.what;
        } else {
            EXPECT_NE(err.find(c.error), std::string::npos) << c.what << ": " << err;
        }
    }
}

TEST(LevelTable, ValuesAreReadInOrderAndEnumsWithoutRangeCheck) {
    json doc = ValidTable();
    // Enums are taken as plain numbers, so 9 comes back as 9, and code that switches on the room
    // type can meet values it has no case for.
    doc[0]["lst_room_data"][0]["room_type"] = 9;
    doc[0]["max_attack_distance"] = 12.5;
    doc[0]["initial_coin"] = 7.9;  // converted, not rejected
    Tables t([&](const std::string& file) {
        // The table asks for its document by the bare name, without folder or extension.
        EXPECT_EQ(file, "tblevel");
        return doc;
    });
    const LevelData& game = t.TbLevel().Get("Game");
    EXPECT_EQ(game.LstInitialWorker,
              (std::vector<EnumWorkerType>{EnumWorkerType::DrillWorker, EnumWorkerType::DrillWorker,
                                           EnumWorkerType::BombWorker}));
    EXPECT_EQ(static_cast<int>(game.LstRoomData[0].RoomType), 9);
    EXPECT_EQ(game.LstRoomData[2].RoomType, Game::EnumRoomType::Police);
    EXPECT_FLOAT_EQ(game.MaxAttackDistance, 12.5f);
    // 7.9 is cut to 7, not rounded to 8.
    EXPECT_EQ(game.InitialCoin, 7);
    ASSERT_EQ(game.LstCommodity.size(), 3u);
    EXPECT_EQ(game.LstCommodity[2].Type, EnumWorkerType::HammerWorker);
    EXPECT_EQ(game.LstCommodity[2].IconUrl, "ui://a3");
    ASSERT_NE(game.FindWorker(EnumWorkerType::HammerWorker), nullptr);
    EXPECT_EQ(game.FindWorker(EnumWorkerType::HammerWorker)->Damage, 7);
    ASSERT_NE(game.FindEnemy(EnumEnemyType::Police), nullptr);
    EXPECT_FLOAT_EQ(game.FindEnemy(EnumEnemyType::Police)->MoveSpeed, 3.0f);
    // DataList keeps the order of the document, so index 1 is its second record.
    EXPECT_EQ(t.TbLevel().DataList().size(), 2u);
    EXPECT_EQ(t.TbLevel().DataList()[1]->LevelName, "Default");
    // The lookups differ for an unknown name: GetOrDefault returns null, which the caller has to
    // check, while the index operator throws.
    EXPECT_EQ(t.TbLevel().GetOrDefault("Nope"), nullptr);
    EXPECT_THROW(t.TbLevel()["Nope"], DataError);
}

TEST(LevelTable, TypeIdsAndTextForm) {
    Tables t([](const std::string&) { return ValidTable(); });
    const LevelData& game = t.TbLevel().Get("Game");
    // The ids are pinned as literals, so one that shifts fails here. The enemy id must also match
    // the one that a record tagged EnemyData reports in the next test.
    EXPECT_EQ(game.GetTypeId(), 347258158);
    EXPECT_EQ(game.LstRoomData[0].GetTypeId(), -109157563);
    EXPECT_EQ(game.LstWorkerData[0].GetTypeId(), 1608688744);
    EXPECT_EQ(game.LstEnemyData[0].GetTypeId(), 953306930);
    EXPECT_EQ(game.LstCommodity[0].GetTypeId(), -2017309609);
    // rfind with position 0 looks at the start of the string alone, so this is a prefix test.
    EXPECT_EQ(game.ToString().rfind("{ levelName:Game,initialCoin:50,", 0), 0u) << game.ToString();
    EXPECT_NE(game.ToString().find("lstInitialWorker:[DrillWorker,DrillWorker,BombWorker],"),
              std::string::npos);
    // The text form prints enums by name and keeps a comma after the last field, before the
    // closing brace.
    EXPECT_EQ(game.LstRoomData[2].ToString(), "{ roomType:Police,maxHp:100,coin:5,energy:2,}");
}

TEST(LevelTable, HumanRecordsByTheirTypeTag) {
    json worker = {{"$type", "WorkerData"},  {"max_hp", 1},     {"damage", 2},
                   {"attack_interval", 0.5}, {"move_speed", 4}, {"worker_type", 3}};
    // The $type tag selects the derived class, which then reads its own type field besides the
    // shared ones. Here worker_type 3 becomes SlingshotWorker.
    auto h = HumanData::DeserializeHumanData(worker);
    ASSERT_NE(dynamic_cast<WorkerData*>(h.get()), nullptr);
    EXPECT_EQ(static_cast<WorkerData&>(*h).WorkerType, EnumWorkerType::SlingshotWorker);
    // Starting from a copy keeps the four shared fields, so swapping the tag and the type field is
    // enough for a valid enemy.
    json enemy = worker;
    enemy["$type"] = "EnemyData";
    enemy.erase("worker_type");
    enemy["enemy_type"] = 0;
    EXPECT_EQ(HumanData::DeserializeHumanData(enemy)->GetTypeId(), 953306930);
    // An unknown tag is refused instead of being read as some default kind.
    worker["$type"] = "Robot";
    EXPECT_THROW(HumanData::DeserializeHumanData(worker), DataError);
}

TEST_F(ConfigFixture, TheActiveSceneChoosesItsRecordAndOthersFallBackOnce) {
    // Declared before the table is loaded, so an error logged while loading would also show up in
    // the comparisons below.
    Collected log;
    Use("valid", "Game");
    std::string error;
    EXPECT_TRUE(ConfigManager::Validate(error)) << error;
    EXPECT_EQ(ConfigManager::inst().CurLevelData().LevelName, "Game");
    EXPECT_EQ(ConfigManager::inst().CurLevelData().LstRoomData.size(), 3u);

    engine::Runtime::inst().ResetActiveScene("Preload");
    EXPECT_EQ(ConfigManager::inst().CurLevelData().LevelName, "Default");
    // Asked a second time on purpose: the default record comes back again, but the message about
    // the scene is not repeated.
    EXPECT_EQ(ConfigManager::inst().CurLevelData().LevelName, "Default");
    EXPECT_EQ(log.errors, (std::vector<std::string>{"没有找到关卡配置：Preload, 将使用默认配置"}));

    // The record follows the active scene at the time of reading, so changing the scene needs no
    // reload.
    engine::Runtime::inst().ResetActiveScene("Game");
    EXPECT_EQ(ConfigManager::inst().CurLevelData().LevelName, "Game");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(ConfigFixture, UnusableTablesAreOneFatalLineNamingTheFile) {
    struct Case {
        const char* fixture;
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {"nodefault", "Preload", "Configs/tblevel: no \"Default\" level record"},
        {"empty", "Game", "Configs/tblevel: no \"Default\" level record"},
        {"malformed", "Game",
         "Configs/tblevel: record 1 (\"Game\"): lst_room_data[1]: max_hp: expected a number, found \"10\""},
        {"badjson", "Game", "Configs/tblevel: not valid JSON"},
        {"missing", "Game", "Configs/tblevel: the resource is missing"},
        {"overflow", "Game",
         "Configs/tblevel: not valid JSON: [json.exception.out_of_range.406] number overflow"},
        {"deep", "Game", "Configs/tblevel: nested deeper than 256 levels at line 1, column 257"},
    };
    for (const Case& c : cases) {
        Use(c.fixture, c.scene);
        std::string error;
        EXPECT_FALSE(ConfigManager::Validate(error)) << c.fixture;
        // A prefix test, because details may follow the expected text, such as the parser's own
        // message after "not valid JSON".
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.fixture << ": " << error;
        // Readers get an empty level, and the fault is logged once however often they ask.
        Collected log;
        // The listener was added after Validate, so the single line counted below comes from these
        // two reads.
        EXPECT_TRUE(ConfigManager::inst().CurLevelData().LstRoomData.empty());
        EXPECT_TRUE(ConfigManager::inst().CurLevelData().LstRoomData.empty());
        size_t fatal = 0;
        // The comparison adds 1 for each line that begins with the table's path. Other error lines
        // may occur and are not counted.
        for (auto& e : log.errors) fatal += e.rfind("Configs/tblevel", 0) == 0;
        EXPECT_EQ(fatal, 1u) << c.fixture;
    }
}

TEST_F(ConfigFixture, ATableWithoutDefaultStillServesScenesWithTheirOwnRecord) {
    // The same folder is refused above for Preload. A missing default record matters only to a
    // scene that has no record of its own.
    Use("nodefault", "Game");
    EXPECT_EQ(ConfigManager::inst().CurLevelData().LevelName, "Game");
}

TEST_F(ConfigFixture, TheLevelNumberChoosesADesignedRecordAndPastThemStrongerRounds) {
    Use("designed", "Game");
    std::string error;
    ASSERT_TRUE(ConfigManager::Validate(error)) << error;
    ConfigManager& m = ConfigManager::inst();
    struct Case {
        int number;
        const char* name;
        std::vector<int> roomHp;
        int policeDamage;
    };
    // Three designed levels ("Level5" after a gap is none): past them the three repeat, each round a
    // third stronger; a number below 1 plays level 1, the largest int saturates instead of wrapping.
    const Case cases[] = {
        {1, "Level1", {100, 10}, 6},  {3, "Level3", {300, 30, 31, 32}, 18},
        {0, "Level1", {100, 10}, 6},  {-7, "Level1", {100, 10}, 6},
        {4, "Level4", {133, 13}, 8},  {6, "Level6", {400, 40, 41, 42}, 24},
        {7, "Level7", {166, 16}, 10}, {2147483647, "Level2147483647", {2147483647, 2147483647}, 1431655770},
    };
    // Number 6 is one round past the three designed levels and repeats the third, so Level3's
    // values are multiplied by 4/3 and the fraction dropped: 300 gives 400, 31 gives 41, and
    // damage 18 gives 24. Number 7 repeats the first in the second round, at 5/3: 100 gives 166
    // and 6 gives 10.
    for (const Case& c : cases) {
        m.SelectLevelNumber(c.number);
        const LevelData& level = m.CurLevelData();
        // The level carries the number asked for, not that of the design it repeats. Numbers below
        // 1 are named Level1.
        EXPECT_EQ(level.LevelName, c.name) << c.number;
        std::vector<int> hp;
        for (const RoomData& r : level.LstRoomData) hp.push_back(r.MaxHp);
        // For the largest int, 2147483646 / 3 = 715827882 rounds have passed and the first design
        // is due again. The factor is 1 + 715827882 / 3 = 238609295, so damage 6 becomes
        // 1431655770 and still fits, while 10 and 100 hit points exceed the range and stop at
        // 2147483647.
        EXPECT_EQ(hp, c.roomHp) << c.number;
        // Fatal, because the next line indexes the list.
        ASSERT_FALSE(level.LstEnemyData.empty());
        EXPECT_EQ(level.LstEnemyData[0].Damage, c.policeDamage) << c.number;
    }
    // Other scenes keep choosing by their name.
    Collected log;
    engine::Runtime::inst().ResetActiveScene("Preload");
    // The level number selected last has no effect here, as Preload is not a scene that plays
    // numbered levels.
    EXPECT_EQ(m.CurLevelData().LevelName, "Default");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(ConfigFixture, ATableWithoutDesignedLevelsIgnoresTheLevelNumber) {
    Use("valid", "Game");
    // The records of this table are Game and Default, so there is no numbered name to find and the
    // scene's name decides for every number.
    for (int number : {1, 2, 40}) {
        ConfigManager::inst().SelectLevelNumber(number);
        EXPECT_EQ(ConfigManager::inst().CurLevelData().LevelName, "Game") << number;
    }
}

TEST_F(ConfigFixture, TheShippedTableDesignsThirtyLevelsThatGrow) {
    // The shipped assets replace the fixture folder, so the three steps of Use are done by hand,
    // with the root again set before Reload.
    engine::FileRoots::SetResourcePath(WRECKCREW_SOURCE_DIR "/assets");
    engine::Runtime::inst().ResetActiveScene("Game");
    ConfigManager::inst().Reload();
    std::string error;
    ASSERT_TRUE(ConfigManager::Validate(error)) << error;
    ConfigManager& m = ConfigManager::inst();
    // These two sets are filled in the loop and judged after it: one for the variety of building
    // heights, one for how early the room types appear.
    std::set<size_t> roomCounts;
    std::set<Game::EnumRoomType> seenByLevel5;
    int roomsBefore = 0;
    for (int n = 1; n <= 30; ++n) {
        m.SelectLevelNumber(n);
        const LevelData& level = m.CurLevelData();
        // The names must run from Level1 to Level30 without a gap, since a gap ends the designed
        // levels and higher numbers would repeat earlier ones.
        ASSERT_EQ(level.LevelName, "Level" + std::to_string(n));
        ASSERT_GE(level.LstRoomData.size(), 2u);
        EXPECT_EQ(level.LstRoomData.front().RoomType, Game::EnumRoomType::Base) << n;
        roomCounts.insert(level.LstRoomData.size());
        if (n <= 5)
            for (const auto& r : level.LstRoomData) seenByLevel5.insert(r.RoomType);
        // The top room outgrows the drill's bonus: more hits of a player who won every level before.
        const int drill = 6 + roomsBefore;
        // At level 1 nothing has been destroyed yet, so the drill deals 6 and the top room needs
        // at least 30 points. After 10 rooms in earlier levels, say, it would deal 16 and the
        // limit would be 80.
        EXPECT_GE(level.LstRoomData.back().MaxHp, 5 * drill) << n;
        // Added after the check, so a level's own rooms do not count towards the bonus used
        // against its top room.
        roomsBefore += static_cast<int>(level.LstRoomData.size());
        // The result windows read the worker records by type number, the buttons their commodities.
        ASSERT_EQ(level.LstWorkerData.size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(static_cast<size_t>(level.LstWorkerData[i].WorkerType), i);
        ASSERT_EQ(level.LstCommodity.size(), 3u);
        EXPECT_EQ(level.LstCommodity[0].Type, EnumWorkerType::DrillWorker);
        EXPECT_EQ(level.LstCommodity[1].Type, EnumWorkerType::BombWorker);
        EXPECT_EQ(level.LstCommodity[2].Type, EnumWorkerType::HammerWorker);
        ASSERT_NE(level.FindEnemy(EnumEnemyType::Police), nullptr);
    }
    EXPECT_GE(roomCounts.size(), 10u);
    EXPECT_EQ(seenByLevel5.size(), 5u);
    // A boss building stands out from the levels around it.
    for (int boss : {10, 20, 30}) {
        m.SelectLevelNumber(boss - 1);
        // The size is stored as a number, because the next selection changes what CurLevelData
        // returns.
        const size_t before = m.CurLevelData().LstRoomData.size();
        m.SelectLevelNumber(boss);
        // Strictly more than 3 extra rooms, so a boss building has at least 4 more than the level
        // before it.
        EXPECT_GT(m.CurLevelData().LstRoomData.size(), before + 3) << boss;
    }
    // Level 1 is plain: no police yet.
    m.SelectLevelNumber(1);
    for (const auto& r : m.CurLevelData().LstRoomData) EXPECT_NE(r.RoomType, Game::EnumRoomType::Police);
}

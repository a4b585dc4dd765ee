// Templates and scenes from hostile data: every fault is an error line naming the file and the place,
// never an exception, undefined conversion, deep recursion or runaway allocation.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CountLimit.h"
#include "engine/core/FileRoots.h"
#include "engine/core/JsonText.h"
#include "engine/core/Prefab.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/support/TempDir.h"

using namespace engine;

namespace {
enum class Kind : uint8_t { A = 0, B = 1 };

// Has one field for each kind of conversion: narrow integer, int, float, enum and template
// reference. The number and enum defaults are all nonzero, so a field that was reset to zero shows
// up just as one that took the bad value.
class Ranged : public Component {
    ENGINE_COMPONENT(Ranged)
public:
    uint8_t small = 5;
    int count = 6;
    float ratio = 0.5f;
    Kind kind = Kind::B;
    std::shared_ptr<Prefab> ref;
    void Serialize(Archive& a) override {
        a("small", small);
        a("count", count);
        a("ratio", ratio);
        a("kind", kind);
        a("ref", ref);
    }
};
ENGINE_REGISTER_COMPONENT(Ranged);

// Collects error lines for as long as it lives. The listener holds this object's address, so an
// Errors must stay where it was built, and the destructor has to unregister it before the vector
// goes away.
struct Errors {
    std::vector<std::string> lines;
    int id;
    Errors() {
        id = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l == LogLevel::Error) lines.emplace_back(t);
        });
    }
    ~Errors() { Log::RemoveListener(id); }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// A file that can't be read gives an empty string instead of a failure here, so a missing fixture
// shows up in the caller's expectations.
std::string Fixture(const std::string& name) {
    auto text = ResourcePath::ReadFile(std::string(WRECKCREW_TEST_DATA) + "/engine/core/" + name);
    return text ? *text : std::string();
}

// Builds depth wrappers around one empty object, so depth + 1 objects in all. Each wrapper opens
// an object and an array, which makes the text nest 2 * depth + 1 deep: 65 gives 131 open
// brackets, still below 256, while 30,000 gives 60,001.
std::string DeepChildren(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
    s += "{}";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
}

class TemplateBounds : public ::testing::Test {
protected:
    std::filesystem::path dir;
    testing_support::TempDir scratch_{"wc_bounds"};
    void SetUp() override {
        dir = scratch_.path();
        std::filesystem::create_directories(dir / "Scenes");
        FileRoots::SetResourcePath(dir);
        // The resource cache outlives a test while the directory does not, so entries from an
        // earlier test must not answer for the same path.
        Resources::UnloadAll();
    }
    // Runs before scratch_ is destroyed, so the runtime shuts down while the directory still
    // exists.
    void TearDown() override { Runtime::inst().Shutdown(); }
};
}  // namespace

TEST_F(TemplateBounds, ANameOfTheWrongTypeIsATemplateErrorInTemplatesAndScenes) {
    Errors log;
    EXPECT_FALSE(Prefab::Parse(Fixture("name_number.prefab"), "Prefabs/Rooms/BaseRoom"));
    // The child has no usable name, so its place is given by its index under Room: #0.
    EXPECT_TRUE(log.Has("Prefabs/Rooms/BaseRoom: Room/#0: \"name\" must be a string")) << log.lines.at(0);
    std::ofstream(dir / "Scenes" / "Bad.scene") << Fixture("root_name_number.scene");
    EXPECT_FALSE(SceneManager::LoadSceneNow("Bad"));
    EXPECT_TRUE(log.Has("Scenes/Bad: root: \"name\" must be a string"));
}

TEST_F(TemplateBounds, NestingBeyondTheLimitIsRefusedBeforeAnyRecursion) {
    struct Case {
        int depth;
        const char* mentions;
    };
    // 65 objects: within the text limit but deeper than any object tree may be; 30,000: beyond the text
    // limit.
    for (const Case& c : {Case{JsonText::kMaxTreeDepth + 1, "objects nest deeper than 64 levels"},
                          Case{30000, "nested deeper than 256 levels"}}) {
        // Made anew for each case, so that a match can't come from the case before.
        Errors log;
        EXPECT_FALSE(Prefab::Parse(DeepChildren(c.depth), "Prefabs/Deep")) << c.depth;
        EXPECT_TRUE(log.Has(c.mentions)) << (log.lines.empty() ? "" : log.lines[0]);
        std::ofstream(dir / "Scenes" / "Deep.scene") << R"({"roots": [)" + DeepChildren(c.depth) + "]}";
        Resources::UnloadAll();  // a refused file is not read again until then
        EXPECT_FALSE(SceneManager::LoadSceneNow("Deep"));
        EXPECT_TRUE(Runtime::inst().activeScene().roots().empty());
    }
    // 63 wrappers and the innermost object make 64 levels, the deepest tree that is still
    // accepted.
    EXPECT_TRUE(Prefab::Parse(DeepChildren(JsonText::kMaxTreeDepth - 1), "Prefabs/Deep"));
}

TEST_F(TemplateBounds, OutOfRangeConversionsAreErrorsAndLeaveTheDefault) {
    Errors log;
    auto p = Prefab::Parse(Fixture("out_of_range.prefab"), "Prefabs/Crate");
    // Bad field values do not refuse the template: Parse succeeds, and the values are converted
    // and reported when an instance is built.
    ASSERT_TRUE(p);
    GameObject* g = Instantiate(p);
    ASSERT_TRUE(g);
    auto* r = g->GetComponent<Ranged>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->small, 5);
    EXPECT_EQ(r->count, 6);
    EXPECT_EQ(r->ratio, 0.5f);
    EXPECT_EQ(r->kind, Kind::B);
    EXPECT_FALSE(r->ref);
    for (const char* field : {"Crate.Ranged.small", "Crate.Ranged.count", "Crate.Ranged.ratio",
                              "Crate.Ranged.kind", "Crate.Ranged.ref"})
        EXPECT_TRUE(log.Has(std::string("Prefabs/Crate: ") + field)) << field;
}

TEST_F(TemplateBounds, PositionsAndScalesBeyondTheWorldAreErrors) {
    Errors log;
    GameObject* g = Instantiate(Prefab::Parse(Fixture("far.prefab"), "Prefabs/Far"));
    ASSERT_TRUE(g);
    // A refused position or scale leaves the transform as a new object has it, at the origin and
    // at unit scale.
    EXPECT_EQ(g->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(g->transform()->localScale(), Vector3::one());
    EXPECT_TRUE(log.Has("Prefabs/Far: Far.transform.position: beyond"));
    EXPECT_TRUE(log.Has("Prefabs/Far: Far.transform.scale: beyond"));
}

TEST_F(TemplateBounds, CountsFromDataAreBoundedWithAnErrorLine) {
    Errors log;
    GameObject* g = Instantiate(Prefab::Parse(Fixture("huge_counts.prefab"), "Prefabs/Dust"));
    ASSERT_TRUE(g);
    auto* ps = g->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    // Unlike a value that doesn't fit its type, a count that is merely too large is cut down to
    // the bound and not dropped: 2147483647 still fits an int, so the conversion itself succeeds.
    EXPECT_EQ(ps->main.maxParticles, ParticleMainModule::kMaxParticlesBound);
    EXPECT_EQ(ps->emission.rateOverTime, ParticleEmissionModule::kMaxRateOverTime);
    EXPECT_EQ(ps->emission.bursts.at(0).count, ParticleMainModule::kMaxParticlesBound);
    EXPECT_TRUE(log.Has(
        "Prefabs/Dust: Dust.ParticleSystem.main.maxParticles: a count of 2147483647 is above the bound"));
    EXPECT_TRUE(log.Has("rateOverTime"));

    // Fractions are cut off (3.9 gives 3), negative numbers and NaN give 0, and 1e30 and infinity
    // give the bound. The wanted count is a double because converting such values straight to int
    // is undefined, so the bound has to be applied first.
    struct Case {
        double wanted;
        int bounded;
    };
    for (const Case& c : {Case{3, 3}, Case{3.9, 3}, Case{-1, 0}, Case{1e30, 10},
                          Case{std::numeric_limits<double>::infinity(), 10},
                          Case{std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(CountLimit::Bound(c.wanted, 10, "rope"), c.bounded) << c.wanted;
}

TEST_F(TemplateBounds, AnErrorThatDataRepeatsIsLoggedOnceAndCountedAtExit) {
    auto p = Prefab::Parse(Fixture("out_of_range.prefab"), "Prefabs/Crate");
    ASSERT_TRUE(p);
    // Reset after Parse, so that the counts below come from the three instances alone.
    Log::ResetCounts();
    Errors log;
    for (int i = 0; i < 3; ++i) Instantiate(p);
    EXPECT_EQ(log.lines.size(), 5u);  // one per bad field
    // Three instances with five bad fields each: the count takes in every error, though the
    // listener heard each line once.
    EXPECT_EQ(Log::ErrorCount(), 15);
    std::vector<std::string> info;
    int id = Log::AddListener([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Info) info.emplace_back(t);
    });
    Log::ReportRepeats();
    Log::RemoveListener(id);
    ASSERT_EQ(info.size(), 5u);
    // Each field failed three times: one line was shown at once and two were held back for this
    // report.
    EXPECT_EQ(info[0].rfind("repeated 2 more times: Prefabs/Crate: ", 0), 0u) << info[0];
}

TEST_F(TemplateBounds, ACountThatChangesEveryFrameFoldsByItsPlace) {
    // Repeats left by earlier tests are reported now, before any listener here is attached;
    // otherwise they could turn up in the report at the end, which must hold a single line.
    Log::ReportRepeats();
    Log::ResetCounts();
    Errors log;
    // A rope that grows each frame: a new count every time, one place.
    for (int wanted = 512; wanted < 612; ++wanted)
        CountLimit::Bound(wanted, 511, "Prefabs/Worker: Worker/Rope.WorkerRope");
    CountLimit::Bound(-3, 511, "Prefabs/Worker: Worker/Rope.WorkerRope");
    CountLimit::Bound(700, 511, "Prefabs/Other: Other/Rope.WorkerRope");  // another place has its own line
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("Prefabs/Worker: Worker/Rope.WorkerRope: a count of 512 is above"),
              std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[1].find("Prefabs/Other"), std::string::npos) << log.lines[1];
    // 100 counts from 512 to 611 and the -3 make 101 errors at the Worker place, and the one at
    // Other makes 102.
    EXPECT_EQ(Log::ErrorCount(), 102);
    std::vector<std::string> info;
    int id = Log::AddListener([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Info) info.emplace_back(t);
    });
    Log::ReportRepeats();
    Log::RemoveListener(id);
    ASSERT_EQ(info.size(), 1u);
    // Of the 101 errors at this place the first was shown, which leaves 100. The -3 folds in with
    // the others although it is too low and not too high, and Other, seen once, has nothing to
    // report.
    EXPECT_EQ(info[0].rfind("repeated 100 more times: Prefabs/Worker: ", 0), 0u) << info[0];
}

TEST_F(TemplateBounds, ATreeOfMoreObjectsThanTheBoundIsRefusedNamingThePlace) {
    Errors log;
    // Children repeated at every level: few lines of text, thousands of objects.
    nlohmann::json node = {{"name", "Leaf"}};
    // Each round puts three full copies of the tree so far under a new parent, so the size goes
    // from n to 3n + 1: 1, 4, 13 and so on, up to 3,280 after seven rounds and 9,841 after eight.
    for (int level = 0; level < 8; ++level) {
        nlohmann::json parent = {{"name", "Level" + std::to_string(level)},
                                 {"children", nlohmann::json::array()}};
        for (int i = 0; i < 3; ++i) parent["children"].push_back(node);
        node = parent;
    }
    EXPECT_FALSE(Prefab::Check(node, "Prefabs/Residents/Sleeper"));
    // The refusal is a single line, not one for each object above the bound.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Prefabs/Residents/Sleeper: Level7/"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("more than 4096 objects"), std::string::npos) << log.lines[0];
    // One child of 3,280 objects stays under the root, 3,281 in all, which is below 4,096.
    node["children"].erase(0);
    node["children"].erase(0);  // 1 + 3^7-ish objects: within the bound
    EXPECT_TRUE(Prefab::Check(node, "Prefabs/Residents/Sleeper"));
}

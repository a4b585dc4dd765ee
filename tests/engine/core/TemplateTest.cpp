/*
 * Follows templates and scenes from JSON text to live objects: the tests write small files under a
 * resource root of their own, load them through the resource cache and look at what was built.
 * Linker holds plain values, references inside the tree and a reference to another template, so
 * one component shows how each of these is filled in, copied and reported. Log listeners catch the
 * errors and warnings that bad input must cause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "foundation/support/TempDir.h"

using namespace engine;

namespace {
class Linker : public Component {
    ENGINE_COMPONENT(Linker)
public:
    float speed = 1.0f;
    std::vector<int> counts;
    Ref<Transform> target;
    // Written in the file as the path of an object, but resolved to the Linker on that object:
    // "Arm" gives Arm's component, not its transform.
    Ref<Linker> partner;
    std::shared_ptr<Prefab> spawn;
    bool sawTargetInAwake = false;
    // Records the state at this very moment, since a look at target after Instantiate couldn't
    // tell whether it was set before or after Awake.
    void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
    void Serialize(Archive& a) override {
        a("speed", speed);
        a("counts", counts);
        a("target", target);
        a("partner", partner);
        a("spawn", spawn);
    }
};
ENGINE_REGISTER_COMPONENT(Linker);

class TemplateFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    testing_support::TempDir scratch_{"wc_tpl"};
    void SetUp() override {
        dir = scratch_.path();
        std::filesystem::create_directories(dir / "Prefabs");
        std::filesystem::create_directories(dir / "Scenes");
        FileRoots::SetResourcePath(dir);
        // Several tests write a different Prefabs/Robot or Scenes/Level, so a cached copy from an
        // earlier test would hide the new file.
        Resources::UnloadAll();
    }
    void TearDown() override { Runtime::inst().Shutdown(); }
    // The stream closes within the statement, so a load may follow at once. An ofstream creates no
    // folders and fails silently without them, so rel must lie in Prefabs or Scenes, which SetUp
    // makes.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};

// The refs are paths from the template's root, whichever object holds them. The offsets of Arm and
// Hand lie on different axes, so a lost parent transform shows in the world position.
const char* kRobot = R"({
  "name": "Robot",
  "components": [ { "type": "Linker", "speed": 2.5, "counts": [1, 2, 3], "target": { "ref": "Arm/Hand" },
                    "partner": { "ref": "Arm" }, "spawn": "Prefabs/Bolt" } ],
  "children": [
    { "name": "Arm", "transform": { "position": [1, 0, 0] },
      "components": [ { "type": "Linker", "target": { "ref": "" } } ],
      "children": [ { "name": "Hand", "transform": { "position": [0, 1, 0] } } ] }
  ]
})";
}  // namespace

TEST_F(TemplateFixture, InstantiateResolvesInternalReferencesBeforeAwake) {
    Write("Prefabs/Robot.prefab", kRobot);
    // The spawn field of Robot names this template, so it must be on disk before Robot is
    // instantiated.
    Write("Prefabs/Bolt.prefab", R"({"name": "Bolt"})");
    auto prefab = Resources::Load<Prefab>("Prefabs/Robot");
    ASSERT_TRUE(prefab);
    GameObject* g = Instantiate(prefab, Vector3{0, 5, 0}, Quaternion::identity());
    ASSERT_TRUE(g);
    Linker* l = g->GetComponent<Linker>();
    ASSERT_TRUE(l);
    EXPECT_FLOAT_EQ(l->speed, 2.5f);
    EXPECT_EQ(l->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(l->sawTargetInAwake);
    EXPECT_EQ(l->target.get(), g->transform()->Find("Arm/Hand"));
    EXPECT_EQ(l->partner.get(), g->transform()->Find("Arm")->GetComponent<Linker>());
    EXPECT_TRUE(l->spawn && l->spawn->root()["name"] == "Bolt");
    // Without rotation or scale the offsets add up: (0, 5, 0) for the root, (1, 0, 0) for Arm and
    // (0, 1, 0) for Hand.
    EXPECT_TRUE(l->target->position() == Vector3(1, 6, 0));
    // The arm's reference to "" is its own template root.
    EXPECT_EQ(l->partner->target.get(), g->transform());
}

TEST_F(TemplateFixture, DeepCopyRemapsInternalReferences) {
    Write("Prefabs/Robot.prefab", kRobot);
    Write("Prefabs/Bolt.prefab", R"({"name": "Bolt"})");
    GameObject* a = Instantiate(Resources::Load<Prefab>("Prefabs/Robot"));
    // Changed on the live object, so the 9 expected in the copy can only come from that object;
    // the template still says 2.5.
    a->GetComponent<Linker>()->speed = 9.0f;
    GameObject* b = Instantiate(a);
    ASSERT_TRUE(b);
    Linker* lb = b->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(lb->speed, 9.0f);
    EXPECT_EQ(lb->target.get(), b->transform()->Find("Arm/Hand"));
    EXPECT_NE(lb->target.get(), a->transform()->Find("Arm/Hand"));
    // A reference that leads out of the copied tree is not remapped: both objects share the one
    // Bolt template.
    EXPECT_EQ(lb->spawn, a->GetComponent<Linker>()->spawn);
}

// Errors in fields name the object path, the component and the field, also for references resolved
// after the tree is built and for objects inside another template's instance.
TEST_F(TemplateFixture, FieldErrorsNameTheirPlaceInTheTree) {
    std::vector<std::string> errors;
    int id = Log::AddListener([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Error) errors.emplace_back(t);
    });
    // This object sits inside an instance that Robot names "Left", yet its errors must name
    // Prefabs/Arm and Arm/Hand, the file and place where the bad text stands.
    Write("Prefabs/Arm.prefab", R"({"name": "Arm", "children": [ {"name": "Hand",
        "components": [ { "type": "Linker", "speed": "fast", "target": { "ref": "Nope" } } ]} ]})");
    Write("Prefabs/Robot.prefab",
          R"({"name": "Robot", "children": [ {"template": "Prefabs/Arm", "name": "Left"},
        {"name": "Body", "transform": { "scale": [1, "x", 1] }} ]})");
    // Bad fields are reported but do not keep the tree from being built.
    ASSERT_TRUE(Instantiate(Resources::Load<Prefab>("Prefabs/Robot")));
    for (const char* expected : {"Prefabs/Arm: Arm/Hand.Linker.speed: expected a finite number in range",
                                 "Prefabs/Arm: Arm/Hand.Linker: no object at \"Nope\"",
                                 "Prefabs/Robot: Robot/Body.transform.scale: expected"}) {
        // Finding the text at position 0 makes this a prefix test; the end of the line and any
        // further errors are left open.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                [&](const std::string& e) { return e.rfind(expected, 0) == 0; }))
            << expected << "\n"
            << (errors.empty() ? "" : errors[0]);
    }
    Log::RemoveListener(id);
}

TEST_F(TemplateFixture, MalformedTemplatesAreRefusedWithTheirPlace) {
    std::vector<std::string> errors;
    int id = Log::AddListener([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Error) errors.emplace_back(t);
    });
    struct Case {
        const char* text;
        const char* mentions;
    };
    for (Case c : {Case{"{ not json", "not valid JSON"},
                   Case{R"({"name":"X","children":[{"name":"Y","components":[{"type":"Nope"}]}]})", "X/Y"},
                   Case{R"({"name":"X","layer":"high"})", "\"layer\""}}) {
        // Each case must log exactly one line, so the lines of the case before have to go first.
        errors.clear();
        // Broken JSON, an unknown component type and a layer of the wrong type refuse the whole
        // template at Parse, unlike a bad field value, which costs only that field.
        EXPECT_FALSE(Prefab::Parse(c.text, "Prefabs/Bad"));
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find("Prefabs/Bad"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
    }
    Log::RemoveListener(id);
}

TEST_F(TemplateFixture, ResourcePathsOutsideTheRootAreRefused) {
    Write("Prefabs/Ok.prefab", R"({"name": "Ok"})");
    std::filesystem::create_directories(dir.parent_path() / "outside");
    int warnings = 0;
    int id = Log::AddListener([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
    // It is the spelling that is refused, not just a missing file: on a POSIX system "Prefabs//Ok"
    // would open the very template written above.
    for (const char* p :
         {"../outside/x", "/etc/passwd", "Prefabs/../../x", "Prefabs\\Ok", "Prefabs//Ok", ""}) {
        EXPECT_FALSE(Resources::Load<Prefab>(p)) << p;
    }
    // One warning for each path, checked before the loads below so that theirs can't enter the
    // count.
    EXPECT_EQ(warnings, 6);
    EXPECT_TRUE(Resources::Load<Prefab>("Prefabs/Ok"));
    // Another kind at the same path answers none.
    EXPECT_FALSE(Resources::Load<TextAsset>("Prefabs/Ok"));
    Log::RemoveListener(id);
}

TEST_F(TemplateFixture, TextResourcesLoseTheirByteOrderMark) {
    // A hex escape takes in every hex digit that follows it; the brace is none, so it ends \xBF.
    // Text starting with a digit or a letter from a to f would need a split literal here.
    Write("Prefabs/t.json", "\xEF\xBB\xBF{\"a\":1}");
    auto t = Resources::Load<TextAsset>("Prefabs/t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("Prefabs/t").value(), "{\"a\":1}");
}

// The scene file is read once: later loads build fresh objects, the same ones, from what was parsed
// (a file changed on disk shows only after the resources are unloaded).
TEST_F(TemplateFixture, ASecondLoadOfASceneBuildsFreshObjectsFromTheTreesParsedFirst) {
    Write("Prefabs/Bolt.prefab", R"({"name": "Bolt"})");
    Write("Scenes/Level.scene",
          R"({"roots": [ {"name": "Building", "children": [ {"template": "Prefabs/Bolt"} ],
        "components": [ { "type": "Linker", "speed": 3, "target": { "ref": "Bolt" } } ]}, {"name": "Platform"} ]})");
    // Lists the roots in order, each followed by its direct children as "root/child"; deeper
    // levels are left out.
    auto names = [] {
        std::vector<std::string> out;
        for (GameObject* r : SceneManager::GetActiveScene().roots()) {
            out.push_back(r->name());
            for (Transform* c : r->transform()->children())
                out.push_back(r->name() + "/" + c->gameObject()->name());
        }
        return out;
    };
    const std::vector<std::string> expected{"Building", "Building/Bolt", "Platform"};
    ASSERT_TRUE(SceneManager::LoadSceneNow("Level"));
    // A Ref turns false once its object is destroyed, so it can be tested after the reload, when a
    // raw pointer would dangle.
    Ref<GameObject> first(SceneManager::GetActiveScene().roots().at(0));
    EXPECT_EQ(names(), expected);
    // Were the file read again, the next load would give "Changed" in place of the three old
    // names.
    Write("Scenes/Level.scene", R"({"roots": [ {"name": "Changed"} ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Level"));
    EXPECT_FALSE(first);
    EXPECT_EQ(names(), expected);
    GameObject* building = SceneManager::GetActiveScene().roots().at(0);
    Linker* l = building->GetComponent<Linker>();
    ASSERT_TRUE(l);
    EXPECT_FLOAT_EQ(l->speed, 3.0f);
    // The reference is resolved anew for each load: it must lead to the Bolt under this Building,
    // not to the one that was destroyed.
    EXPECT_EQ(l->target.get(), building->transform()->Find("Bolt"));
    Resources::UnloadAll();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Level"));
    EXPECT_EQ(names(), std::vector<std::string>{"Changed"});
}

TEST_F(TemplateFixture, SceneReloadRebuildsSceneObjectsAndKeepsSurvivors) {
    Write("Scenes/Level.scene", R"({"roots": [ {"name": "Building"}, {"name": "Platform"} ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Level"));
    Ref<GameObject> building(Runtime::inst().activeScene().roots().at(0));
    GameObject* keeper = GameObject::Create("Keeper");
    // Takes the keeper out of what the reload replaces; it has to be called before the swap in
    // Tick.
    DontDestroyOnLoad(keeper);
    bool done = false;
    SceneManager::LoadSceneAsync("Level", [&] { done = true; });
    EXPECT_TRUE(building);  // replaced at the end of the frame
    // One tick is enough to carry out the requested load and call its callback.
    Runtime::inst().Tick(1 / 60.0f, 0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(building);
    EXPECT_TRUE(IsAlive(keeper));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    // Only the two objects from the file are roots: the keeper lives on but is not listed in the
    // reloaded scene.
    ASSERT_EQ(SceneManager::GetActiveScene().roots().size(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene().roots()[0]->name(), "Building");
}

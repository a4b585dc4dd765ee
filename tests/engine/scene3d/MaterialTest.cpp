/*
 * Checks how materials blend, copy, fall back to defaults, parse from JSON text and load through
 * the resource system. Make builds the in-memory materials for the blend and copy tests, the
 * parsing tests hand text straight to Material::Parse, and the last test reads a real file from a
 * temporary directory. The blend and the malformed-text checks are parameterised, so a new case is
 * a row in their value lists. Tests that change shared state, the log listeners or the resource
 * path, put it back before any assertion that can end them early.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene3d/Material.h"

using namespace engine;

namespace {

std::shared_ptr<Material> Make(Color main, Color top, float x) {
    auto m = std::make_shared<Material>("m");
    m->setColor(main);
    m->SetColor(Material::kTopColor, top);
    m->SetFloat("_X", x);
    return m;
}

struct LerpCase {
    float t;
    Color main, top;
    float x;
};

class MaterialLerp : public ::testing::TestWithParam<LerpCase> {};

TEST_P(MaterialLerp, InterpolatesEveryColourAndNumberBothEndsHave) {
    auto a = Make(Color::red(), Color::black(), 0.0f);
    auto b = Make(Color::blue(), Color::white(), 10.0f);
    b->SetFloat("_OnlyInB", 3.0f);
    // The target starts with only a's properties, so `_OnlyInB` could appear in it only if the
    // blend added it.
    auto m = Material::Copy(*a);
    m->Lerp(*a, *b, GetParam().t);
    EXPECT_TRUE(m->color() == GetParam().main) << m->color().r << " " << m->color().b;
    EXPECT_TRUE(m->GetColor(Material::kTopColor) == GetParam().top);
    EXPECT_FLOAT_EQ(m->GetFloat("_X"), GetParam().x);
    EXPECT_FALSE(m->HasFloat("_OnlyInB"));
}

// At t = 0.25, red to blue leaves r = 1 - 0.25 = 0.75 and b = 0.25, black to white gives 0.25 in
// each channel, and `_X` is 0.25 * 10 = 2.5.
INSTANTIATE_TEST_SUITE_P(Points, MaterialLerp,
                         ::testing::Values(LerpCase{0.0f, Color::red(), Color::black(), 0.0f},
                                           LerpCase{0.25f, Color(0.75f, 0, 0.25f), Color(0.25f, 0.25f, 0.25f),
                                                    2.5f},
                                           LerpCase{1.0f, Color::blue(), Color::white(), 10.0f},
                                           LerpCase{3.0f, Color::blue(), Color::white(), 10.0f}));  // clamped

TEST(Material, ACopyIsIndependentOfItsSource) {
    auto a = Make(Color::red(), Color::black(), 1.0f);
    a->setResourcePath("Materials/A");
    auto c = Material::Copy(*a);
    c->setColor(Color::green());
    c->SetFloat("_X", 5.0f);
    EXPECT_TRUE(a->color() == Color::red());
    EXPECT_FLOAT_EQ(a->GetFloat("_X"), 1.0f);
    EXPECT_EQ(c->name(), "m");
    // The copy keeps the name but not the path, which stays with the material it was given to.
    EXPECT_TRUE(c->resourcePath().empty());
    EXPECT_TRUE(c->GetColor(Material::kTopColor) == Color::black());
}

TEST(Material, AnswersDefaultsForWhatItLacks) {
    Material m;
    EXPECT_TRUE(m.color() == Color::white());
    EXPECT_TRUE(m.GetColor("_Missing") == Color::black());
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
    // Reading the white default through color() must not store it as a property.
    EXPECT_FALSE(m.HasColor(Material::kColor));
}

TEST(Material, ParsesColoursInBothSpellings) {
    auto m = Material::Parse(R"({ "name": "Sky", "unlit": true, "color": [1, 0.5, 0],
        "colors": { "_TopColor": "#ff000080", "_HorizonColor": [0, 0, 1, 1] }, "floats": { "_Exposure": 1.5 } })",
                             "Materials/Sky.mat");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "Sky");
    EXPECT_TRUE(m->unlit());
    // Three components are enough: alpha then becomes 1.
    EXPECT_TRUE(m->color() == Color(1, 0.5f, 0, 1));
    // The last hex pair is alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_TRUE(m->GetColor(Material::kTopColor) == Color(1, 0, 0, 128 / 255.0f));
    EXPECT_TRUE(m->GetColor(Material::kHorizonColor) == Color::blue());
    EXPECT_FLOAT_EQ(m->GetFloat("_Exposure"), 1.5f);
}

struct BadMaterial {
    const char* text;
    const char* error;
};

class MaterialParse : public ::testing::TestWithParam<BadMaterial> {};

TEST_P(MaterialParse, RefusesMalformedTextNamingThePlace) {
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns. That is why the check in between is an EXPECT, which carries on after a failure.
    int id = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    EXPECT_FALSE(Material::Parse(GetParam().text, "Materials/Bad.mat"));
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("Materials/Bad.mat: ") + GetParam().error), std::string::npos)
        << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MaterialParse,
    ::testing::Values(BadMaterial{"{", "not valid JSON"},
                      BadMaterial{R"({ "color": "red" })", "color: a colour"},
                      BadMaterial{R"({ "colors": [1, 2] })", "colors: an object"},
                      BadMaterial{R"({ "colors": { "_Top": [1, 2] } })", "colors._Top: a colour"},
                      BadMaterial{R"({ "floats": { "_X": "big" } })", "floats._X: a number"},
                      BadMaterial{R"({ "unlit": 1 })", "unlit: true or false"}));

TEST(Material, LoadsAsAResourceNamedByItsFile) {
    auto dir = std::filesystem::temp_directory_path() / ("wc_mat_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Materials" / "Skybox");
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(dir / "Materials" / "Skybox" / "Skybox_red.mat")
        << R"({ "colors": { "_TopColor": "#800000" } })";
    auto previous = FileRoots::ResourcePath();
    FileRoots::SetResourcePath(dir);
    auto m = Resources::Load<Material>("Materials/Skybox/Skybox_red");
    // Restoring the path and deleting the directory come before ASSERT_TRUE, so a failed load
    // leaves neither behind.
    FileRoots::SetResourcePath(previous);
    Resources::UnloadAll();
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(m);
    // The JSON has no "name", so the name comes from the file name without its extension.
    EXPECT_EQ(m->name(), "Skybox_red");
    EXPECT_EQ(m->resourcePath(), "Materials/Skybox/Skybox_red");
    EXPECT_TRUE(m->GetColor(Material::kTopColor) == Color::FromBytes(128, 0, 0));
}

}  // namespace

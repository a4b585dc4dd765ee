/*
 * Supplies the fixture and helpers that the GUI tests build on. The GUI state lives in
 * process-wide singletons, so SetUp and TearDown put it back around each test; a derived fixture
 * that overrides either must call the base version too. A test then typically loads the sample
 * package, adds objects under the stage's root and moves time forward by hand with Frames.
 */
#pragma once
// A fresh stage per test, resources read from tests/data/ui, and the log lines written meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileRoots.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/Stage.h"
#include "engine/gui/TranslationSource.h"
#include "engine/gui/UIObjectFactory.h"
#include "engine/gui/UIPackage.h"

namespace engine::gui::test {

// The listener holds this object's address and the destructor removes it by id, so an instance
// must stay where it was made and not be copied. Lines logged before construction are not seen.
class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    // The level must match exactly, while the text need only contain the given part.
    bool Contains(LogLevel level, std::string_view part) const {
        for (const auto& l : lines)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

private:
    int id_ = 0;
};

// A white rectangle at `r` in `parent`.
inline std::shared_ptr<GGraph> Box(GComponent& parent, Rect r, const char* name = "") {
    auto g = std::make_shared<GGraph>();
    g->SetName(name);
    g->DrawRect(r.width, r.height, 0, Color::clear(), Color::white());
    g->SetXY(r.x, r.y);
    parent.AddChild(g);
    return g;
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = FileRoots::ResourcePath();
        FileRoots::SetResourcePath(std::filesystem::path(WRECKCREW_TEST_DATA) / "ui");
        Input::Reset();
        Stage::Reset();
    }
    void TearDown() override {
        Stage::Reset();
        UIPackage::RemoveAllPackages();
        TranslationSource::inst().Clear();
        Input::Reset();
        FileRoots::SetResourcePath(savedRoot_);
    }
    static Stage& stage() { return Stage::inst(); }
    // Time moves only by these calls, with the same step passed for both arguments.
    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Stage::inst().Update(dt, dt);
    }
    static UIPackage& Sample() {
        UIPackage* p = UIPackage::AddPackage("UI/Sample");
        EXPECT_NE(p, nullptr);
        return *p;
    }

private:
    std::filesystem::path savedRoot_;
};

}  // namespace engine::gui::test

#pragma once
// The game's own UI packages and translations, read from assets/ (not from the test data).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "UiTestSupport.h"

namespace engine::gui::test {

inline std::filesystem::path AssetsDir() {
    return std::filesystem::path(WRECKCREW_SOURCE_DIR) / "assets";
}

inline std::string ReadAsset(const std::string& relative) {
    std::ifstream in(AssetsDir() / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class GameUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        FileRoots::SetResourcePath(AssetsDir());
        for (const char* p : {"UI/Preload", "UI/GameMain", "UI/Gears"})
            ASSERT_NE(UIPackage::AddPackage(p), nullptr) << p;
    }
};

}  // namespace engine::gui::test

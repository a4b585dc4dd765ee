// The renderer runs unchanged on an OpenGL ES 3.0 context: the same frame, drawn on both, looks the
// same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace {

// Runs the game once and loads the picture it wrote, or returns null when the command exits with
// anything but 0. The extra argument lands both on the command line and in the file name
// ("shot.png" against "shot--gles.png"), so the two runs do not overwrite each other. The data
// directory is wiped first, so the second run does not start from what the first one saved.
std::shared_ptr<engine::Texture> Shot(const std::filesystem::path& dir, const std::string& extra) {
    const std::filesystem::path png = dir / ("shot" + extra + ".png");
    std::filesystem::remove_all(dir / "data");
    const std::string cmd = std::string(WRECKCREW_BINARY) +
                            " --headless --scene Game --frames 20 --seed 3 --window 270x480 --data-dir " +
                            (dir / "data").string() + " --screenshot " + png.string() + " " + extra +
                            " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return nullptr;
    return engine::Texture::FromFile(png.string());
}

}  // namespace

TEST(GlesFrame, TheSameFrameOnDesktopGlAndGlesMatches) {
    const auto dir = std::filesystem::temp_directory_path() / ("wc_gles_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto desktop = Shot(dir, "");
    auto es = Shot(dir, "--gles");
    // Both pictures are in memory by now; removing the directory before the asserts keeps a failed
    // one from leaving it behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(desktop);
    ASSERT_TRUE(es) << "no OpenGL ES 3.0 frame";
    ASSERT_EQ(desktop->width(), es->width());
    ASSERT_EQ(desktop->height(), es->height());
    // Four channels a pixel: a 270x480 picture has 518,400 values, so fewer than 518 of them may
    // differ by more than 8.
    const size_t n = static_cast<size_t>(desktop->width()) * desktop->height() * 4;
    size_t far = 0;
    long long total = 0;
    for (size_t i = 0; i < n; ++i) {
        const int d = std::abs(int(desktop->pixels()[i]) - int(es->pixels()[i]));
        total += d;
        far += d > 8;
    }
    // Precision may differ by a step here and there; the picture may not.
    EXPECT_LT(double(total) / double(n), 0.5);
    EXPECT_LT(far, n / 1000);
}

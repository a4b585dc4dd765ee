/*
 * Plays clips through the UI video component and checks the render texture, the loader that
 * displays it and the decoder behind them. Player sizes and constructs a component before adding
 * it to the root. PlayFrames then advances the stage, buffering the decoder before each frame so
 * that results don't depend on decoding speed.
 */
#include <memory>

#include "engine/gui/GRoot.h"
#include "engine/gui/UiTestSupport.h"
#include "engine/video/VideoClipFixture.h"
#include "ui/framework/UIVideoPlayer.h"

namespace ui::test {
namespace {

using engine::VideoDecoder;

class UIVideoPlayerTest : public engine::gui::test::UiTest {
protected:
    std::shared_ptr<UIVideoPlayer> Player(float w, float h) {
        auto p = std::make_shared<UIVideoPlayer>();
        p->SetSize(w, h);
        p->OnConstruct();  // as the package does once the children exist
        engine::gui::GRoot::inst().AddChild(p);
        return p;
    }
    // Stage frames, with the decoder given time to keep up.
    void PlayFrames(const UIVideoPlayer& p, int n) {
        for (int i = 0; i < n; ++i) {
            // The player is null until the first PlayVideo, so PlayFrames may only follow that
            // call.
            video_test::Buffer(p.wrapper()->player()->decoder());
            Frames(1);
        }
    }
    video_test::ClipFolder clips;
};

TEST_F(UIVideoPlayerTest, PlaysALoopingClipIntoItsLoaderAtItsSize) {
    auto p = Player(64, 64);
    ASSERT_NE(p->imgVideo, nullptr);
    EXPECT_EQ(p->wrapper()->player(), nullptr);  // made on the first play
    p->PlayVideo(clips.Clip("count.mp4"));
    const engine::VideoPlayer* player = p->wrapper()->player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isLooping);
    const auto& tex = p->wrapper()->renderTexture();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 64);
    EXPECT_EQ(tex->height(), 64);
    ASSERT_NE(p->imgVideo->texture(), nullptr);
    EXPECT_EQ(p->imgVideo->texture()->root, tex);

    PlayFrames(*p, 90);  // 1.5 s: past the end of the 1.2 s clip
    EXPECT_TRUE(player->isPlaying());
    // The 64 by 48 picture is centred in a 64 by 64 texture, leaving (64 − 48) / 2 = 8 empty rows
    // above it; the offset skips those rows at 4 bytes a pixel.
    const int shown = testing_support::ReadIndex(tex->pixels() + 8 * 64 * 4, 64, 48);
    // The clip has 12 pictures at 10 a second. A time of 0.3 s gives picture 3, and the small
    // addition keeps 2.9999 from being cut to 2. The remainder keeps the index within the loop.
    EXPECT_EQ(shown, static_cast<int>(player->time() * 10 + 1e-3) % 12);

    p->SetSize(32, 40);  // the texture follows the holder
    const auto& resized = p->wrapper()->renderTexture();
    EXPECT_EQ(resized->width(), 32);
    EXPECT_EQ(resized->height(), 40);
    // The loader must be handed the new texture, or it would go on drawing the old one.
    EXPECT_EQ(p->imgVideo->texture()->root, resized);
    PlayFrames(*p, 12);
    EXPECT_TRUE(player->isPlaying());

    p->Stop();
    EXPECT_FALSE(player->isPlaying());
    // Stopping returns the decoder to idle; it isn't merely paused.
    EXPECT_EQ(player->decoder().state(), VideoDecoder::State::Idle);
    p->Dispose();  // the player and its thread end with it
    EXPECT_EQ(p->wrapper(), nullptr);
}

TEST_F(UIVideoPlayerTest, NothingPlaysWithoutALiveHolder) {
    UIVideoPlayerWrapper wrapper;
    wrapper.PlayVideo("clip.mp4");  // never initialised
    EXPECT_EQ(wrapper.player(), nullptr);

    auto holder = std::make_shared<engine::gui::GComponent>();
    auto img = std::make_shared<engine::gui::GLoader>();
    holder->SetSize(64, 64);
    // The wrapper gets raw pointers. The test keeps holder alive after Dispose, so what is checked
    // is a disposed holder, not a dangling pointer.
    wrapper.InitWrapper(img.get(), holder.get());
    holder->Dispose();
    wrapper.PlayVideo(clips.Clip("count.mp4"));
    EXPECT_EQ(wrapper.player(), nullptr);
    EXPECT_EQ(img->texture(), nullptr);
}

TEST_F(UIVideoPlayerTest, HostileSizesAreBoundedAndABrokenClipStopsWithAnError) {
    auto p = Player(1e9f, 0);
    engine::gui::test::LogCapture log;
    p->PlayVideo(clips.File("broken.mp4", "garbage"));
    const auto& tex = p->wrapper()->renderTexture();
    // The width of 1e9 is cut to the limit and the height of 0 is raised to 1, so the texture has
    // a valid size on both axes.
    EXPECT_EQ(tex->width(), UIVideoPlayerWrapper::kMaxTextureSide);
    EXPECT_EQ(tex->height(), 1);
    PlayFrames(*p, 3);
    EXPECT_FALSE(p->wrapper()->player()->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VideoPlayer: "));
}

}  // namespace
}  // namespace ui::test

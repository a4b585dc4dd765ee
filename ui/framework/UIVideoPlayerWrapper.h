#pragma once
// Plays a looping clip into an image loader: the picture fills a render texture of the holder's size
// (fitted inside, aspect kept) that the loader shows. The player, and the decoding thread with it,
// is made on the first PlayVideo and ends with ReleasePlayer or Dispose.
#include <memory>
#include <string>

#include "engine/gui/GLoader.h"
#include "engine/gui/NTexture.h"
#include "engine/gui/Timers.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"

namespace ui {

class UIVideoPlayerWrapper {
public:
    static constexpr int kMaxTextureSide = engine::VideoDecoder::kMaxOutputSide;

    UIVideoPlayerWrapper() = default;
    ~UIVideoPlayerWrapper() { Dispose(); }
    UIVideoPlayerWrapper(const UIVideoPlayerWrapper&) = delete;
    UIVideoPlayerWrapper& operator=(const UIVideoPlayerWrapper&) = delete;

    void InitWrapper(engine::gui::GLoader* img4Video, engine::gui::GObject* holder);
    // Nothing without a live holder.
    void PlayVideo(const std::string& url);
    void Stop();
    // Follows the holder's size with the texture.
    void InitControl();
    void releaseControl();
    // A new w × h texture for the picture (sides clamped to 1..kMaxTextureSide).
    void Resize(int w, int h);
    // Ends the player (joining its thread) and lets go of the textures.
    void ReleasePlayer();
    void Dispose();

    const engine::VideoPlayer* player() const { return _player.get(); }
    const std::shared_ptr<engine::Texture>& renderTexture() const { return _rtexVideo; }

private:
    bool EnsurePlayer(int w, int h);
    void ReleaseTextures();

    std::unique_ptr<engine::VideoPlayer> _player;
    std::shared_ptr<engine::Texture> _rtexVideo;
    engine::gui::NTexture _ntexVideo;
    std::weak_ptr<engine::gui::GObject> _imgVideo;
    std::weak_ptr<engine::gui::GObject> _holder;
    int _idSizeChanged = 0;
    engine::gui::TimerId _timer = 0;
};

}  // namespace ui

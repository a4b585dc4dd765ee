/*
 * Keeps one player, one render texture and one image loader in step. PlayVideo sizes the picture
 * from the holder, makes the player on first use and starts the looping clip; a timer then
 * advances it. Resize swaps the texture on both the player and the loader. Loader and holder are
 * held weakly, so they are locked again at each use. InitWrapper has to run before InitControl or
 * PlayVideo, which do nothing without a holder.
 */
#include "ui/framework/UIVideoPlayerWrapper.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// UI sizes to whole pixels; NaN and out-of-range sizes land inside 1..max.
int Side(float v) {
    // The negated test also catches NaN, for which v >= 1 is false; 0.4 and -20 give 1 too. The
    // cap is applied while the value is still a float, because converting an out-of-range float to
    // int is undefined.
    if (!(v >= 1)) return 1;
    return static_cast<int>(std::min(v, static_cast<float>(UIVideoPlayerWrapper::kMaxTextureSide)));
}
}  // namespace

void UIVideoPlayerWrapper::InitWrapper(engine::gui::GLoader* img4Video, engine::gui::GObject* holder) {
    _imgVideo = img4Video ? img4Video->weak_from_this() : std::weak_ptr<engine::gui::GObject>();
    _holder = holder ? holder->weak_from_this() : std::weak_ptr<engine::gui::GObject>();
}

bool UIVideoPlayerWrapper::EnsurePlayer(int w, int h) {
    if (_player) return true;
    auto holder = _holder.lock();
    if (!holder || holder->isDisposed()) return false;
    // The engine's player never decodes sound: audio output is off.
    _player = std::make_unique<engine::VideoPlayer>();
    Resize(w, h);
    // The callback uses the player through this, so the timer has to be removed before the player
    // is destroyed, as ReleasePlayer does.
    _timer = engine::gui::Timers::inst().AddUpdate([this](float dt) { _player->Update(dt); }, true);
    return true;
}

void UIVideoPlayerWrapper::PlayVideo(const std::string& url) {
    auto holder = _holder.lock();
    if (!holder || holder->isDisposed()) return;
    if (!EnsurePlayer(Side(holder->width()), Side(holder->height()))) return;
    _player->SetUrl(url);
    _player->isLooping = true;
    _player->Play();
}

void UIVideoPlayerWrapper::Stop() {
    if (_player) _player->Stop();
}

void UIVideoPlayerWrapper::InitControl() {
    auto holder = _holder.lock();
    // A non-zero id means the listener is already there, so calling twice does not subscribe
    // twice.
    if (!holder || _idSizeChanged) return;
    _idSizeChanged = holder->onSizeChanged.Add([this] {
        if (auto h = _holder.lock()) Resize(Side(h->width()), Side(h->height()));
    });
}

void UIVideoPlayerWrapper::releaseControl() {
    if (auto holder = _holder.lock()) holder->onSizeChanged.Remove(_idSizeChanged);
    _idSizeChanged = 0;
}

void UIVideoPlayerWrapper::ReleaseTextures() {
    if (auto img = std::dynamic_pointer_cast<engine::gui::GLoader>(_imgVideo.lock());
        img && !img->isDisposed())
        img->SetTexture({});
    if (_player) _player->SetTargetTexture(nullptr);
    _ntexVideo = {};
    _rtexVideo.reset();
}

void UIVideoPlayerWrapper::Resize(int w, int h) {
    ReleaseTextures();
    w = std::clamp(w, 1, kMaxTextureSide);
    h = std::clamp(h, 1, kMaxTextureSide);
    _rtexVideo = std::make_shared<engine::Texture>(w, h);
    _ntexVideo = engine::gui::NTexture(_rtexVideo);
    if (_player) _player->SetTargetTexture(_rtexVideo);
    if (auto img = std::dynamic_pointer_cast<engine::gui::GLoader>(_imgVideo.lock());
        img && !img->isDisposed())
        img->SetTexture(_ntexVideo);
}

void UIVideoPlayerWrapper::ReleasePlayer() {
    engine::gui::Timers::inst().Remove(_timer);
    _timer = 0;
    ReleaseTextures();
    _player.reset();
}

void UIVideoPlayerWrapper::Dispose() {
    releaseControl();
    ReleasePlayer();
    _imgVideo.reset();
    _holder.reset();
}

}  // namespace ui

/*
 * Connects a package component to a UIVideoPlayerWrapper, which does the playing. OnConstruct
 * finds or makes the loader and must run first: without a wrapper, PlayVideo and Stop do nothing.
 */
#include "ui/framework/UIVideoPlayer.h"

#include "engine/gui/RelationType.h"

namespace ui {

void UIVideoPlayer::OnConstruct() {
    imgVideo = GetChild<engine::gui::GLoader>("imgVideo");
    if (!imgVideo) {
        imgVideo = std::make_shared<engine::gui::GLoader>();
        imgVideo->SetName("imgVideo");
        imgVideo->SetSize(width(), height());
        AddChild(imgVideo);
        imgVideo->AddRelation(this, engine::gui::RelationType::Size);
    }
    _wrapperVideo = std::make_unique<UIVideoPlayerWrapper>();
    _wrapperVideo->InitWrapper(imgVideo.get(), this);
    _wrapperVideo->InitControl();
}

void UIVideoPlayer::PlayVideo(const std::string& url) {
    if (_wrapperVideo) _wrapperVideo->PlayVideo(url);
}

void UIVideoPlayer::Stop() {
    if (_wrapperVideo) _wrapperVideo->Stop();
}

void UIVideoPlayer::Dispose() {
    // The wrapper goes first, while the loader and this component still exist for it to detach its
    // texture and size listener from.
    if (_wrapperVideo) _wrapperVideo->Dispose();
    _wrapperVideo.reset();
    imgVideo.reset();
    GComponent::Dispose();
}

}  // namespace ui

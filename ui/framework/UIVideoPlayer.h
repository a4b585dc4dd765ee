#pragma once
// A package component that plays a looping clip in its loader child "imgVideo" (made to fill the
// component when the package has none), at the component's size.
#include <memory>
#include <string>

#include "engine/gui/GComponent.h"
#include "engine/gui/GLoader.h"
#include "ui/framework/UIVideoPlayerWrapper.h"

namespace ui {

class UIVideoPlayer : public engine::gui::GComponent {
public:
    void OnConstruct() override;
    void PlayVideo(const std::string& url);
    void Stop();
    void Dispose() override;

    std::shared_ptr<engine::gui::GLoader> imgVideo;
    const UIVideoPlayerWrapper* wrapper() const { return _wrapperVideo.get(); }

private:
    std::unique_ptr<UIVideoPlayerWrapper> _wrapperVideo;
};

}  // namespace ui

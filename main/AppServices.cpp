#include "main/AppServices.h"

#include <thread>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DesktopBridgeHandlers.h"
#include "foundation/time/CodePipeline.h"
#include "sdk/ThirdSDK.h"

namespace wreckcrew {

void AppServices::Start(const Options& o) {
    foundation::CodePipeline::Init(std::this_thread::get_id());
    // After the frame's first hooks: the start-up's first-frame settings (the rich-text parser, the
    // window hooks) are in place before anything queued for the first frame opens a window.
    engine::Runtime::inst().AddSystem(engine::Phase::AfterUpdate, -50, [] { foundation::CodePipeline::OnMainThreadUpdate(); });
    if (!o.country.empty()) engine::DesktopBridgeHandlers::SetCountry(o.country);
}

void AppServices::Shutdown() {
    ThirdSdk::ThirdSDK::Shutdown();
    engine::PlayerPrefs::Close();
}

}  // namespace wreckcrew

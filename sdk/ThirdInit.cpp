/*
 * Starts the SDK layer from a scene component and passes its start-up events on to the game. Init
 * runs once, from Start if initOnStart is set, and the completion event later releases the cached
 * analytics.
 */
#include "sdk/ThirdInit.h"

#include "engine/core/Application.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "foundation/core/MsgType.h"
#include "foundation/time/CodePipeline.h"
#include "sdk/AnalysticsCacher.h"
#include "sdk/AnalysticsUtil.h"
#include "sdk/ThirdSDK.h"

namespace ThirdSdk {

ENGINE_REGISTER_COMPONENT(ThirdInit);

void ThirdInit::Serialize(engine::Archive& a) {
    a("initOnStart", initOnStart);
}

void ThirdInit::Awake() {
    _isHegemony = true;
    SingletonMonoBase::Awake();
    // An instance that is not the singleton attaches no pause listener, and the same test in Start
    // keeps it from initialising.
    if (inst() != this) return;
    _pauseListener = engine::Application::AddPauseListener([this](bool pause) { OnApplicationPause(pause); });
}

void ThirdInit::Start() {
    if (inst() == this && initOnStart) Init();
}

void ThirdInit::OnDestroy() {
    // The listener captures this, so it must be removed before the component goes; -1 marks that
    // none is attached.
    if (_pauseListener >= 0) engine::Application::RemovePauseListener(_pauseListener);
    _pauseListener = -1;
    SingletonMonoBase::OnDestroy();
}

void ThirdInit::Init() {
    if (_hasInit) return;
    _hasInit = true;
    // Listeners are attached before the SDK starts, so that neither completion event can be
    // delivered without them.
    auto& bus = ThirdEvent::inst();
    bus.AddListener(TET_UMP_INIT_COMPLETE, ThirdEventListener(this, &ThirdInit::OnUmpInitCompleteEvent));
    bus.AddListener(TET_THIRD_SDK_INIT_COMPLETE,
                    ThirdEventListener(this, &ThirdInit::OnThirdInitCompleteEvent));
    ThirdSDK::inst().Init(ThirdEventMainThread(&foundation::CodePipeline::Push4Invoke), gameObject(), nullptr,
                          false);
    // Must be done before the completion event is delivered: the drain it starts would drop cached
    // events while _sdk is null.
    AnalysticsUtil::Init();
}

void ThirdInit::OnUmpInitCompleteEvent(std::any) {
    _isUmpInit = true;
    if (foundation::MsgType::UMP_INIT) foundation::MsgType::UMP_INIT();
}

void ThirdInit::OnThirdInitCompleteEvent(std::any) {
    if (foundation::MsgType::LOBBY_THIRD_INIT_COMPLETE) foundation::MsgType::LOBBY_THIRD_INIT_COMPLETE();
    AnalysticsCacher::inst().ValidateCache();
}

void ThirdInit::OnApplicationPause(bool pause) {
    if (!pause && _hasInit) ThirdSDK::inst().OnActive();
}

}  // namespace ThirdSdk

/*
 * Claims the sole start-up slot in Awake, then lets the holder alone run the set-up in Start. The
 * serialized mixers reach the sound service before the music starts, and the window framework's
 * open and close callbacks are pointed at the window stacker. The click sound loads
 * asynchronously, so the sound cache and the toolkit's buttons receive it when the load's callback
 * runs.
 */
#include "game/flow/GameInit.h"

#include "app/data/DailyResetModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/components/AudioMixerGroup.h"
#include "engine/core/Application.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/gui/UBBParser.h"
#include "engine/gui/UIConfig.h"
#include "foundation/audio/SoundCache.h"
#include "foundation/audio/SoundTool.h"
#include "foundation/core/SoleInstance.h"
#include "startup/RmtCfgDef.h"
#include "ui/framework/BrUBBParser.h"
#include "ui/framework/UIStacker.h"
#include "ui/framework/WindowExtend.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(GameInit);

void GameInit::Serialize(engine::Archive& a) {
    a("musicMixer", musicMixer);
    a("sfxMixer", sfxMixer);
}

void GameInit::Awake() {
    foundation::ClaimSoleInstance(_instance, this);
}

void GameInit::Start() {
    // An instance that does not hold the slot stops here, so the services are not set up a second
    // time.
    if (_instance != this) return;
    engine::Application::setTargetFrameRate(60);
    engine::Application::setOrientation(engine::ScreenOrientation::Portrait);
    engine::Application::setSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Input::setMultiTouchEnabled(false);
    app::DailyResetModel::inst().DailyInitData();
    foundation::SoundTool::inst().setMusicMixer(musicMixer);
    foundation::SoundTool::inst().setSfxMixer(sfxMixer);
    // The music plays for the whole process; its persisted switch (SoundTool) decides whether it is heard.
    foundation::SoundTool::inst().PlayBGM(MUSIC_LOOP, MUSIC_VOLUME, true);
    app::RmtCfgDef::InitDefault();
    engine::gui::UBBParser::SetDefault(std::make_shared<ui::BrUBBParser>());
    ui::WindowExtend::calleeWindowOpen = ui::UIStacker::OnWindowOpen;
    ui::WindowExtend::calleeWindowClose = ui::UIStacker::OnWindowClose;
    engine::Resources::LoadAsync<engine::AudioClip>(CLICK_SOUND, [](std::shared_ptr<engine::AudioClip> clip) {
        // The button callback below captures the clip by shared pointer, which keeps it alive for
        // as long as that callback is installed.
        foundation::SoundCache::click = clip;
        // The toolkit's buttons click with it, through the sound-effect channel and its switch.
        engine::gui::UIConfig::inst().buttonSound = [clip](float volumeScale) {
            foundation::SoundTool::inst().PlayOneShot(clip, volumeScale);
        };
    });
    foundation::SoundCache::Init();
}

void GameInit::OnDestroy() {
    // A duplicate leaves the holder's registration alone; when the holder itself goes, instance()
    // returns null instead of a dangling pointer.
    if (_instance == this) _instance = nullptr;
}

}  // namespace Game

/*
 * Gives a slingshot thrower the level's numbers plus a game-wide damage bonus, and plays the shot
 * sound only when a throw really starts.
 */
#include "game/platform/SlingshotWorker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SaturatingInt.h"
#include "foundation/audio/AudioManager.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(SlingshotWorker);

void SlingshotWorker::Awake() {
    PlatformWorker::Awake();
    if (!SetUpFromLevelData(EnumWorkerType::SlingshotWorker, nullptr)) return;
    // Needs the level's record: without one, Awake has already returned.
    _attackDamage = engine::SaturatingInt::Add(_attackDamage, GameManager::inst().SlingshotIncreaseAtk);
}

void SlingshotWorker::Attack() {
    if (!TryStartThrow()) return;
    if (AudioManager* audio = AudioManager::inst()) audio->PlayAudio(AudioType::Slingshot);
}

}  // namespace Game

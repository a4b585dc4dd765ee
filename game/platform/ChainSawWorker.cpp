/*
 * Runs a chain saw worker's strikes together with their lasting sound and spray. The rope worker
 * base moves it and decides through CanAttack whether it may strike; Attack hits and renews the
 * spray, and Update silences both once CanAttack is false. The sound outlives single strikes, so
 * Attack starts another just when none is playing.
 */
#include "game/platform/ChainSawWorker.h"

#include <limits>
#include <memory>

#include "engine/audio/components/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingInt.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManager.h"
#include "game/config/WorkerData.h"
#include "game/effects/EffectManager.h"
#include "game/flow/GameManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(ChainSawWorker);

void ChainSawWorker::Awake() {
    RopeWorker::Awake();
    const cfg::WorkerData* data = SetUpFromLevelData(EnumWorkerType::ChainSawWorker, "电锯工人配置为空");
    if (!data) return;
    _moveSpeed = data->MoveSpeed;
}

void ChainSawWorker::Update() {
    RopeWorker::Update();
    // Checked after the base update, which may have just switched to moving; repeated calls find
    // both references empty and do nothing.
    if (!CanAttack) StopSaw();
}

void ChainSawWorker::Attack() {
    ICanBeHit* target = StrikeTarget();
    if (!target) return;
    const engine::Vector3 pos = StrikePos();
    target->Hit(engine::SaturatingInt::Add(_attackDamage, GameManager::inst().ChainSawIncreaseAtk), pos);
    // The previous strike's spray goes first, since _effectInstance can track just one.
    HideSpray();
    EffectManager* effects = EffectManager::inst();
    _effectInstance =
        engine::Ref<engine::GameObject>(effects ? effects->PlayEffect(_attackEffect, pos) : nullptr);
    _effectStartTime = engine::Time::time();
    if (!_audioSource || !_audioSource->isPlaying()) PlaySawSound();
}

void ChainSawWorker::PlaySawSound() {
    AudioManager* audio = AudioManager::inst();
    if (!audio) return;
    engine::Ref<ChainSawWorker> self(this);
    // The callback is built before PlayAudio returns its source, so the source reaches it through
    // this shared slot, filled in below.
    auto forget = std::make_shared<engine::Ref<engine::AudioSource>>();
    engine::AudioSource* source =
        audio->PlayAudio(AudioType::ChainSaw, std::numeric_limits<float>::max(), [self, forget] {
            // A sound that ends late must not clear the reference to a newer one.
            if (self && self->_audioSource == *forget) self->_audioSource.reset();
        });
    _audioSource = engine::Ref<engine::AudioSource>(source);
    *forget = _audioSource;
}

bool ChainSawWorker::isSawing() const {
    return static_cast<bool>(_audioSource) || static_cast<bool>(_effectInstance);
}

void ChainSawWorker::StopSaw() {
    if (_audioSource) _audioSource->Stop();
    _audioSource.reset();
    HideSpray();
}

void ChainSawWorker::HideSpray() {
    // Past its second the effect is back in its pool and may already show someone else's hit.
    if (_effectInstance && engine::Time::time() - _effectStartTime < EffectManager::kEffectSeconds)
        _effectInstance->SetActive(false);
    _effectInstance.reset();
}

}  // namespace Game

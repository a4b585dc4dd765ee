#pragma once
// Saws into the roof of its room. The saw's sound and spray run while it works and stop in the frame
// it lets go of the room.
#include "game/platform/RopeWorker.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Game {

class ChainSawWorker : public RopeWorker {
    ENGINE_COMPONENT(ChainSawWorker)
public:
    void Awake() override;
    void Update() override;
    void Attack() override;

    bool isSawing() const;
    engine::GameObject* effectInstance() const { return _effectInstance.get(); }

private:
    void PlaySawSound();
    void StopSaw();
    void HideSpray();

    // The running saw sound; forgotten when it ends, as its source then serves other sounds.
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::GameObject> _effectInstance;
    float _effectStartTime = 0;
};

}  // namespace Game

#pragma once
// Starts a chosen animation when the character is enabled: plays the animator state named like the clip.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace Game {

class AnimationSetter : public engine::Component {
    ENGINE_COMPONENT(AnimationSetter)
public:
    void OnEnable() override;
    void Serialize(engine::Archive& a) override;

    // The state name a clip is played under.
    static std::string ClipName(const engine::AnimationClip& clip);

private:
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::AnimationClip> _animationAsset;
};

}  // namespace Game

/*
 * Plays one configured clip whenever the component is enabled; without a clip or an animator it
 * does nothing.
 */
#include "game/effects/AnimationSetter.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(AnimationSetter);

void AnimationSetter::Serialize(engine::Archive& a) {
    a("_animationAsset", _animationAsset);
}

void AnimationSetter::OnEnable() {
    if (!_animator) _animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
    if (!_animationAsset || !_animator) return;
    _animator->Play(ClipName(*_animationAsset));
}

std::string AnimationSetter::ClipName(const engine::AnimationClip& clip) {
    // The clip's name is the last part of its resource path.
    const std::string& path = clip.resourcePath();
    // "Anims/Walk" has its last slash at index 5, so the name starts at 6 and is "Walk"; a path
    // without a slash is used whole.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace Game

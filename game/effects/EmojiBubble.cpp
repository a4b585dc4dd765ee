/*
 * Shows an emoji inside a bubble that grows from nothing. Awake loads the shared templates,
 * remembers the bubble's scale and hides it by setting the scale to zero; ShowEmoji swaps the
 * emoji and tweens the scale back up. The templates and the flag that guards their loading are
 * static, so all bubbles share them until Reset.
 */
#include "game/effects/EmojiBubble.h"

#include "app/motion/LookAtTarget.h"
#include "app/motion/TransformExtension.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/tween/Tweens.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(EmojiBubble);

void EmojiBubble::Init() {
    if (_isInit) return;
    // The indices tie each field to its place in the path array, so the two must be changed
    // together.
    _prefabSleep = engine::Resources::Load<engine::Prefab>(_arrEmojiPrefabPath[0]);
    _prefabAngry = engine::Resources::Load<engine::Prefab>(_arrEmojiPrefabPath[1]);
    _prefabMuscle = engine::Resources::Load<engine::Prefab>(_arrEmojiPrefabPath[2]);
    _prefabFear = engine::Resources::Load<engine::Prefab>(_arrEmojiPrefabPath[3]);
    _isInit = true;
}

void EmojiBubble::Reset() {
    _prefabSleep.reset();
    _prefabAngry.reset();
    _prefabMuscle.reset();
    _prefabFear.reset();
    // Cleared along with the templates, since Init returns at once while it is set.
    _isInit = false;
}

namespace {
const engine::ResetWithProcess reset(&EmojiBubble::Reset);
}  // namespace

const std::shared_ptr<engine::Prefab>& EmojiBubble::PrefabOf(EmojiType emojiType) {
    switch (emojiType) {
        case EmojiType::Sleep:
            return _prefabSleep;
        case EmojiType::Angry:
            return _prefabAngry;
        case EmojiType::Muscle:
            return _prefabMuscle;
        case EmojiType::Fear:
            return _prefabFear;
    }
    static const std::shared_ptr<engine::Prefab> none;
    return none;
}

void EmojiBubble::Awake() {
    Init();
    engine::Transform* t = transform();
    // Must be read before the next line zeroes the scale: ShowEmoji grows the bubble back to this
    // value.
    _startScale = t->localScale();
    t->setLocalScale(engine::Vector3::zero());
    _emojiParent =
        engine::Ref<engine::Transform>(app::TransformExtension::FindChildRecursive(t, "EmojiParent"));
    FaceCamera();
}

// Leaves an existing target alone, so Awake and ShowEmoji can both call it.
void EmojiBubble::FaceCamera() {
    auto* lookAt = GetComponent<app::LookAtTarget>();
    // Nobody sees a bubble in a run that draws nothing: it need not turn every frame.
    if (!lookAt || lookAt->target() || !engine::Application::showsCosmetics()) return;
    if (engine::Camera* camera = engine::Camera::main())
        lookAt->LookAt(camera->transform(), engine::Vector3::up());
}

void EmojiBubble::OnDestroy() {
    _popTween.Kill();
}

void EmojiBubble::ShowEmoji(EmojiType emojiType) {
    // The old emoji goes even when the new type turns out to have no template.
    if (_emoji) engine::Destroy(_emoji.get());
    _emoji.reset();
    const auto& prefab = PrefabOf(emojiType);
    if (!prefab) {
        engine::Log::ErrorOnce("EmojiBubble: no template for emoji ", static_cast<int>(emojiType));
        return;
    }
    // Falls back to the bubble itself when no child named EmojiParent was found.
    engine::Transform* parent = _emojiParent ? _emojiParent.get() : transform();
    engine::GameObject* emoji = engine::Instantiate(prefab, parent);
    engine::Transform* et = emoji->transform();
    et->setLocalScale(engine::Vector3::one());
    et->setLocalPosition(engine::Vector3::zero());
    et->setLocalRotation(engine::Quaternion::identity());
    _emoji = engine::Ref<engine::GameObject>(emoji);

    // Bubbles made before the scene's camera existed find it now.
    FaceCamera();
    // A pop still running is stopped first, or two tweens would drive the same scale. OutBack runs
    // past the full scale and then settles on it.
    _popTween.Kill();
    transform()->setLocalScale(engine::Vector3::zero());
    _popTween =
        engine::Tweens::Scale(transform(), _startScale, kPopSeconds).SetEase(engine::Ease::OutBack, 1.70158f);
}

}  // namespace Game

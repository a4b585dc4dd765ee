/*
 * Runs a room's occupant: its emoji bubble, its reaction to an attack and its death. Awake
 * attaches a bubble made from a template shared by all residents, and Start shows the first emoji.
 * An attack on the room triggers an angry pose, a looping run or nothing, depending on the
 * serialized reaction. Die ends all this for good, and _isDie keeps later attacks from restarting
 * it.
 */
#include "game/building/Resident.h"

#include <array>

#include "app/motion/TransformExtension.h"
#include "engine/animation/Animator.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/building/Room.h"
#include "game/effects/EmojiBubble.h"
#include "game/effects/RagdollGenerator.h"

namespace Game {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(Resident);

void Resident::Serialize(engine::Archive& a) {
    a("_reactionOnRoomAttacked", _reactionOnRoomAttacked);
    a("_initialEmojiType", _initialEmojiType);
    a("_moveSpeed", _moveSpeed);
}

void Resident::Init() {
    if (_isInit) return;
    _emojiBubblePrefab = engine::Resources::Load<engine::Prefab>(_emojiBubblePath);
    // Set even when the load gave nothing, so a missing template is not looked up again until
    // Reset.
    _isInit = true;
}

void Resident::Reset() {
    _emojiBubblePrefab.reset();
    _isInit = false;
}

namespace {
const engine::ResetWithProcess reset(&Resident::Reset);
}  // namespace

EmojiBubble* Resident::emojiBubble() const {
    return _emojiBubble.get();
}

void Resident::Awake() {
    Init();
    _head = engine::Ref<engine::Transform>(
        app::TransformExtension::FindChildRecursive(transform(), "Bip001 Head"));
    if (_emojiBubblePrefab) {
        engine::GameObject* bubble = engine::Instantiate(_emojiBubblePrefab);
        _emojiBubble = engine::Ref<EmojiBubble>(bubble->GetComponent<EmojiBubble>());
        engine::Transform* bt = bubble->transform();
        // The bubble takes the resident's world scale before it is hung on the head, or on the
        // resident itself if no head was found. Its local position is zeroed afterwards, since it
        // counts from the new parent.
        bt->setLocalScale(transform()->lossyScale());
        bt->SetParent(_head ? _head.get() : transform(), true);
        bt->setLocalPosition(Vector3::zero());
    } else {
        engine::Log::ErrorOnce("Resident: no emoji bubble template at ", _emojiBubblePath);
    }
    _animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
}

void Resident::Start() {
    ShowEmojiBubble(_initialEmojiType);
}

void Resident::OnDestroy() {
    // The tween's update callback holds a bare this, so it must not run on after the resident is
    // gone.
    _tween.Kill();
}

void Resident::ShowEmojiBubble(EmojiType emojiType) {
    if (_emojiBubble) _emojiBubble->ShowEmoji(emojiType);
}

void Resident::OnRoomBeginAttacked() {
    // The dead lie still: a ragdoll must not start to run or change its look.
    if (_isDie) return;
    switch (_reactionOnRoomAttacked) {
        case ReactionOnRoomAttacked::Angry:
            ShowEmojiBubble(EmojiType::Angry);
            if (_animator) _animator->SetTrigger("Angry");
            break;
        case ReactionOnRoomAttacked::Fear:
            ShowEmojiBubble(EmojiType::Fear);
            if (_animator) _animator->SetTrigger("FearRun");
            FearRun();
            break;
        case ReactionOnRoomAttacked::None:
            break;
    }
}

void Resident::FearRun() {
    if (!room) return;
    engine::Transform* t = transform();
    const float y = t->position().y;
    std::array<Vector3, 4> points;
    for (int i = 0; i < 3; ++i) {
        points[static_cast<size_t>(i)] = room->GetRandomPositionInBounds();
        // The run stays level at the resident's present height.
        points[static_cast<size_t>(i)].y = y;
    }
    // The path returns to its first point, closing the triangle.
    points[3] = points[0];
    const float length = Vector3::Distance(points[0], points[1]) + Vector3::Distance(points[1], points[2]) +
                         Vector3::Distance(points[2], points[3]);
    // A length of 30 at speed 5 takes 6 s. The length is summed along straight lines while the
    // path is curved, so the speed is approximate. A speed of 0 or less gives 0 rather than a
    // division by zero.
    const float duration = _moveSpeed > 0 ? length / _moveSpeed : 0.0f;
    // A repeated attack replaces the run in progress, so two tweens never move the resident at
    // once.
    _tween.Kill();
    // Without this the first update would measure its movement from an outdated position.
    _lastStepPos = t->position();
    _tween = engine::Tweens::Path(t, points, duration, engine::PathType::CatmullRom, 10)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .OnUpdate([this] {
                     engine::Transform* self = transform();
                     const Vector3 now = self->position();
                     const Vector3 movement = now - _lastStepPos;
                     _lastStepPos = now;
                     // A tiny step has no reliable direction, so the resident keeps its facing.
                     if (movement.magnitude() > 0.01f)
                         self->setRotation(engine::Quaternion::LookRotation(movement));
                 });
}

void Resident::Die() {
    if (_isDie) return;
    _isDie = true;
    ShowEmojiBubble(EmojiType::Fear);
    if (auto* ragdoll = GetComponentInChildren<RagdollGenerator>(true)) ragdoll->GenerateRagdoll();
    // A running animator would keep posing the bones that the ragdoll now moves.
    if (_animator) _animator->setEnabled(false);
    _tween.Kill();
}

}  // namespace Game

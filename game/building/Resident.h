#pragma once
// A decoration character of a transparent room: shows an emoji bubble, reacts once when its room is
// first hit (gets angry, or runs around in fear) and dies with the room as a ragdoll. It takes no damage.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/effects/EmojiType.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Game {

class Room;
class EmojiBubble;

enum class ReactionOnRoomAttacked : int32_t {
    None = 0,
    Fear = 1,
    Angry = 2,
};

class Resident : public engine::Component {
    ENGINE_COMPONENT(Resident)
public:
    // Set by the room the resident lives in.
    engine::Ref<Room> room;

    // Loads the shared bubble template once per process.
    static void Init();
    // Forgets it, as a fresh process has not loaded it (the resources may be others next time).
    static void Reset();
    void ShowEmojiBubble(EmojiType emojiType);
    void OnRoomBeginAttacked();
    void FearRun();
    void Die();

    EmojiBubble* emojiBubble() const;
    bool isDie() const { return _isDie; }
    const engine::Tween& tween() const { return _tween; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

private:
    static inline std::string _emojiBubblePath = "Prefabs/Emoji/EmojiBubble";
    static inline std::shared_ptr<engine::Prefab> _emojiBubblePrefab;
    static inline bool _isInit = false;

    engine::Ref<engine::Transform> _head;
    engine::Ref<EmojiBubble> _emojiBubble;
    engine::Ref<engine::Animator> _animator;
    ReactionOnRoomAttacked _reactionOnRoomAttacked = ReactionOnRoomAttacked::None;
    EmojiType _initialEmojiType = EmojiType::Sleep;
    float _moveSpeed = 10;
    engine::Tween _tween;
    engine::Vector3 _lastStepPos = engine::Vector3::zero();
    bool _isDie = false;
};

}  // namespace Game

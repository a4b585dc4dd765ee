#pragma once
// The speech bubble above a resident's head: shows one emoji at a time and pops up with each new one.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/effects/EmojiType.h"

namespace Game {

class EmojiBubble : public engine::Component {
    ENGINE_COMPONENT(EmojiBubble)
public:
    // Seconds of the pop-up.
    static constexpr float kPopSeconds = 0.5f;

    // Loads the four emoji templates once per process.
    static void Init();
    // Forgets them, as a fresh process has not loaded them (the resources may be others next time).
    static void Reset();
    void ShowEmoji(EmojiType emojiType);

    engine::GameObject* emoji() const { return _emoji.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static const std::shared_ptr<engine::Prefab>& PrefabOf(EmojiType emojiType);
    void FaceCamera();

    static inline const std::array<std::string, 4> _arrEmojiPrefabPath = {
        "Prefabs/Emoji/SleepEmoji", "Prefabs/Emoji/AngryEmoji", "Prefabs/Emoji/MuscleEmoji",
        "Prefabs/Emoji/FearEmoji"};
    static inline std::shared_ptr<engine::Prefab> _prefabSleep;
    static inline std::shared_ptr<engine::Prefab> _prefabAngry;
    static inline std::shared_ptr<engine::Prefab> _prefabMuscle;
    static inline std::shared_ptr<engine::Prefab> _prefabFear;
    static inline bool _isInit = false;

    engine::Ref<engine::Transform> _emojiParent;
    engine::Ref<engine::GameObject> _emoji;
    engine::Vector3 _startScale = engine::Vector3::one();
    engine::Tween _popTween;
};

}  // namespace Game

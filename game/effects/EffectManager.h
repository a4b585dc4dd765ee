#pragma once
// Plays pooled effects: one pool per effect type, each effect visible for one second of timer time.
// The first manager survives scene loads; a later duplicate removes itself.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "foundation/core/SingletonMonoBase.h"
#include "game/effects/EffectType.h"

namespace Game {

class EffectManager : public foundation::SingletonMonoBase<EffectManager> {
    ENGINE_COMPONENT(EffectManager)
public:
    using Pool = engine::ObjectPool<engine::Ref<engine::GameObject>>;

    // Seconds an effect stays out of its pool.
    static constexpr float kEffectSeconds = 1.0f;

    // Takes an effect from the type's pool, places it at `pos` and returns it (callers may turn it);
    // null for a value outside EffectType.
    engine::GameObject* PlayEffect(EffectType type, engine::Vector3 pos);
    // An active object from the type's pool; null for a value outside EffectType.
    engine::GameObject* GetEffect(EffectType type);
    // Null for a value outside EffectType.
    Pool* GetPool(EffectType type);

    ~EffectManager() override;
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Archive& a) override;

private:
    static constexpr int kTypeCount = 5;

    // -1 for a value outside EffectType.
    static int IndexOf(EffectType type);
    const std::shared_ptr<engine::Prefab>& PrefabOf(EffectType type) const;
    std::unique_ptr<Pool>& PoolOf(EffectType type);
    std::unique_ptr<Pool> CreatePool(EffectType type);

    std::shared_ptr<engine::Prefab> _explosionPrefab;
    std::shared_ptr<engine::Prefab> _drillPrefab;
    std::shared_ptr<engine::Prefab> _chainsawPrefab;
    std::shared_ptr<engine::Prefab> _bulletPrefab;
    std::shared_ptr<engine::Prefab> _hammerPrefab;
    engine::Ref<engine::Transform> _effectParent;
    // The pooled objects are children of the manager and go with it; the pools must not destroy them
    // again while it is torn down (at process end the runtime itself may be going). Declared, like the
    // scales, before the pools so that both outlive them.
    bool _isTornDown = false;
    // Each type's template scale, restored when an effect goes back to its pool.
    engine::Vector3 _templateScale[kTypeCount];
    std::unique_ptr<Pool> _explosionPool;
    std::unique_ptr<Pool> _drillPool;
    std::unique_ptr<Pool> _chainsawPool;
    std::unique_ptr<Pool> _bulletPool;
    std::unique_ptr<Pool> _hammerPool;
};

}  // namespace Game

/*
 * Lends out effect objects from one pool per type and takes each back after a fixed time. Awake
 * builds the pools on the surviving manager; PlayEffect takes an object through GetEffect, places
 * it and schedules its release with TimeManager. The callbacks made in CreatePool switch objects
 * on and off and restore their scale.
 */
#include "game/effects/EffectManager.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "foundation/time/TimeManager.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(EffectManager);

void EffectManager::Serialize(engine::Archive& a) {
    a("_explosionPrefab", _explosionPrefab);
    a("_drillPrefab", _drillPrefab);
    a("_chainsawPrefab", _chainsawPrefab);
    a("_bulletPrefab", _bulletPrefab);
    a("_hammerPrefab", _hammerPrefab);
}

void EffectManager::Awake() {
    _isHegemony = true;
    foundation::SingletonMonoBase<EffectManager>::Awake();
    if (inst() != this) return;  // a duplicate: its object is on its way out
    _effectParent = engine::Ref<engine::Transform>(transform());
    for (int i = 0; i < kTypeCount; ++i)
        PoolOf(static_cast<EffectType>(i)) = CreatePool(static_cast<EffectType>(i));
}

EffectManager::~EffectManager() {
    _isTornDown = true;
}

void EffectManager::OnDestroy() {
    // Set here as well as in the destructor, so that onDiscard stops destroying objects whichever
    // of the two comes first.
    _isTornDown = true;
    // Pending releases capture this manager, so they must be dropped before it goes.
    foundation::TimeManager::Remove(this);
    foundation::SingletonMonoBase<EffectManager>::OnDestroy();
}

int EffectManager::IndexOf(EffectType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTypeCount ? i : -1;
}

std::unique_ptr<EffectManager::Pool>& EffectManager::PoolOf(EffectType type) {
    switch (type) {
        case EffectType::Explosion:
            return _explosionPool;
        case EffectType::Drill:
            return _drillPool;
        case EffectType::ChainSaw:
            return _chainsawPool;
        case EffectType::Bullet:
            return _bulletPool;
        case EffectType::Hammer:
            return _hammerPool;
    }
    // Reached only by a value outside the enum. GetPool rules such values out with IndexOf first;
    // the shared empty slot gives the returned reference something to refer to.
    static std::unique_ptr<Pool> none;
    return none;
}

const std::shared_ptr<engine::Prefab>& EffectManager::PrefabOf(EffectType type) const {
    switch (type) {
        case EffectType::Explosion:
            return _explosionPrefab;
        case EffectType::Drill:
            return _drillPrefab;
        case EffectType::ChainSaw:
            return _chainsawPrefab;
        case EffectType::Bullet:
            return _bulletPrefab;
        case EffectType::Hammer:
            return _hammerPrefab;
    }
    static const std::shared_ptr<engine::Prefab> none;
    return none;
}

std::unique_ptr<EffectManager::Pool> EffectManager::CreatePool(EffectType type) {
    // Without a template the type gets no pool, so GetPool, GetEffect and PlayEffect return null
    // for it.
    if (!PrefabOf(type)) {
        engine::Log::ErrorOnce("EffectManager: no template for effect type ", static_cast<int>(type));
        return nullptr;
    }
    // The callbacks keep this reference, so the element must not move while the pool lives.
    // IndexOf cannot give -1 here, as Awake passes only 0 to 4.
    engine::Vector3& templateScale = _templateScale[IndexOf(type)];
    Pool::Options o;
    o.create = [this, type, &templateScale] {
        engine::GameObject* g = engine::Instantiate(PrefabOf(type), _effectParent.get());
        // Every instance starts as the template made it; remember its scale to restore on return.
        templateScale = g->transform()->localScale();
        return engine::Ref<engine::GameObject>(g);
    };
    o.onTake = [](engine::Ref<engine::GameObject>& g) {
        if (g) g->SetActive(true);
    };
    o.onReturn = [&templateScale](engine::Ref<engine::GameObject>& g) {
        if (!g) return;
        g->SetActive(false);
        g->transform()->setLocalScale(templateScale);
    };
    o.onDiscard = [this](engine::Ref<engine::GameObject>& g) {
        if (g && !_isTornDown) engine::Destroy(g.get());
    };
    o.collectionCheck = true;
    o.defaultCapacity = 10;
    o.maxSize = 10000;
    return std::make_unique<Pool>(std::move(o));
}

EffectManager::Pool* EffectManager::GetPool(EffectType type) {
    return IndexOf(type) < 0 ? nullptr : PoolOf(type).get();
}

// Tries once more than there are idle objects: with 2 idle, both destroyed elsewhere, the first
// two calls yield empty references and the third makes a new object.
engine::GameObject* EffectManager::GetEffect(EffectType type) {
    Pool* pool = GetPool(type);
    if (!pool) return nullptr;
    // An idle effect destroyed by someone else is dropped; once the idle ones are used up the pool
    // makes a fresh one.
    for (int tries = pool->CountInactive() + 1; tries > 0; --tries) {
        engine::Ref<engine::GameObject> g = pool->Get();
        if (g) return g.get();
    }
    return nullptr;
}

engine::GameObject* EffectManager::PlayEffect(EffectType type, engine::Vector3 pos) {
    engine::GameObject* g = GetEffect(type);
    if (!g) return nullptr;
    g->transform()->setPosition(pos);
    g->transform()->SetParent(_effectParent.get());
    // The timer holds this reference instead of the bare pointer, so an effect destroyed before
    // its time is up reads as empty and is not released.
    engine::Ref<engine::GameObject> effect(g);
    foundation::TimeManager::Schedule(
        kEffectSeconds,
        [this, type, effect] {
            if (!effect) return;
            if (Pool* pool = GetPool(type)) pool->Release(effect);
        },
        this);
    return g;
}

}  // namespace Game

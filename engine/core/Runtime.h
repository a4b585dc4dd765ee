#pragma once
#include <cstdint>
// The frame loop and the owner of every game object. One per process, on the main thread.
//
// Per frame: pending Starts → fixed steps (FixedUpdate, then FixedStep systems such as physics) →
// Update → AfterUpdate systems (tweens, timers) → LateUpdate → AfterLateUpdate systems (UI) →
// deferred destroys and scene loads (EndOfFrame) → Render systems.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

enum class Phase { BeginFrame, FixedStep, AfterUpdate, AfterLateUpdate, EndOfFrame, Render, Count };

class Runtime {
public:
    static Runtime& inst();

    // One frame of `unscaledDelta` seconds; `realtime` is the clock's seconds since start-up.
    void Tick(float unscaledDelta, float realtime);

    // Systems are called once per phase (FixedStep: once per fixed step), lower order first.
    int AddSystem(Phase phase, int order, std::function<void()> fn);
    void RemoveSystem(int id);

    GameObject* CreateObject(std::string name, Transform* parent);
    // Deferred to the end of the frame (or after `delay` seconds of scaled time).
    void Destroy(Object* obj, float delay = 0.0f);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* g);

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Destroys every object of the active scene and renames it; used by scene loading.
    void ResetActiveScene(const std::string& name);
    size_t liveObjectCount() const { return objects_.size(); }
    // Objects made since the process started (benchmarks tell steady frames from spawning ones).
    uint64_t createdObjectCount() const { return createdObjects_; }
    size_t liveComponentCount() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While > 0, components added to objects are not woken; the template instantiation wakes the tree
    // once every reference is resolved.
    void BeginConstruction() { ++constructing_; }
    void EndConstruction() { --constructing_; }
    bool constructing() const { return constructing_ > 0; }
    // Wakes (Awake/OnEnable) the active objects of a newly built tree.
    void Wake(GameObject* root);

    // Destroys everything, persistent objects included (tests and process end).
    void Shutdown();

private:
    friend class GameObject;
    friend class Component;
    Runtime();
    ~Runtime();
    void OnComponentAttached(Component* c);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void RegisterHooks(Component* c);
    void UnregisterHooks(Component* c);
    void RunStarts();
    void RunHook(int hook);
    void RunSystems(Phase p);
    void ProcessDestroys();
    void DestroyComponentNow(Component* c);
    void DestroyObjectNow(GameObject* g);
    void CompactHookLists();

    struct SystemEntry {
        int id;
        Phase phase;
        int order;
        std::function<void()> fn;
    };
    struct PendingDestroy {
        Ref<Object> obj;
        float time;
    };
    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t createdObjects_ = 0;
    std::vector<Component*> hookLists_[3];
    bool hookListsDirty_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> spareStartBatch_;  // a run batch's storage, for the queue's next turn
    static constexpr size_t kSystemRoom = 64;
    std::vector<SystemEntry> systems_;
    int nextSystemId_ = 1;
    std::vector<PendingDestroy> destroyQueue_;
    std::unique_ptr<Scene> active_, persistent_;
    int constructing_ = 0;
    float fixedAccumulator_ = 0.0f;
    // Upper bound on fixed steps per frame so that a long frame does not spiral.
    int maxFixedSteps_ = 8;
};

// Free functions in the style the gameplay code reads best with.
inline void Destroy(Object* obj, float delay = 0.0f) {
    Runtime::inst().Destroy(obj, delay);
}
inline void DestroyImmediate(Object* obj) {
    Runtime::inst().DestroyImmediate(obj);
}
inline void DontDestroyOnLoad(GameObject* g) {
    Runtime::inst().DontDestroyOnLoad(g);
}

}  // namespace engine

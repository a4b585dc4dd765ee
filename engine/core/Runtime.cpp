/*
 * Takes components through Awake, OnEnable, Start, the per-frame hooks, OnDisable and OnDestroy,
 * and runs registered systems between those passes. The object store owns the game objects; the
 * hook lists hold raw pointers into it, while the start and destroy queues hold Refs that turn
 * empty once their target is gone. Attaching a component fills the hook lists, activating it
 * queues its Start, and Tick works through both in a set order. Callbacks may create or destroy
 * objects in the middle of a pass, so hook passes go by index and removed slots stay null until
 * CompactHookLists closes them late in the frame.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Input.h"
#include "engine/core/InputLog.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Runtime& Runtime::inst() {
    static Runtime r;
    return r;
}

Runtime::Runtime()
    : active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Systems join at their first use, some in play (the routines' with the first routine): room for
    // them all up front.
    systems_.reserve(kSystemRoom);
}

namespace {
// Set once the process-wide runtime is being destroyed: destructors that ask for destroys then are
// ignored (their objects go with the runtime's store). Outside the object, so it outlives it.
bool g_tearingDown = false;
}  // namespace

// The body runs before the members are destroyed, so the flag is already set when the store frees
// its objects and their destructors call Destroy or DestroyImmediate.
Runtime::~Runtime() {
    g_tearingDown = true;
}

int Runtime::AddSystem(Phase phase, int order, std::function<void()> fn) {
    int id = nextSystemId_++;
    SystemEntry e{id, phase, order, std::move(fn)};
    // The list stays sorted by phase, then order. upper_bound places a new entry after its equals,
    // so systems with the same phase and order run in the order they were added: a second one with
    // order 100 runs after the first.
    auto it =
        std::upper_bound(systems_.begin(), systems_.end(), e, [](const SystemEntry& a, const SystemEntry& b) {
            return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
        });
    systems_.insert(it, std::move(e));
    return id;
}

void Runtime::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const SystemEntry& e) { return e.id == id; });
}

void Runtime::RunSystems(Phase p) {
    // Index loop: a system may add or remove systems.
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != p) continue;
        // Called through a copy, because a system that adds or removes systems can move or destroy
        // the stored function while it is still running.
        auto fn = systems_[i].fn;
        fn();
    }
}

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    ENGINE_CHECK_MAIN_THREAD();
    auto g = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = g.get();
    ++createdObjects_;
    // The index equals the object's position in the store; DestroyObjectNow relies on this to
    // remove an object without searching.
    raw->storeIndex_ = static_cast<int32_t>(objects_.size());
    objects_.push_back(std::move(g));
    // Keeps the transform from being woken while the object has no scene, parent or active state
    // yet. The counter nests, so this also works inside a template that is still being built.
    BeginConstruction();
    raw->transform_ = raw->AddComponent<Transform>();
    EndConstruction();
    if (parent) {
        // A child takes its scene and active state from the parent and goes last among its
        // children; only parentless objects are listed as roots of a scene.
        raw->scene_ = parent->gameObject()->scene();
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        raw->scene_ = active_.get();
        active_->AddRoot(raw);
        raw->activeInHierarchy_ = true;
    }
    return raw;
}

void Runtime::OnComponentAttached(Component* c) {
    RegisterHooks(c);
    // During construction the hooks are registered but nothing is woken; Wake does that later for
    // the whole tree.
    if (!constructing() && c->gameObject()->activeInHierarchy()) ActivateComponent(c);
}

void Runtime::RegisterHooks(Component* c) {
    for (int h = 0; h < 3; ++h) {
        // Bit h of hooks_ selects list h: 0 is Update, 1 LateUpdate, 2 FixedUpdate. A value of 5
        // thus registers Update and FixedUpdate.
        if (c->hooks_ & (1 << h)) {
            // A second registration would run the hook twice a frame and leave a stale slot behind.
            if (!ENGINE_CHECK(c->slot_[h] < 0, "a component's per-frame hook registered twice")) continue;
            c->slot_[h] = static_cast<int32_t>(hookLists_[h].size());
            hookLists_[h].push_back(c);
        }
    }
}

void Runtime::UnregisterHooks(Component* c) {
    for (int h = 0; h < 3; ++h) {
        if (c->slot_[h] >= 0) {
            // The slot is nulled rather than erased, since RunHook may be walking this list and
            // the slot numbers of later components must stay valid.
            hookLists_[h][static_cast<size_t>(c->slot_[h])] = nullptr;
            c->slot_[h] = -1;
            hookListsDirty_ = true;
        }
    }
}

void Runtime::ActivateComponent(Component* c) {
    // Awake and OnEnable may destroy the component, so the Ref is tested after each before the
    // component is touched again. Each flag is set ahead of its callback, so that a nested
    // activation does not run it twice.
    Ref<Component> keep(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!keep) return;
    }
    // Awake runs even on a disabled component; OnEnable and the queueing for Start need it enabled
    // on an active object. The state is read after Awake, which may have changed it.
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject()->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!keep) return;
        // A component disabled and enabled again before its Start is still in the queue and must
        // not enter it twice.
        if (!c->started_ && !c->inStartQueue_) {
            c->inStartQueue_ = true;
            startQueue_.push_back(keep);
        }
    }
}

void Runtime::DeactivateComponent(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void Runtime::Wake(GameObject* root) {
    if (!root || !root->activeInHierarchy()) return;
    Ref<GameObject> keep(root);
    // Components first, then children, as the tree stands at each step.
    for (size_t i = 0; i < root->components_.size(); ++i) {
        ActivateComponent(root->components_[i].get());
        if (!keep || !root->activeInHierarchy()) return;
    }
    std::vector<Transform*> kids = root->transform_->children();
    // Waking one child may destroy its siblings, so the children are held by Ref and those that
    // have gone are skipped.
    std::vector<Ref<GameObject>> refs;
    refs.reserve(kids.size());
    for (Transform* t : kids) refs.emplace_back(t->gameObject());
    for (auto& r : refs)
        if (r) Wake(r.get());
}

void Runtime::RunStarts() {
    // Starts may create objects whose Starts also belong to this frame.
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> batch;
        // The batch is taken out first, so that a Start that queues more components does not
        // disturb the loop over it; the outer loop then runs those as the next batch.
        batch.swap(startQueue_);
        // The queue takes the storage of an earlier batch, so that queueing a start allocates nothing.
        startQueue_.swap(spareStartBatch_);
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c) continue;
            c->inStartQueue_ = false;
            if (c->started_) continue;
            if (!c->isActiveAndEnabled()) continue;  // queued again on its next enable
            c->started_ = true;
            c->Start();
        }
        batch.clear();
        if (batch.capacity() > spareStartBatch_.capacity()) spareStartBatch_.swap(batch);
    }
}

void Runtime::RunHook(int hook) {
    auto& list = hookLists_[hook];
    // The length is fixed at the start, so components registered during the pass wait for the next
    // one. The element is read from the list each time, as a registration may move its storage.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Null marks a slot unregistered since the last compaction. Requiring started_ ensures
        // that no hook runs before Start.
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        switch (hook) {
            case 0:
                c->Update();
                break;
            case 1:
                c->LateUpdate();
                break;
            default:
                c->FixedUpdate();
                break;
        }
    }
}

void Runtime::CompactHookLists() {
    if (!hookListsDirty_) return;
    hookListsDirty_ = false;
    for (int h = 0; h < 3; ++h) {
        auto& list = hookLists_[h];
        size_t w = 0;
        // Closes the gaps in place and keeps the order: [A, null, C] becomes [A, C], and C's slot
        // changes from 2 to 1.
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[r]->slot_[h] = static_cast<int32_t>(w);
            list[w++] = list[r];
        }
        list.resize(w);
    }
}

void Runtime::Tick(float unscaledDelta, float realtime) {
    Time::BeginFrame(unscaledDelta, realtime);
    InputLog::SetStep(static_cast<uint32_t>(Time::frameCount()));
    InputLog::SetInStep(true);
    RunSystems(Phase::BeginFrame);
    // The frame's one round of Starts: a component enabled later in the frame starts in the next
    // one, and gets no hooks until then.
    RunStarts();

    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    // Unused time carries over: with a fixed step of 0.02, a frame of 0.05 runs two steps and
    // leaves about 0.01. The small tolerance keeps rounding from delaying a step that is due, and
    // a step length of zero or less runs none.
    while (fixedAccumulator_ + 1e-6f >= Time::fixedDeltaTime() && Time::fixedDeltaTime() > 0.0f) {
        fixedAccumulator_ -= Time::fixedDeltaTime();
        // With the limit of 8, a ninth due step is not run and the whole backlog is dropped, so a
        // long stall slows the simulation instead of burdening the following frames.
        if (++steps > maxFixedSteps_) {
            fixedAccumulator_ = 0.0f;
            break;
        }
        Time::SetInFixedStep(true);
        RunHook(2);
        RunSystems(Phase::FixedStep);
        Time::SetInFixedStep(false);
    }

    RunHook(0);
    RunSystems(Phase::AfterUpdate);
    RunHook(1);
    RunSystems(Phase::AfterLateUpdate);
    // Objects due for destruction are gone before the EndOfFrame systems, scene loading among
    // them, and compaction follows once both have left their null slots.
    ProcessDestroys();
    RunSystems(Phase::EndOfFrame);
    CompactHookLists();
    RunSystems(Phase::Render);
    Input::BeginFrame();
    InputLog::SetInStep(false);
}

void Runtime::Destroy(Object* obj, float delay) {
    if (!ENGINE_CHECK_MAIN_THREAD()) return;
    if (g_tearingDown || !obj || !obj->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(obj)) g->destroyPending_ = true;
    destroyQueue_.push_back(PendingDestroy{Ref<Object>(obj), Time::time() + delay});
}

void Runtime::ProcessDestroys() {
    if (destroyQueue_.empty()) return;
    std::vector<PendingDestroy> later;
    std::vector<PendingDestroy> now;
    // Swapped out so that an OnDestroy calling Destroy appends to the member queue and not to the
    // vector being walked.
    now.swap(destroyQueue_);
    for (auto& p : now) {
        // Empty when the object died before its turn, for instance along with its parent or
        // through an earlier request for the same object.
        if (!p.obj) continue;
        if (p.time > Time::time() + 1e-6f) {
            later.push_back(std::move(p));
            continue;
        }
        DestroyImmediate(p.obj.get());
    }
    // Destroys requested while destroying land in destroyQueue_ and run next frame, with the delayed ones.
    for (auto& p : later) destroyQueue_.push_back(std::move(p));
}

void Runtime::DestroyImmediate(Object* obj) {
    if (!ENGINE_CHECK_MAIN_THREAD()) return;
    if (g_tearingDown || !obj || !obj->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("a transform cannot be destroyed on its own; destroy its game object");
            return;
        }
        DestroyComponentNow(c);
    } else {
        // Assets and other plain objects: they only become missing; their owner frees them.
        struct Marker : Object {
            // Through a pointer to the protected member, so that no object is cast to a type it is not.
            static void Kill(Object* o) { (o->*(&Marker::MarkDestroyed))(); }
        };
        Marker::Kill(obj);
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    // Stops a second destruction when OnDisable or OnDestroy asks for the same component again.
    if (c->destroying_) return;
    c->destroying_ = true;
    Ref<Component> keep(c);
    DeactivateComponent(c);
    if (c->awoken_) c->OnDestroy();
    // Must come before the erase below, which frees the component while the hook lists would still
    // point to it.
    UnregisterHooks(c);
    GameObject* g = c->gameObject_;
    auto& comps = g->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

void Runtime::DestroyObjectNow(GameObject* g) {
    // Destroy sets destroyPending_ in advance, so the flag alone does not mean the work is done; a
    // negative store index shows that the object has already left the store.
    if (g->destroyPending_ && g->storeIndex_ < 0) return;
    g->destroyPending_ = true;
    // Whole subtree: disable everything first, then OnDestroy, children before parents.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{g};
    // Each parent enters the list before its children. For A with children B and C it gives A, C,
    // B, so the reverse walk below calls OnDestroy on B, C and then A.
    while (!stack.empty()) {
        GameObject* cur = stack.back();
        stack.pop_back();
        order.push_back(cur);
        for (Transform* t : cur->transform_->children()) stack.push_back(t->gameObject());
    }
    for (GameObject* o : order) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) DeactivateComponent(c.get());
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (auto& c : (*it)->components_) {
            c->destroying_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Detach the subtree from its parent or scene.
    Transform* t = g->transform_;
    if (t->parent_) {
        t->parent_->RemoveChild(t);
        t->parent_ = nullptr;
    } else if (g->scene_) {
        g->scene_->RemoveRoot(g);
    }
    for (GameObject* o : order) {
        for (auto& c : o->components_) UnregisterHooks(c.get());
        o->activeInHierarchy_ = false;
        o->transform_->children_.clear();
        int32_t idx = o->storeIndex_;
        if (idx < 0) continue;
        // Swap-remove from the store; this frees the object and its components.
        auto& slot = objects_[static_cast<size_t>(idx)];
        std::unique_ptr<GameObject> dying = std::move(slot);
        // The last object fills the gap and takes over its index: removing index 1 of 4 moves the
        // object at 3 to 1. The dying object is freed only after the store is consistent again.
        if (static_cast<size_t>(idx) != objects_.size() - 1) {
            slot = std::move(objects_.back());
            slot->storeIndex_ = idx;
        }
        objects_.pop_back();
        dying->storeIndex_ = -1;
        dying.reset();
    }
}

void Runtime::DontDestroyOnLoad(GameObject* g) {
    if (!g) return;
    Transform* root = g->transform_->root();
    GameObject* rg = root->gameObject();
    if (rg != g) {
        Log::Warning("DontDestroyOnLoad only works for root objects: ", g->name());
        return;
    }
    // Already persistent: adding it again would list the same root twice.
    if (rg->scene_ == persistent_.get()) return;
    if (rg->scene_) rg->scene_->RemoveRoot(rg);
    persistent_->AddRoot(rg);
    rg->SetSceneRecursive(persistent_.get());
}

void Runtime::ResetActiveScene(const std::string& name) {
    // A copy, because destroying a root removes it from the scene's own list. These objects go at
    // once, without passing through the destroy queue.
    std::vector<GameObject*> roots = active_->roots();
    for (GameObject* g : roots)
        if (g->IsAlive()) DestroyObjectNow(g);
    active_->setName(name);
    // Fixed-step time left over from the old scene must not count towards the new one.
    fixedAccumulator_ = 0.0f;
}

size_t Runtime::liveComponentCount() const {
    size_t n = 0;
    for (auto& g : objects_) n += g->components_.size();
    return n;
}

void Runtime::Shutdown() {
    ResetActiveScene(active_->name());
    std::vector<GameObject*> roots = persistent_->roots();
    for (GameObject* g : roots)
        if (g->IsAlive()) DestroyObjectNow(g);
    // Requests still queued are dropped, and the hook slots emptied above are compacted here
    // because no Tick may follow. Registered systems stay.
    destroyQueue_.clear();
    startQueue_.clear();
    CompactHookLists();
}

}  // namespace engine

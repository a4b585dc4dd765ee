#pragma once
// A component that registers itself as the one instance of its type while it lives.
//
// Normal mode: the newest instance wins and lives with its scene. Exclusive mode (`_isHegemony`, set by
// the subclass before calling this Awake): the first instance is kept across scene loads and any later
// one destroys its own object.
#include "engine/core/Component.h"
#include "foundation/core/SoleInstance.h"

namespace foundation {

template <class T>
class SingletonMonoBase : public engine::Component {
public:
    // The registered instance, or null.
    static T* inst() { return inst_; }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (_isHegemony)
            ClaimSoleInstance(inst_, self);
        else
            inst_ = self;
    }

    void OnDestroy() override {
        if (inst_ == static_cast<T*>(this)) inst_ = nullptr;
    }

protected:
    bool _isHegemony = false;

private:
    static inline T* inst_ = nullptr;
};

}  // namespace foundation

#pragma once
// The one-instance rule of a component that lives for the process: the first instance takes `slot`
// and its object is kept across scene loads; a later one destroys its own object. Answers whether
// `self` holds the slot (the caller's Awake stops when it does not). The slot is freed by the holder's
// OnDestroy.
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace foundation {

template <class T>
bool ClaimSoleInstance(T*& slot, T* self) {
    if (slot && slot != self) {
        engine::Destroy(self->gameObject());
        return false;
    }
    slot = self;
    engine::DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace foundation

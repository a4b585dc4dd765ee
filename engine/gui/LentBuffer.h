#pragma once
// A buffer lent out for one use and given back emptied, so that the UI's per-event copies (touch chains,
// snapshots of lists that handlers may change) reuse their storage; a nested use while it is out gets a
// fresh one.
#include <cstddef>

namespace engine::gui {

// A spare with room for a typical use, made at the first one.
template <class V>
V ReservedSpare(size_t capacity = 64) {
    V v;
    v.reserve(capacity);
    return v;
}

template <class V>
V Borrow(V& spare) {
    V v;
    v.swap(spare);
    v.clear();
    return v;
}

template <class V>
void GiveBack(V& v, V& spare) {
    v.clear();
    if (v.capacity() > spare.capacity()) spare.swap(v);
}

}  // namespace engine::gui

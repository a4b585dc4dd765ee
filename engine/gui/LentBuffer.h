#pragma once
// A buffer lent out for one use and given back emptied, so that the UI's per-event copies (touch chains,
// snapshots of lists that handlers may change) reuse their storage; a nested use while it is out gets a
// fresh one.
namespace engine::gui {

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

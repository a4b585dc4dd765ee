#pragma once
// Several callees combined into one value, called in the order added. Empty means "no handler".
// Equality compares the lists entry by entry (entries compare as Callee does). The list is shared and
// never changed in place: copies are cheap, and adding or removing makes a new list, so a handler may
// change the value it is being called through.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/core/Callee.h"

namespace foundation {

template <class Sig>
class Multicast;

template <class R, class... A>
class Multicast<R(A...)> {
public:
    using Entry = Callee<R(A...)>;

    Multicast() = default;
    Multicast(std::nullptr_t) {}
    Multicast(Entry e) {
        if (e) list_ = std::make_shared<const List>(List{std::move(e)});
    }
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Multicast> && std::is_constructible_v<Entry, F&&>)
        Multicast(F&& f)
        : Multicast(Entry(std::forward<F>(f))) {}
    template <class T, class M>
    requires std::is_constructible_v<Entry, T*, M> Multicast(T* object, M member)
        : Multicast(Entry(object, member)) {}

    Multicast& operator+=(const Multicast& o) {
        if (!o.list_) return *this;
        if (!list_) {
            list_ = o.list_;
            return *this;
        }
        List joined = *list_;
        joined.insert(joined.end(), o.list_->begin(), o.list_->end());
        list_ = std::make_shared<const List>(std::move(joined));
        return *this;
    }
    // Removes the last run of entries equal to o's list, as delegate removal does.
    Multicast& operator-=(const Multicast& o) {
        if (!list_ || !o.list_ || o.list_->size() > list_->size()) return *this;
        const List& mine = *list_;
        const List& theirs = *o.list_;
        for (size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            if (!std::equal(theirs.begin(), theirs.end(), mine.begin() + static_cast<std::ptrdiff_t>(start)))
                continue;
            List rest;
            rest.reserve(mine.size() - theirs.size());
            rest.insert(rest.end(), mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()),
                        mine.end());
            list_ = rest.empty() ? nullptr : std::make_shared<const List>(std::move(rest));
            break;
        }
        return *this;
    }
    friend Multicast operator+(Multicast a, const Multicast& b) { return a += b; }
    friend Multicast operator-(Multicast a, const Multicast& b) { return a -= b; }

    // Calls every handler in order; answers the last result (R{} when empty).
    R Invoke(A... a) const {
        std::shared_ptr<const List> keep = list_;  // the handlers may replace list_
        if (!keep) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        const List& l = *keep;
        for (size_t i = 0; i + 1 < l.size(); ++i) l[i](a...);
        return l.back()(std::forward<A>(a)...);
    }
    R operator()(A... a) const { return Invoke(std::forward<A>(a)...); }

    explicit operator bool() const { return list_ != nullptr; }
    bool operator==(const Multicast& o) const {
        if (list_ == o.list_) return true;
        if (!list_ || !o.list_) return false;
        return *list_ == *o.list_;
    }
    bool Contains(const Entry& e) const {
        return list_ && std::find(list_->begin(), list_->end(), e) != list_->end();
    }
    size_t size() const { return list_ ? list_->size() : 0; }
    void Clear() { list_.reset(); }

private:
    using List = std::vector<Entry>;
    std::shared_ptr<const List> list_;
};

}  // namespace foundation

#pragma once
// A pool of reusable items with create/take/return/discard actions, a default capacity and a maximum
// number kept while idle. With the collection check on, returning an item that is already in the pool
// is refused with an error.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onReturn;
        std::function<void(T&)> onDiscard;
        bool collectionCheck = true;
        int defaultCapacity = 10;
        int maxSize = 10000;
    };

    explicit ObjectPool(Options o) : o_(std::move(o)) {
        idle_.reserve(static_cast<size_t>(o_.defaultCapacity));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T item;
        if (idle_.empty()) {
            item = o_.create();
            ++countAll_;
            // Room for every item to come back, so that returning one never allocates.
            if (const int kept = std::min(countAll_, o_.maxSize); kept > 0) {
                const auto all = static_cast<size_t>(kept);
                if (idle_.capacity() < all) idle_.reserve(std::max(all, 2 * idle_.capacity()));
            }
        } else {
            item = std::move(idle_.back());
            idle_.pop_back();
        }
        if (o_.onTake) o_.onTake(item);
        return item;
    }

    void Release(T item) {
        if (o_.collectionCheck && std::find(idle_.begin(), idle_.end(), item) != idle_.end()) {
            Log::Error("ObjectPool: an item was returned that is already in the pool");
            return;
        }
        if (o_.onReturn) o_.onReturn(item);
        if (static_cast<int>(idle_.size()) < o_.maxSize) {
            idle_.push_back(std::move(item));
        } else {
            if (o_.onDiscard) o_.onDiscard(item);
            --countAll_;
        }
    }

    void Clear() {
        if (o_.onDiscard)
            for (T& t : idle_) o_.onDiscard(t);
        countAll_ -= static_cast<int>(idle_.size());
        idle_.clear();
    }

    int CountInactive() const { return static_cast<int>(idle_.size()); }
    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - CountInactive(); }

private:
    Options o_;
    std::vector<T> idle_;
    int countAll_ = 0;
};

}  // namespace engine

#pragma once
// List helpers on std::vector.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace foundation {

class ZefListExtend {
public:
    // Appends when not yet present; true when appended.
    template <class T>
    static bool AddSole(std::vector<T>& list, const T& value) {
        if (std::find(list.begin(), list.end(), value) != list.end()) return false;
        list.push_back(value);
        return true;
    }
    // Removes the first occurrence; its former index, or -1.
    template <class T>
    static int RemoveSole(std::vector<T>& list, const T& value) {
        auto it = std::find(list.begin(), list.end(), value);
        if (it == list.end()) return -1;
        int idx = static_cast<int>(it - list.begin());
        list.erase(it);
        return idx;
    }
    template <class T>
    static void AddMultiTime(std::vector<T>& list, const T& value, int cnt) {
        for (int i = 0; i < cnt; ++i) list.push_back(value);
    }
    // Removes and answers the first element; a default value when the list is empty.
    template <class T>
    static T Shift(std::vector<T>& list) {
        if (list.empty()) return T{};
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }
    // Overwrites element idx, or pads with default values so that value lands at idx.
    template <class T>
    static void SafeAddAt(std::vector<T>& list, size_t idx, T value) {
        if (idx < list.size()) {
            list[idx] = std::move(value);
            return;
        }
        list.resize(idx);
        list.push_back(std::move(value));
    }
    template <class T>
    static void Swap(std::vector<T>& list, size_t i, size_t j) {
        std::swap(list[i], list[j]);
    }
    // Fisher-Yates through the game's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        for (int i = 0; i + 1 < n; ++i)
            Swap(list, static_cast<size_t>(i), static_cast<size_t>(engine::Random::Range(i, n)));
    }
};

}  // namespace foundation

#pragma once
#include <utility>

namespace foundation {

class ZefDictionaryExtend {
public:
    // Overwrites the value of an existing key, else adds it (std::map, std::unordered_map).
    template <class Map, class K, class V>
    static void OverAdd(Map& dict, K&& key, V&& value) {
        dict.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    }
};

}  // namespace foundation

#pragma once
// The enabled components of one type, in the order they were enabled, for the code that visits them
// all (renderers, cameras, lights, animators, particle systems). A component adds itself in OnEnable
// and removes itself in OnDisable. Removing leaves a hole, closed (in order) when the list is next
// read: a level's end switches off thousands of renderers, and erasing each from the list would cost
// the list's length every time.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    // A component's place in the list; it holds none while the component is not listed.
    class Place {
        friend class EnabledList;
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t index_ = kNone;
    };

    static void Add(T* component, Place& place) {
        State& s = state();
        // Room from the first one on: a component enabled in play should not grow the list.
        if (s.items.capacity() == 0) {
            s.items.reserve(kInitialCapacity);
            s.places.reserve(kInitialCapacity);
        }
        // A list nobody reads (the renderers of a run that draws nothing) would otherwise grow by every
        // enabling; its holes are closed instead, where growing would have moved it anyway.
        if (s.items.size() == s.items.capacity() && s.holes > 0) CloseHoles(s);
        place.index_ = s.items.size();
        s.items.push_back(component);
        s.places.push_back(&place);
    }

    static void Remove(Place& place) {
        if (place.index_ == Place::kNone) return;
        State& s = state();
        s.items[place.index_] = nullptr;
        s.places[place.index_] = nullptr;
        place.index_ = Place::kNone;
        ++s.holes;
    }

    // Read it again after anything that may have disabled one of them.
    static const std::vector<T*>& items() {
        State& s = state();
        if (s.holes > 0) CloseHoles(s);
        return s.items;
    }

private:
    // A drawn third level's pooled effects put more than 256 particle systems in the list; room for all
    // of them keeps enabling one in play from allocating.
    static constexpr std::size_t kInitialCapacity = 1024;
    struct State {
        std::vector<T*> items;
        std::vector<Place*> places;
        std::size_t holes = 0;
    };
    static void CloseHoles(State& s) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < s.items.size(); ++i) {
            if (!s.items[i]) continue;
            s.places[i]->index_ = kept;
            s.items[kept] = s.items[i];
            s.places[kept] = s.places[i];
            ++kept;
        }
        s.items.resize(kept);
        s.places.resize(kept);
        s.holes = 0;
    }
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine

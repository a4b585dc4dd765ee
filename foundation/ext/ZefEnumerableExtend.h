/*
 * Pairs a range's iterator with a counter that advances in step with it. The view copies no
 * elements and refers to the caller's range, which must outlive it and must not be changed in ways
 * that invalidate its iterators during the loop.
 */
#pragma once
// (index, item) pairs over a range, produced lazily: for (auto [i, item] : Enumerate(list)).
#include <cstddef>
#include <iterator>
#include <utility>

namespace foundation {

class ZefEnumerableExtend {
public:
    template <class Range>
    class View {
    public:
        using Inner = decltype(std::begin(std::declval<Range&>()));
        using InnerEnd = decltype(std::end(std::declval<Range&>()));
        class Iterator {
        public:
            Iterator(Inner it, size_t index) : it_(it), index_(index) {}
            // For containers whose iterators yield references, the pair holds a reference, so
            // assigning to item changes the element itself.
            auto operator*() const { return std::pair<size_t, decltype(*it_)>(index_, *it_); }
            Iterator& operator++() {
                ++it_;
                ++index_;
                return *this;
            }
            // Compares with the range's own end iterator, as the end needs no index.
            bool operator!=(const InnerEnd& end) const { return it_ != end; }

        private:
            Inner it_;
            size_t index_;
        };
        explicit View(Range& r) : range_(r) {}
        Iterator begin() const { return Iterator(std::begin(range_), 0); }
        InnerEnd end() const { return std::end(range_); }

    private:
        Range& range_;
    };

    template <class Range>
    static View<Range> Enumerate(Range& input) {
        return View<Range>(input);
    }
};

}  // namespace foundation

// A weighted bag that hands out its elements in random order, each copy once per cycle.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace kq {

template <class T>
class ShuffleBag {
  public:
    // Draws an index in [0, max), max excluded; the process generator unless one is given.
    using IndexDraw = std::function<int(int max)>;

    explicit ShuffleBag(int initCapacity = 0, IndexDraw draw = {}) : draw_(std::move(draw)) {
        if (initCapacity > 0) data.reserve(size_t(initCapacity));
    }

    // Appends `amount` copies and restarts the cycle with every element available.
    void Add(T item, int amount = 1) {
        for (int i = 0; i < amount; ++i) data.push_back(item);
        currentPosition = Size() - 1;
    }

    // The next element. Below the cursor, a random element other than the one at the cursor is
    // swapped up to it; when one element is left, element 0 ends the cycle. An empty bag gives
    // a default value.
    T Next() {
        if (data.empty()) return T{};
        if (currentPosition < 1) {
            currentPosition = Size() - 1;
            currentItem = data[0];
            return currentItem;
        }
        int i = draw_ ? draw_(currentPosition) : Random::Range(0, currentPosition);
        if (i < 0 || i >= currentPosition) i = 0;  // a misbehaving injected draw
        currentItem = data[size_t(i)];
        data[size_t(i)] = data[size_t(currentPosition)];
        data[size_t(currentPosition)] = currentItem;
        currentPosition -= 1;
        return currentItem;
    }

    int Size() const { return int(data.size()); }

    std::vector<T> data;
    T currentItem{};
    int currentPosition = -1;

  private:
    IndexDraw draw_;
};

}  // namespace kq

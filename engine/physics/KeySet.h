// KeySet: a set of 64-bit keys in one flat table (open addressing, linear probing), for the contact
// pairs the physics step looks up thousands of times a step without allocating per key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kq {

class KeySet {
  public:
    // True when the key was not there yet.
    bool insert(uint64_t key) {
        if (key == 0) {
            bool added = !hasZero_;
            hasZero_ = true;
            size_ += added;
            return added;
        }
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        size_t i = Home(key);
        while (slots_[i] != 0) {
            if (slots_[i] == key) return false;
            i = (i + 1) & mask_;
        }
        slots_[i] = key;
        ++size_;
        return true;
    }
    size_t count(uint64_t key) const {
        if (key == 0) return hasZero_ ? 1 : 0;
        if (slots_.empty()) return 0;
        for (size_t i = Home(key); slots_[i] != 0; i = (i + 1) & mask_)
            if (slots_[i] == key) return 1;
        return 0;
    }
    void erase(uint64_t key) {
        if (key == 0) {
            size_ -= hasZero_;
            hasZero_ = false;
            return;
        }
        if (slots_.empty()) return;
        size_t i = Home(key);
        while (slots_[i] != key) {
            if (slots_[i] == 0) return;
            i = (i + 1) & mask_;
        }
        // Shift the following keys of the run back, so that no lookup stops at a hole.
        for (size_t j = (i + 1) & mask_; slots_[j] != 0; j = (j + 1) & mask_) {
            size_t home = Home(slots_[j]);
            if (((j - home) & mask_) >= ((j - i) & mask_)) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = 0;
        --size_;
    }
    // Empties the set, keeping its table.
    void clear() {
        if (size_ > 0)
            for (uint64_t& s : slots_) s = 0;
        size_ = 0;
        hasZero_ = false;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

  private:
    size_t Home(uint64_t key) const {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return size_t(key) & mask_;
    }
    void Grow() {
        std::vector<uint64_t> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, 0);
        mask_ = slots_.size() - 1;
        size_ = hasZero_ ? 1 : 0;
        for (uint64_t k : old)
            if (k != 0) insert(k);
    }

    std::vector<uint64_t> slots_;
    size_t mask_ = 0;
    size_t size_ = 0;
    bool hasZero_ = false;
};

}  // namespace kq

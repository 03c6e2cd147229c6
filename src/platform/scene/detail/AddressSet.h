#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dm {

// A set of addresses in one flat table, for checks that run very often over many objects (the
// world's check after every phase of a frame in the tests): emptying it is a count going up, and
// once it has grown to the largest set it held, nothing is allocated again. An address is only
// compared, never read, so one of freed memory is safe to look up.
class AddressSet {
public:
    void Clear() {
        ++generation_;
        size_ = 0;
    }
    // False when `address` was in the set already.
    bool Insert(const void* address) {
        if (2 * (size_ + 1) > slots_.size()) Grow();
        Slot& slot = slots_[Find(address)];
        if (slot.generation == generation_) return false;
        slot = {address, generation_};
        ++size_;
        return true;
    }
    bool Contains(const void* address) const {
        return !slots_.empty() && slots_[Find(address)].generation == generation_;
    }

private:
    struct Slot {
        const void* address = nullptr;
        std::uint64_t generation = 0;  // a slot of an earlier generation is empty
    };
    // The address's slot, or the empty slot where it would go.
    std::size_t Find(const void* address) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(address) * 0x9E3779B97F4A7C15ull) >> shift_);
        while (slots_[i].generation == generation_ && slots_[i].address != address) i = (i + 1) & mask;
        return i;
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
        shift_ = 64 - std::countr_zero(slots_.size());
        for (const Slot& s : old)
            if (s.generation == generation_) slots_[Find(s.address)] = s;
    }

    std::vector<Slot> slots_;  // a power of two of them, at most half of them full
    std::size_t size_ = 0;
    std::uint64_t generation_ = 1;
    int shift_ = 64;
};

}  // namespace dm

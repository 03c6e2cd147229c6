#include "platform/scene/CallList.h"

#include <algorithm>

#include "platform/scene/NodeBehaviour.h"

namespace dm {

CallList::Entry CallList::KeyOf(const NodeBehaviour& b) { return {b.ExecutionOrder(), b.Sequence(), nullptr}; }

void CallList::Add(NodeBehaviour& b) {
    Entry e = KeyOf(b);
    e.behaviour = &b;
    if (!visiting_ || e.sequence >= phaseStart_) {
        tail_.push_back(e);
        return;
    }
    auto at = std::upper_bound(sorted_.begin(), sorted_.end(), e);
    // With cursor_ at 3, inserting at 2 or 3 pushes the current entry to 4; without this step it
    // would be called twice.
    if (static_cast<std::size_t>(at - sorted_.begin()) <= cursor_) ++cursor_;  // its turn has passed
    sorted_.insert(at, e);
}

void CallList::Remove(const NodeBehaviour& b) {
    if (!visiting_ && !tail_.empty()) {
        // One switched off soon after it was switched on (a card made and put away) is near the
        // tail's end: taken from there, nothing is merged. Else the tail is merged in once.
        for (auto it = tail_.rbegin(); it != tail_.rend(); ++it)
            if (it->behaviour == &b) {
                it->behaviour = nullptr;
                return;
            }
        Settle();
    }
    const Entry key = KeyOf(b);
    for (auto it = std::lower_bound(sorted_.begin(), sorted_.end(), key); it != sorted_.end() && !(key < *it); ++it)
        if (it->behaviour == &b) {
            it->behaviour = nullptr;
            ++removed_;
            return;
        }
    for (auto& e : tail_)
        if (e.behaviour == &b) e.behaviour = nullptr;
}

void CallList::DropCurrent() {
    sorted_[cursor_].behaviour = nullptr;
    ++removed_;
}

void CallList::Settle() {
    if (removed_) {
        std::erase_if(sorted_, [](const Entry& e) { return !e.behaviour; });
        removed_ = 0;
    }
    if (tail_.empty()) return;
    std::erase_if(tail_, [](const Entry& e) { return !e.behaviour; });
    std::sort(tail_.begin(), tail_.end());
    const auto middle = static_cast<std::ptrdiff_t>(sorted_.size());
    sorted_.insert(sorted_.end(), tail_.begin(), tail_.end());
    // Both halves are sorted by now, so one merge restores the order.
    std::inplace_merge(sorted_.begin(), sorted_.begin() + middle, sorted_.end());
    tail_.clear();
}

void CallList::Clear() {
    sorted_.clear();
    tail_.clear();
    removed_ = 0;
}

}  // namespace dm

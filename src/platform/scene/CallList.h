#pragma once
// The behaviours one frame phase calls (those overriding its step), in execution order, then
// creation order. A phase visits the list as it was when the phase began, as a copy would, but
// without one: a behaviour attached during the phase waits for the next one (it joins an
// unsorted tail, merged in once at the start of the next visit); one attached before the phase
// and added back during it (enabled again) is inserted in place, so it is called this phase if
// its turn has not passed. Removal leaves an empty slot until the next visit. Adding and
// removing cost a search of the sorted list, so n behaviours come and go in O(n log n).
#include <cstddef>
#include <vector>

namespace dm {

class NodeBehaviour;

class CallList {
public:
    void Add(NodeBehaviour& b);
    void Remove(const NodeBehaviour& b);
    // Calls f(b) on each behaviour listed when the visit began and still listed; f may add,
    // remove, and drop the current one (DropCurrent).
    template <class F>
    void Visit(long phaseStart, F&& f);
    // Inside Visit: removes the behaviour being called.
    void DropCurrent();
    template <class F>
    void ForEach(F&& f) const;  // every listed behaviour, for checks
    void Clear();

private:
    struct Entry {
        int order;
        long sequence;
        NodeBehaviour* behaviour;  // null once removed
        bool operator<(const Entry& o) const { return order != o.order ? order < o.order : sequence < o.sequence; }
    };
    static Entry KeyOf(const NodeBehaviour& b);
    void Settle();  // merges the tail in and closes empty slots

    std::vector<Entry> sorted_;
    std::vector<Entry> tail_;  // added outside a visit, or attached during it
    std::size_t removed_ = 0;  // empty slots in sorted_
    std::size_t cursor_ = 0;
    bool visiting_ = false;
    long phaseStart_ = 0;  // behaviours of this sequence or later joined during the visit
};

template <class F>
void CallList::Visit(long phaseStart, F&& f) {
    Settle();
    visiting_ = true;
    phaseStart_ = phaseStart;
    for (cursor_ = 0; cursor_ < sorted_.size(); ++cursor_)
        if (NodeBehaviour* b = sorted_[cursor_].behaviour) f(*b);
    visiting_ = false;
}

template <class F>
void CallList::ForEach(F&& f) const {
    for (auto& e : sorted_)
        if (e.behaviour) f(*e.behaviour);
    for (auto& e : tail_)
        if (e.behaviour) f(*e.behaviour);
}

}  // namespace dm

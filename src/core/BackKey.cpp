/*
 * Keeps a stack of the sheets that have shown, newest at the end: Shown pushes an entry and Back
 * pops entries until it finds one it can put away.
 */
#include "core/BackKey.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dm {

namespace {

struct Entry {
    Handle<NodeBehaviour> sheet;
    std::function<bool()> showing;
    std::function<void()> back;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void BackKey::Shown(NodeBehaviour* sheet, std::function<bool()> showing, std::function<void()> back) {
    auto& entries = Entries();
    // A sheet shown again moves to the top; sheets gone with their scene leave.
    std::erase_if(entries, [sheet](const Entry& e) { return !e.sheet || e.sheet.Get() == sheet; });
    entries.push_back({sheet, std::move(showing), std::move(back)});
}

bool BackKey::Back() {
    auto& entries = Entries();
    while (!entries.empty()) {
        // Taken off the list before its callbacks run, so a `back` that reaches Shown or Back
        // finds the entry already gone.
        Entry top = std::move(entries.back());
        entries.pop_back();
        // The handle is tested first, so `showing` isn't asked about a destroyed sheet. A sheet
        // that no longer shows is dropped, and the next one down is tried.
        if (top.sheet && top.showing()) {
            top.back();
            return true;
        }
    }
    return false;
}

}  // namespace dm

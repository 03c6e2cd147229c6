/*
 * Turns a load error into one line of text, and sends each error both to the log and, when there
 * is one, to the caller's list.
 */
#include "platform/object/LoadContext.h"

#include "platform/base/Log.h"

namespace dm {

std::string LoadError::ToString() const {
    return file + (place.empty() ? "" : ": " + place) + ": " + reason;
}

void LoadContext::Error(const std::string& reason) { ErrorAt(Place(), reason); }

void LoadContext::ErrorAt(const std::string& place, const std::string& reason) {
    LoadError e{file_, place, reason};
    Log::Error(e.ToString());
    if (errors_) errors_->push_back(std::move(e));
}

std::string LoadContext::Place() const {
    std::string p;
    for (auto& s : path_) p += "/" + s;
    // No segments means the file's root.
    return p.empty() ? "/" : p;
}

}  // namespace dm

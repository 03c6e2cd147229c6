/*
 * Gives each object a rising id and keeps a table of live objects, so that looking up a destroyed
 * object's id returns null.
 */
#include "platform/Object.h"

#include <unordered_map>

#include "platform/TypeRegistry.h"

namespace dm {
namespace {
ObjectId g_nextId = 1;
std::unordered_map<ObjectId, Object*>& Live() {
    static std::unordered_map<ObjectId, Object*> live;
    return live;
}
}  // namespace

Object::Object() : id_(g_nextId++) { Live().emplace(id_, this); }

Object::~Object() { Live().erase(id_); }

Object* Object::FindLive(ObjectId id) {
    auto& live = Live();
    auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

const TypeInfo& Object::Type() const {
    // Looked up on first request and then kept; during the Object constructor typeid would still
    // give Object, not the derived class.
    if (!type_) type_ = &TypeRegistry::ForRuntimeType(typeid(*this));
    return *type_;
}

std::string Object::ToString() const { return name_ + " (" + Type().name + ")"; }

}  // namespace dm

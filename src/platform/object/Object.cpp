#include "platform/object/Object.h"

#include <vector>

#include "platform/object/TypeRegistry.h"

namespace dm {
namespace {
// Indexed by identifier: liveness tests are the hottest lookup of the engine (every weak handle
// read), and identifiers are dense and never reused, so a slot per object ever made (8 bytes)
// is cheaper than hashing.
// Never destroyed: objects owned by other statics (the asset store) unregister at exit.
std::vector<Object*>& Live() {
    static auto* live = new std::vector<Object*>{nullptr};
    return *live;
}
}  // namespace

Object::Object() : id_(static_cast<ObjectId>(Live().size())) { Live().push_back(this); }

Object::~Object() { Unlist(); }

void Object::Unlist() { Live()[static_cast<std::size_t>(id_)] = nullptr; }

Object* Object::FindLive(ObjectId id) {
    auto& live = Live();
    return id > 0 && static_cast<std::size_t>(id) < live.size() ? live[static_cast<std::size_t>(id)] : nullptr;
}

const TypeInfo& Object::Type() const {
    if (!type_) type_ = &TypeRegistry::ForRuntimeType(typeid(*this));
    return *type_;
}

std::string Object::ToString() const { return name_ + " (" + Type().name + ")"; }

}  // namespace dm

#include "platform/object/Object.h"

#include <vector>

#include "platform/object/TypeRegistry.h"

namespace dm {
// Indexed by the identifier's low half: liveness tests are the hottest lookup of the engine
// (every weak handle read), and slots are dense, so an array is cheaper than hashing. A slot
// keeps the identifier it was last given, so an older identifier of the same slot reads as gone.
struct LiveObjects {
    std::vector<Object::Slot> slots{{0, nullptr}};  // slot 0 is no object's
    std::vector<std::uint32_t> free;
    std::int64_t made = 0;

    ObjectId Enlist(Object* object) {
        if (free.empty()) {
            slots.push_back({static_cast<ObjectId>(slots.size()), object});
            Object::live_ = slots.data();
            Object::liveCount_ = slots.size();
            return slots.back().id;
        }
        Object::Slot& slot = slots[free.back()];
        free.pop_back();
        slot.id = ((slot.id >> Object::kSlotBits) + 1) << Object::kSlotBits | (slot.id & Object::kSlotMask);
        slot.object = object;
        return slot.id;
    }
};

namespace {
// Never destroyed: objects owned by other statics (the asset store) unregister at exit.
LiveObjects& Live() {
    static auto* live = new LiveObjects;
    return *live;
}
}  // namespace

Object::Object() : id_(Live().Enlist(this)), creationOrder_(++Live().made) {}

Object::~Object() {
    LiveObjects& r = Live();
    Slot& slot = r.slots[static_cast<std::size_t>(id_ & kSlotMask)];
    if (slot.id != id_ || slotKept_) return;
    slot.object = nullptr;
    r.free.push_back(static_cast<std::uint32_t>(id_ & kSlotMask));
}

void Object::Reclaim(ObjectId id, std::int64_t creationOrder) {
    LiveObjects& r = Live();
    Slot& fresh = r.slots[static_cast<std::size_t>(id_ & kSlotMask)];
    if (fresh.id == id_) {
        fresh.object = nullptr;
        r.free.push_back(static_cast<std::uint32_t>(id_ & kSlotMask));
    }
    id_ = id;
    creationOrder_ = creationOrder;
    slotKept_ = false;
    Relist();
}

std::size_t Object::RegistrySlots() { return Live().slots.size() - 1; }

const TypeInfo& Object::FindType() const {
    type_ = &TypeRegistry::ForRuntimeType(typeid(*this));
    return *type_;
}

const TypeInfo& Object::TypeOf(const std::type_info& type) { return TypeRegistry::ForRuntimeType(type); }

std::string Object::ToString() const { return name_ + " (" + Type().name + ")"; }

}  // namespace dm

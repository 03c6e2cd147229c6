#pragma once
// Base of every scene node, behaviour and data asset: a unique, never reused instance
// identifier, a name, and a registry of live objects that weak handles check against. The
// registry's slots are reused once their object is gone, each time under a new generation
// (the identifier's high half), so it holds as many slots as objects ever lived at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/base/Assert.h"

namespace dm {

using ObjectId = std::int64_t;
struct TypeInfo;
class LoadContext;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }
    // Counts the objects made before this one, from 1: for what must follow the order in which
    // objects were made (identifiers do not, as slots are reused).
    std::int64_t CreationOrder() const { return creationOrder_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The registered type of this object (never null: unregistered classes get an entry on demand).
    const TypeInfo& Type() const { return type_ ? *type_ : FindType(); }
    // Whether this object is of class T itself (not of a subclass): once both types are known, a
    // comparison of two addresses, where comparing type_info may compare names.
    template <class T>
    bool IsExactly() const {
        static const TypeInfo& type = TypeOf(typeid(T));
        return &Type() == &type;
    }
    // "Name (TypeName)", the text form used by debug log lines.
    std::string ToString() const;

    // Called once the authored values of a file have been applied to this object: reports values
    // that cannot work (an empty list that must hold something, a maximum of 0) through `ctx`,
    // naming the field, so the validator and the log show them.
    virtual void CheckAuthored(LoadContext& ctx) const { (void)ctx; }

    // True between a request to destroy this object and the end of the frame that carries it out.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    // The live object with this identifier, or null once it has been destroyed. Inline: every
    // weak handle read asks it.
    static Object* FindLive(ObjectId id) {
        const auto index = static_cast<std::size_t>(id & kSlotMask);
        return id > 0 && index < liveCount_ && live_[index].id == id ? live_[index].object : nullptr;
    }
    static bool IsLive(ObjectId id) { return FindLive(id) != nullptr; }
    // The registry's size: the most objects that have lived at once (soak runs watch it).
    static std::size_t RegistrySlots();

private:
    // A registry slot: the identifier it was last given and its object while that lives. The
    // registry itself is Object.cpp's; these are its array, as it is now.
    struct Slot {
        ObjectId id;
        Object* object;
    };
    static constexpr ObjectId kSlotBits = 32;  // the identifier's low half; the high half counts generations
    static constexpr ObjectId kSlotMask = (ObjectId{1} << kSlotBits) - 1;
    static inline Slot* live_ = nullptr;
    static inline std::size_t liveCount_ = 0;
    friend struct LiveObjects;

    friend class World;
    friend class SceneNode;  // gives a behaviour it makes its known type
    friend class NodeCopier;  // sets kept copies back (NodeCopy.h)
    // Leaves the registry: from now on the object reads as destroyed, though it is freed later.
    // Its slot stays its own until then. Inline, as FindLive: a scene that goes or comes back
    // asks it of every object.
    void Unlist() {
        Slot& slot = live_[static_cast<std::size_t>(id_ & kSlotMask)];
        if (slot.id == id_) slot.object = nullptr;
    }
    // Back in the registry under its identifier, after Unlist: a kept copy set back.
    void Relist() {
        Slot& slot = live_[static_cast<std::size_t>(id_ & kSlotMask)];
        DM_ASSERT(slot.id == id_, "an object relisted after its slot went to another");
        slot.object = this;
    }
    // Takes back an identifier and creation order it had, once the object has been made anew
    // in its memory (with a new identifier, freed here), and is listed under it again. Before
    // the object is destroyed to be made anew, slotKept_ keeps its slot.
    void Reclaim(ObjectId id, std::int64_t creationOrder);
    const TypeInfo& FindType() const;
    static const TypeInfo& TypeOf(const std::type_info& type);
    ObjectId id_;
    std::int64_t creationOrder_;
    std::string name_;
    bool pendingDestroy_ = false;
    bool slotKept_ = false;  // the destructor leaves the slot to the object made in its memory (Reclaim)
    mutable const TypeInfo* type_ = nullptr;
};

// `object` as a T, or null: a class without subclasses is told by its exact type, without the
// search through the class tree that a cast makes.
template <class T, class From>
T* ObjectCast(From* object) {
    if constexpr (std::is_final_v<T>) return object && object->template IsExactly<T>() ? static_cast<T*>(object) : nullptr;
    else return dynamic_cast<T*>(object);
}

// A weak reference: reads as null once its target has been destroyed. An identifier names one
// object only: a kept scene copy set back in place takes back its own identifiers, in the same
// memory, so a handle to it points to its set-back self; no other object ever takes them.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? target->GetInstanceID() : 0), ptr_(target) {}

    T* Get() const { return id_ != 0 && Object::IsLive(id_) ? ptr_ : nullptr; }
    // Only on a live target: check it first (`if (h)` or Get()).
    T* operator->() const {
        T* target = Get();
        DM_ASSERT(target, "dereference of a Handle whose target is gone");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = 0; ptr_ = nullptr; }

    template <class U>
    bool operator==(const Handle<U>& o) const { return id_ == o.Id(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    ObjectId id_ = 0;
    T* ptr_ = nullptr;
};

}  // namespace dm

#pragma once
// Describes each game type once: its name, base, factory, authored fields and the operations
// callable by name. Scene and asset loading, authored callbacks and delayed calls all go
// through it.
//
// A class describes itself with a static member that the registry calls:
//
//     static void Describe(TypeBuilder<FightManager>& t) {
//         t.Field("baseMana", &FightManager::baseMana)
//          .Operation("OnIaTurn", &FightManager::OnIaTurn);
//     }
//     TypeRegistry::Register<FightManager, NodeBehaviour>("FightManager");
//
// Value records nested in a class (authored inside it, no identity of their own) register with
// RegisterRecord<T>() and describe themselves the same way.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/object/FieldCodec.h"
#include "platform/object/LoadContext.h"
#include "platform/object/Object.h"

namespace dm {

using Json = nlohmann::json;

// The argument of an operation called by name.
using OpArg = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgKind { None, Bool, Int, Float, String };
const char* ArgKindName(ArgKind kind);

struct FieldInfo {
    std::string name;
    FieldReader<Object> read;
    FieldCopier<Object> copy;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object&, const OpArg&)> call;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Object>()> factory;  // empty for abstract types
    // Makes a destroyed object of exactly this class anew in its own memory, as the factory
    // would make one (a copy reusing a kept copy, NodeCopy.h); false for an object of another
    // class. Empty where `factory` is.
    std::function<bool(Object&)> remake;
    // Gives an object of this class the state of another of it, all but their identity (the
    // class's copy assignment); empty for a class that cannot be copied.
    std::function<void(Object&, const Object&)> assign;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Set on the class that has its own; subclasses without one run in their base's order.
    std::optional<int> executionOrder;
    bool registered = false;  // false for classes met only at run time (test behaviours)
    // Behaviours: the frame steps the class overrides (NodeBehaviour::OverriddenCalls); all
    // when unknown.
    unsigned behaviourCalls = ~0u;
    bool behaviour = false;  // a registered behaviour class: `factory` makes a NodeBehaviour

    const FieldInfo* FindField(const std::string& field) const;
    const OperationInfo* FindOperation(const std::string& op) const;
    bool IsA(const TypeInfo& other) const;
    bool IsA(const std::string& typeName) const;
    // The class's own order, else the nearest base's, else 0.
    int ExecutionOrder() const;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    template <class T, class Base>
    static TypeInfo& Register(const std::string& name);

    template <class T>
    static void RegisterRecord();

    // Enumerations authored by name or by number.
    template <class E>
    static void RegisterEnum(std::vector<std::pair<std::string, int>> names);

    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Find() { return Find(std::type_index(typeid(T))); }
    // Never null: a class met at run time without registration gets a minimal entry.
    static const TypeInfo& ForRuntimeType(std::type_index type);

    // Calls an operation by name; logs an error naming the type when there is none, or when the
    // argument does not fit. Returns whether it was called.
    static bool Call(Object& target, const std::string& op, const OpArg& arg = {});
    // Whether `arg` suits an operation taking `kind`, turning numbers between int and float as
    // authors expect.
    static bool FitArgument(ArgKind kind, OpArg& arg);

private:
    // The entry of a C++ type, made on first use under its C++ name.
    static TypeInfo& Slot(std::type_index type);
    // Gives a type its registered name; a second name for a type, or a name another type has,
    // is an error and leaves both as they were.
    static bool Claim(TypeInfo& info, const std::string& name);
};

// Per-enum names, for reading and for messages.
template <class E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, int>> names;
    static inline bool registered = false;
};

template <class E>
void TypeRegistry::RegisterEnum(std::vector<std::pair<std::string, int>> names) {
    EnumNames<E>::names = std::move(names);
    EnumNames<E>::registered = true;
}


template <class T>
class TypeBuilder : public FieldTableBuilder<T, TypeBuilder<T>> {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    TypeBuilder& Operation(const std::string& name, void (T::*method)()) {
        info_.operations.push_back(
            {name, ArgKind::None, [method](Object& o, const OpArg&) { (static_cast<T&>(o).*method)(); }});
        return *this;
    }
    template <class A>
    TypeBuilder& Operation(const std::string& name, void (T::*method)(A)) {
        using Plain = std::remove_cvref_t<A>;
        constexpr ArgKind kind = std::is_same_v<Plain, bool>          ? ArgKind::Bool
                                 : std::is_same_v<Plain, int>         ? ArgKind::Int
                                 : std::is_same_v<Plain, float>       ? ArgKind::Float
                                 : std::is_same_v<Plain, std::string> ? ArgKind::String
                                                                      : ArgKind::None;
        static_assert(kind != ArgKind::None, "operations take no argument or one bool, int, float or string");
        info_.operations.push_back({name, kind, [method](Object& o, const OpArg& a) {
                                        (static_cast<T&>(o).*method)(std::get<Plain>(a));
                                    }});
        return *this;
    }

    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

private:
    friend class FieldTableBuilder<T, TypeBuilder<T>>;
    void AddField(const std::string& name, FieldReader<T> read, FieldCopier<T> copy) {
        info_.fields.push_back({name,
                                [read = std::move(read)](Object& o, const Json& j, LoadContext& ctx) {
                                    return read(static_cast<T&>(o), j, ctx);
                                },
                                [copy = std::move(copy)](Object& to, const Object& from, const CopyMap& map) {
                                    copy(static_cast<T&>(to), static_cast<const T&>(from), map);
                                }});
    }

    TypeInfo& info_;
};

template <class T>
concept SelfDescribing = requires(TypeBuilder<T>& b) { T::Describe(b); };

template <class T, class Base>
TypeInfo& TypeRegistry::Register(const std::string& name) {
    TypeInfo& info = Slot(typeid(T));
    if (!Claim(info, name) || info.registered) return info;
    info.registered = true;
    if constexpr (!std::is_same_v<Base, void>) {
        static_assert(std::is_base_of_v<Base, T>);
        info.base = &ForRuntimeType(typeid(Base));
    }
    if constexpr (requires { T::template OverriddenCalls<T>(); }) {
        info.behaviourCalls = T::template OverriddenCalls<T>();
        info.behaviour = true;
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory = [] { return std::unique_ptr<Object>(new T()); };
        info.remake = [](Object& o) {
            if (typeid(o) != typeid(T)) return false;
            T* t = static_cast<T*>(&o);
            t->~T();
            new (t) T();
            return true;
        };
    }
    if constexpr (std::is_copy_assignable_v<T>)
        info.assign = [](Object& to, const Object& from) { static_cast<T&>(to) = static_cast<const T&>(from); };
    if constexpr (SelfDescribing<T>) {
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
    return info;
}

template <class T>
void TypeRegistry::RegisterRecord() {
    if (RecordFields<T>::registered) return;
    RecordFields<T>::registered = true;
    RecordBuilder<T> builder;
    T::Describe(builder);
}

}  // namespace dm

/*
 * Keeps one entry per C++ type and finds it by C++ type or by registered name. Entries are created
 * on first demand under the bare class name; registering a type then claims its public name on the
 * same entry. Lookups of fields, operations, kinship and execution order climb the base links from
 * the most derived class. Calling by name joins these parts: find the operation from the target's
 * runtime type, fit a copy of the argument, then invoke it.
 */
#include "platform/object/TypeRegistry.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "platform/base/Log.h"

namespace dm {
namespace {
struct Registry {
    // Each entry is held by pointer so its address survives a rehash: byName, base links and the
    // type cached in each object all point at it.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*> byName;
};
Registry& Reg() {
    static Registry r;
    return r;
}
std::string Demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string s = status == 0 && d ? d : name;
    std::free(d);
    // Keeps what follows the last "::", so "dm::Camera" becomes "Camera".
    auto colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}
}  // namespace

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Int: return "a whole number";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a text";
    }
    return "?";
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    // Starts at the class itself, so a subclass's field hides one of the same name in a base.
    for (auto* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& op) const {
    for (auto* t = this; t; t = t->base)
        for (auto& o : t->operations)
            if (o.name == op) return &o;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (auto* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::IsA(const std::string& typeName) const {
    for (auto* t = this; t; t = t->base)
        if (t->name == typeName) return true;
    return false;
}

int TypeInfo::ExecutionOrder() const {
    for (auto* t = this; t; t = t->base)
        if (t->executionOrder) return *t->executionOrder;
    return 0;
}

TypeInfo& TypeRegistry::Slot(std::type_index type) {
    // The index operator inserts a null pointer for an unknown type, which is how a first use is
    // recognised.
    auto& slot = Reg().byType[type];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->cppType = type;
        slot->name = Demangle(type.name());
    }
    return *slot;
}

bool TypeRegistry::Claim(TypeInfo& info, const std::string& name) {
    auto& r = Reg();
    if (info.registered) {
        // Repeating a registration under the same name is harmless: Register sees the entry
        // already registered and does not describe it again.
        if (info.name == name) return true;
        Log::Error("Type \"" + info.name + "\" cannot also be registered as \"" + name + "\"");
        return false;
    }
    if (r.byName.count(name)) {
        Log::Error("Two types are registered as \"" + name + "\"");
        return false;
    }
    info.name = name;
    r.byName[name] = &info;
    return true;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto& r = Reg();
    auto it = r.byName.find(name);
    return it != r.byName.end() && it->second->registered ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = Reg();
    auto it = r.byType.find(type);
    // An entry made only because an object of that class was met at run time counts as not found
    // here.
    return it != r.byType.end() && it->second->registered ? it->second.get() : nullptr;
}

const TypeInfo& TypeRegistry::ForRuntimeType(std::type_index type) {
    // A base may be linked before it is registered, since its later registration fills this same
    // entry.
    return Slot(type);
}

const TypeInfo& RuntimeTypeOf(std::type_index type) { return TypeRegistry::ForRuntimeType(type); }

bool TypeRegistry::FitArgument(ArgKind kind, OpArg& a) {
    // Whole numbers widen, so 3 becomes 3.0; the reverse below drops the fraction, so 2.7 becomes
    // 2.
    if (kind == ArgKind::Float && std::holds_alternative<int>(a)) a = static_cast<float>(std::get<int>(a));
    // A float beyond an int's range would not convert; it then fits no int operation.
    if (kind == ArgKind::Int && std::holds_alternative<float>(a) && std::fabs(std::get<float>(a)) < 2147483520.0f)
        a = static_cast<int>(std::get<float>(a));
    switch (kind) {
        // An operation without an argument accepts whatever is passed, and its wrapper ignores it.
        case ArgKind::None: return true;
        case ArgKind::Bool: return std::holds_alternative<bool>(a);
        case ArgKind::Int: return std::holds_alternative<int>(a);
        case ArgKind::Float: return std::holds_alternative<float>(a);
        case ArgKind::String: return std::holds_alternative<std::string>(a);
    }
    return false;
}

bool TypeRegistry::Call(Object& target, const std::string& op, const OpArg& arg) {
    const OperationInfo* info = target.Type().FindOperation(op);
    if (!info) {
        Log::Error("No operation \"" + op + "\" on " + target.ToString());
        return false;
    }
    // Fitting may change the held type, so it works on a copy. It must come before the call, whose
    // wrapper reads exactly the operation's own type from the variant.
    OpArg a = arg;
    if (!FitArgument(info->arg, a)) {
        Log::Error("Operation \"" + op + "\" on " + target.ToString() + " takes " + ArgKindName(info->arg));
        return false;
    }
    info->call(target, a);
    return true;
}

}  // namespace dm

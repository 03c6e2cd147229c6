#pragma once
// Reading authored values from JSON into fields, one codec per kind of field. Every mismatch is
// reported through the LoadContext (file, place, reason) and leaves the field as it was.
// Each codec also copies a field from a built object to its copy (NodeCopy.h), so a copy is
// what building the same entry again would make.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/object/Callback.h"
#include "platform/object/LoadContext.h"
#include "platform/base/Math.h"
#include "platform/object/Object.h"
#include "platform/object/detail/ReferenceReaders.h"

namespace dm {

using Json = nlohmann::json;
// Only declared here. Code that reads a pointer field must see the asset class in full, because
// the base-class check in FieldCodec needs it.
class SceneNode;
class DataAsset;
struct TypeInfo;

const TypeInfo& RuntimeTypeOf(std::type_index type);

// Whether `j` is a number a float holds (finite, within the float range).
bool IsFloat(const Json& j);
// Whether `j` is a whole number (1 or 1.0) within [min, max].
bool IsWholeIn(const Json& j, double min, double max);
bool ReadFloats(const Json& j, float* out, int count, const char* what, LoadContext& ctx);
bool ReadColor(const Json& j, Rgba& out, LoadContext& ctx);
bool ReadEnum(const Json& j, int& out, const std::vector<std::pair<std::string, int>>& names, LoadContext& ctx);
std::string Expected(const char* what, const Json& got);
// "must be between MIN and MAX, not GOT"
std::string OutOfRange(double min, double max, double got);

// Has no general definition: an enum used as a field needs its own specialization with a static
// names list, or the code does not compile.
template <class E>
struct EnumNames;

template <class T>
struct FieldCodec;

// Reads one authored field into an object of type T.
template <class T>
using FieldReader = std::function<bool(T&, const Json&, LoadContext&)>;

// The objects of a copied tree and their copies: a reference to one of them is copied as a
// reference to its copy, any other as it is.
class CopyMap {
public:
    void Reserve(std::size_t objects) { copies_.reserve(objects); }
    // Every copy is added before the first look-up (the fields are copied once all objects are).
    void Add(const Object& from, Object& to) {
        copies_.emplace_back(from.GetInstanceID(), &to);
        sorted_ = false;
    }
    Object* CopyOf(ObjectId from) const {
        if (!sorted_) {
            // A tree is mostly copied in the order its objects were made.
            if (!std::is_sorted(copies_.begin(), copies_.end())) std::sort(copies_.begin(), copies_.end());
            sorted_ = true;
        }
        auto it = std::lower_bound(copies_.begin(), copies_.end(), std::pair<ObjectId, Object*>(from, nullptr));
        return it != copies_.end() && it->first == from ? it->second : nullptr;
    }

private:
    mutable std::vector<std::pair<ObjectId, Object*>> copies_;
    mutable bool sorted_ = true;
};

// Copies one authored field from an object of type T to another.
template <class T>
using FieldCopier = std::function<void(T& to, const T& from, const CopyMap&)>;

// The one way a type or a record lists its authored fields; `Self` keeps the entries.
template <class T, class Self>
class FieldTableBuilder {
public:
    template <class M>
    Self& Field(const std::string& name, M T::*member) {
        return Add(
            name, [member](T& o, const Json& j, LoadContext& ctx) { return FieldCodec<M>::Read(j, o.*member, ctx); },
            Copier(member));
    }

    // A number that may only be authored within [min, max]; a value outside is an error naming
    // the range, and the field keeps its value.
    template <class M>
    Self& Field(const std::string& name, M T::*member, std::type_identity_t<M> min, std::type_identity_t<M> max) {
        static_assert(std::is_arithmetic_v<M>, "only numbers have a range");
        return Add(name, [member, min, max](T& o, const Json& j, LoadContext& ctx) {
            M v{};
            if (!FieldCodec<M>::Read(j, v, ctx)) return false;
            if (v < min || v > max) {
                ctx.Error(OutOfRange(double(min), double(max), double(v)));
                return false;
            }
            o.*member = v;
            return true;
        }, Copier(member));
    }

private:
    template <class M>
    static FieldCopier<T> Copier(M T::*member) {
        return [member](T& to, const T& from, const CopyMap& map) { FieldCodec<M>::Copy(from.*member, to.*member, map); };
    }
    Self& Add(const std::string& name, FieldReader<T> read, FieldCopier<T> copy) {
        auto& self = static_cast<Self&>(*this);
        self.AddField(name, std::move(read), std::move(copy));
        return self;
    }
};

// Fields of a value record, applied to an object of the record's type.
template <class T>
struct RecordFields {
    struct Entry {
        std::string name;
        FieldReader<T> read;
        FieldCopier<T> copy;
    };
    // One list for each record type, shared by the whole program. Describing a type twice would
    // append its fields again.
    static inline std::vector<Entry> fields;
    // RecordBuilder does not set this. It must be set separately, or FieldCodec refuses the type
    // even when its fields are listed.
    static inline bool registered = false;
};

template <class T>
class RecordBuilder : public FieldTableBuilder<T, RecordBuilder<T>> {
private:
    friend class FieldTableBuilder<T, RecordBuilder<T>>;
    void AddField(const std::string& name, FieldReader<T> read, FieldCopier<T> copy) {
        RecordFields<T>::fields.push_back({name, std::move(read), std::move(copy)});
    }
};

template <class T>
struct FieldCodec {
    static bool Read(const Json& j, T& out, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return ctx.Error(Expected("true or false", j)), false;
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            // ReadEnum works on an int, so the value passes through one; out changes only when a
            // name or number matched.
            int v = static_cast<int>(out);
            if (!ReadEnum(j, v, EnumNames<T>::names, ctx)) return false;
            out = static_cast<T>(v);
        } else if constexpr (std::is_integral_v<T>) {
            // Beyond the field's type a number would be cut, silently and wrongly.
            using Limits = std::numeric_limits<T>;
            // The infinite bounds test wholeness alone, so each failure gets its own message: for
            // an unsigned 8-bit field 1.5 is not a whole number, while 300 is not one from 0 to
            // 255.
            if (!IsWholeIn(j, -INFINITY, INFINITY)) return ctx.Error(Expected("a whole number", j)), false;
            if (!IsWholeIn(j, double(Limits::min()), double(Limits::max()))) {
                const std::string what = "a whole number from " + std::to_string(Limits::min()) + " to " +
                                         std::to_string(Limits::max());
                return ctx.Error(Expected(what.c_str(), j)), false;
            }
            out = j.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            // Only a float gets the range test: 1e39 is refused for a float field and accepted for
            // a double.
            if (!j.is_number() || (std::is_same_v<T, float> && !IsFloat(j)))
                return ctx.Error(Expected("a number", j)), false;
            out = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) out = j.get<std::string>();
            else if (j.is_array()) {  // several lines may be authored as a list of lines
                std::string s;
                for (auto& line : j) {
                    if (!line.is_string()) return ctx.Error(Expected("a text or a list of lines", j)), false;
                    s += (s.empty() ? "" : "\n") + line.get<std::string>();
                }
                // Assigned once every line has proved to be a string. The list ["a", "b"] becomes
                // a, a line break, then b.
                out = s;
            } else return ctx.Error(Expected("a text", j)), false;
        } else if constexpr (std::is_same_v<T, Vec2>) {
            // ReadFloats writes through the address of x, so this and the two cases below rely on
            // the components lying next to each other in memory.
            return ReadFloats(j, &out.x, 2, "[x, y]", ctx);
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return ReadFloats(j, &out.x, 3, "[x, y, z]", ctx);
        } else if constexpr (std::is_same_v<T, Vec4>) {
            return ReadFloats(j, &out.x, 4, "[x, y, z, w]", ctx);
        } else if constexpr (std::is_same_v<T, Quat>) {
            // Authored as Euler angles in degrees [x, y, z], or as a quaternion {x, y, z, w}.
            if (j.is_object()) {
                float q[4] = {0, 0, 0, 1};
                const char* keys[4] = {"x", "y", "z", "w"};
                for (int i = 0; i < 4; ++i) {
                    auto it = j.find(keys[i]);
                    if (it == j.end() || !IsFloat(*it)) return ctx.Error(Expected("{x, y, z, w}", j)), false;
                    q[i] = it->template get<float>();
                }
                // The constructor is given w first, while q holds x, y, z, w.
                out = Quat(q[3], q[0], q[1], q[2]);
                return true;
            }
            Vec3 e;
            if (!ReadFloats(j, &e.x, 3, "Euler angles [x, y, z] in degrees", ctx)) return false;
            out = EulerDegrees(e);
        } else if constexpr (std::is_same_v<T, Rgba>) {
            return ReadColor(j, out, ctx);
        } else if constexpr (std::is_same_v<T, CallbackList<>>) {
            return ReadCallbackList(j, out, ctx);
        } else if constexpr (std::is_pointer_v<T>) {
            using A = std::remove_const_t<std::remove_pointer_t<T>>;
            static_assert(std::is_base_of_v<DataAsset, A>, "pointer fields reference data assets");
            // An authored null clears the pointer and counts as success.
            if (j.is_null()) return out = nullptr, true;
            Object* o = ResolveAssetRef(j, ctx, RuntimeTypeOf(typeid(A)));
            if (!o) return false;
            // The cast checks nothing, so it relies on ResolveAssetRef returning only objects of
            // the type passed to it.
            out = static_cast<A*>(o);
        } else {
            // Types that no branch above handles end here, so an unsupported field type shows up
            // as a load error and not when compiling.
            if (!RecordFields<T>::registered) return ctx.Error("this kind of field cannot be authored"), false;
            if (!j.is_object()) return ctx.Error(Expected("an object", j)), false;
            // One bad key does not stop the loop: the remaining keys are still read, so one load
            // reports all the errors. Fields without a key keep their values.
            bool ok = true;
            for (auto& [key, value] : j.items()) {
                // Held in a variable so that it lasts through the read below; a bare temporary
                // would end on this line.
                auto scope = ctx.In(key);
                const typename RecordFields<T>::Entry* field = nullptr;
                for (auto& f : RecordFields<T>::fields)
                    if (f.name == key) field = &f;
                if (!field) {
                    ctx.Error("unknown field \"" + key + "\"");
                    ok = false;
                    continue;
                }
                // The read stands before ok, since && would otherwise skip it after an earlier
                // failure.
                ok = field->read(out, value, ctx) && ok;
            }
            return ok;
        }
        return true;
    }

    static void Copy(const T& from, T& to, const CopyMap& map) {
        if constexpr (std::is_same_v<T, CallbackList<>>) {
            CopyCallbackList(from, to, map);
        } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Vec2> &&
                             !std::is_same_v<T, Vec3> && !std::is_same_v<T, Vec4> && !std::is_same_v<T, Quat> &&
                             !std::is_same_v<T, Rgba>) {
            // A record: field by field, as reading it applies only its fields.
            for (auto& f : RecordFields<T>::fields) f.copy(to, from, map);
        } else {
            to = from;
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static bool Read(const Json& j, std::optional<T>& out, LoadContext& ctx) {
        if (j.is_null()) return out.reset(), true;
        T v = out.value_or(T{});
        if (!FieldCodec<T>::Read(j, v, ctx)) return false;
        out = v;
        return true;
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& map) {
        if (!from) return to.reset();
        T v{};
        FieldCodec<T>::Copy(*from, v, map);
        to = std::move(v);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.Error(Expected("a list", j)), false;
        std::vector<T> items;
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto scope = ctx.In(i);
            T v{};
            const bool read = FieldCodec<T>::Read(j[i], v, ctx);
            // A record keeps the fields that could be read: a broken reference in it leaves that
            // field empty, and the entry stays.
            if (read || (RecordFields<T>::registered && j[i].is_object())) items.push_back(std::move(v));
            ok = ok && read;
        }
        out = std::move(items);
        return ok;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
        std::vector<T> items(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], items[i], map);
        to = std::move(items);
    }
};

template <class T>
struct FieldCodec<Handle<T>> {
    static bool Read(const Json& j, Handle<T>& out, LoadContext& ctx) {
        if (j.is_null()) return out.Reset(), true;
        if constexpr (std::is_same_v<T, SceneNode>) {
            SceneNode* n = ResolveNodeRef(j, ctx);
            if (!n) return false;
            out = Handle<T>(n);
        } else {
            Object* o = ResolveComponentRef(j, ctx, RuntimeTypeOf(typeid(T)));
            if (!o) return false;
            out = Handle<T>(static_cast<T*>(o));
        }
        return true;
    }
    static void Copy(const Handle<T>& from, Handle<T>& to, const CopyMap& map) {
        Object* copy = map.CopyOf(from.Id());
        to = copy ? Handle<T>(static_cast<T*>(copy)) : from;
    }
};

}  // namespace dm

/*
 * Turns the JSON of authored references into live pointers: nodes and components through the
 * context's resolver, assets through the asset store, and lists of calls into callbacks bound to
 * one object. Failures go to the load context, and the caller sees a null or a false.
 * ReadCallbackList leans on ResolveNodeRef for the node, then settles which object there takes the
 * call and whether the argument fits before it binds anything. CopyCallbackList works on finished
 * lists, moving their calls over to the copies of their targets.
 */
#include "platform/object/detail/ReferenceReaders.h"

#include <nlohmann/json.hpp>

#include <climits>

#include "platform/assets/Assets.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/SceneNode.h"

namespace dm {

SceneNode* ResolveNodeRef(const Json& j, LoadContext& ctx) {
    if (!j.is_string()) {
        ctx.Error(Expected("a node reference (\"#id\" or a path of names)", j));
        return nullptr;
    }
    const ReferenceResolver* refs = ctx.References();
    // A context without a resolver ends in the same null and the same error as an unknown name.
    SceneNode* n = refs ? refs->FindNode(j.get<std::string>()) : nullptr;
    if (!n) ctx.Error("no node \"" + j.get<std::string>() + "\" in this file");
    return n;
}

Object* ResolveComponentRef(const Json& j, LoadContext& ctx, const TypeInfo& wanted) {
    if (!j.is_string()) {
        ctx.Error(Expected("a component reference (\"#id\" or a node path)", j));
        return nullptr;
    }
    std::string ref = j.get<std::string>();
    const ReferenceResolver* refs = ctx.References();
    if (!refs) {
        ctx.Error("node references are not allowed here");
        return nullptr;
    }
    // A "#" reference is tried as a component id first, without the mark: "#door" asks
    // FindComponent for "door". If no component has that id, the whole text goes to FindNode
    // below, so the id of a node also works and gives that node's component of the wanted type.
    if (!ref.empty() && ref[0] == '#') {
        if (Object* c = refs->FindComponent(ref.substr(1))) {
            // An id that names a component of another type ends the search here; it does not fall
            // back to a node.
            if (!c->Type().IsA(wanted)) {
                ctx.Error("component \"" + ref + "\" is a " + c->Type().name + ", not a " + wanted.name);
                return nullptr;
            }
            return c;
        }
    }
    SceneNode* n = refs->FindNode(ref);
    if (!n) {
        ctx.Error("no node or component \"" + ref + "\" in this file");
        return nullptr;
    }
    NodeBehaviour* b = n->GetComponent(wanted);
    if (!b) ctx.Error("node \"" + ref + "\" has no " + wanted.name);
    return b;
}

Object* ResolveAssetRef(const Json& j, LoadContext& ctx, const TypeInfo& wanted) {
    if (j.is_object()) return Assets::LoadInline(j, &wanted, ctx);
    if (!j.is_string()) {
        ctx.Error(Expected("an asset path or an inline asset", j));
        return nullptr;
    }
    return Assets::Load(j.get<std::string>(), &wanted, ctx);
}

bool ReadCallbackList(const Json& j, CallbackList<>& list, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error(Expected("a list of calls {\"target\", \"call\", \"arg\"}", j));
        return false;
    }
    // Built aside and moved in at the end: input that is no array leaves the caller's list as it
    // was. A bad entry is left out while the good ones are still stored, so a false result can
    // come with a filled list.
    CallbackList<> out;
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto si = ctx.In(i);
        const Json& c = j[i];
        if (!c.is_object() || !c.contains("target") || !c.contains("call") || !c["call"].is_string()) {
            ctx.Error(Expected("a call {\"target\", \"call\", \"arg\"}", c));
            ok = false;
            continue;
        }
        // An unknown key fails the list but not the entry: with "args" written for "arg" the error
        // is reported and the call goes on as one without an argument.
        for (auto& [k, v] : c.items())
            if (k != "target" && k != "component" && k != "call" && k != "arg") {
                auto sk = ctx.In(k);
                ctx.Error("a call has no \"" + k + "\"");
                ok = false;
            }
        SceneNode* node = nullptr;
        {
            auto st = ctx.In("target");
            node = ResolveNodeRef(c["target"], ctx);
        }
        if (!node) {
            ok = false;
            continue;
        }
        std::string op = c["call"];
        Object* target = nullptr;
        // The target is the named component if there is one, else the node itself if it has the
        // operation, else the first of its components that has it. So the node wins over its
        // components, and their order decides between two that share an operation.
        if (auto comp = c.find("component"); comp != c.end()) {
            auto sc = ctx.In("component");
            // A value that is no text and an unknown type name both give null here and share the
            // error below, which is why it prints the raw JSON.
            const TypeInfo* t = comp->is_string() ? TypeRegistry::Find(comp->get<std::string>()) : nullptr;
            NodeBehaviour* b = t ? node->GetComponent(*t) : nullptr;
            if (!b) {
                ctx.Error("node \"" + node->Name() + "\" has no component " + comp->dump());
                ok = false;
                continue;
            }
            target = b;
        } else if (node->Type().FindOperation(op)) {
            target = node;
        } else {
            for (auto& b : node->Components())
                if (b->Type().FindOperation(op)) {
                    target = b.get();
                    break;
                }
        }
        auto scall = ctx.In("call");
        // A component named by the entry has not been asked for the operation yet, so this lookup
        // is its check as well.
        const OperationInfo* info = target ? target->Type().FindOperation(op) : nullptr;
        if (!info) {
            ctx.Error("nothing on node \"" + node->Name() + "\" has an operation \"" + op + "\"");
            ok = false;
            continue;
        }
        OpArg arg;
        if (auto a = c.find("arg"); a != c.end()) {
            auto sa = ctx.In("arg");
            // The order decides the type: 3 becomes an int and 3.5 a float, while 3000000000 is
            // above INT_MAX and is left to the float test instead of being cut to an int.
            if (a->is_boolean()) arg = a->get<bool>();
            else if (a->is_number_integer() && IsWholeIn(*a, INT_MIN, INT_MAX)) arg = a->get<int>();
            else if (IsFloat(*a)) arg = a->get<float>();
            else if (a->is_string()) arg = a->get<std::string>();
            else {
                ctx.Error(Expected("true or false, a number a float holds, or a text", *a));
                ok = false;
                continue;
            }
        }
        // Stands outside the branch above so that a call without "arg" is checked against the
        // operation too.
        if (!TypeRegistry::FitArgument(info->arg, arg)) {
            ctx.Error("operation \"" + op + "\" takes " + ArgKindName(info->arg));
            ok = false;
            continue;
        }
        // Made of the operation and the argument's JSON: "op:Play:1" for the number 1, "op:Play:"
        // for none. A text keeps its quotes in the dump, so it differs from a number with the same
        // digits.
        std::string key = "op:" + op + ":" + (c.contains("arg") ? c["arg"].dump() : "");
        // op and arg are captured by value because they end with this turn of the loop. The object
        // comes in as a parameter, so the function itself is not tied to this target.
        out.Add(Callback<>::OnTarget(*target, key, [op, arg](Object& o) { TypeRegistry::Call(o, op, arg); }));
    }
    list = std::move(out);
    return ok;
}

// An entry is pointed at the copy when the map has one for its target; otherwise it is kept as it
// is and still calls the original. Filling a separate list first lets from and to be the same
// list.
void CopyCallbackList(const CallbackList<>& from, CallbackList<>& to, const CopyMap& map) {
    CallbackList<> out;
    for (const auto& entry : from.Entries()) {
        Object* copy = entry.Retargetable() ? map.CopyOf(entry.Target()) : nullptr;
        out.Add(copy ? entry.RetargetedTo(*copy) : entry);
    }
    to = std::move(out);
}

}  // namespace dm

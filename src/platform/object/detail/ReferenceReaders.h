#pragma once
// Readers of authored references, called by the field codecs: a node or a component of the
// file being built ("#id" or a path of names, through the context's ReferenceResolver), a data
// asset (a path, or an inline {"type": ...}), and a list of authored calls (and its copy). They are the one
// place of this folder that knows nodes and the asset store; errors go to the context.
#include <nlohmann/json_fwd.hpp>


#include "platform/object/Callback.h"
#include "platform/object/LoadContext.h"

namespace dm {

using Json = nlohmann::json;
class SceneNode;
struct TypeInfo;
class CopyMap;

SceneNode* ResolveNodeRef(const Json& j, LoadContext& ctx);
Object* ResolveComponentRef(const Json& j, LoadContext& ctx, const TypeInfo& wanted);
Object* ResolveAssetRef(const Json& j, LoadContext& ctx, const TypeInfo& wanted);
// `[{"target": "Menu/Panel", "component": "MainMenu", "call": "Play", "arg": 1}]`
bool ReadCallbackList(const Json& j, CallbackList<>& list, LoadContext& ctx);
// The calls of a copied tree call the copies of their targets inside it.
void CopyCallbackList(const CallbackList<>& from, CallbackList<>& to, const CopyMap& map);

}  // namespace dm

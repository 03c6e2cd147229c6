#pragma once
// A behaviour class with one globally reachable instance: the first one created (or found)
// stays; any later copy destroys its own node at creation.
#include "platform/base/Log.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/World.h"

namespace dm {

template <class T>
class Singleton : public NodeBehaviour {
public:
    // The registered instance, searched for in the loaded scenes while there is none. Logs an
    // error and returns null when no live instance exists.
    static T* Instance() {
        if (!instance.Get()) instance = Handle<T>(World::Get().FindObjectOfType<T>());
        if (!instance.Get())
            Log::Error("Singleton<" + TypeRegistry::ForRuntimeType(typeid(T)).name + "> instance has been not found.");
        return instance.Get();
    }
    // Whether a live instance is registered; never searches.
    static bool HasInstance() { return instance.Get() != nullptr; }

    void OnCreate() override {
        T* current = instance.Get();
        if (!current) {
            instance = Handle<T>(static_cast<T*>(this));
        } else if (current != this) {
            DestroySelf();
        }
    }

protected:
    void DestroySelf() { World::Destroy(Node()); }

private:
    static inline Handle<T> instance;
};

}  // namespace dm

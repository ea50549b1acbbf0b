#pragma once
// The gun table names a gun's model and animators by their registered component types; these
// find them so.
#include "platform/reflect/registry.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

#include <string_view>
#include <typeinfo>

// The type name `component` was registered under; "" for a type never registered.
std::string_view registeredTypeName(const nf::Component& component);

// The name type T was registered under; "" for a type never registered.
template <class T> std::string_view registeredTypeName() {
    const nf::TypeInfo* type = nf::Registry::instance().byType(typeid(T));
    return type ? std::string_view(type->name) : std::string_view();
}

// The first component of `object` that is a T of the registered type `type`, or null.
template <class T> T* componentOfType(const nf::GameObject& object, std::string_view type) {
    for (T* component : object.getComponents<T>())
        if (registeredTypeName(*component) == type)
            return component;
    return nullptr;
}

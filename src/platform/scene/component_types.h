#pragma once
// How the scene layer learns which registered type a component is and finds the methods that
// delayed calls name. The component registry (platform/reflect) sits above the scene, since it
// makes components and fills their fields, so an engine is given these lookups when it is made
// (see EngineSetup); without them its components have no registered type and no method by name.
#include <functional>
#include <string_view>

namespace nf {

class Component;
struct TypeInfo;

struct ComponentTypeLookup {
    // The registered type of the component, or null.
    const TypeInfo* (*typeOf)(const Component& component) = nullptr;
    std::string_view (*nameOf)(const TypeInfo& type) = nullptr;
    // The type's callable method `name`, or null when it has none.
    const std::function<void(Component&)>* (*methodOf)(const TypeInfo& type,
                                                       std::string_view name) = nullptr;
};

} // namespace nf

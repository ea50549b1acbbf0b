#pragma once
// The component registry: every component type registers once, with its type name, a factory,
// its editor-set fields and its callable methods by name. Scene files, instantiate, delayed
// calls by name and UI event bindings all go through it.
//
//   NF_COMPONENT(Joystick) {
//       t.field("HandleRange", &Joystick::HandleRange);
//       t.field("walk", &Joystick::walk);
//       t.method("movePlayer", &Joystick::movePlayer);
//   }
#include "platform/scene/component_types.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace nf {

class Component;
class FieldReader;
class CloneMap;

struct FieldInfo {
    std::string name;
    std::string typeName; // for messages: "float", "object reference", "array of int", ...
    // Sets the field from scene data; throws SceneError (through the reader) on bad data.
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
    // Copies the field from a template to its copy, remapping references inside the copy.
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> methods;
    // Methods that take one value (UI event bindings: a slider's value, a drop-down's index, or
    // an argument written in the binding).
    std::map<std::string, std::function<void(Component&, float)>, std::less<>> floatMethods;
    std::map<std::string, std::function<void(Component&, int)>, std::less<>> intMethods;
    // A registered base class whose fields and methods this type inherits (void: none).
    std::type_index baseType = typeid(void);

    const TypeInfo* base() const;

    const FieldInfo* field(std::string_view name) const;
    const std::function<void(Component&)>* method(std::string_view name) const;
    const std::function<void(Component&, float)>* floatMethod(std::string_view name) const;
    const std::function<void(Component&, int)>* intMethod(std::string_view name) const;
    // Own fields after the base's, in registration order.
    std::vector<const FieldInfo*> allFields() const;
};

// How an engine finds the registered type of its components and their methods by name (see
// EngineSetup).
ComponentTypeLookup registeredComponentTypes();

class Registry {
public:
    static Registry& instance();
    TypeInfo& add(std::string name, std::type_index type);
    const TypeInfo* byName(std::string_view name) const;
    const TypeInfo* byType(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

} // namespace nf

#include "platform/reflect/type_builder.h"

#define NF_COMPONENT(Type)                                                                         \
    static void nfDescribe_##Type(::nf::TypeBuilder<Type>& t);                                     \
    [[maybe_unused]] static const bool nfRegistered_##Type =                                       \
        ::nf::registerComponent<Type>(#Type, &nfDescribe_##Type);                                  \
    static void nfDescribe_##Type([[maybe_unused]] ::nf::TypeBuilder<Type>& t)

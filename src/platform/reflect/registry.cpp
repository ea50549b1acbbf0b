/*
 * Holds one description per component type, found by name or by C++ type, and searches fields and
 * methods through registered bases. A type stores only its base's type index, and base() looks
 * that up at each call, so a base may register after the types derived from it. The storage behind
 * Assets is defined here too.
 */
#include "platform/reflect/registry.h"

#include "platform/core/context.h"
#include "platform/reflect/assets.h"

#include <stdexcept>

namespace nf {

ComponentTypeLookup registeredComponentTypes() {
    return {
        [](const Component& component) { return Registry::instance().byType(typeid(component)); },
        [](const TypeInfo& type) -> std::string_view { return type.name; },
        [](const TypeInfo& type, std::string_view name) { return type.method(name); },
    };
}

Registry& Registry::instance() {
    // Built on first use, so registrations during static initialisation work in any order across
    // source files.
    static Registry registry;
    return registry;
}

TypeInfo& Registry::add(std::string name, std::type_index type) {
    if (byName_.count(name))
        throw std::logic_error("component type registered twice: " + name);
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo& ref = *info;
    // A plain pointer: byName_ owns the description on the heap, so its address stays the same
    // when the unique_ptr moves into the map.
    byType_[type] = &ref;
    byName_.emplace(std::move(name), std::move(info));
    return ref;
}

const TypeInfo* Registry::byName(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::byType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> result;
    for (const auto& [name, info] : byName_)
        result.push_back(name);
    return result;
}

const TypeInfo* TypeInfo::base() const {
    // An unregistered base gives null as well, which ends the search there.
    return baseType == typeid(void) ? nullptr : Registry::instance().byType(baseType);
}

const FieldInfo* TypeInfo::field(std::string_view name) const {
    // Own fields come first, so a field hides one of the same name in a base.
    for (const FieldInfo& f : fields)
        if (f.name == name)
            return &f;
    const TypeInfo* b = base();
    return b ? b->field(name) : nullptr;
}

namespace {
// A method of `type` or of its registered bases, from the table `tableOf` picks.
template <class Fn, class Table>
const Fn* findMethod(const TypeInfo* type, std::string_view name, Table tableOf) {
    for (; type; type = type->base()) {
        const auto& table = tableOf(*type);
        if (auto it = table.find(name); it != table.end())
            return &it->second;
    }
    return nullptr;
}
} // namespace

const std::function<void(Component&)>* TypeInfo::method(std::string_view name) const {
    // The lambda must return a reference: with a copy of the table, the pointer findMethod returns
    // would dangle.
    return findMethod<std::function<void(Component&)>>(
        this, name, [](const TypeInfo& t) -> const auto& { return t.methods; });
}

const std::function<void(Component&, float)>* TypeInfo::floatMethod(std::string_view name) const {
    return findMethod<std::function<void(Component&, float)>>(
        this, name, [](const TypeInfo& t) -> const auto& { return t.floatMethods; });
}

const std::function<void(Component&, int)>* TypeInfo::intMethod(std::string_view name) const {
    return findMethod<std::function<void(Component&, int)>>(
        this, name, [](const TypeInfo& t) -> const auto& { return t.intMethods; });
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const FieldInfo*> result;
    // Base {a, b} and own {c} give a, b, c. Equal names are not merged, so copying in this order
    // writes the derived field last.
    if (const TypeInfo* b = base())
        result = b->allFields();
    for (const FieldInfo& f : fields)
        result.push_back(&f);
    return result;
}

std::map<Assets::Key, Assets::Entry>& Assets::table() {
    return context().get<std::map<Key, Entry>>();
}

std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>&
Assets::makers() {
    // Shared by all contexts, unlike the asset table, so Assets::clear leaves the makers in place.
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> m;
    return m;
}

} // namespace nf

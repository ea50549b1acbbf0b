/*
 * Looks a component up by its dynamic type, so a base reference yields the derived name.
 */
#include "weapons/registered_type.h"

std::string_view registeredTypeName(const nf::Component& component) {
    const nf::TypeInfo* type = nf::Registry::instance().byType(typeid(component));
    return type ? std::string_view(type->name) : std::string_view();
}

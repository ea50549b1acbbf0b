/*
 * Binds calls written in scene files to registered methods and runs them. Reading has two stages:
 * readUiCall checks the JSON and the type name at once, then leaves the object, component and
 * method to a deferred step. That step fixes the call's kind, which invoke later uses to choose
 * the method table. Copies keep the kind and method name and re-point the component.
 */
#include "platform/ui/ui_call.h"

#include "platform/core/json_number.h"
#include "platform/reflect/registry.h"
#include "platform/scene/game_object.h"

#include <cmath>
#include <set>

namespace nf {
namespace {

bool isOfType(const Component& component, const TypeInfo& wanted) {
    // Walks from the component's own type up its bases, so a call that names a base type also
    // matches a derived component. Types are compared by address.
    for (const TypeInfo* t = component.typeInfo(); t; t = t->base())
        if (t == &wanted)
            return true;
    return false;
}

const std::set<std::string> kCallKeys{"target", "component", "method", "argument"};

} // namespace

void UiCall::invoke(float eventValue) const {
    Component* target = component.get();
    const TypeInfo* type = target ? target->typeInfo() : nullptr;
    // A component that is gone makes the call do nothing.
    if (!type)
        return;
    // The binding's own argument wins: with argument 3, a slider event of 0.7 still passes 3.
    const float value = argument.value_or(eventValue);
    switch (kind) {
    case Kind::Plain:
        if (const auto* fn = type->method(method))
            (*fn)(*target);
        break;
    case Kind::Float:
        if (const auto* fn = type->floatMethod(method))
            (*fn)(*target, value);
        break;
    case Kind::Int:
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives
        // -3.
        if (const auto* fn = type->intMethod(method))
            (*fn)(*target, static_cast<int>(std::lround(value)));
        break;
    }
}

void readUiCall(UiCall& out, const nlohmann::json& data, FieldReader& reader, bool eventHasValue) {
    reader.expect(data.is_object(), "a call {\"target\", \"component\", \"method\"}", data);
    // Unknown keys are refused, so a misspelt "argument" is reported instead of being ignored.
    for (const auto& [key, value] : data.items())
        if (!kCallKeys.count(key))
            reader.fail("unknown key \"" + key + "\" in a call");
    // The reads below use these three strings without another check, so they have to be proved
    // present here.
    for (const char* key : {"target", "component", "method"})
        if (!data.contains(key) || !data[key].is_string())
            reader.fail(std::string("a call needs \"") + key + "\" (a string)");
    if (data.contains("argument")) {
        reader.expect(isJsonFloat(data["argument"]), "a number as the argument", data["argument"]);
        out.argument = data["argument"].get<float>();
    }
    const std::string path = data["target"].get<std::string>();
    const std::string typeName = data["component"].get<std::string>();
    out.method = data["method"].get<std::string>();
    const TypeInfo* wanted = Registry::instance().byName(typeName);
    if (!wanted)
        reader.fail("unknown component type \"" + typeName + "\" in a call");

    // The target may stand later in the scene than this call, so it is looked up afterwards. The
    // lambda holds `out` by reference: the UiCall must keep its address until then. The strings
    // are copied because the locals end with this function.
    reader.later([&out, path, typeName, wanted, eventHasValue](FieldReader& r) {
        GameObject* object = r.resolve(path);
        if (!object)
            r.fail("no object at \"" + path + "\"");
        Component* found = nullptr;
        // With several matching components on the object, the first in its list is taken.
        for (const auto& c : object->components())
            if (isOfType(*c, *wanted)) {
                found = c.get();
                break;
            }
        if (!found)
            r.fail("object \"" + path + "\" has no component \"" + typeName + "\"");
        // Methods are looked up on the component's real type, so a call naming a base can reach a
        // method registered by the derived type. A name registered in several forms binds as plain
        // first, then float, then int.
        const TypeInfo& type = *found->typeInfo();
        if (type.method(out.method))
            out.kind = UiCall::Kind::Plain;
        else if (type.floatMethod(out.method))
            out.kind = UiCall::Kind::Float;
        else if (type.intMethod(out.method))
            out.kind = UiCall::Kind::Int;
        else
            r.fail(typeName + " has no registered method \"" + out.method + "\"");
        // Caught at load, since invoke would otherwise pass its default of 0 unnoticed.
        if (out.kind != UiCall::Kind::Plain && !out.argument && !eventHasValue)
            r.fail("method \"" + out.method + "\" takes a value: give the call an \"argument\"");
        out.component = found;
    });
}

UiCall copyUiCall(const UiCall& call, const CloneMap& map) {
    UiCall copy = call;
    // A target inside the copied hierarchy is replaced by its copy, so a cloned button calls its
    // own clone's parts.
    copy.component = map.map(call.component.get());
    return copy;
}

} // namespace nf

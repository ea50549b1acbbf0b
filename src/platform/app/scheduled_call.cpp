/*
 * Turns the text of a --call option into a ScheduledCall and later makes that call on a live
 * component. Parsing judges only the form of the text; whether the type, method, object and
 * component exist is settled by findTarget(). Both scheduledCallProblem() and runScheduledCall()
 * go through it, so the check ahead of time and the call itself follow the same rules. No
 * component pointer is kept between the two, since the object may be destroyed in the meantime.
 */
#include "platform/app/scheduled_call.h"

#include "platform/app/command_line.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

#include <charconv>
#include <cmath>
#include <iostream>

namespace nf {
namespace {

enum class Takes { Nothing, Float, Int, NoSuchMethod };

// Which of the type's methods the call makes: one taking nothing when no number is given, else
// one taking a float, else one taking an int.
Takes methodFor(const TypeInfo& type, const ScheduledCall& call) {
    if (!call.argument)
        return type.method(call.method) ? Takes::Nothing : Takes::NoSuchMethod;
    // Float wins when a type has both kinds under one name, so the whole-number check in
    // findTarget() does not apply to that call.
    if (type.floatMethod(call.method))
        return Takes::Float;
    return type.intMethod(call.method) ? Takes::Int : Takes::NoSuchMethod;
}

bool isInt(float value) {
    // The upper bound is strict because float cannot hold 2147483647: it would round to
    // 2147483648, which overflows int. The largest float that passes is 2147483520.
    return std::trunc(value) == value && value >= -2147483648.0f && value < 2147483648.0f;
}

// The component may be used only when the problem is empty; on the error paths it stays null.
struct Target {
    Component* component = nullptr;
    Takes takes = Takes::NoSuchMethod;
    std::string problem; // empty when the call can be made
};

Target problem(std::string text) {
    Target target;
    target.problem = std::move(text);
    return target;
}

Target findTarget(Engine& engine, const ScheduledCall& call) {
    const TypeInfo* type = Registry::instance().byName(call.type);
    if (!type)
        return problem("--call: no component type \"" + call.type + "\"");
    Target target;
    target.takes = methodFor(*type, call);
    if (target.takes == Takes::NoSuchMethod)
        return problem("--call: " + call.type + " has no method \"" + call.method + "\" taking " +
                       (call.argument ? "a number" : "nothing"));
    if (target.takes == Takes::Int && !isInt(*call.argument))
        return problem("--call: " + call.type + "." + call.method +
                       " takes a whole number in int range");
    // The loaded scene is asked first, so its object hides one at the same path in the persistent
    // scene.
    GameObject* object = engine.scene().findPath(call.objectPath);
    if (!object)
        object = engine.persistentScene().findPath(call.objectPath);
    if (!object)
        return problem("--call: no object \"" + call.objectPath + "\"");
    // Matches by the identity of the TypeInfo; with several components of the type on the object,
    // the last one is taken.
    for (const auto& c : object->components())
        if (c->typeInfo() == type)
            target.component = c.get();
    if (!target.component)
        target.problem = "--call: no " + call.type + " on \"" + call.objectPath + "\"";
    return target;
}

} // namespace

ScheduledCall parseScheduledCall(const std::string& text) {
    const auto bad = [&] {
        return CommandLineError("--call takes FRAME:OBJECT/PATH:Type.method[=NUMBER], not \"" +
                                text + "\"");
    };
    // Splitting at the outermost colons lets the object path hold colons itself:
    // "120:a:b:Type.method" gives the path "a:b".
    const size_t first = text.find(':');
    const size_t last = text.rfind(':');
    if (first == std::string::npos || last == first)
        throw bad();
    ScheduledCall call;
    const std::string frame = text.substr(0, first);
    auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), call.frame);
    // The end check refuses trailing characters, as in "12x", which from_chars alone would accept
    // as 12.
    if (ec != std::errc() || end != frame.data() + frame.size() || call.frame < 0)
        throw bad();
    call.objectPath = text.substr(first + 1, last - first - 1);
    std::string target = text.substr(last + 1);
    if (const size_t equals = target.find('='); equals != std::string::npos) {
        const std::string number = target.substr(equals + 1);
        float value = 0;
        auto [nend, nec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // An empty number after "=" fails here, as does one too large for a float; "inf" and "nan"
        // parse well and need the check below.
        if (nec != std::errc() || nend != number.data() + number.size())
            throw bad();
        // A damage of nan or infinity would leave what it hits neither alive nor dead.
        if (!std::isfinite(value))
            throw CommandLineError("--call takes a finite number, not \"" + number + "\"");
        call.argument = value;
        // Cut before the search for the dot, so that neither the method name nor that search sees
        // the number.
        target.resize(equals);
    }
    const size_t dot = target.find('.');
    if (call.objectPath.empty() || dot == std::string::npos || dot == 0 || dot + 1 == target.size())
        throw bad();
    call.type = target.substr(0, dot);
    call.method = target.substr(dot + 1);
    return call;
}

std::string scheduledCallProblem(Engine& engine, const ScheduledCall& call) {
    return findTarget(engine, call).problem;
}

bool runScheduledCall(Engine& engine, const ScheduledCall& call, std::string_view program) {
    const Target target = findTarget(engine, call);
    if (!target.problem.empty()) {
        std::cerr << program << ": " << target.problem << "\n";
        return false;
    }
    Component& component = *target.component;
    const TypeInfo& type = *component.typeInfo();
    switch (target.takes) {
    case Takes::Nothing:
        (*type.method(call.method))(component);
        break;
    case Takes::Float:
        (*type.floatMethod(call.method))(component, *call.argument);
        break;
    // The cast is exact: findTarget() has already refused fractions and values outside int.
    case Takes::Int:
        (*type.intMethod(call.method))(component, static_cast<int>(*call.argument));
        break;
    // Not reached, as findTarget() reports this case as a problem; it keeps the switch complete.
    case Takes::NoSuchMethod:
        break;
    }
    return true;
}

} // namespace nf

/*
 * Parses the text of a --call option into a frame, object path, type, method and optional number,
 * then makes that call by reflection on a live component. Bad syntax throws while parsing; a
 * target or method that cannot be found only prints a message when the call is run, and the
 * program goes on.
 */
#include "platform/app/scheduled_call.h"

#include "platform/app/command_line.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

#include <charconv>
#include <iostream>

namespace nf {

ScheduledCall parseScheduledCall(const std::string& text) {
    const auto bad = [&] {
        return CommandLineError("--call takes FRAME:OBJECT/PATH:Type.method[=NUMBER], not \"" +
                                text + "\"");
    };
    // Splitting at the first and last colon lets the object path contain colons:
    // "120:Level/Door:Door.open=2.5" gives frame 120, path "Level/Door" and target
    // "Door.open=2.5".
    const size_t first = text.find(':');
    const size_t last = text.rfind(':');
    if (first == std::string::npos || last == first)
        throw bad();
    ScheduledCall call;
    const std::string frame = text.substr(0, first);
    auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), call.frame);
    // Requiring the end of the text rejects trailing characters, so "12x" fails rather than
    // running at frame 12.
    if (ec != std::errc() || end != frame.data() + frame.size() || call.frame < 0)
        throw bad();
    call.objectPath = text.substr(first + 1, last - first - 1);
    std::string target = text.substr(last + 1);
    if (const size_t equals = target.find('='); equals != std::string::npos) {
        const std::string number = target.substr(equals + 1);
        float value = 0;
        auto [nend, nec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (nec != std::errc() || nend != number.data() + number.size())
            throw bad();
        call.argument = value;
        // Cut the number off before looking for the dot, or "Door=2.5" would pass as having a
        // method.
        target.resize(equals);
    }
    const size_t dot = target.find('.');
    if (call.objectPath.empty() || dot == std::string::npos || dot == 0 || dot + 1 == target.size())
        throw bad();
    call.type = target.substr(0, dot);
    call.method = target.substr(dot + 1);
    return call;
}

void runScheduledCall(Engine& engine, const ScheduledCall& call, std::string_view program) {
    GameObject* object = engine.scene().findPath(call.objectPath);
    if (!object)
        object = engine.persistentScene().findPath(call.objectPath);
    const TypeInfo* type = Registry::instance().byName(call.type);
    Component* component = nullptr;
    // The type must match exactly, so a component of a derived type is not found; among several
    // matches the last one is used.
    if (object && type)
        for (const auto& c : object->components())
            if (c->typeInfo() == type)
                component = c.get();
    if (!component) {
        std::cerr << program << ": --call: no " << call.type << " on \"" << call.objectPath
                  << "\"\n";
        return;
    }
    // The presence of a number selects the overload: without one only the plain method fits; with
    // one the float method is preferred, and the int method gets the value truncated, 2.5 becoming
    // 2.
    if (const auto* plain = type->method(call.method); plain && !call.argument)
        (*plain)(*component);
    else if (const auto* withFloat = type->floatMethod(call.method); withFloat && call.argument)
        (*withFloat)(*component, *call.argument);
    else if (const auto* withInt = type->intMethod(call.method); withInt && call.argument)
        (*withInt)(*component, static_cast<int>(*call.argument));
    else
        std::cerr << program << ": --call: " << call.type << " has no method \"" << call.method
                  << "\" taking " << (call.argument ? "a number" : "nothing") << "\n";
}

} // namespace nf

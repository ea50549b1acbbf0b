#pragma once
// UI events (a button's click, a slider's or drop-down's value change) and the calls they make:
// calls bound in scene files to registered methods, and listeners added from code.
//
// A bound call in a scene file:
//   {"target": "HUD/PauseMenu", "component": "PauseMenuByMe", "method": "pause"}
// The method is a registered method of that component type (or of a base) taking nothing, one
// float or one int. A value-taking method gets the binding's "argument" when it has one
// ({"method": "switchGun", "argument": 3}), otherwise the event's value (a slider's value, a
// drop-down's index); a click has no value, so there a value-taking method needs an argument.
#include "platform/reflect/type_builder.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nf {

struct UiCall {
    enum class Kind { Plain, Float, Int };

    Ref<Component> component;
    std::string method;
    Kind kind = Kind::Plain;
    std::optional<float> argument;

    // Calls the method (nothing when the component is gone); `eventValue` feeds a value-taking
    // method that has no argument (ints are rounded).
    void invoke(float eventValue = 0) const;
};

// Reads one call object; `eventHasValue` says whether the event gives a value.
void readUiCall(UiCall& out, const nlohmann::json& data, FieldReader& reader, bool eventHasValue);
UiCall copyUiCall(const UiCall& call, const CloneMap& map);

// An event with no value (Args empty), a float or an int.
template <class... Args> class UiEvent {
    static_assert(sizeof...(Args) <= 1);

public:
    std::vector<UiCall> calls; // bound in the scene file, run first

    void addListener(std::function<void(Args...)> listener) {
        listeners_.push_back(std::move(listener));
    }
    size_t listenerCount() const { return listeners_.size(); }

    // Runs the bound calls, then the listeners, in the order they were added. A listener added
    // while the event runs waits for the next time.
    void invoke(Args... value) const {
        for (const UiCall& call : calls)
            call.invoke(static_cast<float>(value)...);
        const auto listeners = listeners_;
        for (const auto& listener : listeners)
            listener(value...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

// Scene files give an event as an array of calls; copies keep the calls (remapped inside a
// copied hierarchy) but not the listeners added from code.
template <class... Args> struct FieldTraits<UiEvent<Args...>> {
    static std::string name() { return "array of calls"; }
    static void read(UiEvent<Args...>& out, const nlohmann::json& v, FieldReader& r) {
        r.expect(v.is_array(), "an array of calls", v);
        out.calls.clear();
        out.calls.resize(v.size());
        // Elements keep their addresses from here on: the deferred lookups write into them.
        for (size_t i = 0; i < v.size(); ++i)
            readUiCall(out.calls[i], v[i], r, sizeof...(Args) > 0);
    }
    static UiEvent<Args...> copy(const UiEvent<Args...>& v, const CloneMap& m) {
        UiEvent<Args...> result;
        for (const UiCall& call : v.calls)
            result.calls.push_back(copyUiCall(call, m));
        return result;
    }
};

} // namespace nf

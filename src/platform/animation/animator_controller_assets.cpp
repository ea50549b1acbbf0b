// The "animators" asset section of scene files: named animation controllers, e.g.
//   "animators": { "Soldier": {
//       "bones": { "body": "Model", "head": "Model/Head", "leftLeg": "Model/LegL",
//                  "rightLeg": "Model/LegR", "leftArm": "Model/ArmL", "rightArm": ["Model/ArmR"] },
//       "parameters": { "runParameter": 0, "Die": 0, "atk": false },
//       "states": [ { "name": "Idle", "clip": "idle" },
//                   { "name": "Run", "clip": "run", "length": 0.6, "amplitude": 1.2 },
//                   { "name": "Strike", "clip": "strike", "length": 2.167 },
//                   { "name": "Dead", "clip": "death", "fall": "backward", "drop": 0 } ],
//       "default": "Idle", "blend": 0.15,
//       "transitions": [ { "from": "Idle", "to": "Run", "when": [{ "param": "runParameter", "is": 1
//       }] },
//                        { "to": "Dead", "when": [{ "param": "Die", "is": 1 }], "blend": 0.1 } ] }
//                        }
// A state's clip is one of "idle", "run", "strike", "bite", "death"; "length" (s), "loop",
// "amplitude", and for deaths "fall" and "drop" (m), change its defaults. A transition without
// "from" (or with "from": "any") leaves any other state. Conditions test one parameter each with
// "is", "not", or for integers "above" and "below".
#include "platform/animation/animator_controller.h"
#include "platform/core/json_number.h"
#include "platform/reflect/assets.h"
#include "platform/reflect/scene_loader.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>

namespace nf {
namespace {

using nlohmann::json;

// Where in the section a value sits ("assets/animators/Soldier/states/2/clip"), for messages.
class Place {
public:
    // Keeps a reference to the reader, so a Place must not outlive it.
    Place(FieldReader& reader, std::string path) : reader_(reader), path_(std::move(path)) {}
    // Returns a new Place and leaves this one unchanged, so one parent can serve for all of its
    // children.
    Place operator/(std::string_view key) const {
        return Place(reader_, path_ + "/" + std::string(key));
    }
    Place operator/(size_t index) const { return *this / std::to_string(index); }

    // Does not return, which lets callers use a looked-up value straight after the check, such as
    // *role in readBones().
    [[noreturn]] void fail(const std::string& problem) const {
        reader_.setPlace("", path_);
        reader_.fail(problem);
    }
    // The reader's place is set only on failure, so a passing check leaves the reader untouched.
    void expect(bool ok, const char* what, const json& value) const {
        if (!ok) {
            reader_.setPlace("", path_);
            reader_.expect(false, what, value);
        }
    }
    // Refuses misspelt optional keys, which would otherwise leave a default in force without any
    // message.
    void onlyKeys(const json& object, std::initializer_list<std::string_view> allowed) const {
        for (const auto& [key, value] : object.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                fail("unknown key \"" + key + "\"");
    }
    std::string text(const json& value) const {
        expect(value.is_string(), "a string", value);
        return value.get<std::string>();
    }
    float number(const json& value, float atLeast) const {
        expect(value.is_number(), "a number", value);
        // Checked before the conversion below, so that a number too large for a float is reported
        // and not converted.
        expect(isJsonFloat(value), "a number within float range", value);
        const float v = value.get<float>();
        // The bound is inclusive: with atLeast 0, a value of 0 passes.
        if (v < atLeast)
            fail("must be at least " + json(atLeast).dump());
        return v;
    }

private:
    FieldReader& reader_;
    std::string path_;
};

// A role may name one path or an array of them. Each path becomes a bone of its own with the same
// role, so "leftArm": ["A", "B"] adds two bones that both get the left arm's motion.
void readBones(const json& v, const Place& at, AnimatorController& out) {
    at.expect(v.is_object(), "an object of bone roles", v);
    for (const auto& [roleName, paths] : v.items()) {
        const Place here = at / roleName;
        const auto role = boneRoleNamed(roleName);
        if (!role)
            here.fail("unknown bone role; the roles are body, head, leftArm, rightArm, leftLeg "
                      "and rightLeg");
        if (paths.is_array()) {
            for (size_t i = 0; i < paths.size(); ++i)
                out.bones.push_back({*role, (here / i).text(paths[i])});
        } else {
            out.bones.push_back({*role, here.text(paths)});
        }
    }
}

// A parameter's index is its position in this iteration, and nlohmann::json visits object keys in
// sorted order, not file order. "runParameter", "Die" and "atk" become 2, 0 and 1, as capitals
// sort first. Conditions store these indices.
void readParameters(const json& v, const Place& at, AnimatorController& out) {
    at.expect(v.is_object(), "an object of parameters", v);
    for (const auto& [name, value] : v.items()) {
        AnimatorParameter p;
        p.name = name;
        // The literal decides the type: false makes a bool, 0 an integer. A number written as 1.0
        // counts as floating point and is refused.
        if (value.is_boolean()) {
            p.type = AnimatorParameterType::Bool;
            p.defaultValue = value.get<bool>() ? 1 : 0;
        } else {
            (at / name).expect(value.is_number_integer(), "true, false or a whole number", value);
            p.type = AnimatorParameterType::Int;
            p.defaultValue = value.get<int>();
        }
        out.parameters.push_back(std::move(p));
    }
}

// Starts from the defaults of the clip's kind and overrides only the keys present. `v` must
// already be known to be an object, which readStates() checks.
ProceduralClip readClip(const json& v, const Place& at) {
    // A missing "clip" turns into null here, so the string check reports it at the right place.
    const auto kind = clipKindNamed((at / "clip").text(v.value("clip", json())));
    if (!kind)
        (at / "clip").fail("unknown clip; the clips are idle, run, strike, bite and death");
    ProceduralClip clip = ProceduralClip::defaultsFor(*kind);
    if (v.contains("length")) {
        clip.length = (at / "length").number(v["length"], 0);
        // number() lets 0 through, but a clip needs a length above it, hence the second test.
        if (clip.length <= 0)
            (at / "length").fail("must be more than 0");
    }
    if (v.contains("loop")) {
        (at / "loop").expect(v["loop"].is_boolean(), "true or false", v["loop"]);
        clip.loop = v["loop"].get<bool>();
    }
    if (v.contains("amplitude"))
        clip.amplitude = (at / "amplitude").number(v["amplitude"], 0);
    if (v.contains("drop"))
        clip.drop = (at / "drop").number(v["drop"], 0);
    if (v.contains("fall")) {
        const auto fall = fallDirectionNamed((at / "fall").text(v["fall"]));
        if (!fall)
            (at / "fall")
                .fail("unknown direction; the directions are backward, forward, left and "
                      "right");
        clip.fall = *fall;
    }
    return clip;
}

// At least one state is required because defaultState is 0 unless "default" says otherwise, and
// the animator indexes the list with it. Array order gives the indices: the first state is 0, the
// second 1.
void readStates(const json& v, const Place& at, AnimatorController& out) {
    at.expect(v.is_array() && !v.empty(), "an array of at least one state", v);
    for (size_t i = 0; i < v.size(); ++i) {
        const Place here = at / i;
        here.expect(v[i].is_object(), "a state", v[i]);
        here.onlyKeys(v[i], {"name", "clip", "length", "loop", "amplitude", "fall", "drop"});
        AnimatorState state;
        state.name = (here / "name").text(v[i].value("name", json()));
        // Reserved, because "from": "any" in a transition could not be told from a state of that
        // name.
        if (state.name == "any")
            (here / "name").fail("\"any\" names every state in transitions");
        // Compares with the states already added, so the later of two equal names is the one
        // reported.
        if (out.stateIndex(state.name) >= 0)
            (here / "name").fail("a second state named \"" + state.name + "\"");
        state.clip = readClip(v[i], here);
        out.states.push_back(std::move(state));
    }
}

// Turns a name into an index. An unknown name fails here, so callers can use the result as a valid
// index without checking.
int stateNamed(const AnimatorController& c, const json& v, const Place& at) {
    const std::string name = at.text(v);
    const int index = c.stateIndex(name);
    if (index < 0)
        at.fail("no state named \"" + name + "\"");
    return index;
}

// Resolves the parameter by name, so the controller's parameters must have been read before. The
// result holds only indices and integers, ready for AnimatorCondition::holds().
AnimatorCondition readCondition(const AnimatorController& c, const json& v, const Place& at) {
    at.expect(v.is_object(), "a condition", v);
    at.onlyKeys(v, {"param", "is", "not", "above", "below"});
    const std::string name = (at / "param").text(v.value("param", json()));
    AnimatorCondition condition;
    condition.parameter = c.parameterIndex(name);
    if (condition.parameter < 0)
        (at / "param").fail("no parameter named \"" + name + "\"");
    static constexpr std::pair<const char*, AnimatorCondition::Test> kTests[] = {
        {"is", AnimatorCondition::Test::Equals},
        {"not", AnimatorCondition::Test::NotEquals},
        {"above", AnimatorCondition::Test::Greater},
        {"below", AnimatorCondition::Test::Less}};
    // Remembers the one test found. A second fails, so a range needs two conditions: "above": 0 in
    // one and "below": 5 in the other accept 1 to 4.
    const char* testKey = nullptr;
    for (const auto& [key, test] : kTests)
        if (v.contains(key)) {
            if (testKey)
                at.fail("a condition has one of is, not, above and below");
            testKey = key;
            condition.test = test;
        }
    if (!testKey)
        at.fail("a condition needs one of is, not, above and below");
    const json& value = v[testKey];
    const Place here = at / testKey;
    const bool isBool =
        c.parameters[static_cast<size_t>(condition.parameter)].type == AnimatorParameterType::Bool;
    // The value must match the parameter's declared type: a bool parameter takes true or false,
    // not 1 or 0. It is then stored as 1 or 0, like the animator's own bool values.
    if (isBool) {
        here.expect(value.is_boolean(), "true or false, for a bool parameter", value);
        if (condition.test == AnimatorCondition::Test::Greater ||
            condition.test == AnimatorCondition::Test::Less)
            here.fail("a bool parameter is tested with is or not");
        condition.value = value.get<bool>() ? 1 : 0;
    } else {
        here.expect(value.is_number_integer(), "a whole number, for an integer parameter", value);
        condition.value = value.get<int>();
    }
    return condition;
}

// `blend` is the controller-wide time, used by each transition without a "blend" of its own.
// States and parameters must already be in `out`, as names are resolved against it. File order is
// kept and matters, because the first transition that fits is taken.
void readTransitions(const json& v, const Place& at, float blend, AnimatorController& out) {
    at.expect(v.is_array(), "an array of transitions", v);
    for (size_t i = 0; i < v.size(); ++i) {
        const Place here = at / i;
        const json& t = v[i];
        here.expect(t.is_object(), "a transition", t);
        here.onlyKeys(t, {"from", "to", "when", "blend"});
        AnimatorTransition transition;
        transition.blendTime = blend;
        // Without "from", or with "any", the field keeps its default kAnyState.
        if (t.contains("from") && t["from"] != "any")
            transition.from = stateNamed(out, t["from"], here / "from");
        transition.to = stateNamed(out, t.value("to", json()), here / "to");
        // Can only fail for a named "from", since kAnyState is -1 and equals no index. For
        // any-state transitions, transitionFrom() leaves out the target at run time.
        if (transition.from == transition.to)
            (here / "to").fail("a transition leads to another state");
        if (t.contains("blend"))
            transition.blendTime = (here / "blend").number(t["blend"], 0);
        // Without "when" the list stays empty, and the transition is taken as soon as its source
        // state is tested.
        if (t.contains("when")) {
            const Place when = here / "when";
            when.expect(t["when"].is_array(), "an array of conditions", t["when"]);
            for (size_t k = 0; k < t["when"].size(); ++k)
                transition.conditions.push_back(readCondition(out, t["when"][k], when / k));
        }
        out.transitions.push_back(std::move(transition));
    }
}

// The order of steps matters: states come before "default", and both states and parameters before
// "transitions", because names are turned into indices as they are read.
AnimatorController readController(const json& v, const Place& at) {
    at.expect(v.is_object(), "an animation controller", v);
    at.onlyKeys(v, {"bones", "parameters", "states", "default", "blend", "transitions"});
    AnimatorController c;
    if (v.contains("bones"))
        readBones(v["bones"], at / "bones", c);
    if (v.contains("parameters"))
        readParameters(v["parameters"], at / "parameters", c);
    // A missing "states" becomes null and fails the array check in readStates(), so a controller
    // cannot be read without states.
    readStates(v.value("states", json()), at / "states", c);
    if (v.contains("default"))
        c.defaultState = stateNamed(c, v["default"], at / "default");
    // 0 is allowed and switches states without a cross-fade.
    const float blend = v.contains("blend") ? (at / "blend").number(v["blend"], 0) : 0.15f;
    if (v.contains("transitions"))
        readTransitions(v["transitions"], at / "transitions", blend, c);
    return c;
}

// Exists for its initializer, which registers the section's reader during static initialization,
// so no other code has to call into this one.
const bool registered = [] {
    registerAssetSection("animators", [](const json& section, FieldReader& r) {
        const Place at(r, "assets/animators");
        at.expect(section.is_object(), "an object of named animation controllers", section);
        // Each controller is read completely before it is added under its name, so one that fails
        // is not added half-filled.
        for (const auto& [name, data] : section.items())
            Assets::add(name,
                        std::make_shared<AnimatorController>(readController(data, at / name)));
    });
    return true;
}();

} // namespace
} // namespace nf

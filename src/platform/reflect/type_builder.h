/*
 * Turns C++ members into named, type-erased readers, copiers and calls held in the Registry.
 * registerComponent opens a TypeInfo and passes a TypeBuilder to the component's describe
 * function, whose field, method and base calls fill it in. Each field stores two lambdas built on
 * FieldTraits, chosen at compile time from the member's type: one reads JSON into the member, the
 * other makes the value for a copied component. Values are stored at once, except object and
 * component references, which are queued on the FieldReader and need their member to stay at the
 * same address until they are resolved.
 */
#pragma once
// How each kind of field reads from scene data and copies into an instantiated copy.
// Supported: int, float, bool, std::string, Vec2, Vec3, Vec4 (colours), Quat (Euler angles in
// degrees), enums (as integers), Ref<GameObject>, Ref<SomeComponent>, std::shared_ptr<Asset>
// (by name, see Assets) and std::vector of any of these.
#include "platform/core/json_number.h"
#include "platform/core/math.h"
#include "platform/reflect/assets.h"
#include "platform/reflect/clone_map.h"
#include "platform/reflect/field_reader.h"
#include "platform/reflect/registry.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace nf {

// Declared but not defined, so registering a member of an unsupported type fails to compile. The
// second parameter is there for specialisations that use enable_if.
template <class T, class = void> struct FieldTraits;

// The integer type a whole-number field holds: itself, or an enum's underlying type.
template <class T, bool = std::is_enum_v<T>> struct IntegerOf { using type = T; };
template <class T> struct IntegerOf<T, true> { using type = std::underlying_type_t<T>; };

// For a std::uint8_t this gives "a whole number from 0 to 255".
template <class Integer> std::string wholeNumberRange() {
    return "a whole number from " + std::to_string(std::numeric_limits<Integer>::min()) + " to " +
           std::to_string(std::numeric_limits<Integer>::max());
}

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
    static std::string name() {
        if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else if constexpr (std::is_floating_point_v<T>)
            return "float";
        else
            return "int";
    }
    static void read(T& out, const nlohmann::json& v, FieldReader& r) {
        // bool is tested first because it counts as arithmetic too; it takes true or false, not 0
        // or 1.
        if constexpr (std::is_same_v<T, bool>) {
            r.expect(v.is_boolean(), "true or false", v);
            out = v.get<bool>();
        } else if constexpr (std::is_floating_point_v<T>) {
            r.expect(v.is_number(), "a number", v);
            r.expect(isJsonFloat(v), "a number within float range", v);
            out = v.get<T>();
        } else {
            using Integer = typename IntegerOf<T>::type;
            // A value written 3.0 is a float to the JSON library and is refused. An enum accepts a
            // number its underlying type can hold, whether or not it names an enumerator; the
            // field overload with a check can be stricter.
            r.expect(v.is_number_integer(), "a whole number", v);
            r.expect(isJsonIntegerOf<Integer>(v), wholeNumberRange<Integer>().c_str(), v);
            out = static_cast<T>(v.get<Integer>());
        }
    }
    static T copy(const T& v, const CloneMap&) { return v; }
};

template <> struct FieldTraits<std::string> {
    static std::string name() { return "string"; }
    static void read(std::string& out, const nlohmann::json& v, FieldReader& r) {
        r.expect(v.is_string(), "a string", v);
        out = v.get<std::string>();
    }
    static std::string copy(const std::string& v, const CloneMap&) { return v; }
};

template <int N> struct VectorFieldTraits {
    template <class V>
    static void readInto(V& out, const nlohmann::json& v, FieldReader& r, int minSize) {
        // N is the most elements allowed and minSize the fewest. Elements left out keep what the
        // caller put in `out`, which is how a colour gets its default alpha.
        r.expect(v.is_array() && static_cast<int>(v.size()) >= minSize &&
                     static_cast<int>(v.size()) <= N,
                 N == 4   ? "an array of 3 or 4 numbers"
                 : N == 3 ? "an array of 3 numbers"
                          : "an array of 2 numbers",
                 v);
        for (size_t i = 0; i < v.size(); ++i) {
            r.expect(isJsonFloat(v[i]), "numbers in the array", v);
            out[static_cast<int>(i)] = v[i].template get<float>();
        }
    }
};

template <> struct FieldTraits<Vec2> {
    static std::string name() { return "2D vector"; }
    static void read(Vec2& out, const nlohmann::json& v, FieldReader& r) {
        VectorFieldTraits<2>::readInto(out, v, r, 2);
    }
    static Vec2 copy(const Vec2& v, const CloneMap&) { return v; }
};
template <> struct FieldTraits<Vec3> {
    static std::string name() { return "3D vector"; }
    static void read(Vec3& out, const nlohmann::json& v, FieldReader& r) {
        VectorFieldTraits<3>::readInto(out, v, r, 3);
    }
    static Vec3 copy(const Vec3& v, const CloneMap&) { return v; }
};
// Colours: [r, g, b] or [r, g, b, a], each 0 to 1; alpha 1 when left out.
template <> struct FieldTraits<Vec4> {
    static std::string name() { return "colour"; }
    static void read(Vec4& out, const nlohmann::json& v, FieldReader& r) {
        // Set before reading: [1, 0, 0] ends with alpha 1 even where a prefab had 0.2, and [1, 0,
        // 0, 0.5] overwrites it with 0.5.
        out.w = 1;
        VectorFieldTraits<4>::readInto(out, v, r, 3);
    }
    static Vec4 copy(const Vec4& v, const CloneMap&) { return v; }
};
// Rotations: Euler angles in degrees [pitch, yaw, roll].
template <> struct FieldTraits<Quat> {
    static std::string name() { return "rotation"; }
    static void read(Quat& out, const nlohmann::json& v, FieldReader& r) {
        Vec3 e{0};
        VectorFieldTraits<3>::readInto(e, v, r, 3);
        out = eulerToQuat(e);
    }
    static Quat copy(const Quat& v, const CloneMap&) { return v; }
};

// Object and component references: a path (or null) resolved once every object exists.
// `pick` turns the object found into the referenced target, or null when it has none.
template <class T, class Pick>
void readReference(Ref<T>& out, const nlohmann::json& v, FieldReader& r, Pick pick) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    r.expect(v.is_string(), "an object path or null", v);
    const std::string path = v.get<std::string>();
    // `out` is captured by reference and written when the queue runs, so the member must still
    // exist then and must not have moved. `path` and `pick` are copied because this call has
    // returned by that time.
    r.later([&out, path, pick](FieldReader& rr) {
        GameObject* found = rr.resolve(path);
        if (!found)
            rr.fail("no object at \"" + path + "\"");
        T* target = pick(*found);
        if (!target)
            rr.fail("object \"" + path + "\" has no component of the field's type");
        out = target;
    });
}

template <> struct FieldTraits<Ref<GameObject>> {
    static std::string name() { return "object reference"; }
    static void read(Ref<GameObject>& out, const nlohmann::json& v, FieldReader& r) {
        readReference(out, v, r, [](GameObject& o) { return &o; });
    }
    // Unlike plain values, references go through the clone map, which decides what the copy points
    // at.
    static Ref<GameObject> copy(const Ref<GameObject>& v, const CloneMap& m) {
        return m.map(v.get());
    }
};

template <class C> struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string name() { return "component reference"; }
    static void read(Ref<C>& out, const nlohmann::json& v, FieldReader& r) {
        readReference(out, v, r, [](GameObject& o) { return o.getComponent<C>(); });
    }
    static Ref<C> copy(const Ref<C>& v, const CloneMap& m) { return m.map(v.get()); }
};

template <class A> struct FieldTraits<std::shared_ptr<A>> {
    static std::string name() { return "asset name"; }
    static void read(std::shared_ptr<A>& out, const nlohmann::json& v, FieldReader& r) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        r.expect(v.is_string(), "an asset name or null", v);
        // Looked up at once, so the asset must be known before the component is read. copy()
        // shares the asset between the original and the copy.
        out = Assets::find<A>(v.get<std::string>());
        if (!out)
            r.fail("no asset named \"" + v.get<std::string>() + "\"");
    }
    static std::shared_ptr<A> copy(const std::shared_ptr<A>& v, const CloneMap&) { return v; }
};

template <class E> struct FieldTraits<std::vector<E>> {
    static std::string name() { return "array of " + FieldTraits<E>::name(); }
    static void read(std::vector<E>& out, const nlohmann::json& v, FieldReader& r) {
        r.expect(v.is_array(), "an array", v);
        // The array from the file replaces the old one whole: an override of [7] on a prefab's [1,
        // 2, 3] leaves one element.
        out.clear();
        out.resize(v.size());
        // Elements keep their addresses from here on: deferred references write into them.
        for (size_t i = 0; i < v.size(); ++i)
            FieldTraits<E>::read(out[i], v[i], r);
    }
    static std::vector<E> copy(const std::vector<E>& v, const CloneMap& m) {
        // Copied element by element so that references inside the array are mapped too.
        std::vector<E> result;
        result.reserve(v.size());
        for (const E& e : v)
            result.push_back(FieldTraits<E>::copy(e, m));
        return result;
    }
};

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Owner is deduced apart from T because a pointer to an inherited member has the base class's
    // type: &Derived::speed may be a float Base::*.
    template <class M, class Owner> TypeBuilder& field(const std::string& name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = FieldTraits<M>::name();
        // The static_cast is unchecked, so the component passed in must be a T or derive from it.
        f.read = [member](Component& c, const nlohmann::json& v, FieldReader& r) {
            FieldTraits<M>::read(static_cast<T&>(c).*member, v, r);
        };
        f.copy = [member](const Component& from, Component& to, const CloneMap& m) {
            static_cast<T&>(to).*member =
                FieldTraits<M>::copy(static_cast<const T&>(from).*member, m);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field whose read values are also checked: `problem` gives why a value is refused, or
    // an empty text for a good one, and the load stops with it.
    template <class M, class Owner, class Check>
    TypeBuilder& field(const std::string& name, M Owner::*member, Check problem) {
        field(name, member);
        // The plain overload fills in the name and copy, and just read is replaced, so copies are
        // not checked again. The check runs right after reading; a non-null object reference is
        // still unresolved then, and the check sees the member's earlier value.
        info_.fields.back().read = [member, problem](Component& c, const nlohmann::json& v,
                                                     FieldReader& r) {
            M& value = static_cast<T&>(c).*member;
            FieldTraits<M>::read(value, v, r);
            if (const std::string why = problem(value); !why.empty())
                r.fail(why);
        };
        return *this;
    }

    // The overloads sort methods by argument into three maps: none, float or int. Registering a
    // name twice in one map keeps the later one.
    template <class Owner> TypeBuilder& method(const std::string& name, void (Owner::*fn)()) {
        static_assert(std::is_base_of_v<Owner, T>);
        info_.methods[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    TypeBuilder& method(const std::string& name, std::function<void(T&)> fn) {
        info_.methods[name] = [fn](Component& c) { fn(static_cast<T&>(c)); };
        return *this;
    }
    template <class Owner> TypeBuilder& method(const std::string& name, void (Owner::*fn)(float)) {
        static_assert(std::is_base_of_v<Owner, T>);
        info_.floatMethods[name] = [fn](Component& c, float v) { (static_cast<T&>(c).*fn)(v); };
        return *this;
    }
    template <class Owner> TypeBuilder& method(const std::string& name, void (Owner::*fn)(int)) {
        static_assert(std::is_base_of_v<Owner, T>);
        info_.intMethods[name] = [fn](Component& c, int v) { (static_cast<T&>(c).*fn)(v); };
        return *this;
    }

    // Inherits the fields and methods registered for a base class.
    template <class Base> TypeBuilder& base() {
        static_assert(std::is_base_of_v<Base, T>);
        // Just the base's type is noted here, and nothing is copied from it; a second call
        // replaces the first.
        info_.baseType = typeid(Base);
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T> bool registerComponent(const char* name, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo& info = Registry::instance().add(name, typeid(T));
    // An abstract class gets no create, and readComponent refuses to place it. It is still
    // registered, so derived types can name it in base().
    if constexpr (!std::is_abstract_v<T>)
        info.create = [] { return Component::create<T>(); };
    TypeBuilder<T> builder(info);
    describe(builder);
    return true;
}

} // namespace nf

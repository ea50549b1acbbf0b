/*
 * Turns the bytes of a save file into a record in two stages: readGraph parses the stream into an
 * object graph, then playerFromMembers pulls each member out of the root object through an adapter
 * that looks it up by name. An absent or wrongly typed member raises an exception that is caught
 * here and returned as a Malformed result with its text. A stream that parses but has some other
 * root gets its own status, so a caller can tell a foreign file from a damaged one.
 */
#include "persistence/nrbf_reader.h"

#include "persistence/nrbf_graph.h"
#include "persistence/player_members.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace {

using nrbf::PrimitiveType;
using nrbf::Value;

// A PlayerDATA whose members do not fit the record.
class MemberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds references into the graph, so it must not outlive it. The root must be a Class object,
// since member() dereferences its classInfo.
class PlayerMembers {
public:
    PlayerMembers(const nrbf::Graph& graph, const nrbf::Object& root)
        : graph_(graph), root_(root) {}

    std::int32_t int32(std::string_view name) const {
        // The stored bits are zero-extended, so they are cut to 32 bits before the sign is taken:
        // 0xFFFFFFFF becomes -1, not 4294967295.
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(primitive(name, PrimitiveType::Int32, "an Int32")));
    }

    float single(std::string_view name) const {
        return std::bit_cast<float>(
            static_cast<std::uint32_t>(primitive(name, PrimitiveType::Single, "a Single")));
    }

    std::shared_ptr<std::vector<std::int32_t>> int32Array(std::string_view name) const {
        const Value& value = member(name);
        if (value.kind == Value::Kind::Null)
            return nullptr;
        // Relies on readGraph having checked the references: at() reports a missing id with
        // std::out_of_range, not with MemberError.
        const nrbf::Object* array =
            value.kind == Value::Kind::Reference ? &graph_.objects.at(value.reference) : nullptr;
        // An empty elementType compares unequal to Int32, so arrays without a declared primitive
        // type are refused too. That lets the loop below read bits without testing the kind of
        // each element.
        if (!array || array->kind != nrbf::Object::Kind::Array || !array->singleDimension ||
            array->elementType != PrimitiveType::Int32)
            throw MemberError(wrongType(name, "null or a one-dimensional Int32 array"));
        auto elements = std::make_shared<std::vector<std::int32_t>>();
        elements->reserve(array->values.size());
        for (const Value& element : array->values)
            elements->push_back(
                static_cast<std::int32_t>(static_cast<std::uint32_t>(element.bits)));
        return elements;
    }

private:
    const Value& member(std::string_view name) const {
        const auto& names = root_.classInfo->memberNames;
        const auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end())
            throw MemberError("PlayerDATA has no member \"" + std::string(name) + "\"");
        // Values stand in member order, so the position of the name is also the position of its
        // value.
        return root_.values[static_cast<std::size_t>(it - names.begin())];
    }

    std::uint64_t primitive(std::string_view name, PrimitiveType type, const char* kind) const {
        const Value& value = member(name);
        if (value.kind != Value::Kind::Primitive || value.type != type)
            throw MemberError(wrongType(name, kind));
        return value.bits;
    }

    static std::string wrongType(std::string_view name, const char* kind) {
        return "PlayerDATA member \"" + std::string(name) + "\" is not " + kind;
    }

    const nrbf::Graph& graph_;
    const nrbf::Object& root_;
};

} // namespace

PlayerRead readPlayerRecord(std::span<const std::uint8_t> bytes) {
    nrbf::GraphRead read = nrbf::readGraph(bytes);
    if (!read.graph)
        return {PlayerReadStatus::Malformed, std::nullopt, std::move(read.error)};
    const nrbf::Graph& graph = *read.graph;
    const nrbf::Object& root = graph.objects.at(graph.rootId);
    // The kind is tested first because classInfo is set for classes and may be null for strings
    // and arrays.
    if (root.kind != nrbf::Object::Kind::Class ||
        root.classInfo->name != playerDataNames::className)
        return {PlayerReadStatus::NotAPlayerRecord, std::nullopt, {}};
    try {
        return {PlayerReadStatus::Loaded, playerFromMembers(PlayerMembers(graph, root)), {}};
    } catch (const MemberError& e) {
        return {PlayerReadStatus::Malformed, std::nullopt, e.what()};
    }
}

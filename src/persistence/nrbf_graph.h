#pragma once
// Reads an MS-NRBF stream into its object graph: every class instance, string and array by its
// object id, with member values and array elements as primitives, nulls or references. It follows
// the published standard rather than any one writer: ids may be any positive numbers, objects may
// come in any order (references are checked once the whole stream is read), class instances may
// reuse earlier metadata, and class instances and strings may stand inline for a member.
// Remoting messages (method calls and returns) are not supported.
#include "persistence/nrbf_format.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace nrbf {

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null; // Primitive: its type
    // Primitive: the little-endian bytes as a zero-extended number (0 for Char and Decimal,
    // whose text the game never needs).
    std::uint64_t bits = 0;
    std::int32_t reference = 0; // Reference: the object id
};

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    std::shared_ptr<const ClassInfo> classInfo{}; // Class: its name and member names
    // Array: the element type when the elements are primitives of one declared type.
    std::optional<PrimitiveType> elementType{};
    bool singleDimension = false; // Array: one dimension, indexed from 0
    std::vector<Value> values{};  // Class: one per member, in member order; Array: the elements
};

struct Graph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects; // holds the root
};

struct GraphRead {
    std::optional<Graph> graph;
    std::string error; // when there is no graph: the fault and the byte offset where it is
};

// Rejects anything outside the format or past the caps on strings (maxSaveStringBytes), array
// lengths (maxGunsIHaveLength), nesting, records and values, with a message naming the fault.
GraphRead readGraph(std::span<const std::uint8_t> bytes);

} // namespace nrbf

/*
 * Turns an MS-NRBF stream into a map of objects by id, or into the text of the first format error.
 * Parser::read() takes the header, then handles top-level records until MessageEnd; class and
 * array records fill their slots through values() and recordValue(), which can lead back to
 * classRecord() for an inline instance. Inline strings and instances get their own map entries and
 * the parent holds just their ids. References are checked after the last record, because one may
 * come before its target.
 */
#include "persistence/nrbf_graph.h"

#include "persistence/nrbf_cursor.h"
#include "persistence/save_limits.h"
#include "platform/core/log.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace nrbf {
namespace {

// Caps that keep a damaged stream cheap: far above anything a save record needs.
constexpr std::size_t maxRecords = 1u << 18;
// One total for the stream, so many medium-sized objects are bounded as well as one large one.
constexpr std::size_t maxValues = 1u << 18; // member values and array elements, all together
constexpr std::int32_t maxMembers = 1024;
// Each level is a round of classRecord(), values() and recordValue() on the call stack, so this
// also bounds the stack use. A top-level instance has depth 0; depth 32 is accepted and 33
// refused.
constexpr int maxDepth = 32; // class instances standing inline for members of members
constexpr std::int32_t maxRank = 32;

// How one member or array element is stored. Only BinaryType::Primitive means raw bytes in place;
// the other kinds are read as records.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null; // for Primitive and PrimitiveArray
};

// What a class record defines for itself and for later ClassWithId records. When types is filled
// it runs parallel to the member names, and copies share one ClassInfo.
struct Metadata {
    std::shared_ptr<const ClassInfo> info;
    std::vector<MemberType> types; // empty when the class record carried no member types
};

std::string recordName(std::uint8_t code) {
    // The index is the record code, so the order is fixed. Codes 18 to 20 have no name and print
    // as a bare number.
    static constexpr const char* names[] = {"SerializedStreamHeader",
                                            "ClassWithId",
                                            "SystemClassWithMembers",
                                            "ClassWithMembers",
                                            "SystemClassWithMembersAndTypes",
                                            "ClassWithMembersAndTypes",
                                            "BinaryObjectString",
                                            "BinaryArray",
                                            "MemberPrimitiveTyped",
                                            "MemberReference",
                                            "ObjectNull",
                                            "MessageEnd",
                                            "BinaryLibrary",
                                            "ObjectNullMultiple256",
                                            "ObjectNullMultiple",
                                            "ArraySinglePrimitive",
                                            "ArraySingleObject",
                                            "ArraySingleString"};
    if (code < std::size(names))
        return std::to_string(code) + " (" + names[code] + ")";
    if (code == 21 || code == 22)
        return std::to_string(code) + (code == 21 ? " (MethodCall)" : " (MethodReturn)");
    return std::to_string(code);
}

// How many continuation bytes follow a UTF-8 lead byte, or -1 when it cannot lead a character.
int utf8Continuations(std::uint8_t lead) {
    if (lead < 0x80)
        return 0;
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong forms, so
    // two-byte characters start at 0xC2.
    if (lead >= 0xC2 && lead < 0xE0)
        return 1;
    if (lead >= 0xE0 && lead < 0xF0)
        return 2;
    // 0xF4 is the last lead byte that can stay within U+10FFFF.
    if (lead >= 0xF0 && lead < 0xF5)
        return 3;
    return -1;
}

Value referenceTo(std::int32_t id) {
    return {.kind = Value::Kind::Reference, .reference = id};
}

// Relies on the five class record types having consecutive codes, 1 to 5.
bool isClassRecord(RecordType type) {
    return type >= RecordType::ClassWithId && type <= RecordType::ClassWithMembersAndTypes;
}

// Holds the state of one pass over one stream. read() moves the graph out at its end, so a parser
// serves for a single call.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes) {}
    Graph read();

private:
    std::uint8_t recordCode();
    void header();
    void library();
    std::int32_t newObjectId();
    std::int32_t knownLibraryId();
    PrimitiveType primitiveType();
    MemberType memberType(std::uint8_t binaryCode);
    Value primitive(PrimitiveType type);
    std::int32_t classRecord(RecordType type, int depth);
    Metadata classMetadata(RecordType type);
    std::int32_t stringRecord();
    std::size_t arrayLength();
    void singleArray(RecordType type, int depth);
    void binaryArray(int depth);
    // Reads `count` values into `out`: a raw primitive where rawType(i) names a type, otherwise a
    // record (a run of nulls may cover several such slots).
    template <typename RawType>
    void values(std::vector<Value>& out, std::size_t count, RawType rawType, int depth);
    // A value given as a record, and the number of slots it fills (more than one for null runs).
    std::pair<Value, std::uint32_t> recordValue(int depth);
    void checkReferences() const;

    Cursor in_;
    Graph graph_;
    // Ids of objects whose record has begun, including those not yet in the graph because their
    // members are still being read.
    std::unordered_set<std::int32_t> ids_;
    std::unordered_set<std::int32_t> libraries_;
    std::unordered_map<std::int32_t, Metadata> metadata_; // by the id of the defining instance
    std::size_t records_ = 0;
    // Running total for maxValues, raised before the slots are read.
    std::size_t values_ = 0;
};

// Every record code is read here, the header's and those of inline values included, so the cap
// counts records at all depths.
std::uint8_t Parser::recordCode() {
    const std::uint8_t code = in_.byte();
    if (++records_ > maxRecords)
        in_.fail("more than " + std::to_string(maxRecords) + " records");
    return code;
}

// The fixed start of the stream: a zero record code, then four int32 values for root id, header
// id, major and minor version. The root's existence can only be checked at the end.
void Parser::header() {
    if (const std::uint8_t code = recordCode(); code != 0)
        in_.fail("not a serialization stream: it starts with record type " + recordName(code));
    graph_.rootId = in_.int32();
    if (graph_.rootId <= 0)
        in_.fail("root object id " + std::to_string(graph_.rootId) + " is not positive");
    in_.int32(); // header id: only remoting messages use it
    const std::int32_t major = in_.int32();
    const std::int32_t minor = in_.int32();
    if (major != 1 || minor != 0)
        in_.fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
                 ", not 1.0");
}

// The id is kept only so that class records can be checked against it. Libraries have their own
// set, so one may share its number with an object.
void Parser::library() {
    const std::int32_t id = in_.int32();
    if (id <= 0)
        in_.fail("library id " + std::to_string(id) + " is not positive");
    if (!libraries_.insert(id).second)
        in_.fail("library id " + std::to_string(id) + " appears twice");
    in_.string(maxSaveStringBytes); // any library name will do
}

std::int32_t Parser::newObjectId() {
    const std::int32_t id = in_.int32();
    if (id <= 0)
        in_.fail("object id " + std::to_string(id) + " is not positive");
    // The id is claimed before the object's contents are read, so something nested inside cannot
    // take the id of its own parent.
    if (!ids_.insert(id).second)
        in_.fail("object id " + std::to_string(id) + " appears twice");
    return id;
}

// A library has to be declared before the class that names it; for inline classes recordValue()
// accepts the library record just ahead of the instance.
std::int32_t Parser::knownLibraryId() {
    const std::int32_t id = in_.int32();
    if (!libraries_.contains(id))
        in_.fail("library id " + std::to_string(id) + " has no library record before it");
    return id;
}

PrimitiveType Parser::primitiveType() {
    const std::uint8_t code = in_.byte();
    // 4 is unused; Null and String are not primitive values.
    if (code < 1 || code == 4 || code > 16)
        in_.fail("primitive type " + std::to_string(code) + " is not a primitive value type");
    return static_cast<PrimitiveType>(code);
}

// Also consumes the extra information that some types carry after their code. Class names are
// dropped, but they must be read for the next piece to start at the right byte.
MemberType Parser::memberType(std::uint8_t binaryCode) {
    if (binaryCode > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
        in_.fail("unknown binary type " + std::to_string(binaryCode));
    MemberType type{static_cast<BinaryType>(binaryCode)};
    switch (type.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        type.primitive = primitiveType();
        break;
    case BinaryType::SystemClass:
        in_.string(maxSaveStringBytes);
        break;
    case BinaryType::Class:
        in_.string(maxSaveStringBytes);
        knownLibraryId();
        break;
    // Strings, plain objects and arrays of either carry nothing after the code.
    default:
        break;
    }
    return type;
}

// Keeps the stored bits without interpreting them: an Int32 of -1 gives 0xFFFFFFFF, not a
// sign-extended 64-bit value, so whoever uses the value must narrow it by its type.
Value Parser::primitive(PrimitiveType type) {
    Value value{.kind = Value::Kind::Primitive, .type = type};
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        value.bits = in_.littleEndian(1);
        break;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        value.bits = in_.littleEndian(2);
        break;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        value.bits = in_.littleEndian(4);
        break;
    // A Char takes one to four UTF-8 bytes. They are checked and stepped over, but not kept: for
    // C3 A9 the lead asks for one more byte, and A9 passes because A9 & C0 is 80.
    case PrimitiveType::Char: {
        const int more = utf8Continuations(in_.byte());
        if (more < 0)
            in_.fail("malformed UTF-8 character");
        for (int i = 0; i < more; ++i)
            if ((in_.byte() & 0xC0) != 0x80)
                in_.fail("malformed UTF-8 character");
        break;
    }
    // Decimals are stored as length-prefixed text, which is read past and not kept.
    case PrimitiveType::Decimal:
        in_.string(maxSaveStringBytes);
        break;
    default: // Double, Int64, UInt64, TimeSpan, DateTime
        value.bits = in_.littleEndian(8);
        break;
    }
    return value;
}

// Reads in stream order: class name, member count, member names, then types and library id for the
// record types that have them. Without types the list stays empty, and classRecord() then expects
// a record for each member.
Metadata Parser::classMetadata(RecordType type) {
    auto info = std::make_shared<ClassInfo>();
    info->name = in_.string(maxSaveStringBytes);
    const std::int32_t count = in_.int32();
    if (count < 0 || count > maxMembers)
        in_.fail("member count " + std::to_string(count) + " of class \"" + info->name +
                 "\" is out of range");
    // Member names must be unique within a class, so a name leads to one value at most.
    std::unordered_set<std::string> seen;
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name = in_.string(maxSaveStringBytes);
        if (!seen.insert(name).second)
            in_.fail("member \"" + name + "\" appears twice in class \"" + info->name + "\"");
        info->memberNames.push_back(std::move(name));
    }
    Metadata metadata;
    if (type == RecordType::ClassWithMembersAndTypes ||
        type == RecordType::SystemClassWithMembersAndTypes) {
        // All binary types come first, then the additional information of those that have one.
        std::vector<std::uint8_t> codes;
        for (std::int32_t i = 0; i < count; ++i)
            codes.push_back(in_.byte());
        // An Int32 member followed by an Int32 array is stored as 0 7 8 8: both codes, then both
        // primitive types. Reading a type directly after its code would take the 7 for a primitive
        // type.
        for (std::uint8_t code : codes)
            metadata.types.push_back(memberType(code));
    }
    // The library id closes the metadata; the two system class records have none.
    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers)
        knownLibraryId();
    metadata.info = std::move(info);
    return metadata;
}

std::int32_t Parser::classRecord(RecordType type, int depth) {
    if (depth > maxDepth)
        in_.fail("objects nested more than " + std::to_string(maxDepth) + " deep");
    const std::int32_t id = newObjectId();
    Metadata metadata;
    // A ClassWithId record holds no names or types of its own, only the id of the earlier instance
    // that defined them. It adds no metadata entry, so later records must name that first instance
    // too.
    if (type == RecordType::ClassWithId) {
        const std::int32_t metadataId = in_.int32();
        const auto it = metadata_.find(metadataId);
        if (it == metadata_.end())
            in_.fail("class record refers to metadata " + std::to_string(metadataId) +
                     ", which no earlier class record defines");
        metadata = it->second;
    } else {
        metadata = classMetadata(type);
        // Stored before the members are read, because an inline member may be another instance of
        // this same class and refer back to it.
        metadata_.emplace(id, metadata);
    }
    Object object{.kind = Object::Kind::Class, .classInfo = metadata.info};
    values(
        object.values, metadata.info->memberNames.size(),
        [&](std::size_t i) -> std::optional<PrimitiveType> {
            // Only a known primitive type means raw bytes; a primitive array member is still a
            // record, usually a reference.
            if (!metadata.types.empty() && metadata.types[i].binary == BinaryType::Primitive)
                return metadata.types[i].primitive;
            return std::nullopt;
        },
        depth);
    // Inline children enter the map before their parent. newObjectId() has ruled out a duplicate,
    // so the insertion always takes place.
    graph_.objects.emplace(id, std::move(object));
    return id;
}

// The text is checked for length and dropped; the graph records only that a string has this id.
std::int32_t Parser::stringRecord() {
    const std::int32_t id = newObjectId();
    in_.string(maxSaveStringBytes);
    graph_.objects.emplace(id, Object{.kind = Object::Kind::String});
    return id;
}

// Checks a length before anything is reserved for it, for each dimension separately. Zero is a
// valid length.
std::size_t Parser::arrayLength() {
    const std::int32_t length = in_.int32();
    if (length < 0 || static_cast<std::size_t>(length) > maxGunsIHaveLength)
        in_.fail("array length " + std::to_string(length) + " is out of range (0 to " +
                 std::to_string(maxGunsIHaveLength) + ")");
    return static_cast<std::size_t>(length);
}

void Parser::singleArray(RecordType type, int depth) {
    const std::int32_t id = newObjectId();
    const std::size_t length = arrayLength();
    Object array{.kind = Object::Kind::Array};
    array.singleDimension = true;
    // The type byte exists only in ArraySinglePrimitive. For object and string arrays elementType
    // stays unset, which makes values() read records.
    if (type == RecordType::ArraySinglePrimitive)
        array.elementType = primitiveType();
    values(
        array.values, length, [&](std::size_t) { return array.elementType; }, depth);
    graph_.objects.emplace(id, std::move(array));
}

// Handles the general array form, in stream order: id, shape, rank, a length per dimension, lower
// bounds for the offset shapes, element type, elements. Elements of several dimensions end up in
// one flat list, so 3 by 4 gives 12 values.
void Parser::binaryArray(int depth) {
    const std::int32_t id = newObjectId();
    const std::uint8_t shape = in_.byte();
    if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
        in_.fail("unknown array shape " + std::to_string(shape));
    const std::int32_t rank = in_.int32();
    if (rank < 1 || rank > maxRank)
        in_.fail("array rank " + std::to_string(rank) + " is out of range");
    std::size_t total = 1;
    // Clamping to one above the limit after each step keeps the product from growing over up to 32
    // dimensions, while still showing that the limit was passed.
    for (std::int32_t i = 0; i < rank; ++i)
        total = std::min(total * arrayLength(), maxGunsIHaveLength + 1);
    if (total > maxGunsIHaveLength)
        in_.fail("array of more than " + std::to_string(maxGunsIHaveLength) + " elements");
    bool fromZero = true;
    // The read stands left of && on purpose: the other way round, the first non-zero bound would
    // stop further reads and the remaining bounds would be taken for the element type.
    if (shape >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset))
        for (std::int32_t i = 0; i < rank; ++i)
            fromZero = in_.int32() == 0 && fromZero;
    const MemberType element = memberType(in_.byte());
    Object array{.kind = Object::Kind::Array};
    // An array with another lower bound is still read in full, to keep the position in the stream,
    // but is not marked as a plain one-dimensional array.
    array.singleDimension = rank == 1 && fromZero;
    if (element.binary == BinaryType::Primitive)
        array.elementType = element.primitive;
    values(
        array.values, total, [&](std::size_t) { return array.elementType; }, depth);
    graph_.objects.emplace(id, std::move(array));
}

template <typename RawType>
void Parser::values(std::vector<Value>& out, std::size_t count, RawType rawType, int depth) {
    // The count is added and checked before the reserve, so an excessive total fails before memory
    // is set aside.
    values_ += count;
    if (values_ > maxValues)
        in_.fail("more than " + std::to_string(maxValues) + " values in the stream");
    out.reserve(count);
    std::uint32_t nulls = 0; // slots still covered by the last run of nulls
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<PrimitiveType> raw = rawType(i);
        if (nulls > 0) {
            // A primitive slot has no null form, so a run may not reach into one.
            if (raw)
                in_.fail("a run of nulls covers a primitive member");
            out.emplace_back();
            --nulls;
        } else if (raw) {
            out.push_back(primitive(*raw));
        } else {
            // An inline instance runs its own values() inside this call with its own null counter,
            // so a run of nulls cannot spill from one object into another.
            auto [value, slots] = recordValue(depth);
            out.push_back(value);
            // This slot has used one null of the run. With a run of 3 at slot 0, slots 1 and 2 are
            // filled without reading, and slot 3 reads a new record.
            nulls = slots - 1;
        }
    }
    // A run of 4 in an object with 3 slots left ends here with one null over.
    if (nulls > 0)
        in_.fail("a run of nulls goes past the end of its object");
}

// Loops because library records may stand before the value; they fill no slot. Each other record
// type either returns a value or fails.
std::pair<Value, std::uint32_t> Parser::recordValue(int depth) {
    for (;;) {
        const std::uint8_t code = recordCode();
        const auto type = static_cast<RecordType>(code);
        if (type == RecordType::BinaryLibrary) {
            library();
            continue;
        }
        if (type == RecordType::MemberPrimitiveTyped)
            return {primitive(primitiveType()), 1};
        // The target is not looked up here, since its record may come later; checkReferences()
        // does that once the stream is read.
        if (type == RecordType::MemberReference) {
            const std::int32_t id = in_.int32();
            if (id <= 0)
                in_.fail("reference to object id " + std::to_string(id) +
                         ", which is not positive");
            return {referenceTo(id), 1};
        }
        if (type == RecordType::ObjectNull)
            return {Value{}, 1};
        // The two forms differ in the width of the count: one byte for the 256 form, an int32 for
        // the other. A zero or negative count is refused, because values() subtracts one from it.
        if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
            const std::int64_t count =
                type == RecordType::ObjectNullMultiple ? in_.int32() : in_.byte();
            if (count < 1)
                in_.fail("a run of " + std::to_string(count) + " nulls");
            return {Value{}, static_cast<std::uint32_t>(count)};
        }
        if (type == RecordType::BinaryObjectString)
            return {referenceTo(stringRecord()), 1};
        // The nested instance becomes an object of its own, and its parent gets a reference as if
        // it had been stored elsewhere.
        if (isClassRecord(type))
            return {referenceTo(classRecord(type, depth + 1)), 1};
        // Array records end up here too: an array has to stand at the top level and be reached
        // through a reference.
        in_.fail("record type " + recordName(code) + " cannot stand for a value");
    }
}

// Makes sure that each id held in the graph can be looked up, the root's included. It throws
// directly instead of through the cursor because such a fault belongs to no single byte.
void Parser::checkReferences() const {
    for (const auto& [id, object] : graph_.objects)
        for (const Value& value : object.values)
            if (value.kind == Value::Kind::Reference && !graph_.objects.contains(value.reference))
                throw FormatError("object " + std::to_string(id) + " refers to object " +
                                  std::to_string(value.reference) + ", which is not in the stream");
    if (!graph_.objects.contains(graph_.rootId))
        throw FormatError("the root object " + std::to_string(graph_.rootId) +
                          " is not in the stream");
}

Graph Parser::read() {
    header();
    for (;;) {
        const std::uint8_t code = recordCode();
        const auto type = static_cast<RecordType>(code);
        // This is the only normal way out; data that runs out earlier makes the cursor throw.
        if (type == RecordType::MessageEnd)
            break;
        if (type == RecordType::BinaryLibrary)
            library();
        else if (isClassRecord(type))
            classRecord(type, 0);
        else if (type == RecordType::BinaryObjectString)
            stringRecord();
        else if (type == RecordType::BinaryArray)
            binaryArray(0);
        else if (type >= RecordType::ArraySinglePrimitive && type <= RecordType::ArraySingleString)
            singleArray(type, 0);
        else
            in_.fail("record type " + recordName(code) + " cannot stand at the top level");
    }
    // The standard reader stops at the end record and never looks further, so a file with
    // something appended still holds the player's progress: read it, and say what was left.
    if (in_.remaining() > 0)
        nf::logDebug(std::to_string(in_.remaining()) +
                     " bytes after the end of the message are ignored, from byte " +
                     std::to_string(in_.offset()));
    checkReferences();
    // graph_ is a member, so without the explicit move the whole map would be copied.
    return std::move(graph_);
}

} // namespace

// The one place where a FormatError is caught: the result holds either a graph with empty error
// text, or no graph and the message. Other exceptions pass through.
GraphRead readGraph(std::span<const std::uint8_t> bytes) {
    try {
        return {Parser(bytes).read(), {}};
    } catch (const FormatError& e) {
        return {std::nullopt, e.what()};
    }
}

} // namespace nrbf

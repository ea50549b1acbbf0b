/*
 * Builds the save file's bytes in one forward pass over a ByteWriter, without going back to patch
 * anything, so the order of the calls is the layout of the file. The class record carries names,
 * types and values as parallel lists that must agree position by position. The gun array is only
 * referred to among the values and follows after them as an object of its own.
 */
#include "persistence/nrbf_writer.h"

#include "persistence/nrbf_byte_writer.h"

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

std::vector<std::uint8_t> writePlayerRecord(const PlayerDATA& record,
                                            std::string_view libraryName) {
    constexpr std::int32_t rootId = 1;
    constexpr std::int32_t libraryId = 2;
    constexpr std::int32_t arrayId = 3;
    namespace names = playerDataNames;

    nrbf::ByteWriter out;
    out.record(RecordType::SerializedStreamHeader);
    out.int32(rootId);
    out.int32(-1); // header id: no remoting headers
    out.int32(1);  // major version
    out.int32(0);  // minor version

    out.record(RecordType::BinaryLibrary);
    out.int32(libraryId);
    out.string(libraryName);

    out.record(RecordType::ClassWithMembersAndTypes);
    out.int32(rootId);
    out.string(names::className);
    // Must equal the number of names, binary types and values that follow; a new member needs an
    // entry in each list at the same position.
    out.int32(6);
    for (std::string_view member :
         {names::money, names::gunsIHave, names::gunToUse, names::higherKills,
          names::shotSensitivity, names::touchfieldSensitivity})
        out.string(member);
    for (BinaryType type :
         {BinaryType::Primitive, BinaryType::PrimitiveArray, BinaryType::Primitive,
          BinaryType::Primitive, BinaryType::Primitive, BinaryType::Primitive})
        out.binaryType(type);
    // One entry per binary type above: the member's own type for Primitive, the element type for
    // PrimitiveArray.
    for (PrimitiveType type : {PrimitiveType::Int32, PrimitiveType::Int32, PrimitiveType::Int32,
                               PrimitiveType::Int32, PrimitiveType::Single, PrimitiveType::Single})
        out.primitiveType(type);
    out.int32(libraryId);

    out.int32(record.money);
    // A reference may point forward, so the id written here is resolved by the array record
    // further down. Both tests of gunsIHave must agree, or the reference would have no target.
    if (record.gunsIHave) {
        out.record(RecordType::MemberReference);
        out.int32(arrayId);
    } else {
        out.record(RecordType::ObjectNull);
    }
    out.int32(record.GunToUse);
    out.int32(record.higherKills);
    out.single(record.shotSensitivity);
    out.single(record.touchfieldSensitivity);

    if (record.gunsIHave) {
        out.record(RecordType::ArraySinglePrimitive);
        out.int32(arrayId);
        // An empty array is still written, with length 0, which keeps it distinct from null.
        out.int32(static_cast<std::int32_t>(record.gunsIHave->size()));
        out.primitiveType(PrimitiveType::Int32);
        for (std::int32_t flag : *record.gunsIHave)
            out.int32(flag);
    }
    out.record(RecordType::MessageEnd);
    return out.bytes();
}

/*
 * Pins the wire format of the payload messages by turning text-format samples into messages and
 * comparing their serialized bytes with hand-written hex. Messages are created by type name
 * through the generated descriptors, so one loop serves every type in the table. A changed field
 * number or type alters the bytes, and data written earlier could then no longer be read
 * correctly. A second test feeds raw bytes to the parser to tell text fields, which must be UTF-8,
 * from byte fields.
 */
#include "support/bytes.h"

#include <PellanMesh.pb.h>
#include <brep.pb.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>
#include <mesh.pb.h>

#include <memory>

namespace QEL::test {
namespace {

std::unique_ptr<google::protobuf::Message> NewMessage(const std::string& type)
{
    using namespace google::protobuf;
    // An unknown name gives null here, and the function then returns null instead of asking the
    // factory for a prototype.
    const Descriptor* const descriptor = DescriptorPool::generated_pool()->FindMessageTypeByName(type);
    return std::unique_ptr<Message>(
        descriptor ? MessageFactory::generated_factory()->GetPrototype(descriptor)->New() : nullptr);
}

TEST(WireFormat, EveryFieldHasItsNumberAndType)
{
    // A tag is the field number times 8 plus the wire type: 69 (105) is field 13 with a 64-bit
    // value, and AA 01 is the varint 170, field 21 with a length. Submessages written as {} still
    // show as a zero length, and map entries write key and value even when both are 0. No map gets
    // more than one entry, since protobuf does not fix their order.
    const struct {
        const char *type, *text, *bytes;
    } cases[] = {
        {"KVX.Proto.BrepTopologicalData", "", ""},
        {"KVX.Proto.BrepTopologicalData",
         "body: 'b' subEntityStyles {} dataIdToPersistentIdMap {} sourceGeometryType: "
         "kSourceGeometryType_BrepSolid",
         "0A 01 62  12 00  1A 00  20 02"},
        {"KVX.Proto.BrepTopologicalData", "angularTolerance: 1 linearTolerance: 2 paraTolerance: 1e-10",
         "69 0 0 0 0 0 0 F0 3F  71 0 0 0 0 0 0 0 40  79 BB BD D7 D9 DF 7C DB 3D"},
        {"KVX.Proto.PolygonMesh", "pellanmesh: 'p' orientation: MeshOrientation_Clockwise polygonStyles {}",
         "0A 01 70  10 01  1A 00"},
        {"KVX.Proto.PolygonMesh", "polygonStyleIndex { key: 0 value: 0 }", "22 04 08 00 10 00"},
        {"KVX.Proto.PolygonMesh", "polygonStyleIndex { key: 5 value: 2 }", "22 04 08 05 10 02"},
        {"KVX.Proto.PolygonMesh", "angularTolerance: 1 linearTolerance: 2 paraTolerance: -2",
         "69 0 0 0 0 0 0 F0 3F  71 0 0 0 0 0 0 0 40  79 0 0 0 0 0 0 0 C0"},
        {"KVX.Proto.IdSet", "id: ['a', '']", "0A 01 61 0A 00"},
        {"KVX.Proto.IdSetSet", "idsets { id: 'a' } idsets {}", "0A 03 0A 01 61  0A 00"},
        {"KVX.Proto.StyleIdSet", "styleIds: 's'", "0A 01 73"},
        {"KVX.Proto.SubEntitySyles", "subEntityStylesMap { key: 'f1' value {} }", "0A 06 0A 02 66 31 12 00"},
        {"KVX.Proto.PersistentIdSet", "idSetData: [1, -1]", "0A 0B 01 FF FF FF FF FF FF FF FF FF 01"},
        {"KVX.Proto.DataIdToPersistentIdMap",
         "dataIdToPersistentIdMap { key: 'd' value { idSetSetData {} } }", "0A 07 0A 01 64 12 02 0A 00"},
        {"Pellan.mesh.Mesh", "vertex_positions: 'v' triangle_corners: 't' position_precision: DOUBLE",
         "AA 01 01 76 B2 01 01 74 B8 01 01"},
        {"Pellan.mesh.Mesh",
         "cchannels {} fchannels {} propertys {} edge_lists {} metadata {} quality: MANIFOLD_CLOSED "
         "transform {} "
         "guid_index_map { key: 'g' value: 1 } mesh_guid: 'm' source_app: 's'",
         "22 00 2A 00 32 00 3A 00 42 00 48 03 52 00  5A 05 0A 01 67 10 01  62 01 6D 6A 01 73"},
        {"Pellan.mesh.CornerChannel",
         "type: USERDATA channel_guid: 'g' "
         "vesk_store { value_array_type: VECTOR3D value_array_name: 'r' index_array_name: 'i' }",
         "10 07 1A 01 67  2A 08 08 0A 12 01 72 1A 01 69"},
        {"Pellan.mesh.FaceChannel",
         "type: USERDATA channel_guid: 'g' vesk_store {} index_uuid_map { key: 1 value: 'u' }",
         "10 05 1A 01 67 2A 00  32 05 08 01 12 01 75"},
        {"Pellan.mesh.EdgeList",
         "type: USERDATA vesk_array_name: 'a' vesk_store {} edgelist_guid: 'g' index_uuid_map { key: 1 "
         "value: 'u' }",
         "10 04 22 01 61 2A 00 32 01 67  3A 05 08 01 12 01 75"},
        {"Pellan.mesh.Property", "name: 'n' value_int: 0 vesk_array_name: 'a'", "0A 01 6E 18 00 42 01 61"},
        {"Pellan.mesh.Property", "value_pos { floats: 2 }", "2A 06 0A 04 0 0 0 40"},
        {"Pellan.mesh.Property", "value_str: ''", "32 00"},
        {"Pellan.mesh.MetaDatum", "name: 'n' value_str: '' MatX_geomattr: true", "0A 01 6E 1A 00 A0 01 01"},
        {"Pellan.mesh.MetaDatum", "vesk_array_name: ''", "22 00"},
        {"Pellan.mesh.Transform", "translate_vector: 2 scale: 2",
         "12 08 0 0 0 0 0 0 0 40  19 0 0 0 0 0 0 0 40"},
    };
    for (const auto& [type, text, bytes] : cases) {
        SCOPED_TRACE(std::string(type) + " " + text);
        const auto message = NewMessage(type);
        // The null check comes first because ParseFromString would write through the pointer. A
        // failure ends the test, so later rows are not tried.
        ASSERT_TRUE(message && google::protobuf::TextFormat::ParseFromString(text, message.get()));
        EXPECT_EQ(message->SerializeAsString(), Hex(bytes));
    }
}

TEST(WireFormat, IdsMustBeUtf8AndGeometryNeedNot)
{
    // Keeps the parser's complaints about the bad bytes below out of the log while the test runs.
    const google::protobuf::LogSilencer silencer;
    KVX::Proto::BrepTopologicalData brep;
    EXPECT_TRUE(brep.ParseFromString(Hex("0A 02 C0 41")));
    // Field 2, then a map entry, then its key FF: the text check reaches nested messages.
    EXPECT_FALSE(brep.ParseFromString(Hex("12 05 0A 03 0A 01 FF")));
    KVX::Proto::PolygonMesh mesh;
    EXPECT_TRUE(mesh.ParseFromString(Hex("0A 02 C0 41")));
    EXPECT_FALSE(mesh.ParseFromString(Hex("1A 06 0A 04 0A 02 C0 41")));
    // vertex_positions is text, so C0 41, which the bytes fields above took, fails here.
    EXPECT_FALSE(Pellan::mesh::Mesh().ParseFromString(Hex("AA 01 02 C0 41")));
}

} // namespace
} // namespace QEL::test

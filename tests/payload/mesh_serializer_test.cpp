/*
 * Serializes a TestMesh, parses the bytes back and reads the embedded mesh binary with
 * CPellanMeshLoader. A test fills mesh, calls RoundTrip and compares the fixture's payload,
 * header, positions, corners and normals with what it expects. Two tests then clear the binary
 * from the payload, so that the remaining fields can be compared byte for byte. The last test
 * checks the size limit of SerializePayload without the fixture.
 */
#include "payload/mesh_loader.h"
#include "payload/serialization.h"
#include "payload/test_mesh.h"
#include "support/bytes.h"
#include "support/framework.h"

#include <qel/kvx/custom_id.h>
#include <qel/kvx/proto_util.h>
#include <qel/kvx/string_util.h>

#include <gmock/gmock.h>
#include <mesh.pb.h>

#include <bit>
#include <limits>

namespace QEL::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// Compares bit patterns, because == takes -0.0 for 0.0 and finds a NaN unequal to itself.
std::vector<uint64_t> Bits(const std::vector<double>& values)
{
    std::vector<uint64_t> bits;
    for (const double value : values)
        bits.push_back(std::bit_cast<uint64_t>(value));
    return bits;
}

class MeshSerializer : public testing::Test {
protected:
    // Serializes `mesh` and reads it back into the members that follow it.
    void RoundTrip()
    {
        // A failed assertion leaves this function but not the test that called it, which then goes
        // on with the members as they are.
        ASSERT_TRUE(payload.ParseFromString(BytesOf(KVXProtoUtil::SerializeQELPolygonMesh(*exchange, mesh))));
        const PellanMesh::CPellanMeshLoader loader(payload.pellanmesh(), false);
        // Copied, because the loader ends with this function while the tests still read the
        // header.
        header = loader.Header();
        loader.Reader().ReadDoubleMeshGeometry(header.vertex_positions(), header.triangle_corners(),
                                               positions, corners);
        if (!header.cchannels().empty())
            loader.ReadCornerChannelDouble(header.cchannels(0), normals);
    }

    std::string CustomId(const char* styleId) const
    {
        return KVXStringUtil::ToString(CustomIdGeneration::ForGenericAsset(*exchange, styleId).Id());
    }

    const std::shared_ptr<KVXExchangeData> exchange = KVXExchangeData::CreateDummy();
    TestMesh mesh;
    KVX::Proto::PolygonMesh payload;
    Pellan::mesh::Mesh header;
    std::vector<double> positions, normals;
    std::vector<int32_t> corners;
};

TEST_F(MeshSerializer, GeometryComesBackBitForBit)
{
    using Limits = std::numeric_limits<double>;
    // A quiet NaN that carries 0x1234 in its lower bits, which must survive as well.
    const double nan = std::bit_cast<double>(0x7FF8'0000'0000'1234);
    mesh.vertices = {{0.1, -0.0, nan}, {Limits::max(), Limits::denorm_min(), -Limits::infinity()}, {1, 2, 3}};
    mesh.normals = {{0, 0, 1}, {1.0 / 3, -0.0, 7}};
    mesh.Add({0, 1, 2}, {1, 0, 0});
    mesh.Add({2, 1, 0}, {0, 0, 1});
    RoundTrip();

    EXPECT_EQ(Bits(positions),
              Bits({0.1, -0.0, nan, Limits::max(), Limits::denorm_min(), -Limits::infinity(), 1, 2, 3}));
    EXPECT_THAT(corners, ElementsAre(0, 1, 2, 2, 1, 0));
    // Normals are written out per corner: the indices 1, 0, 0 give normal 1 and then normal 0
    // twice.
    EXPECT_EQ(Bits(normals), Bits({1.0 / 3, -0.0, 7, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1.0 / 3, -0.0, 7}));
    EXPECT_EQ(header.SerializeAsString(),
              Hex("22 08 2A 06 08 0A 12 02 72 30  AA 01 01 76 B2 01 01 74 B8 01 01"));
}

TEST_F(MeshSerializer, UnusablePolygonsBecomeZerosAndKeepTheirPlace)
{
    // Each row holds the input indices, then the corners and the normal value expected. A polygon
    // without exactly three vertex indices, or with a negative one, gets the corners 0, 0, 0. Its
    // normals are judged apart by the same two rules: 1, 2, -1 loses its corners and keeps its
    // normals, while 3, 2, 1 without normals keeps its corners and gets zeros.
    const struct {
        TestMesh::Indices vertices, normals, corners;
        double normal;
    } cases[] = {
        {{1, 2, 3}, {0, 0, 0}, {1, 2, 3}, 1},   {{1, 2, 3, 1}, {0, 0, 0, 0}, {0, 0, 0}, 0},
        {{1, 2}, {0, 0}, {0, 0, 0}, 0},         {{}, {}, {0, 0, 0}, 0},
        {{}, {0, 0, 0}, {0, 0, 0}, 1},          {{1, 2, -1}, {0, 0, 0}, {0, 0, 0}, 1},
        {{3, 2, 1}, {}, {3, 2, 1}, 0},          {{3, 2, 1}, {0, 0, -1}, {3, 2, 1}, 0},
        {{1, 2, 99}, {0, 0, 0}, {1, 2, 99}, 1},
    };
    mesh.vertices.resize(4);
    mesh.normals = {{1, 1, 1}};
    std::vector<int32_t> expectedCorners;
    std::vector<double> expectedNormals;
    for (const auto& row : cases) {
        mesh.Add(row.vertices, row.normals);
        expectedCorners.insert(expectedCorners.end(), row.corners.begin(), row.corners.end());
        // Three corners of three components make nine values, and the single normal is 1, 1, 1, so
        // one number describes them all.
        expectedNormals.insert(expectedNormals.end(), 9, row.normal);
    }
    RoundTrip();

    EXPECT_EQ(corners, expectedCorners);
    EXPECT_EQ(normals, expectedNormals);
}

TEST_F(MeshSerializer, EmptyMeshIsItsBinaryAlone)
{
    mesh.angularTolerance = mesh.linearTolerance = mesh.paramTolerance = -0.0;
    mesh.styleIndices = {{0, 0}};
    RoundTrip();

    EXPECT_THAT(positions, IsEmpty());
    EXPECT_THAT(header.cchannels(), IsEmpty());
    payload.clear_pellanmesh();
    EXPECT_EQ(payload.SerializeAsString(), "");
}

TEST_F(MeshSerializer, WritesOrientationTolerancesAndEmptyStyles)
{
    mesh.orientation = IPolygonMesh::OrientationEnum{2};
    mesh.angularTolerance = 1;
    mesh.linearTolerance = 2;
    mesh.paramTolerance = -2;
    // Present but empty, which must still leave an empty message in the payload, unlike styles
    // that were never set.
    mesh.polygonStyles.emplace();
    RoundTrip();

    payload.clear_pellanmesh();
    EXPECT_EQ(payload.SerializeAsString(),
              Hex("10 01  1A 00  69 0 0 0 0 0 0 F0 3F  71 0 0 0 0 0 0 0 40  79 0 0 0 0 0 0 0 C0"));
}

TEST_F(MeshSerializer, StylesAreWrittenAsCustomIdsForThePolygonsThatHaveSome)
{
    for (int i = 0; i < 3; ++i)
        mesh.Add({0, 0, 0});
    // Polygon 0 has set 1, polygon 2 has set 0 and polygon 1 has none. Until polygonStyles is
    // filled, these entries are left out of the payload.
    mesh.styleIndices = {{0, 1}, {2, 0}};
    RoundTrip();
    EXPECT_THAT(payload.polygonstyleindex(), IsEmpty());

    mesh.polygonStyles = IdSetSet{IdSet{"zinc", "steel"}, IdSet{}};
    RoundTrip();
    ASSERT_EQ(payload.polygonstyles().idsets_size(), 2);
    EXPECT_THAT(payload.polygonstyles().idsets(0).id(), ElementsAre(CustomId("zinc"), CustomId("steel")));
    EXPECT_THAT(payload.polygonstyles().idsets(1).id(), IsEmpty());
    EXPECT_THAT(payload.polygonstyleindex(), UnorderedElementsAre(Pair(0, 1), Pair(2, 0)));
}

TEST(Payload, BeyondProtobufsLimitIsRefused)
{
    // One set of a megabyte, listed 2,048 times.
    google::protobuf::Arena arena;
    auto* const set = google::protobuf::Arena::CreateMessage<KVX::Proto::IdSet>(&arena);
    set->add_id(std::string(1 << 20, 'x'));
    auto* const payload = google::protobuf::Arena::CreateMessage<KVX::Proto::PolygonMesh>(&arena);
    // Adds the same set again without a copy, which works because the arena owns it and frees it
    // once. The ids alone count as 2048 times 2^20 bytes, 2^31 in all and one more than a signed
    // 32-bit size can hold, while the text takes about a megabyte of memory.
    for (int i = 0; i < 2048; ++i)
        payload->mutable_polygonstyles()->mutable_idsets()->UnsafeArenaAddAllocated(set);

    EXPECT_EQ(MessageThrownBy([&] { SerializePayload(*payload); }), "Payload is too large to serialize!");
}

} // namespace
} // namespace QEL::test

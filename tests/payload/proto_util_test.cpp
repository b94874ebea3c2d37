/*
 * Compares serialized breps and meshes with expected protobuf bytes. The brep tests share a helper
 * that serializes with a fresh dummy exchange, and they compare the complete message, so a field
 * too many fails as well as a missing one. The mesh test looks only for a run of position bytes,
 * and the last test checks an exception's text.
 */
#include "payload/test_mesh.h"
#include "support/bytes.h"

#include <qel/kvx/kvx.h>

#include <gmock/gmock.h>

#include <future>

namespace QEL::test {
namespace {

using namespace std::string_literals;
using SourceType = IBrep::ProducerGeometryTypeEnum;

// A length-delimited field of fewer than 128 bytes.
std::string Field(char tag, const std::string& content)
{
    return std::string{tag, static_cast<char>(content.size())} + content;
}

std::string Serialized(const IBrep& brep)
{
    return BytesOf(KVXProtoUtil::SerializeQELBrepBody(*KVXExchangeData::CreateDummy(), brep));
}

TEST(BrepSerializer, WritesBodyStylesAndPersistentIds)
{
    KRNBrep brep("id", L"label", std::make_unique<KRNBody>("so\0lid"s), SourceType::kBrepSolid);
    SubEntityToStylesMap styles;
    styles.SetStyles("f1", {"zinc", "steel"});
    brep.AppendStylesToMap(styles);
    EditableDataIdToPersistentIdMap ids;
    // An id with an empty set leaves no entry, whereas the empty second set of "d" is kept and
    // shows up as the final 0A 00.
    ids.SetPersistentID("skipped", {});
    ids.SetPersistentID("d", {{3, -1}, {}});
    brep.AppendPersistentIDsToMap(ids);

    const KRNBodySaveToBuffer saved(brep.Body(), 0, 0);
    // The expected ids come from another dummy exchange than the serialized ones, so the
    // conversion must not depend on the instance.
    const auto style = [](const char* id) {
        return Field(0x0A,
                     KVXStringUtil::ToString(
                         CustomIdGeneration::ForGenericAsset(*KVXExchangeData::CreateDummy(), id).Id()));
    };
    // In the hex, -1 takes ten varint bytes, so 3 and -1 fill 0x0B bytes. Headers and the empty
    // set bring the value to 0x11, the map entry to 0x16 and the field to 0x18.
    EXPECT_EQ(Serialized(brep),
              Field(0x0A, {saved.Buffer().Value(), saved.Buffer().Bytes()}) +
                  Field(0x12, Field(0x0A, Field(0x0A, "f1") + Field(0x12, style("zinc") + style("steel")))) +
                  Hex("1A 18 0A 16  0A 01 64  12 11  0A 0D 0A 0B 03 FF FF FF FF FF FF FF FF FF 01  0A 00") +
                  Hex("20 02"));
}

TEST(BrepSerializer, UnknownSourceTypeIsLeftOut)
{
    const struct {
        // -1, 0 and 7 leave the message empty, while 1 and 6 go out as field 4.
        int type;
        const char* bytes;
    } cases[] = {{-1, ""}, {0, ""}, {1, "20 01"}, {6, "20 06"}, {7, ""}};
    for (const auto& [type, bytes] : cases)
        EXPECT_EQ(Serialized(KRNBrep("id", L"label", nullptr, SourceType{type})), Hex(bytes)) << type;
}

TEST(BrepSerializer, BrepOfAnotherKernelKeepsTolerancesAndEmptyMaps)
{
    struct ForeignBrep final : IBrep {
        UTF8String Id() const override { return "id"; }
        UTF16String Label() const override { return L"label"; }
        SourceType SrcGeomType() const override { return SourceType::kUnknown; }
        double AngularTolerance() const override { return 1; }
        // Negative zero equals zero, and the expected bytes hold no field 14 (tag 71) for it,
        // while 1e-10 is written unrounded.
        double LinearTolerance() const override { return -0.0; }
        double ParamTolerance() const override { return 1e-10; }
        const SubEntityToStylesMap* StylesMap() const override { return &styles; }
        const DataIdToPersistentIdMap* PersistentIDsMap() const override { return &ids; }

        SubEntityToStylesMap styles;
        DataIdToPersistentIdMap ids;
    };
    EXPECT_EQ(Serialized(ForeignBrep()),
              Hex("12 00  1A 00  69 0 0 0 0 0 0 F0 3F  79 BB BD D7 D9 DF 7C DB 3D"));
}

TEST(ShippedLibrary, FindsTheMeshLibraryOnSeveralThreadsAtOnce)
{
    TestMesh mesh;
    mesh.vertices = {{2, 2, 2}};
    mesh.Add({0, 0, 0});
    const auto exchange = KVXExchangeData::CreateDummy();

    std::vector<std::future<Blob>> payloads(4);
    // std::launch::async gives each call a thread of its own; without it a call might be put off
    // until get().
    for (auto& payload : payloads)
        payload = std::async(std::launch::async,
                             [&] { return KVXProtoUtil::SerializeQELPolygonMesh(*exchange, mesh); });
    for (auto& payload : payloads)
        EXPECT_THAT(BytesOf(payload.get()), testing::HasSubstr(Hex("0 0 0 0 0 0 0 40  0 0 0 0 0 0 0 40")));
}

TEST(ShippedLibrary, ExportsTheMeshException)
{
    const PellanMesh::EPellanMeshException failure(-5, "detail");
    EXPECT_STREQ(failure.what(), "PellanMesh Error -5 (detail)");
}

} // namespace
} // namespace QEL::test

/*
 * Writes a model as a local payload, loads it with a reader and compares the copies with the
 * originals. A test changes the fixture's model first and then calls WriteAndRead, which fills the
 * collector and the event recorder. Written ids and read ids differ, so a lookup or an expected
 * style id has to go through CustomId, which derives it from the same exchange object that the
 * payload was written with.
 */
#include "reader/describe.h"
#include "support/framework.h"
#include "support/temp_directory.h"

#include <gmock/gmock.h>
#include <host/gearbox.h>
#include <host/local_payload.h>
#include <read_exchange/collector.h>

namespace QEL::test {
namespace {

using testing::HasSubstr;

class RoundTrip : public testing::Test {
protected:
    /// Small packs, so that there are several and some hold more than one payload.
    std::unique_ptr<KVXReaderUtil> WriteAndRead()
    {
        const auto path = example::WriteLocalPayload(written, *exchange, directory.Path(), 12'000);
        auto reader = std::make_unique<KVXReaderUtil>(KVXStringUtil::ToWString(path.string()));
        reader->SetEventManager(&events);
        reader->SetObjectCollector(&read);
        reader->Load();
        return reader;
    }

    UTF8String CustomId(const UTF8String& id) const
    {
        return KVXStringUtil::ToAString(CustomIdGeneration::ForGenericAsset(*exchange, id).Id());
    }

    /// What became of a written object. Throws unless it is of that kind.
    template <typename Kind>
    const Kind& CopyOf(const UTF8String& id) const
    {
        const Kind* copy = read.Find<Kind>(CustomId(id));
        return copy ? *copy : throw std::logic_error(std::string("no copy of ") + id.Value());
    }

    example::Model written = example::MakeGearbox();
    std::shared_ptr<KVXExchangeData> exchange = KVXExchangeData::CreateDummy();
    TempDirectory directory;
    EventRecorder events;
    example::Collector read;
};

TEST_F(RoundTrip, EveryObjectComesBackEqual)
{
    const auto reader = WriteAndRead();
    EXPECT_THAT(events.Lines(), testing::IsEmpty());

    size_t expectedObjects = 1; // the file
    for (const auto& original : written.objects) {
        const IObject* copy = read.Find(CustomId(original->Id()));
        // A curve set is written but must have no copy, so it does not count among the expected
        // objects.
        if (dynamic_cast<const ICurveSet*>(original.get())) {
            EXPECT_EQ(copy, nullptr);
            continue;
        }
        ++expectedObjects;
        ASSERT_NE(copy, nullptr) << original->Id().Value();
        // The copy refers to other objects by their custom ids, so the ids in the original's
        // description are translated in the same way before the two are compared.
        EXPECT_EQ(Describe(*copy), Describe(*original, [&](const UTF8String& id) { return CustomId(id); }));
    }
    // The loop only finds missing objects; the total also reveals copies that nothing written
    // accounts for.
    EXPECT_EQ(read.Objects().size(), expectedObjects);
    EXPECT_EQ(read.Find<IFile>(reader->RootObjectId()->Id())->ChildId(0).Id(), CustomId(written.rootId));
}

TEST_F(RoundTrip, GeometryKeepsItsStylesInAnyOrderAndOutlivesTheReader)
{
    // Now the styles come after the geometry that has them.
    std::ranges::reverse(written.objects);
    // Destroys the reader at once. The checks below rely on what the collector still holds.
    WriteAndRead().reset();

    const auto& head = CopyOf<KRNBrep>("body/head");
    EXPECT_EQ(head.Label(), L"Head");
    EXPECT_EQ(head.Styles().Size(), 2u);
    EXPECT_EQ(head.StylesMap()->ValueOf("face-top"), IdSet({CustomId("style/zinc")}));
    EXPECT_EQ(head.PersistentIDsMap()->ValueOf("face-bottom"), PersistentIdSetSet({{1, 8}, {2, -1}}));
    EXPECT_THAT(head.Body()->Bytes(), HasSubstr("hexagonal prism"));

    // Only some of its polygons are of steel.
    const auto& wheel = CopyOf<IPolygonMesh>("mesh/wheel");
    EXPECT_EQ(wheel.Styles(), IdSet({CustomId("style/brass")}));
    EXPECT_EQ(wheel.NormalCount(), 3 * wheel.PolygonCount());
    // The count itself is the first index past the end.
    EXPECT_EQ(MessageThrownBy<std::out_of_range>([&] { wheel.VertexAt(wheel.VertexCount()); }),
              "invalid vector subscript");
}

TEST_F(RoundTrip, ABodyWrittenWithoutSubEntityStylesHasNoStylesAtAll)
{
    written.Add<example::Solid>("plain", L"Plain", "bytes").SetStyles({"style/zinc"});
    WriteAndRead();
    EXPECT_TRUE(CopyOf<IBrep>("plain").Styles().IsEmpty());
}

TEST_F(RoundTrip, AMeshWithoutNormalsGetsNone)
{
    auto& flat = written.Add<example::Mesh>("flat", L"Flat");
    // 1e-300 lies far below the range of a float, so narrowing the coordinates on the way would
    // turn it into zero.
    flat.vertices = {{0, 0, 0}, {1, 0, -0.0}, {0, 1e-300, 0}};
    flat.AddTriangle({2, 0, 1});
    WriteAndRead();
    const auto& copy = CopyOf<IPolygonMesh>("flat");
    // No ids need translating here, as the test gives this mesh no styles.
    EXPECT_EQ(Describe(copy), Describe(flat));
    EXPECT_EQ(copy.NormalCount(), 0u);
}

} // namespace
} // namespace QEL::test

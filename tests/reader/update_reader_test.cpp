/*
 * Checks what KVXUpdateReader reports as updated and deleted, which objects it hands over and
 * which events it raises. A typical test serves a payload, makes a revision that names changed or
 * removed assets, and only then loads a reader that starts from revision 1. Some tests replace
 * single answers of the service or inject faults to reach cases that a normal revision does not
 * produce.
 */
#include "reader/hand_payload.h"
#include "reader/served_sample.h"

#include <gmock/gmock.h>

namespace QEL::test {
namespace {

using namespace testing;

/// A reader of what changed since the first revision.
struct Update : Host<KVXUpdateReader> {
    Update() : Host(kUrl, UTF16String(L"1"), &kToken) {}
};

TEST(UpdateReader, ListsChildrenBeforeParentsAndTheFileLast)
{
    ServedSample sample;
    std::vector<std::string> bottomUp;
    // The list serves twice: as the assets to change and, with the file added later, as the order
    // expected back.
    for (const wchar_t* label :
         {L"Fasteners", L"Wheel", L"Gear", L"Gear:1", L"Drive", L"Drive:1", L"Gearbox"})
        bottomUp.push_back(sample.IdOf(label));
    sample.service.Revise({.changed = bottomUp, .removed = {sample.IdOf(L"Bolt:2")}});

    Update update;
    update.reader.Load();
    bottomUp.emplace_back("RootIFile");
    EXPECT_EQ(UpdatedIds(update.reader), bottomUp);
    EXPECT_THAT(DeletedIds(update.reader), ElementsAre(sample.IdOf(L"Bolt:2")));
    EXPECT_THAT(update.events.Lines(), IsEmpty());

    // Only what changed is handed over, and it knows the children that did not change.
    EXPECT_EQ(update.model.Objects().size(), bottomUp.size());
    EXPECT_EQ(update.model.Find<IAssembly>(sample.IdOf(L"Gearbox").c_str())->NumberOfChildren(), 3u);
    // bottomUp includes the file by now, so its size is the first index past the end. One object
    // was deleted, so 1 is past the end of that list.
    EXPECT_EQ(MessageThrownBy<std::out_of_range>([&] { update.reader.UpdatedObjectAt(bottomUp.size()); }),
              "invalid vector subscript");
    EXPECT_EQ(MessageThrownBy<std::out_of_range>([&] { update.reader.DeletedObejectAt(1); }),
              "invalid vector subscript");
}

TEST(UpdateReader, GeometryKeepsTheStylesThatOnlyItsClosureBrings)
{
    ServedSample sample({.pagesPerClosure = 3});
    const std::vector changed = {sample.IdOf(L"Shank"), sample.IdOf(L"Head")};
    sample.service.Revise({.changed = changed});
    const TempDirectory log;
    Update update;
    update.LogTo(log.Path());
    update.reader.Load();

    for (const auto& id : changed) {
        const IdSet styles = sample.disk.model.Find<IGeometry>(id.c_str())->Styles();
        // Two empty sets would be equal as well, and the comparison below would then prove
        // nothing.
        ASSERT_GT(styles.Size(), 0u);
        EXPECT_EQ(update.model.Find<IGeometry>(id.c_str())->Styles(), styles);
    }
    // The one extra entry is the file. The styles that came with the closures must not be listed,
    // since they did not change.
    EXPECT_EQ(update.reader.UpdatedObjectsCount(), changed.size() + 1);

    const auto queries = sample.service.Http().Requests(route::kClosure);
    EXPECT_THAT(queries,
                Contains(Field(&Request::body, R"({"startAssets":[{"assetId":")" + changed[0] + R"("}]})")));
    // Two changed assets with three pages each make six answers, so with numbers from 0 the last
    // log is 5 and there is no 6.
    EXPECT_THAT(ReadFile(log.Path() / "exchange-1_ClosureQuery_5.log"), HasSubstr("relationships"));
    EXPECT_FALSE(std::filesystem::exists(log.Path() / "exchange-1_ClosureQuery_6.log"));
}

TEST(UpdateReader, ListsOnlyTheFileWithoutChangesAndNothingForALocalPayload)
{
    ServedSample sample;
    Update update;
    // No revision was made, so there is nothing to ask a closure for.
    update.reader.Load();
    EXPECT_THAT(UpdatedIds(update.reader), ElementsAre("RootIFile"));
    EXPECT_THAT(sample.service.Http().Requests(route::kClosure), IsEmpty());

    const auto payload = sample.directory.Path() / "output.payload.json";
    Host<KVXUpdateReader> local(KVXStringUtil::ToWString(payload.string()));
    local.reader.Load();
    EXPECT_THAT(UpdatedIds(local.reader), IsEmpty());
    EXPECT_THAT(local.model.Objects(), IsEmpty());
    EXPECT_EQ(update.reader.QuerySnapshotStream(), nullptr);
    EXPECT_EQ(update.reader.Universe(), nullptr);
}

// For payloads put together by hand. The service starts empty, so a test has to call Serve, and
// make its revisions, before it loads `update`.
class HandUpdate : public Test {
protected:
    TempDirectory directory;
    ExchangeService service{{.runs = 1, .pagesPerRun = 1}};
    Update update;
};

TEST_F(HandUpdate, ARemovedAssetWithoutComponentsIsJudgedByItsType)
{
    const std::vector<std::string> types = {"group",  "instance", "renderstyle", "geometry",
                                            "design", "binary",   "unknown"};
    std::vector<std::string> assets = {
        Asset("type", "design"), Asset("hollow", "geometry"),
        Asset("curves", "geometry", {GeometryOf("curveset")}),
        Asset("body", "geometry", {GeometryOf("brep"), Range("gone", "0", "9")})};
    for (const auto& type : types)
        assets.push_back(Asset(type, type));
    Serve(service, directory, Payload(assets));
    // Assets in `removed` keep only their id and type, so the type alone has to decide. Those in
    // `removedWithComponents` keep their components, which show for instance that `curves` is a
    // curve set.
    service.Revise({.removed = types, .removedWithComponents = {"hollow", "curves", "body"}});
    service.Revise({.removed = {"type"}});
    // `type` is a removed design just like `design`, but this relationship points at it with a
    // component from Marked, and the list expected below leaves it out.
    service.Http().Route("GET", route::kRelationships,
                         {.contentType = ExchangeService::kChangeSetJson,
                          .body = R"({"results":[{"type":"quendal.design:relationship.reference-1.0.0",
                                  "to":{"asset":{"id":"type"}},"components":{"data":{"insert":{)" +
                                  Marked("type", "type", "true") + "}}}}]}"});
    update.reader.Load();

    // The order is that of the assets in the payload, not that of the revision, which names
    // `hollow` and `body` last. `curves`, `binary` and `unknown` are left out without an event.
    EXPECT_THAT(DeletedIds(update.reader),
                ElementsAre("hollow", "body", "group", "instance", "renderstyle", "geometry", "design"));
    EXPECT_THAT(update.events.Lines(), IsEmpty());
    // `body` refers to a range of a binary that was never written; the bytes of a deleted object
    // must not be asked for.
    EXPECT_THAT(service.Http().Requests(route::kBinaryInfo), IsEmpty());
}

TEST_F(HandUpdate, AnIdThatHoldsANulIsInvalidThoughAnEndNeedsNoAsset)
{
    const auto changeSet = [](const std::string& json) {
        return Response{.contentType = ExchangeService::kChangeSetJson, .body = json};
    };
    const auto design = [](const std::string& id) {
        return R"({"id":")" + id + R"(","type":"quendal.design:assets.design-1.0.0","components":{}})";
    };
    Serve(service, directory, Payload({Asset("root", "design")}));
    // The raw string keeps the backslash, so the NUL comes into being only when the reader parses
    // the JSON.
    service.Http().Route(
        "GET", route::kAssets,
        changeSet(R"({"root":"root","results":[)" + design("root") + "," + design(R"(a\u0000x)") + "]}"));
    service.Http().Route("GET", route::kRelationships,
                         changeSet(R"({"results":[)" +
                                   Join({Link("root", R"(a\u0000x)"), Link(R"(a\u0000y)", "root"),
                                         Link("root", "elsewhere")}) +
                                   "]}"));
    update.reader.Load();

    const char* badId = "0: Invalid relationship : asset id is invalid!";
    EXPECT_THAT(update.events.Lines(), ElementsAre("0: Invalid Asset Id!", badId, badId));
    EXPECT_THAT(UpdatedIds(update.reader), ElementsAre("root", "RootIFile"));
}

TEST_F(HandUpdate, AContainmentCycleIsReportedAndListed)
{
    Serve(service, directory,
          Payload({Asset("again", "instance"), Asset("root", "design")},
                  {Link("root", "again", "containment"), Link("again", "root")}));
    service.Revise({.changed = {"again", "root"}});
    update.reader.Load();
    // `root` contains `again`, which is an instance of `root`, so neither can go first. Both are
    // still listed, the assembly before the instance, and the file stays last.
    EXPECT_THAT(UpdatedIds(update.reader), ElementsAre("root", "again", "RootIFile"));
    EXPECT_THAT(update.events.Lines(), ElementsAre("0: Containment cycle among updated objects!"));
}

TEST_F(HandUpdate, AnInstanceWhoseClosureFailsIsReportedAndListed)
{
    Serve(service, directory,
          Payload({Asset("moved", "instance"), Asset("root", "design")}, {Link("moved", "root")}));
    service.Revise({.changed = {"moved"}});
    // The change set of a later revision carries no relationships, so the link from `moved` to
    // `root` could only come with the closure. Without it the instance has no child, hence the
    // second event.
    service.Http().Inject(route::kClosure, Fault::Status(503));
    update.reader.Load();
    EXPECT_THAT(UpdatedIds(update.reader), ElementsAre("moved", "RootIFile"));
    EXPECT_THAT(update.events.Lines(), ElementsAre(StartsWith("1: "), "0: Cannot find instance child id!"));
}

TEST_F(HandUpdate, EachOfSeveralExchangesListsItsOwnChangesOnce)
{
    const TempDirectory second;
    const std::string shared = Asset("shared", "renderstyle");
    Serve(service, directory,
          Payload({Asset("root", "design"), Asset("reached", "design"), shared},
                  {Link("root", "reached"), Link("root", "shared")}));
    Serve(service, second, Payload({shared}), {.id = "exchange-2"});
    service.Revise({.changed = {"root"}});
    service.Revise({.changed = {"shared"}}, "exchange-2");
    update.reader.Load();

    // `shared` is in both exchanges but changed only in the second, while the closure of `root`
    // brings it along in the first. It must appear once, and `reached`, which did not change, not
    // at all.
    EXPECT_THAT(UpdatedIds(update.reader), ElementsAre("shared", "root", "RootIFile"));
    // Only the first exchange has `root`, so the second must never be asked for it.
    EXPECT_THAT(service.Http().Requests(".*exchange-2/assets:get-closure"),
                Each(Field(&Request::body, Not(HasSubstr("root")))));
}

TEST_F(HandUpdate, ALoadAfterAFailedOneDoesNotTakeItsClosureAsChanged)
{
    WriteFile(directory.Path() / "pack.1.bin", "bytes");
    Serve(service, directory,
          Payload({Asset("root", "design"), Asset("reached", "design", {Range("pack", "0", "4")})},
                  {Link("root", "reached")}));
    service.Revise({.changed = {"root"}});
    // The closure has brought `reached` by the time its bytes are needed, and fetching them fails.
    // The reference is kept so that the fault can be lifted for the second load.
    InjectedFault& fault = service.Http().Inject(route::kSignedUrl, Fault::Reset());
    EXPECT_THROW(update.reader.Load(), std::exception);

    fault.Lift();
    // The same reader loads again. Anything left over from the failed load would show up as an
    // additional id, namely `reached`.
    update.reader.Load();
    EXPECT_THAT(UpdatedIds(update.reader), ElementsAre("root", "RootIFile"));
}

} // namespace
} // namespace QEL::test

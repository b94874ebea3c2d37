/*
 * Loads damaged or odd payloads and checks how each load ends. The text is put together by hand
 * from small JSON builders and loaded by the reader, and the outcome is reduced to a list of event
 * lines, with a last line for an exception if one was thrown. Comparing the complete list means
 * that an extra event or a silent loss fails the test too. Broken text and null requests end the
 * load, while a bad id, relationship or geometry reference can be reported and left out with the
 * load going on.
 */
#include "reader/hand_payload.h"

#include <cpprest/json.h>
#include <gmock/gmock.h>

namespace QEL::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// What a load ends in: its events, then what it threw.
std::vector<std::string> OutcomeOfLoad(HandPayload& payload)
{
    // Holding the exception's text back until the events are collected puts it last in the
    // outcome. An exception of a type not listed below leaves the function and fails the test.
    std::string thrown;
    try {
        payload.reader.Load();
    } catch (const GeneralException& failure) {
        thrown = "throws "s + failure.Message().Value();
    } catch (const web::json::json_exception& failure) {
        thrown = "throws JSON: "s + failure.what();
    } catch (const PellanMesh::EPellanMeshException&) {
        // The library's own message is left out, so the expected outcome does not depend on its
        // wording.
        thrown = "throws a mesh library error";
    }
    for (const auto& event : payload.events.Events())
        EXPECT_EQ(event.reporter, ComponentRoleEnum::kReader);
    auto outcome = payload.events.Lines();
    if (!thrown.empty())
        outcome.push_back(thrown);
    return outcome;
}

TEST(BadPayload, IsThrownOrReported)
{
    const std::string root = Asset("root", "design");
    // The offsets are pasted in as JSON text, so 0 is a number, but a 9 with its own quotes is a
    // string. The asset is a design, which shows that bad offsets end the load even where no
    // geometry is asked for.
    const auto rangeFrom = [](const char* start, const char* end) {
        return Payload({Asset("root", "design", {Range("p", start, end)})});
    };
    const std::string parseFailed = "throws JSON parse failed!";
    const std::string noRoot = "throws Root asset id is empty!";
    const std::string badOffset = "throws JSON: not an unsigned 32-bit number";
    const std::string reference = R"({"type":"quendal.design:relationship.reference-1.0.0",)";
    // Outcomes are listed in the order they must occur. A null request throws, but an empty object
    // is only reported, so in the case with {}, null, {} the third asset is never reached and
    // gives no event. 4294967296 is one more than a 32-bit offset can hold. The nesting 100,000
    // levels deep must come back as a parse error, not exhaust the stack.
    const struct {
        std::string text;
        std::vector<std::string> outcome;
    } cases[] = {
        {"", {parseFailed}},
        {"not JSON", {parseFailed}},
        {Payload({root}).substr(0, 60), {parseFailed}},
        {R"("a string")", {parseFailed}},
        {R"({"root":"\ud83d\u0041"})", {parseFailed}},
        {std::string(100'000, '[') + std::string(100'000, ']'), {parseFailed}},
        {"[]", {"1: Sync request from JSON failed!", noRoot}},
        {"[null," + Payload({root}) + "]", {"1: Sync request from JSON failed!"}},
        {R"({"assets":{"insert":[)" + root + "]}}", {noRoot}},
        {Payload({"null"}), {"throws Null CreateAssetRequest"}},
        {Payload({root}, {"null"}), {"throws Null CreateRelationshipRequest"}},
        // Requests are applied in order, each one's assets before its relationships, up to the null.
        {"[null," + Payload({"{}", "null", "{}"}) + "]",
         {"1: Sync request from JSON failed!", "0: Invalid Asset Id!", "throws Null CreateAssetRequest"}},
        {"[" + Payload({"{}"}, {"null"}) + "," + Payload({"null"}) + "]",
         {"0: Invalid Asset Id!", "throws Null CreateRelationshipRequest"}},
        {Payload({"{}", root}), {"0: Invalid Asset Id!"}},
        // An object's id would end at the NUL, so these two would be one object, and the root another's.
        {Payload({root, Asset(R"(a\u0000x)", "design"), Asset(R"(a\u0000y)", "design")},
                 {Link("root", R"(a\u0000x)"), Link(R"(a\u0000y)", "root")}),
         {"0: Invalid Asset Id!", "0: Invalid Asset Id!", "0: Invalid relationship : ToId is invalid!",
          "1: Invalid relationship : FromId is invalid!"}},
        {R"({"root":"root\u0000x","assets":{"insert":[)" + root + "]}}", {noRoot}},
        {Payload({root, Asset("x", "teapot")}, {Link("root", "x")}), {"0: Unknown asset type!"}},
        {Payload({root}, {Link("root", "root", "friendship")}),
         {"1: Invalid relationship : Type is invalid!"}},
        {Payload({root}, {Link("gone", "gone")}), {"1: Invalid relationship : FromId is invalid!"}},
        {Payload({root}, {Link("root", "gone")}), {"0: Invalid relationship : ToId is invalid!"}},
        {Payload({root}, {R"({"type":"quendal.design:relationship.reference-1.0.0","from":{}})"}),
         {"1: Invalid relationship : FromId is invalid!"}},
        // A member of another type reads as a missing one.
        {Payload({root}, {"7"}), {"1: Invalid relationship : Type is invalid!"}},
        {Payload({root}, {R"({"type":7,"from":{"asset":{"id":"root"}},"to":{"asset":{"id":"root"}}})"}),
         {"1: Invalid relationship : Type is invalid!"}},
        {Payload({root}, {reference + R"("from":{"asset":{"id":7}}})"}),
         {"1: Invalid relationship : FromId is invalid!"}},
        {Payload({root}, {reference + R"("from":{"asset":{"id":"root"}},"to":null,"components":7})"}),
         {"0: Invalid relationship : ToId is invalid!"}},
        // An asset with an empty id is at the end that names none.
        {Payload({root, Asset("", "design")},
                 {reference + R"("from":{"asset":null},"to":{"asset":{"id":"root"}}})"}),
         {}},
        {Payload({root}, {Link("root", "root", "reference", {Marked("type", "type", R"("yes")")})}),
         {"throws JSON: not a number"}},
        {rangeFrom("-1", "9"), {badOffset}},
        {rangeFrom("0", "4294967296"), {badOffset}},
        {rangeFrom("0", R"("9")"), {"throws JSON: not a number"}},
        {Payload({Asset("root", "instance", {Component("transformation", R"({"transformation":{
             "quendal.math:matrix44d-1.0.0":{"matrixRepresentation":{"array<Float64>":{"elements":
             {"insert":[[0,[1,0,0]]]}}}}}})")})}),
         {"throws JSON: index out of bounds"}},
        {Payload(
             {Asset("root", "renderstyle", {Component("color.rgba", R"({"diffuse_color":{"Uint8":{}}})")})}),
         {"throws JSON: Key not found"}},
        {Payload({Asset("root", "group", {R"("String":{"description":7})"})}), {"throws JSON: not a string"}},
    };
    for (const auto& [text, outcome] : cases) {
        HandPayload payload(text);
        EXPECT_EQ(OutcomeOfLoad(payload), outcome) << text.substr(0, 400);
    }

    // With the directory gone there is no payload file to read, which must end like an empty text.
    HandPayload missing("");
    std::filesystem::remove_all(missing.directory);
    EXPECT_THAT(OutcomeOfLoad(missing), ElementsAre(parseFailed));
}

TEST(BadPayload, TextThatIsNoUnicodeIsNoJson)
{
    // The last escape is of the backslash.
    HandPayload valid(Payload({Asset("root", "design", {Named("Geh\xC3\xA4use \\ud83d\\udd27 \\\\udc00")})}));
    // This one must load: C3 A4 is well-formed, the two escapes form the pair for U+1F527, and the
    // doubled backslash makes udc00 plain text. It guards against a check that refuses too much.
    valid.reader.Load();
    EXPECT_EQ(valid.Get("root").Label(), L"Geh\u00E4use \U0001F527 \\udc00");

    // In turn: a sequence cut off by the closing quote, an overlong slash, U+110000, which is one
    // past the last code point, an encoded surrogate, a lone low and a lone high surrogate escape,
    // and an escaped backslash followed by a real lone escape. The last differs from the valid
    // text above by one backslash.
    const std::string cases[] = {
        Payload({Asset("root", "design", {Named("Geh\xC3")})}),
        Payload({Asset("root", "design", {Named("\xC0\xAF")})}),
        Payload({Asset("root", "design", {Named("\xF4\x90\x80\x80")})}),
        Payload({Asset("root\xED\xA0\x80", "design")}),
        Payload({Asset("root", "design", {Named("\\udc00")})}),
        Payload({Asset("root", "design", {Named("\\ud83d")})}),
        Payload({Asset("root", "design", {Named("\\\\\\udc00")})}),
    };
    for (const std::string& text : cases) {
        HandPayload payload(text);
        EXPECT_THAT(OutcomeOfLoad(payload), ElementsAre("throws JSON parse failed!")) << text;
        EXPECT_THAT(payload.ObjectIds(), IsEmpty());
    }
}

TEST(BadPayload, GeometryNeverDisappearsWithoutAWord)
{
    // Bytes 0 to 4 are a message whose first field holds "abc". Byte 5 starts no message.
    const std::string pack = "\x0A\x03"s + "abc" + "\xFF";
    const std::string outOfRange = "0: Binary reference is out of range!";
    // Both ends of a range are inclusive: 0 to 4 is five bytes, and 6 lies past the last byte, 5.
    // That is why 0 to 0 fails on an empty pack. Offsets from 2147483648 on would turn negative in
    // a signed 32-bit number and must still count as out of range. Byte 5 alone is an unfinished
    // tag, and 0 to 3 cuts the field short, since it announces three bytes and two follow. 0 to 4
    // parses, so the fault only shows when "abc" is taken as a body or a mesh.
    const struct {
        const char* kind;
        std::string reference;
        std::string outcome;
    } cases[] = {
        {"brep", Named("no reference"), "0: No Binary Reference data!"},
        {"pellanmesh", Named("no reference"), "0: No Binary Reference data!"},
        {"brep", Range("gone", "0", "4"), "0: Cannot find the binary asset file!"},
        {"brep", Range("p", "0", "6"), outOfRange},
        {"pellanmesh", Range("p", "5", "4"), outOfRange},
        {"pellanmesh", Range("p", "2147483648", "4294967295"), outOfRange},
        {"brep", Range("p", "2147483648", "2147483652"), outOfRange},
        {"brep", Range("empty", "0", "0"), outOfRange},
        {"brep", Range("p", "5", "5"), "0: Parse serialized binary Brep data failed!"},
        {"pellanmesh", Range("p", "0", "3"), "0: Parse serialized binary mesh data failed!"},
        {"brep", Range("p", "0", "4"), "0: Restore Brep body failed!"},
        {"pellanmesh", Range("p", "0", "4"), "throws a mesh library error"},
    };
    for (const auto& [kind, reference, outcome] : cases) {
        HandPayload payload(Payload({Asset("shape", "geometry", {GeometryOf(kind), reference})}));
        WriteFile(payload.directory / "p.1.bin", pack);
        WriteFile(payload.directory / "empty.1.bin", "");
        EXPECT_THAT(OutcomeOfLoad(payload), ElementsAre(outcome)) << reference;
        // The report must come with the object being left out, not with an empty shape.
        EXPECT_EQ(payload.model.Find("shape"), nullptr);
    }
}

TEST(BadPayload, APackThatTheFileSystemCannotReadIsMissing)
{
    const std::string missing = "0: Cannot find the binary asset file!";
    // A name of 300 characters is longer than common file systems allow, and the other id meets a
    // directory where a file should be.
    for (const std::string& id : {std::string(300, 'p'), "folder"s}) {
        HandPayload payload(Payload({Asset("root", "design", {Named("Kept")}),
                                     Asset("shape", "geometry", {GeometryOf("brep"), Range(id, "0", "4")}),
                                     Asset(id + ".1", "binary")},
                                    {Link("root", "shape", "containment")}));
        std::filesystem::create_directory(payload.directory / "folder.1.bin");
        EXPECT_THAT(OutcomeOfLoad(payload), ElementsAre(missing)) << id;
        EXPECT_THAT(payload.ObjectIds(), ElementsAre("root", "RootIFile"));
        EXPECT_THAT(payload.reader.QueryCheckSum().Value(), testing::HasSubstr(id + R"(.1": 0)"));
        // The second line comes from the checksum, which looks for the pack again, so this check
        // has to follow QueryCheckSum.
        EXPECT_THAT(payload.events.Lines(), ElementsAre(missing, missing));
    }
}

TEST(BadPayload, APackIsOnlyLookedForBesideThePayload)
{
    const TempDirectory elsewhere;
    const std::string missing = "0: Cannot find the binary asset file!";
    const struct {
        // Joined to the payload's directory, "../secret" would climb to its parent, and an
        // absolute path would replace the directory altogether. A file name given to a C function
        // would end at the NUL, which turns the last id into secret.1.bin.
        std::string id;
        std::vector<std::string> events;
        bool summed; ///< Whether the checksum lists the binary asset.
    } cases[] = {
        // Once for both bodies, and once more for the checksum.
        {"../secret", {missing, missing}, true},
        {(elsewhere.Path() / "secret").string(), {missing, missing}, true},
        // No asset has an id that holds a NUL, so only the bodies look for that pack.
        {"secret.1.bin\\u0000", {"0: Invalid Asset Id!", missing}, false},
    };
    for (const auto& [id, events, summed] : cases) {
        HandPayload payload(Payload({Asset("one", "geometry", {GeometryOf("brep"), Range(id, "0", "0")}),
                                     Asset("two", "geometry", {GeometryOf("brep"), Range(id, "1", "1")}),
                                     Asset(id + ".1", "binary")}));
        // The file exists in each place a wrong lookup could reach, long enough for both ranges,
        // so a lookup that got there would end in another event than the missing file.
        for (const auto& directory : {payload.parent.Path(), elsewhere.Path(), payload.directory})
            WriteFile(directory / "secret.1.bin", std::string(64, '\xFF'));

        payload.reader.Load();
        const std::string checksum = payload.reader.QueryCheckSum().Value();
        EXPECT_EQ(checksum.find(R"(.1": 0)") != std::string::npos, summed) << id;
        // to_string turns the flag into 1 or 0, which is the expected count.
        EXPECT_THAT(checksum, testing::HasSubstr(R"("BinaryDataBlobCount": )" + std::to_string(summed)));
        EXPECT_EQ(payload.events.Lines(), events) << id;
    }
}

} // namespace
} // namespace QEL::test

/*
 * Sends the client's models through JSON and multipart forms and checks what comes back, down to
 * the bytes of a written form. A table pairs a factory for each listed model with the members of a
 * document; the first test reads and writes these both ways. Later tests share the helpers that
 * read a document twice, build a form from text parts or write a form to a string. They cover
 * input of the wrong type, repeated reading, the flags that decide what is written, and the
 * free-form types. Factories hand out new models, so no field carries over from one table row to
 * the next.
 */
#include <quendal/kvx/client/models.h>

#include <gmock/gmock.h>

#include <sstream>

namespace quendal::kvx::client::model {
namespace {

using namespace testing;
using Json = web::json::value;

// The result is a pointer to the base, so instances for different models share one signature and
// fit the plain function pointer that the tables hold.
template <typename Model>
std::shared_ptr<ModelBase> Make()
{
    return std::make_shared<Model>();
}

using Maker = std::shared_ptr<ModelBase> (*)();

// Each nested model holds a key of its own, which a field of the wrong model type would drop.
const std::string kAudit = R"("createdBy":{"userId":"c"}, "lastModifiedBy":{"userId":"m"}, )";
// This fragment starts with a comma because it follows a row's own members, while the audit and
// page fragments end with one because they come first. A row must join up to the inside of one
// valid JSON object, without the braces.
const std::string kEnvelopes =
    R"(, "attributes":{"data":[{"name":"n"}]}, "components":{"data":{"remove":["c"]}})";
// Here the attributes are a bare list and the components a bare change set, whereas the envelopes
// above wrap both in a "data" member.
const std::string kChanges = R"(, "attributes":[{"operation":"o"}], "components":{"insert":{"c":{"a":1}}})";
const std::string kPage = R"("pagination":{"cursor":"c"}, )";

// The rows hold only keys that the model knows, since the output is compared with the row itself
// and an unknown key would be lost. Values such as "", 0, false and [] are there on purpose: a
// field that holds one still counts as set and must be written. Lists like ["e","d"] show that
// elements keep their order and are not sorted.
const std::pair<Maker, std::string> kAllKeys[] = {
    {Make<Pagination>, R"("limit":5, "cursor":"c", "nextUrl":"n")"},
    {Make<AuditEntity>, R"("userId":"u", "serviceId":"s", "date":"2024-02-29T12:30:00.125Z")"},
    {Make<Entity>, R"("id":"two words", "type":"Tür", "url":"", "data":{"any":[1,null]})"},
    {Make<AttributeRequest>, R"("name":"n", "value":"v", "type":"t", "category":"c", "operation":"o")"},
    {Make<AttributeResponse>, R"("name":"n", "value":"v", "type":"t", "category":"c")"},
    {Make<AttributeEntityResponse>, R"("id":"i", "type":"t", "url":"u", "data":[{"name":"a"},{"name":"b"}])"},
    {Make<ComponentsChangeSet>,
     R"("insert":{"a":{"x":1},"b":{}}, "modify":{"c":{"y":2.5}}, "remove":["e","d"])"},
    {Make<ComponentEntityResponse>, R"("id":"i", "type":"t", "url":"u", "data":{"remove":[]})"},

    {Make<CollectionResponse>, kAudit + R"("id":"i", "revisionId":"r", "type":"t")" + kEnvelopes},
    {Make<SpaceResponse>,
     kAudit + R"("id":"i", "collection":{"revisionId":"c"}, "type":"t", "revisionId":"r")" + kEnvelopes},
    {Make<PaginatedSpaceResponse>, kPage + R"("results":[{"collection":{}}])"},
    {Make<PermissionContext>, R"("type":"t", "value":"v")"},
    {Make<CreateExchangeRequest>,
     kAudit + R"("type":"t", "permissionContext":{"value":"v"}, "autoFulfill":false)" + kChanges},
    {Make<SnapshotResponse>,
     kAudit + R"("id":"i", "type":"t", "revisionId":"r", "deleted":true)" + kEnvelopes},
    {Make<SplitTypeId>, R"("enum":true)"},
    {Make<ChangeSet>, R"("splitTypeId":{"enum":false})"},
    {Make<RevisionResponse>, kAudit + R"("revisionId":"r", "attributeChanged":true, "resourceId":"i",
        "attributeChangeSet":[{"name":"n"}], "changeTime":"2024-01-01T00:00:00Z", "componentChanged":false,
        "componentChangeSet":{"splitTypeId":{}}, "permissionChanged":true,
        "permissionChangeSet":{"splitTypeId":{"enum":true}})"},
    {Make<PaginatedRevisionResponse>, kPage + R"("results":[{"resourceId":"i"}], "root":"r")"},

    {Make<AssetResponse>, kAudit + R"("id":"i", "revisionId":"r", "type":"t", "space":{"data":{"a":1}},
        "externalComponentHash":"h", "operation":"REMOVE")" +
                              kEnvelopes},
    {Make<Relation>, R"("asset":{"id":"a"}, "snapshot":{"url":"s"})"},
    {Make<RelationshipResponse>, kAudit + R"("id":"i", "type":"t", "from":{"asset":{}}, "to":{"snapshot":{}},
        "category":"c", "revisionId":"r", "operation":"o")" +
                                     kEnvelopes},
    {Make<SyncUrlResponse>, R"("url":"u")"},
    {Make<PaginatedSyncUrlResponse>, kPage + R"("results":[{"url":"u"}], "root":"r")"},
    {Make<PaginatedAssetResponse>, kPage + R"("results":[{"space":{}}], "root":"r")"},
    {Make<PaginatedRelationshipResponse>, kPage + R"("results":[{"from":{}}], "root":"r")"},

    {Make<BinaryDownloadRequestItem>,
     R"("id":"i", "revisionId":"r", "contentType":"t", "contentDisposition":"d")"},
    {Make<BinaryDownloadBatchRequest>, R"("binaries":[{"contentType":"t"}])"},
    {Make<BinaryDownloadResponseItem>,
     R"("id":"i", "revisionId":"r", "downloadUrl":"u", "status":"s", "reason":"w")"},
    {Make<BinaryDownloadBatchResponse>, R"("binaries":[{"downloadUrl":"u"}])"},

    {Make<StartAsset>, R"("assetId":"a")"},
    {Make<EntityTypeFilter>, R"("name":"n", "version":"v")"},
    {Make<ComponentTypeFilter>, R"("name":"n", "version":"v")"},
    {Make<AssetFilter>, R"("type":{"version":"v"}, "componentTypes":[{"version":"w"}])"},
    {Make<RelationshipFilter>,
     R"("type":{"version":"v"}, "componentTypes":[{"version":"w"}], "direction":"d")"},
    {Make<GetAssetsClosureRequest>, R"("startAssets":[{"assetId":"a"}], "maxDepth":0, "include":["i"],
        "assetFilters":[{"componentTypes":[]}], "relationshipFilters":[{"direction":"d"}])"},
    {Make<TopologyNode>,
     R"("assetId":"a", "snapshotContextId":"s", "excluded":"true", "assetInSnapshot":true)"},
    {Make<TopologyEdge>, R"("relationshipId":"r", "fromNode":"f", "toNode":"t")"},
    {Make<Topology>, R"("nodes":[{"excluded":"e"}], "edges":[{"toNode":"t"}])"},
    {Make<GetAssetsClosureResponse>, kPage + R"("topology":{"nodes":[]}, "relationships":[{"from":{}}],
        "assets":[{"space":{}}], "traversedLevels":3)"},

    {Make<SchemaProperty>, R"("id":"i", "length":-7, "optional":true, "context":"c", "typeid":"t",
        "properties":[{"constants":[{"length":1}]}], "constants":[{"context":"k"}], "annotation":{"a":{"b":1}},
        "value":[1,"x"], "typedValue":{"v":2})"},
    {Make<PropertySetSchema>, R"("dynamic":true, "typeid":"t", "inherits":["a"], "annotation":{"a":{"b":1}},
        "properties":[{"length":1}], "constants":[{"length":2}])"},

    {Make<SyncCreateAssetRequest>,
     R"("tempId":"p", "customId":"c", "type":"t", "externalComponentHash":"h")" + kChanges},
    {Make<SyncUpdateAssetRequest>, R"("id":"i", "externalComponentHash":"h")" + kChanges},
    {Make<RemoveRelationshipImplicitRequest>, R"("type":"t", "removeAssets":true)"},
    {Make<SyncRemoveAssetRequest>, R"("id":"i", "removeRelationships":[{"removeAssets":false}])"},
    {Make<SyncAssetRequest>,
     R"("insert":[{"customId":"c"}], "modify":[{"id":"i","externalComponentHash":"h"}],
        "remove":[{"removeRelationships":[]}])"},
    {Make<TypedRelation>, R"("asset":{"id":"a"}, "snapshot":{"url":"s"}, "pinned":true)"},
    {Make<SyncCreateRelationshipRequest>,
     R"("from":{"pinned":true}, "to":{"pinned":false}, "type":"t")" + kChanges},
    {Make<SyncUpdateRelationshipRequest>, R"("id":"i")" + kChanges},
    {Make<SyncRemoveRelationshipRequest>, R"("id":"i", "from":{"asset":{}}, "to":{"snapshot":{}})"},
    {Make<SyncRelationshipRequest>,
     R"("insert":[{"to":{"pinned":true}}], "modify":[{"id":"i","attributes":[]}],
        "remove":[{"id":"i","to":{}}])"},
    {Make<SyncSchemaRequest>, R"("insert":[{"dynamic":true}])"},
    {Make<FulfillmentSyncRequest>, kAudit + R"("root":"r", "schemas":{"insert":[{"typeid":"t"}]},
        "assets":{"insert":[{"customId":"c"}]}, "relationships":{"insert":[{"to":{}}]})"},
};

/// Reads a document by copying and by consuming, and expects the same of both.
void ExpectRead(Maker make, const std::string& text, bool fits, const std::string& written)
{
    // Callers loop over tables, so the trace adds the document to a failure message that would
    // otherwise name only a line in this helper.
    SCOPED_TRACE(text);
    // Two models are needed because reading leaves absent fields alone, so in a shared one the
    // second reading could hide behind values left by the first.
    const auto copied = make(), consumed = make();
    // The document isn't const so that it can be moved from. The copying read has to come first,
    // as nothing may be assumed about the document's content after the move.
    Json document = Json::parse(text);
    EXPECT_EQ(copied->fromJson(document), fits);
    EXPECT_EQ(consumed->fromJson(std::move(document)), fits);
    // The expected text is parsed too, so spacing and line breaks in the literals play no part in
    // the comparison.
    EXPECT_EQ(copied->toJson(), Json::parse(written));
    EXPECT_EQ(consumed->toJson(), Json::parse(written));
}

std::string Written(MultipartFormData& form)
{
    std::ostringstream stream;
    form.writeTo(stream);
    return stream.str();
}

// The keys become the part names as they stand. A map can't hold a name twice, so a form with
// repeated names has to be built by hand.
std::shared_ptr<MultipartFormData> FormOf(const std::map<std::string, std::string>& texts)
{
    const auto form = std::make_shared<MultipartFormData>();
    for (const auto& [name, text] : texts)
        form->add(ModelBase::toHttpContent(name, text, ""));
    // The empty content type passed above makes parts without a Content-Type header, as a plain
    // text field has.
    return form;
}

TEST(Models, EveryKeyOfEveryModelSurvivesJsonAndMultipart)
{
    for (const auto& [make, members] : kAllKeys) {
        const std::string text = "{" + members + "}";
        ExpectRead(make, text, true, text);

        const auto original = make(), copy = make();
        const auto form = std::make_shared<MultipartFormData>();
        // This check must come before the reading below: it shows that a new model has no field
        // set and so writes an empty object.
        EXPECT_EQ(original->toJson(), Json::object());
        original->fromJson(Json::parse(text));
        // The prefix is given once without and once with its dot. Both must lead to the same part
        // names, such as "p.limit", or the copy would find nothing.
        original->toMultipart(form, "p");
        EXPECT_TRUE(copy->fromMultipart(form, "p.")) << text;
        EXPECT_EQ(copy->toJson(), Json::parse(text));
        // For these models a successful read sets their fields but not the flag of the model
        // itself, unlike the free-form types further down.
        EXPECT_FALSE(copy->isSet());
    }
}

TEST(Models, WhatDoesNotFitGetsADefaultAndReadingGoesOn)
{
    // In the third row the limit is the string "5" and the cursor the number 7. Reading returns
    // false, yet both fields end up set, to 0 and "", and the next URL is still taken. A null
    // member or an unknown key, as in the first row, leaves nothing set and counts as fitting.
    const struct {
        Maker make;
        const char* text;
        // A value that isn't an object, in place of a nested model, does not make the outer result
        // false: {"asset":5} fits and gives an empty asset. A wrong member within a nested object
        // does: {"asset":{"id":1}} returns false.
        bool fits;
        // The default follows the kind of field: an unfit list is written as [], but an unfit map
        // of components as null. A list or map with the right shape keeps its unfit elements as
        // defaults, so [2, "a"] becomes ["", "a"].
        const char* written;
    } cases[] = {
        {Make<Pagination>, R"({"cursor":null, "unknown":1})", true, "{}"},
        {Make<Pagination>, "[1]", true, "{}"},
        {Make<Pagination>, R"({"limit":"5", "cursor":7, "nextUrl":"n"})", false,
         R"({"limit":0, "cursor":"", "nextUrl":"n"})"},
        {Make<Relation>, R"({"asset":5})", true, R"({"asset":{}})"},
        {Make<TypedRelation>, R"({"asset":{"id":1}, "pinned":true})", false,
         R"({"asset":{"id":""}, "pinned":true})"},
        {Make<Topology>, R"({"nodes":[null, 1]})", true, R"({"nodes":[{}, {}]})"},
        {Make<Topology>, R"({"nodes":{}})", false, R"({"nodes":[]})"},
        {Make<Entity>, R"({"data":[1]})", false, R"({"data":{}})"},
        {Make<ComponentsChangeSet>, R"({"remove":[2, "a"]})", false, R"({"remove":["", "a"]})"},
        {Make<ComponentsChangeSet>, R"({"insert":{"A":1, "B":{"x":1}}})", false,
         R"({"insert":{"A":{}, "B":{"x":1}}})"},
        {Make<ComponentsChangeSet>, R"({"insert":[]})", false, R"({"insert":null})"},
    };
    for (const auto& [make, text, fits, written] : cases)
        ExpectRead(make, text, fits, written);
}

// A single false from reading doesn't tell which field was wrong, so these marks on fields and
// nested models do. Each reading or setting of a field renews its mark.
TEST(Models, WhatDoesNotFitIsMarkedWhereItStands)
{
    PaginatedAssetResponse page;
    page.fromJson(Json::parse(R"({"results":5, "root":7, "pagination":{"cursor":null}})"));
    EXPECT_FALSE(page.resultsFits());
    EXPECT_FALSE(page.rootFits());
    // The null cursor inside the pagination is no misfit, so the field around it still fits.
    EXPECT_TRUE(page.paginationFits());
    // The page's own mark concerns only the document it was given, which was an object. Its unfit
    // fields don't count here.
    EXPECT_FALSE(page.isMisfit());

    // A model in a list or a map tells for itself what it was read from.
    page.fromJson(Json::parse(R"({"results":[null, 5, {"id":"a"}], "root":"r"})"));
    // The list itself is an array, so the field fits although its second element is a number.
    EXPECT_TRUE(page.resultsFits());
    EXPECT_TRUE(page.rootFits());
    const auto& results = page.getResults();
    // The checks below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(results.size(), 3u);
    // Null and unfit elements still get a model at their own index, and the two cases are told
    // apart: null is not a misfit.
    EXPECT_TRUE(results[0]->isReadFromNull());
    EXPECT_TRUE(results[1]->isMisfit());
    EXPECT_FALSE(results[2]->isMisfit() || results[2]->isReadFromNull());

    ComponentsChangeSet changes;
    changes.fromJson(Json::parse(R"({"insert":{"a":1, "b":null, "c":{}}, "remove":[2]})"));
    EXPECT_TRUE(changes.insertFits());
    EXPECT_TRUE(changes.getInsert().at("a")->isMisfit());
    EXPECT_TRUE(changes.getInsert().at("b")->isReadFromNull());
    EXPECT_FALSE(changes.getInsert().at("c")->isMisfit());
    // Strings can't carry a mark of their own, so a wrong element in a list of strings falls back
    // on the field.
    EXPECT_FALSE(changes.removeFits());
    changes.fromJson(Json::parse(R"({"insert":[]})"));
    EXPECT_FALSE(changes.insertFits());
    // Setting a value from code clears the mark that the last document left.
    changes.setInsert({});
    EXPECT_TRUE(changes.insertFits());

    Relation relation;
    relation.fromJson(Json::parse(R"({"asset":5})"));
    // For a single nested model, both the field and the model tell of the misfit, although reading
    // this same document returns true.
    EXPECT_FALSE(relation.assetFits());
    EXPECT_TRUE(relation.getAsset()->isMisfit());
    // A free-form value takes in JSON of any kind, so a bare number is no misfit here.
    Value value;
    value.fromJson(Json(5));
    EXPECT_FALSE(value.isMisfit());
}

// Reading is neither a reset nor all or nothing. The second document lacks the pagination and has
// a null root, so the limit of 1 and "r" stay while the results are replaced.
TEST(Models, ASecondDocumentReplacesTheFieldsItHoldsUntilOneThrows)
{
    PaginatedAssetResponse page;
    page.fromJson(Json::parse(R"({"pagination":{"limit":1}, "results":[{"id":"a"}], "root":"r"})"));
    page.fromJson(Json::parse(R"({"results":[{"id":"b"}], "root":null})"));
    // A number as a date throws, where other wrong types only give a default. Pagination is read
    // before the results, so it has changed by then: it is replaced whole, and the old limit is
    // gone. The results keep "b", because the new list is not stored until it is complete. The
    // root comes after them and is not reached, whatever its place in the text.
    EXPECT_THROW(page.fromJson(Json::parse(R"({"pagination":{"cursor":"c"}, "root":"not reached",
                                               "results":[{"id":"c"}, {"createdBy":{"date":5}}]})")),
                 web::json::json_exception);
    EXPECT_EQ(page.toJson().serialize(),
              R"({"pagination":{"cursor":"c"},"results":[{"id":"b"}],"root":"r"})");
}

TEST(Models, ConsumingADocumentMovesItsFreeFormData)
{
    Json document = Json::parse(R"({"insert":[{"components":{"insert":{"c":{"a":1}}}}]})");
    // The address is taken before the move and is later only compared, not followed. A copy made
    // anywhere along the nested lists and maps would put the value at another address and fail the
    // test.
    const Json* const member = &document["insert"][0]["components"]["insert"]["c"]["a"];
    SyncAssetRequest request;
    request.fromJson(std::move(document));
    EXPECT_EQ(&std::as_const(request).getInsert().at(0)->getComponents()->getInsert().at("c")->json().at("a"),
              member);
}

// A value and its flag are separate. Changing a list through its getter doesn't set the flag, and
// unsetting a field keeps the old value readable.
TEST(Models, OnlyTheFlagDecidesWhatIsWritten)
{
    CreateExchangeRequest request;
    request.getAttributes().push_back(nullptr);
    request.setType("t");
    request.unsetType();
    EXPECT_EQ(request.getType(), "t");
    EXPECT_FALSE(request.typeIsSet() || request.attributesIsSet() || request.isAutoFulfill());
    EXPECT_EQ(request.toJson(), Json::object());

    // The list is handed to its own setter. The unchanged data pointer shows that this neither
    // clears nor reallocates it, and the call sets the flag that push_back did not.
    const auto* const attributes = request.getAttributes().data();
    request.setAttributes(request.getAttributes());
    EXPECT_EQ(request.getAttributes().data(), attributes);
    // Null and false count as values once set, so both are written, as is the null element in the
    // list. The type still holds "t" but is left out.
    request.setComponents(nullptr);
    request.setAutoFulfill(false);
    EXPECT_TRUE(request.componentsIsSet());
    EXPECT_EQ(request.toJson().serialize(), R"({"attributes":[null],"autoFulfill":false,"components":null})");
}

// The document names its members in another order than the parts come out, so the order must be
// that of the model's fields.
TEST(Models, PartsComeInFieldOrderAndOnlyModelsHaveAContentType)
{
    CreateExchangeRequest request;
    request.fromJson(Json::parse(R"({"autoFulfill":true, "attributes":[], "components":{}, "type":"t"})"));
    // A field that is set to a null model still yields a part, but one with an empty
    // Content-Disposition and no body. It stands between the attributes and the flag, which is
    // written as 1.
    request.setPermissionContext(nullptr);
    const auto form = std::make_shared<MultipartFormData>("B");
    request.toMultipart(form, "p");
    EXPECT_EQ(Written(*form), "\r\n--B\r\nContent-Disposition: form-data; name=\"p.type\"\r\n\r\nt"
                              "\r\n--B\r\nContent-Disposition: form-data; name=\"p.components\"\r\n"
                              "Content-Type: application/json\r\n\r\n{}"
                              "\r\n--B\r\nContent-Disposition: form-data; name=\"p.attributes\"\r\n\r\n[]"
                              "\r\n--B\r\nContent-Disposition: \r\n\r\n"
                              "\r\n--B\r\nContent-Disposition: form-data; name=\"p.autoFulfill\"\r\n\r\n1"
                              "\r\n--B--\r\n");
}

// One model takes all the forms in turn, so the last check sees what each of them left behind.
// With an empty prefix the parts bear the bare field names.
TEST(Models, PartsThatDoNotFitAreTreatedLikeJsonThatDoesNot)
{
    SchemaProperty property;
    // The text "null" sets a map field, which is then written as null, whereas a null member in a
    // JSON document leaves its field unset.
    EXPECT_TRUE(property.fromMultipart(FormOf({{"annotation", "null"}, {"id", "i"}}), ""));
    EXPECT_FALSE(property.fromMultipart(FormOf({{"length", "long"}, {"typeid", "t"}}), ""));
    EXPECT_FALSE(property.fromMultipart(FormOf({{"constants", "{}"}}), ""));
    // Text that isn't JSON throws instead of giving a default, and the field stays unset, so
    // "value" is missing below.
    EXPECT_THROW(property.fromMultipart(FormOf({{"value", "{"}}), ""), web::json::json_exception);
    EXPECT_EQ(property.toJson().serialize(),
              R"({"annotation":null,"constants":[],"id":"i","length":0,"typeid":"t"})");
}

TEST(FreeForm, AnObjectTakesInOnlyObjects)
{
    Object object;
    // A null value is dropped without an error, and the object stays empty.
    object.setValue("ignored", Json::null());
    EXPECT_FALSE(object.fromJson(Json::array()));
    EXPECT_EQ(object.toJson(), Json::object());
    EXPECT_THROW(object.getValue("b"), web::json::json_exception);

    EXPECT_TRUE(object.fromJson(Json::parse(R"({"b":1})")));
    // The result tells whether the object is set, not whether this input was taken. The number 2
    // is passed over and {"b":1} stays, while the array above gave false because nothing had been
    // set yet.
    EXPECT_TRUE(object.fromJson(Json(2)));
    object.setValue("a", object.json().at("b"));
    EXPECT_EQ(object.getValue("a"), Json(1));
    EXPECT_EQ(object.toJson().serialize(), R"({"a":1,"b":1})");

    // Setting a member marks the object as set, without any document being read.
    Object built;
    built.setValue("a", Json(1));
    EXPECT_TRUE(built.isSet());
}

TEST(FreeForm, AValueTakesInEvenNull)
{
    Value value;
    EXPECT_FALSE(value.isSet());
    EXPECT_TRUE(value.fromJson(Json::null()));
    EXPECT_TRUE(value.isSet());
}

TEST(FreeForm, TravelsAsOnePartThatSetsItUnlessNull)
{
    // The part's name is the prefix plus a fixed word for each type, since a free-form model has
    // no fields to name.
    for (const auto& [make, name] : {std::pair{&Make<Object>, "p.object"}, {&Make<Value>, "p.json"}}) {
        SCOPED_TRACE(name);
        const auto model = make();
        EXPECT_FALSE(model->fromMultipart(FormOf({}), "p"));
        // A "null" part leaves even a Value unset, although it accepts null from JSON.
        EXPECT_FALSE(model->fromMultipart(FormOf({{name, "null"}}), "p"));
        // Through a form an Object takes an array as well, which it refuses from JSON.
        EXPECT_TRUE(model->fromMultipart(FormOf({{name, "[1]"}}), "p"));
        // As with JSON, the result tells whether the model is set, so an empty form now gives
        // true.
        EXPECT_TRUE(model->fromMultipart(FormOf({}), "p"));

        const auto form = FormOf({});
        model->toMultipart(form, "p.");
        // Looking up a missing name gives a null pointer, which the next lines would follow, so
        // the test must stop here.
        ASSERT_TRUE(form->hasContent(name));
        EXPECT_EQ(ModelBase::toString(form->getContent(name)), "[1]");
        EXPECT_EQ(form->getContent(name)->getContentType(), "application/json");
    }
}

TEST(MultipartFormData, WritesEveryPartWholeAndFindsTheLastOfAName)
{
    MultipartFormData form("B");
    const auto first = ModelBase::toHttpContent("n", "one", ""),
               second = ModelBase::toHttpContent("n", "two", "");
    form.add(first);
    form.add(second);
    // This moves the first part's stream past its three bytes. Writing must start again from the
    // beginning, or "one" would be missing from the output.
    first->getData()->ignore(100).get();

    EXPECT_EQ(form.getContent("n"), second);
    // Names are matched with regard to case.
    EXPECT_EQ(form.getContent("N"), nullptr);
    const std::string head = "\r\n--B\r\nContent-Disposition: form-data; name=\"n\"\r\n\r\n";
    EXPECT_EQ(Written(form), head + "one" + head + "two\r\n--B--\r\n");
}

// A line break would end a header line and start another, so in header values it is
// percent-encoded. Quotes are encoded in the name and file name, which stand in quotes themselves,
// but kept in the content type, where they may enclose a parameter. The body is written as it is.
TEST(MultipartFormData, APartCannotForgeHeaders)
{
    const auto part = ModelBase::toHttpContent("n\"\r\nA: 1", "\"\r\n", "t; c=\"u\"\r\nB: 2");
    part->setFileName("f\"\n");
    part->setContentDisposition("d\r\n");
    MultipartFormData form("B");
    form.add(part);
    EXPECT_EQ(Written(form),
              "\r\n--B\r\nContent-Disposition: d%0D%0A; name=\"n%22%0D%0AA: 1\"; filename=\"f%22%0A\""
              "\r\nContent-Type: t; c=\"u\"%0D%0AB: 2\r\n\r\n\"\r\n\r\n--B--\r\n");
}

// The pattern is that of a random UUID: the third group starts with the version digit 4, and the
// fourth with 8, 9, a or b.
TEST(MultipartFormData, EachBoundaryIsANewUuid)
{
    const std::string boundary = MultipartFormData().getBoundary();
    EXPECT_THAT(boundary,
                MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(MultipartFormData().getBoundary(), boundary);
}

} // namespace
} // namespace quendal::kvx::client::model

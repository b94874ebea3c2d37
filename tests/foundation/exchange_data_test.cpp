/*
 * Checks how exchange data is filled from a space response and how it behaves afterwards. The
 * helpers wrap component fragments in a response, parse and convert it, and join the resulting
 * fields into one string for comparison. The tests cover partial, unfit and broken responses, the
 * URL made from the data, the dummy and copying.
 */
#include "support/framework.h"

#include <qel/kvx/endpoints.h>
#include <qel/kvx/exchange_data.h>
#include <qel/kvx/string_util.h>
#include <quendal/kvx/client/model/exchange_models.h>

#include <gtest/gtest.h>

namespace QEL {
namespace {

// These hold only a key and its colon, so a test can append a good value or a broken one.
const std::string kSource = R"("quendal.kvx:source.zun-1.0.0": )";
const std::string kHost = R"("quendal.kvx:host.zun-1.0.0": )";
const std::string kGoodSource = kSource + R"({"source": {"String": {"sourceId": "space"}}})";
const std::string kGoodHost =
    kHost + R"({"host": {"String": {"fileUrn": "urn:1", "fileName": "Geh\u00e4use"}}})";

// The result of reading is ignored on purpose: a response with unfit members must still reach the
// conversion.
std::shared_ptr<KVXExchangeData> Populate(const std::string& json)
{
    quendal::kvx::client::model::SpaceResponse response;
    response.fromJson(web::json::value::parse(json));
    return KVXExchangeData::PopulateFrom(response, KVXUtil::DevEndPoint);
}

std::string WithComponents(const std::string& components)
{
    return R"({"id": "x", "components": {"data": {"insert": {)" + components + "}}}}";
}

// The six values are joined by bars in a fixed order, so "x|c|last|||" means that the last three
// are empty.
std::string Fields(const KVXExchangeData& data)
{
    return KVXStringUtil::ToString(data.ExchangeContainerId() + L'|' + data.CollectionId() + L'|' +
                                   data.SchemaNamespace() + L'|' + data.ModelSpaceId() + L'|' +
                                   data.FileUrn() + L'|' + data.FileName());
}

TEST(ExchangeData, TakesWhatAResponseHolds)
{
    // When an attribute name is repeated, the last value wins. The host component counts only if a
    // source component is there too: alone it yields nothing. An unfit or null value inside a
    // component leaves its field empty, and the host is still read after an unfit source id.
    const struct {
        std::string response, fields;
    } cases[] = {
        {R"({"id": "x"})", "x|||||"},
        {R"({"id": "x", "collection": {"id": "c"}, "attributes": {"data": [
                {"name": "schemaNamespace", "value": "first"}, {"name": "schemaNamespace", "value": "last"},
                {"name": "other", "value": "no"}]}})",
         "x|c|last|||"},
        {WithComponents(kGoodSource + ',' + kGoodHost), "x|||space|urn:1|Geh\u00E4use"},
        {WithComponents(kGoodSource), "x|||space||"},
        {WithComponents(kGoodHost), "x|||||"},
        {WithComponents(kSource + R"({"source": {"String": {"sourceId": 7}}},)" + kGoodHost),
         "x||||urn:1|Geh\u00E4use"},
        {WithComponents(kSource + R"({"source": null},)" + kHost + R"({"host": {"String": 7}})"), "x|||||"},
    };
    for (const auto& [response, fields] : cases)
        EXPECT_EQ(Fields(*Populate(response)), fields) << response;
}

// A missing id gives a null pointer, while a component that lacks its inner member, or has text or
// an array there, throws.
TEST(ExchangeData, RejectsAResponseWithoutIdOrWithBrokenComponents)
{
    EXPECT_EQ(Populate(R"({"collection": {"id": "c"}})"), nullptr);
    // In the last two cases the source is good, so the error must come from the host.
    for (const std::string& components :
         {kSource + "{}", kSource + R"({"source": "text"})", kGoodSource + ',' + kHost + "{}",
          kGoodSource + ',' + kHost + R"({"host": []})"})
        EXPECT_THROW(Populate(WithComponents(components)), web::json::json_exception) << components;
}

TEST(ExchangeData, HasAUrlUnlessItIsADummy)
{
    EXPECT_EQ(Populate(WithComponents(kGoodSource + ',' + kGoodHost))->GetExchangesUrl(),
              KVXUtil::DevEndPoint + L"/v1/exchanges?filters=attribute.exchangeFileUrn==urn:1");

    const auto dummy = KVXExchangeData::CreateDummy();
    EXPECT_EQ(Fields(*dummy),
              "<ExchangeContainerId>|<CollectionId>|<SchemaNamespace>|<ModelSpaceId>|<FileURN>|<FileName>");
    EXPECT_TRUE(dummy->IsTestExchange());
    EXPECT_EQ(test::MessageThrownBy([&] { dummy->GetExchangesUrl(); }), "Invalid KVX exchange URL");
}

TEST(ExchangeData, CopiesAreIndependent)
{
    const auto original = Populate(R"({"id": "x"})");
    KVXExchangeData copy = *KVXExchangeData::CreateDummy();
    // The target starts as a dummy, so this shows that assignment also replaces the test mark.
    // Setting the mark on the copy then must not reach the original.
    copy = *original;
    EXPECT_FALSE(copy.IsTestExchange());
    copy.SetAsTestExchange();
    EXPECT_TRUE(copy.IsTestExchange());
    EXPECT_FALSE(original->IsTestExchange());
}

} // namespace
} // namespace QEL

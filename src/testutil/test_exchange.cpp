#include "foundation/client_string.h"
#include "foundation/environments.h"

#include <qel/api/util.h>
#include <qel/kvx/schemas.h>
#include <qel/kvx/string_util.h>
#include <qel/kvx/task_creation.h>
#include <qel/kvx/test_util.h>

#include <map>

namespace QEL::KVXTestUtil {
namespace {

using namespace quendal::kvx::client::model;
using KVXUtil::CloudEnvironmentEnum;
using utility::string_t;
using web::json::value;
namespace Schemas = KVXUtil::Schemas;
namespace PropertyKey = Schemas::PropertyKey;

constexpr std::chrono::seconds kTimeout{60};
constexpr size_t kMaxAttempts = 5;

/// Where the test exchanges of one environment live.
struct TestData {
    string_t projectId;
    string_t urnScheme;
    string_t itemId;
    string_t sourceFolderId;
    string_t hostFolderId;

    string_t VersionUrn() const { return Urn("fs.file:vf." + itemId + "?version=1"); }
    string_t FileUrn() const { return Urn("dm.lineage:" + itemId); }
    string_t FolderUrn(const string_t& folderId) const { return Urn("fs.folder:co." + folderId); }
    string_t Urn(const string_t& name) const { return "urn:" + urnScheme + ":" + name; }
};

TestData TestDataOf(CloudEnvironmentEnum environment)
{
    const std::map<CloudEnvironmentEnum, TestData> data = {
        {KVXUtil::Dev,
         {KVX_TEST_DEV_PROJECT_ID, KVX_TEST_DEV_URN_SCHEME, KVX_TEST_DEV_ITEM_ID,
          KVX_TEST_DEV_SOURCE_FOLDER_ID, KVX_TEST_DEV_HOST_FOLDER_ID}},
        {KVXUtil::Stg,
         {KVX_TEST_STG_PROJECT_ID, KVX_TEST_STG_URN_SCHEME, KVX_TEST_STG_ITEM_ID,
          KVX_TEST_STG_SOURCE_FOLDER_ID, KVX_TEST_STG_HOST_FOLDER_ID}}};
    return data.at(environment);
}

string_t NewUuid()
{
    return Util::GenerateUUID().Value();
}

std::shared_ptr<Object> StringComponent(const string_t& member, const std::map<string_t, string_t>& strings)
{
    value properties;
    properties[Key<Schemas::Core::String>()] = ModelBase::toJson(strings);
    auto component = std::make_shared<Object>();
    component->setValue(member, properties);
    return component;
}

std::shared_ptr<ComponentsChangeSet> TestComponents(const TestData& data)
{
    const auto contract = StringComponent(
        "contract",
        {{"viewableId", "{{viewableId}}"}, {"viewName", "some view name"}, {"viewGuid", NewUuid()}});
    const auto source = StringComponent(Key<PropertyKey::Source>(),
                                        {{Key<PropertyKey::ProjectUrn>(), data.projectId},
                                         {Key<PropertyKey::VersionUrn>(), data.VersionUrn()},
                                         {Key<PropertyKey::FolderUrn>(), data.FolderUrn(data.sourceFolderId)},
                                         {Key<PropertyKey::FileUrn>(), data.FileUrn()}});
    const auto host = StringComponent(Key<PropertyKey::Host>(),
                                      {{Key<PropertyKey::ProjectUrn>(), data.projectId},
                                       {Key<PropertyKey::FolderUrn>(), data.FolderUrn(data.hostFolderId)},
                                       {Key<PropertyKey::FileName>(), "kvxc-" + NewUuid()}});
    auto components = std::make_shared<ComponentsChangeSet>();
    components->setInsert({{"quendal.kvx:contract.bervoViewGeometry-1.0.0", contract},
                           {Key<Schemas::KVX::Source>(), source},
                           {Key<Schemas::KVX::Host>(), host}});
    return components;
}

std::shared_ptr<AttributeRequest> TestMarker()
{
    auto attribute = std::make_shared<AttributeRequest>();
    attribute->setCategory("system");
    attribute->setName("IsTestExchange");
    attribute->setOperation("INSERT");
    attribute->setType(Key<Schemas::Core::String>());
    attribute->setValue("yes");
    return attribute;
}

string_t WithNewUuids(string_t text)
{
    constexpr std::string_view kPlaceholder = "{{GUID}}";
    for (size_t at = 0; (at = text.find(kPlaceholder, at)) != string_t::npos;)
        text.replace(at, kPlaceholder.size(), NewUuid());
    return text;
}

void ReplacePlaceholders(value& json)
{
    if (json.is_string()) {
        json = value::string(WithNewUuids(json.as_string()));
    } else if (json.is_object()) {
        for (auto& [key, member] : json.as_object())
            ReplacePlaceholders(member);
    }
}

std::shared_ptr<KVXExchangeData> Create(const ITokenHelper& tokenHelper, CloudEnvironmentEnum environment,
                                        std::shared_ptr<CreateExchangeRequest> request)
{
    if (environment < KVXUtil::Dev || environment > KVXUtil::Prod)
        throw GeneralException("Unsupported environment for exchange creation.");
    const std::wstring& endPoint = KVXUtil::EndPointFor(environment);
    const TaskCreationHelper helper(&tokenHelper, ComponentRoleEnum::kUnknown, endPoint, kTimeout,
                                    kMaxAttempts, KVXLogOptionEnum::kNoLog);
    const auto json = std::make_shared<value>();
    const KVXTaskResult result = KVXTaskCreation::CreateExchange(helper, std::move(request), json).Get();

    SpaceResponse response;
    if (result.Result() != KVXDispatchResultEnum::kSuccess || !response.fromJson(*json))
        throw GeneralException("Invalid ExchangeResponse.");
    return KVXExchangeData::PopulateFrom(response, endPoint);
}

} // namespace

std::wstring CollectionIdForTest(CloudEnvironmentEnum environment)
{
    if (environment == KVXUtil::Prod)
        return L"Production Environment Not Yet Supported";
    return FromClientString(TestDataOf(environment).projectId);
}

std::shared_ptr<CreateExchangeRequest> CreateExchangeRequestForTest(CloudEnvironmentEnum environment)
{
    if (environment == KVXUtil::Prod)
        throw GeneralException("Production not supported for testing.");
    auto request = std::make_shared<CreateExchangeRequest>();
    request->setAttributes({TestMarker()});
    request->setAutoFulfill(false);
    request->setType("quendal.kvx:space.exchangecontainer-1.0.0");
    request->setComponents(TestComponents(TestDataOf(environment)));
    return request;
}

std::shared_ptr<KVXExchangeData> CreateExchange(const ITokenHelper& tokenHelper,
                                                CloudEnvironmentEnum environment)
{
    return Create(tokenHelper, environment, CreateExchangeRequestForTest(environment));
}

std::shared_ptr<KVXExchangeData> CreateExchange(const ITokenHelper& tokenHelper,
                                                CloudEnvironmentEnum environment,
                                                const std::wstring& requestJson)
{
    value json = value::parse(ToClientString(requestJson));
    ReplacePlaceholders(json);
    auto request = std::make_shared<CreateExchangeRequest>();
    if (!request->fromJson(std::move(json)))
        throw GeneralException("Malformed create exchange request");
    return Create(tokenHelper, environment, std::move(request));
}

UTF16String CreateExchangeContainerUrl(const ITokenHelper& tokenHelper, CloudEnvironmentEnum environment)
{
    const auto exchange = CreateExchange(tokenHelper, environment);
    if (!exchange)
        throw GeneralException("Unable to create exchange");
    return KVXStringUtil::ToWString(exchange->GetExchangesUrl());
}

} // namespace QEL::KVXTestUtil

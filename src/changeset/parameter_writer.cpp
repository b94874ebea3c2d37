#include "changeset/parameter_writer.h"

#include "changeset/json_builder.h"
#include "changeset/property_lookup.h"

#include <qel/kvx/property_schema_id.h>
#include <quendal/kvx/client/model/model_base.h>

#include <algorithm>
#include <set>

namespace QEL {
namespace Local {
namespace {

using namespace KVXUtil::Schemas;
using quendal::kvx::client::model::detail::ParseJson;

bool IsWordCharacter(char character)
{
    const bool isSpace = character == ' ' || (character >= '\t' && character <= '\r');
    return !isSpace && character != ':' && character != '-';
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// Takes the leading run of accepted characters off the text. False when it is empty.
bool SkipRun(std::string_view& text, bool (*accepts)(char))
{
    const auto length = std::ranges::find_if_not(text, accepts) - text.begin();
    text.remove_prefix(length);
    return length > 0;
}

bool Skip(std::string_view& text, char separator)
{
    if (!text.starts_with(separator))
        return false;
    text.remove_prefix(1);
    return true;
}

/// The group of `^[^\s:-]+:([^\s:-]+)-\d+\.\d+\.\d+$`. It is matched by hand, since `std::regex` is slow,
/// depends on the locale and overflows the stack on long text.
std::optional<utility::string_t> ParameterKey(std::string_view schemaId)
{
    std::string_view rest = schemaId;
    const bool matches = SkipRun(rest, IsWordCharacter) && Skip(rest, ':') &&
                         SkipRun(rest, IsWordCharacter) && Skip(rest, '-') && SkipRun(rest, IsDigit) &&
                         Skip(rest, '.') && SkipRun(rest, IsDigit) && Skip(rest, '.') &&
                         SkipRun(rest, IsDigit) && rest.empty();
    if (!matches)
        return std::nullopt;
    const size_t start = schemaId.find(':') + 1;
    return utility::string_t(schemaId.substr(start, schemaId.find('-') - start));
}

/// Null for a value that no core type can hold.
const utility::string_t* CoreTypeName(const Json& value)
{
    if (value.is_boolean())
        return &Key<Core::Bool>();
    if (value.is_string())
        return &Key<Core::String>();
    if (value.is_double())
        return &Key<Core::Float64>();
    if (value.is_integer())
        return &Key<Core::Int32>();
    if (value.is_array() && value.size() == 2 && value.at(0).is_integer() && value.at(1).is_integer())
        return &Key<Core::Int64>();
    return nullptr;
}

/// `{"<core type>": {"value": ...}}`, if the parsed property has a value of a core type.
std::optional<Json> TypedParameterValue(Json parsed)
{
    if (!parsed.has_field(Key<PropertyKey::Value>()))
        return std::nullopt;
    Json& value = parsed.at(Key<PropertyKey::Value>());
    const utility::string_t* typeName = CoreTypeName(value);
    if (!typeName)
        return std::nullopt;
    return JsonObject(JsonMember(*typeName, Nested<PropertyKey::Value>(std::move(value))));
}

/// Makes the component of one property.
class ParameterWriter {
public:
    ParameterWriter(const KVXExchangeData& exchange, const GroupCollector& groups,
                    const PropertyDatabase& database, const PropertySingle& property)
        : m_exchange(exchange), m_groups(groups), m_database(database), m_property(property)
    {}

    std::optional<Json> Write() const
    {
        const IValue* value = m_property.Value();
        if (const auto* json = dynamic_cast<const ValueJSON*>(value))
            return WriteParameter(*json);
        if (const auto* objectId = dynamic_cast<const ValueAString*>(value))
            return WriteReferenceParameter(*objectId);
        if (const auto* name = dynamic_cast<const ValueWString*>(value))
            return WriteReferenceNameOnlyParameter(*name);
        return std::nullopt;
    }

private:
    std::optional<Json> WriteParameter(const ValueJSON& value) const
    {
        auto typedValue = TypedParameterValue(ParseJson(ToClientString(value.Value().Value())));
        if (!typedValue)
            return std::nullopt;
        return WriteEntry<Component::Parameter>([&](utility::string_t schemaId) {
            return JsonObject(
                JsonMember(std::move(schemaId), Nested<PropertyKey::ParameterValue>(std::move(*typedValue))));
        });
    }

    std::optional<Json> WriteReferenceParameter(const ValueAString& value) const
    {
        return WriteEntry<Component::ReferenceParameter>([&](utility::string_t schemaId) {
            return JsonObject(
                Member<Core::String, PropertyKey::SchemaName>(Json::string(std::move(schemaId))),
                Member<Core::ReferenceComponent, PropertyKey::Reference, Core::String, PropertyKey::Id>(
                    ReferencedAssetId(value)));
        });
    }

    std::optional<Json> WriteReferenceNameOnlyParameter(const ValueWString& value) const
    {
        return WriteEntry<Component::ReferenceNameOnlyParameter>([&](utility::string_t schemaId) {
            return Nested<Core::String>(
                JsonObject(Member<PropertyKey::SchemaName>(Json::string(std::move(schemaId))),
                           Member<PropertyKey::ReferencedEntityName>(JsonText(value.Value().Value()))));
        });
    }

    /// `{"ComponentName": {"<key>": content}}`, if the property's schema id holds a key.
    template <const std::wstring& ComponentName, typename MakeContent>
    std::optional<Json> WriteEntry(const MakeContent& makeContent) const
    {
        const KVXPropertySchemaId id(m_property, m_database, m_exchange.SchemaNamespace());
        utility::string_t schemaId = ToClientString(id.Name());
        auto key = ParameterKey(schemaId);
        if (!key)
            return std::nullopt;
        return Nested<ComponentName>(
            JsonObject(JsonMember(std::move(*key), makeContent(std::move(schemaId)))));
    }

    Json ReferencedAssetId(const ValueAString& value) const
    {
        if (const KVXCustomId* designAsset = m_groups.FindDesignAssetForParameter(value))
            return JsonText(designAsset->Id());
        return JsonText(CustomIdGeneration::ForGenericAsset(m_exchange, value.Value()).Id());
    }

    const KVXExchangeData& m_exchange;
    const GroupCollector& m_groups;
    const PropertyDatabase& m_database;
    const PropertySingle& m_property;
};

} // namespace
} // namespace Local

std::optional<Json> MakePropertySetComponents(const IdSet& propertyIds, const IUniverse* universe,
                                              const KVXExchangeData& exchange, const GroupCollector& groups)
{
    const PropertyDatabase* database = universe && !propertyIds.IsEmpty() ? universe->Properties() : nullptr;
    if (!database)
        return std::nullopt;

    Json components = Json::object();
    std::set<UTF8String> seen;
    for (size_t i = 0; i < propertyIds.Size(); ++i) {
        const UTF8String& id = propertyIds.At(i);
        const auto* property = seen.insert(id).second ? FindProperty<PropertySingle>(*database, id) : nullptr;
        if (!property)
            continue;
        if (auto component = Local::ParameterWriter(exchange, groups, *database, *property).Write())
            MergeComponents(components, std::move(*component));
    }
    return components;
}

void MergeComponents(Json& target, Json&& source)
{
    for (auto& [name, member] : source.as_object()) {
        if (!target.has_field(name))
            target[name] = std::move(member);
        else if (Json& present = target.at(name); present.is_object() && member.is_object())
            MergeComponents(present, std::move(member));
    }
}

} // namespace QEL

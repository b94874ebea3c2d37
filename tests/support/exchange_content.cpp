/*
 * Turns the insert requests of a payload file into the JSON texts that a service sends, and tracks
 * revisions of them. The constructor parses the file once and stores finished texts with indices
 * by id; the queries only select among these. Revise alters the stored assets, so each answer
 * depends on the revisions made before it.
 */
#include "support/exchange_content.h"

#include "support/exchange_service.h"
#include "support/temp_directory.h"

#include <cpprest/json.h>

#include <span>
#include <unordered_set>

namespace QEL::test {
namespace {

using web::json::value;

// Empty for anything but an array, such as the null that operator[] creates for an absent field.
// The span refers to the array's own elements, so callers can change them or move them out.
std::span<value> Elements(value& array)
{
    return array.is_array() ? std::span(array.as_array().begin(), array.as_array().end())
                            : std::span<value>();
}

/// What the service sends of an asset or a relationship that was inserted.
std::string Served(value inserted, const std::string& id)
{
    inserted["id"] = value(id);
    if (inserted.has_field("customId"))
        inserted.erase("customId");
    if (inserted.has_field("components")) {
        // Nests the components one level deeper: {"components": X} becomes {"components": {"data":
        // X}}.
        value components;
        components["data"] = std::move(inserted["components"]);
        inserted["components"] = std::move(components);
    }
    return inserted.serialize();
}

std::string IdAt(const value& end)
{
    return end.at("asset").at("id").as_string();
}

} // namespace

ExchangeContent::ExchangeContent(const std::filesystem::path& payload)
{
    value document = value::parse(ReadFile(payload));
    for (value& request : document.is_array() ? Elements(document) : std::span(&document, 1)) {
        if (request.has_field("root"))
            m_root = request["root"].as_string();
        for (value& asset : Elements(request["assets"]["insert"])) {
            // A copy, because the asset is moved from below.
            const std::string id = asset.at("customId").as_string();
            // Readers of the service pass over an asset without components, unlike those of a payload.
            if (!asset.has_field("components"))
                asset["components"] = value::object();
            // The size before push_back is the index of the new asset. For a repeated id, the
            // index keeps pointing to the first.
            m_assetIndex.emplace(id, m_assets.size());
            m_assets.push_back({Served(std::move(asset), id)});
        }
        for (value& relationship : Elements(request["relationships"]["insert"])) {
            const size_t index = m_relationships.size();
            // Both ends are read before the relationship is moved into Served.
            const std::string from = IdAt(relationship["from"]), to = IdAt(relationship["to"]);
            m_outgoing.emplace(from, index);
            m_relationships.push_back(
                {Served(std::move(relationship), "relationship-" + std::to_string(index)), from, to});
        }
    }
}

JsonTexts ExchangeContent::AssetsSince(size_t revision) const
{
    JsonTexts texts;
    for (const Asset& asset : m_assets) {
        // Below the first revision, the answer is everything that still exists. Otherwise it is
        // what changed later, removed assets included, since that is how a reader learns of a
        // deletion. An asset stamped 3 is listed since 2 but not since 3.
        if (revision < kFirstRevision ? !asset.isRemoved : asset.changedAt > revision)
            texts.push_back(asset.json);
    }
    return texts;
}

JsonTexts ExchangeContent::RelationshipsSince(size_t revision) const
{
    JsonTexts texts;
    for (const auto& [json, from, to] : m_relationships) {
        // Relationships carry no revision, so from the first revision on the answer is empty and a
        // reader gets them only through closures.
        if (revision < kFirstRevision && !IsRemoved(from) && !IsRemoved(to))
            texts.push_back(json);
    }
    return texts;
}

// Follows outgoing relationships with a stack. `reached` lets each id be visited once, so cycles
// end. With links root to a, root to b and a to b, the result has three assets and three
// relationships: the second link to b is listed, b itself is not repeated. An id without an asset
// adds no asset, but its links are still followed.
ExchangeContent::Closure ExchangeContent::ClosureOf(const std::string& assetId) const
{
    Closure closure;
    std::unordered_set<std::string> reached{assetId};
    for (std::vector<std::string> pending{assetId}; !pending.empty();) {
        const std::string id = std::move(pending.back());
        pending.pop_back();
        if (const auto asset = m_assetIndex.find(id); asset != m_assetIndex.end())
            closure.assets.push_back(m_assets[asset->second].json);

        for (auto [entry, end] = m_outgoing.equal_range(id); entry != end; ++entry) {
            const Relationship& relationship = m_relationships[entry->second];
            // Drops the link together with its target, so that no relationship in the closure
            // leads to a removed asset.
            if (IsRemoved(relationship.to))
                continue;
            closure.relationships.push_back(relationship.json);
            if (reached.insert(relationship.to).second)
                pending.push_back(relationship.to);
        }
    }
    return closure;
}

void ExchangeContent::Revise(const Revision& revision)
{
    // Has to come first, because Change stamps assets with this number.
    ++m_latestRevision;
    for (const auto& id : revision.changed)
        Change(id);
    for (const auto& id : revision.removed)
        Remove(id, /*keepComponents=*/false);
    for (const auto& id : revision.removedWithComponents)
        Remove(id, /*keepComponents=*/true);
}

ExchangeContent::Asset& ExchangeContent::Change(const std::string& assetId)
{
    // Throws `std::out_of_range` for an id that the payload did not have.
    Asset& asset = m_assets[m_assetIndex.at(assetId)];
    asset.changedAt = m_latestRevision;
    return asset;
}

void ExchangeContent::Remove(const std::string& assetId, bool keepComponents)
{
    Asset& asset = Change(assetId);
    value json = value::parse(asset.json);
    // Leaves only the id and the type, so a reader can no longer tell from the components what the
    // asset was.
    if (!keepComponents)
        json = value::object({{"id", json["id"]}, {"type", json["type"]}});
    json["operation"] = value("REMOVE");
    asset.json = json.serialize();
    asset.isRemoved = true;
}

// An unknown id counts as not removed, so links to assets outside the payload are still served.
bool ExchangeContent::IsRemoved(const std::string& assetId) const
{
    const auto asset = m_assetIndex.find(assetId);
    return asset != m_assetIndex.end() && m_assets[asset->second].isRemoved;
}

} // namespace QEL::test

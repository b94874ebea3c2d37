/*
 * Writes a model to a directory as a payload: one JSON file of requests for assets and
 * relationships, and binary packs for the meshes and bodies. WriteLocalPayload visits the objects
 * once. AssetRequest appends the geometry to the open pack and points the asset at its bytes, and
 * the relationships follow from the same object. The last pack must be closed before the packs get
 * their own assets, and the JSON file is written at the end from the gathered text.
 */
#include "host/local_payload.h"

#include "host/relationships.h"

#include <qel/kvx/kvx.h>

#include <cerrno>
#include <fstream>
#include <string_view>
#include <system_error>

namespace example {

using namespace QEL;
using namespace quendal::kvx::client::model;
using KVXStringUtil::ToString;
namespace Schemas = KVXUtil::Schemas;

namespace {

void WriteFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces)
{
    std::ofstream file(path, std::ios::binary);
    for (const std::string_view piece : pieces)
        file << piece;
    // Closing flushes what is still buffered, so the check after it also catches a failed last
    // write. A file that could not be opened ends up there too, since its stream stays failed.
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
}

/// Gathers payloads into binary packs, and writes each pack to a file that is named after its key.
class PackWriter {
public:
    PackWriter(const KVXExchangeData& exchange, std::filesystem::path directory, size_t maxPackSize)
        : m_exchange(exchange), m_directory(std::move(directory)), m_maxPackSize(maxPackSize)
    {}

    KVXBinaryReference Append(const Blob& payload)
    {
        // The end of a range is inclusive, so no range is empty.
        if (payload.Size() == 0)
            throw GeneralException("A mesh or a body holds no data.");
        // A payload is never split. With a limit of 100, 80 bytes held and 30 to add, the pack is
        // closed and the payload starts the next one at 0. One that exceeds the limit alone gets a
        // pack to itself.
        if (m_bytes.size() + payload.Size() > m_maxPackSize)
            ClosePack();
        // Taken after ClosePack, which may have emptied the buffer.
        const size_t start = m_bytes.size();
        m_bytes.append(reinterpret_cast<const char*>(payload.Buffer()), payload.Size());
        // 20 bytes appended after 80 give the range 80 to 99. The reference names the open pack
        // before its file exists.
        return {OpenPack(), start, m_bytes.size() - 1};
    }

    /// Writes the last pack, and gives the keys of all.
    const std::vector<std::string>& Finish()
    {
        ClosePack();
        return m_keys;
    }

private:
    // The number of packs already closed identifies the open one, so the result stays the same
    // until ClosePack adds a key. This makes the references from Append agree with the file's
    // name.
    BinaryPackInfo OpenPack() const
    {
        return {CustomIdGeneration::ForBinaryPack(m_exchange, std::to_wstring(m_keys.size())), L"1"};
    }

    void ClosePack()
    {
        // Lets Append and Finish call this without a check, and keeps empty packs from being
        // written.
        if (m_bytes.empty())
            return;
        // Must come before the key is added, which would move the number on to the next pack.
        const BinaryPackInfo pack = OpenPack();
        m_keys.push_back(ToString(pack.CustomId().Id() + L'.' + pack.Revision()));
        WriteFile(m_directory / (m_keys.back() + ".bin"), {m_bytes});
        m_bytes.clear();
    }

    // Held by reference, so the exchange must outlive the writer.
    const KVXExchangeData& m_exchange;
    std::filesystem::path m_directory;
    size_t m_maxPackSize;
    std::string m_bytes;
    std::vector<std::string> m_keys;
};

/// The elements of a JSON array, one a line. As text they take far less memory than as JSON values.
class RequestList {
public:
    void Add(const ModelBase& request)
    {
        // The separator goes before an element, so no comma trails the last one. The brackets are
        // the caller's, and an empty list leaves valid JSON between them.
        m_text += m_text.empty() ? "\n" : ",\n";
        m_text += request.toJson().serialize();
    }

    // The view is valid only until the next Add, which may move the text.
    std::string_view Text() const { return m_text; }

private:
    std::string m_text;
};

// Assets, relationship ends and the root all get their ids here, and so they match within the
// payload.
std::string AssetId(const KVXExchangeData& exchange, const UTF8String& objectId)
{
    return ToString(CustomIdGeneration::ForGenericAsset(exchange, objectId).Id());
}

SyncCreateAssetRequest AssetRequest(const IObject& object, const IUniverse& universe,
                                    const KVXExchangeData& exchange, PackWriter& packs)
{
    const GroupCollector groups;
    JSONWriterOptions options(exchange, groups);
    options.SetUniverse(&universe);

    // Meshes and bodies travel in binary packs, into which their assets point.
    if (const auto* mesh = dynamic_cast<const IPolygonMesh*>(&object))
        options.SetBinaryReference(packs.Append(KVXProtoUtil::SerializeQELPolygonMesh(exchange, *mesh)));
    else if (const auto* body = dynamic_cast<const IBrep*>(&object))
        options.SetBinaryReference(packs.Append(KVXProtoUtil::SerializeQELBrepBody(exchange, *body)));

    // The binary reference has to be in the options by now, as the asset's components are created
    // from them.
    const auto [components, schema] = KVXJSONUtil::CreateAsset(object, options);

    SyncCreateAssetRequest asset;
    asset.setCustomId(AssetId(exchange, object.Id()));
    asset.setType(ToString(schema));
    asset.setComponents(KVXJSONUtil::JSONToChangeSet(components));
    return asset;
}

/// The checksum finds a pack only under a binary asset whose id is the pack's key.
SyncCreateAssetRequest PackRequest(const std::string& key)
{
    SyncCreateAssetRequest asset;
    asset.setCustomId(key);
    asset.setType(ToString(Schemas::Asset::Binary));
    return asset;
}

std::shared_ptr<TypedRelation> RelationshipEnd(std::string assetId)
{
    auto end = std::make_shared<TypedRelation>();
    end->setAsset(std::make_shared<Entity>());
    end->getAsset()->setId(std::move(assetId));
    return end;
}

std::shared_ptr<ComponentsChangeSet> SubAssetMarking()
{
    web::json::value components;
    components[ToString(Schemas::Component::SubAsset)] =
        web::json::value::parse(R"({"subAsset": {"Bool": {"value": 1}}})");
    return KVXJSONUtil::JSONToChangeSet(components);
}

SyncCreateRelationshipRequest RelationshipRequest(const IObject& source, const Relationship& relationship,
                                                  const KVXExchangeData& exchange)
{
    using enum Relationship::Kind;
    SyncCreateRelationshipRequest request;
    request.setFrom(RelationshipEnd(AssetId(exchange, source.Id())));
    request.setTo(RelationshipEnd(AssetId(exchange, relationship.targetId)));
    // A sub-asset reference has the same type as a plain one, and only the component added below
    // tells them apart.
    request.setType(ToString(relationship.kind == kContainment ? Schemas::Relationship::Containment
                                                               : Schemas::Relationship::Reference));
    if (relationship.kind == kSubAssetReference)
        request.setComponents(SubAssetMarking());
    return request;
}

} // namespace

std::filesystem::path WriteLocalPayload(const Model& model, const KVXExchangeData& exchange,
                                        const std::filesystem::path& directory, size_t maxPackSize)
{
    std::filesystem::create_directories(directory);

    PackWriter packs(exchange, directory, maxPackSize);
    RequestList assets, relationships;
    // Full packs go to disk during this loop, so the bytes of one pack at most wait in the writer,
    // while the requests gather as text.
    for (const auto& object : model.objects) {
        assets.Add(AssetRequest(*object, model.universe, exchange, packs));
        for (const Relationship& relationship : RelationshipsOf(*object))
            relationships.Add(RelationshipRequest(*object, relationship, exchange));
    }
    // Finish closes the last pack, so this has to follow the loop. The packs' assets stand after
    // those of the objects.
    for (const std::string& key : packs.Finish())
        assets.Add(PackRequest(key));

    std::filesystem::path path = directory / "output.payload.json";
    // Serializing the id as a JSON value adds the quotes and escapes what needs it.
    const std::string root = web::json::value::string(AssetId(exchange, model.rootId)).serialize();
    WriteFile(path, {R"({"root":)", root, R"(,"assets":{"insert":[)", assets.Text(),
                     R"(]},"relationships":{"insert":[)", relationships.Text(), "]}}\n"});
    return path;
}

} // namespace example

/*
 * Loads an exchange update and turns it into two id lists, one of updated objects and one of
 * deleted ones. Load() fills the asset manager first, then creates the objects of the changed
 * assets and sorts their ids by kind. The ids are joined in a fixed order: groups and styles,
 * geometry, parts, assemblies with instances, and the root file. KVXUpdateReader forwards to the
 * implementation, and its counts and ids tell something only after Load().
 */
#include "objects/object_base.h"
#include "objects/object_factory.h"
#include "reader/reader_base.h"
#include "reader/update_manager.h"
#include "reader/update_order.h"

#include <qel/kvx/string_util.h>
#include <qel/kvx/update_reader.h>

namespace QEL {
namespace {

using namespace KVXObjectFactory;
using KVXStringUtil::ToAString;

/// The ids of the changed objects, by their place in the order of the update.
struct ChangedObjects {
    std::vector<UTF8String> groupsAndStyles;
    std::vector<UTF8String> geometry;
    std::vector<UTF8String> parts;
    Containment containment;
};

// Keeps the assembly's order and any repeats. Children that are not part of the update are
// included too; AppendChildrenFirst() passes over them.
std::vector<UTF8String> ChildIdsOf(const IAssembly& assembly)
{
    std::vector<UTF8String> ids;
    for (uint32_t i = 0; i < assembly.NumberOfChildren(); ++i)
        ids.push_back(assembly.ChildId(i).Id());
    return ids;
}

/// Empty, after a report, when the design is unknown: the closure that brings it may have failed.
UTF8String DesignIdOf(const IInstance& instance, const ReaderContext& context)
{
    // Catching the exception here keeps one instance without a known design from ending the whole
    // load. Exceptions of other kinds still pass.
    try {
        return instance.InstanceChild().Id();
    } catch (const GeneralException& failure) {
        context.AssetManager()->ReportEvent(failure.Message(), EventType::kWarning);
        return {};
    }
}

void CreateChanged(ReaderContext& context, const AssetRecord& asset, ChangedObjects& changed)
{
    const UTF8String id = ObjectIdOf(asset);
    // Assemblies and instances are recorded with their children, since their order depends on
    // containment. The other kinds need only their id, and an asset of no kind is left out.
    switch (KindOfAsset(asset)) {
    case ObjectKind::kNone:
        break;
    case ObjectKind::kAssembly:
        changed.containment.assemblies.emplace(id, ChildIdsOf(*CreateAssembly(context, asset)));
        break;
    case ObjectKind::kInstance:
        changed.containment.instances.emplace(id, DesignIdOf(*CreateInstance(context, asset), context));
        break;
    case ObjectKind::kPart:
        changed.parts.push_back(id);
        CreatePart(context, asset);
        break;
    case ObjectKind::kGroup:
        changed.groupsAndStyles.push_back(id);
        CreateGroup(context, asset);
        break;
    case ObjectKind::kStyle:
        changed.groupsAndStyles.push_back(id);
        CreateStyle(context, asset);
        break;
    case ObjectKind::kBrep:
        changed.geometry.push_back(id);
        CreateKRNBrep(context, asset);
        break;
    case ObjectKind::kPolygonMesh:
        changed.geometry.push_back(id);
        CreatePolygonMesh(context, asset);
        break;
    }
}

} // namespace

class KVXUpdateReaderImpl final : public KVXReaderBaseImpl {
public:
    explicit KVXUpdateReaderImpl(const UTF16String& path) : KVXReaderBaseImpl(path) {}

    KVXUpdateReaderImpl(const UTF16String& exchangeUrl, const UTF16String& revision,
                        const ITokenHelper* tokenHelper)
        : KVXReaderBaseImpl(tokenHelper)
    {
        // Context() and Logger() come from the base, which is complete before this body runs, so
        // the manager can be given references to them.
        SetAssetManager(std::make_unique<KVXAssetsUpdateManagerRemote>(exchangeUrl.Value(), revision.Value(),
                                                                       Context(), Logger()));
    }

    void Load()
    {
        AssetManager().Load();
        // Only the remote update manager knows which assets changed or went. With any other
        // manager both lists stay empty.
        if (const auto* update = dynamic_cast<const KVXAssetsUpdateManagerRemote*>(&AssetManager())) {
            ListDeleted(*update);
            ListUpdated(*update);
        }
    }

    const std::vector<UTF8String>& UpdatedIds() const { return m_updatedIds; }
    const std::vector<UTF8String>& DeletedIds() const { return m_deletedIds; }

private:
    void ListDeleted(const KVXAssetsUpdateManagerRemote& update)
    {
        for (const auto& assetId : update.RemovedAssetIds()) {
            // A removal may come without components, and then only its type can tell that it was
            // an object. Ids that pass neither test are left out.
            if (IsObjectAsset(update.Find(assetId)) || update.WasObjectByItsType(assetId))
                m_deletedIds.push_back(ToAString(assetId));
        }
    }

    void ListUpdated(const KVXAssetsUpdateManagerRemote& update)
    {
        ChangedObjects changed;
        for (const auto& assetId : update.ChangedAssetIds())
            CreateChanged(Context(), update.Find(assetId), changed);

        // The order of these calls is the order that UpdatedObjectAt() gives: one changed style,
        // one mesh and one part end up at indexes 0, 1 and 2.
        MoveToEnd(m_updatedIds, changed.groupsAndStyles);
        MoveToEnd(m_updatedIds, changed.geometry);
        MoveToEnd(m_updatedIds, changed.parts);
        // Even with a cycle every id gets into the list, so the warning concerns only the order.
        if (!AppendChildrenFirst(changed.containment, m_updatedIds))
            update.ReportEvent("Containment cycle among updated objects!", EventType::kWarning);
        // The root file closes the list even when no asset changed, so the count is at least 1
        // after a successful remote load.
        m_updatedIds.push_back(CreateRootFile(Context())->Id());
    }

    std::vector<UTF8String> m_updatedIds;
    std::vector<UTF8String> m_deletedIds;
};

KVXUpdateReader::KVXUpdateReader(const UTF16String& exchangeUrl, const UTF16String& revision,
                                 const ITokenHelper* tokenHelper)
    : m_impl(std::make_unique<KVXUpdateReaderImpl>(exchangeUrl, revision, tokenHelper))
{}

KVXUpdateReader::KVXUpdateReader(const UTF16String& path)
    : m_impl(std::make_unique<KVXUpdateReaderImpl>(path))
{}

KVXUpdateReader::~KVXUpdateReader() = default;

void KVXUpdateReader::SetEventManager(const EventManager* eventManager)
{
    m_impl->SetEventManager(eventManager);
}

void KVXUpdateReader::SetObjectCollector(ObjectCollector* collector)
{
    m_impl->SetObjectCollector(collector);
}

void KVXUpdateReader::SetLogFileDirectory(const UTF16String& directory)
{
    m_impl->SetLogFileDirectory(directory);
}

void KVXUpdateReader::Load()
{
    m_impl->Load();
}

size_t KVXUpdateReader::UpdatedObjectsCount() const
{
    return m_impl->UpdatedIds().size();
}

UTF8String KVXUpdateReader::UpdatedObjectAt(size_t index) const
{
    return ElementAt(m_impl->UpdatedIds(), index);
}

size_t KVXUpdateReader::DeletedObjectsCount() const
{
    return m_impl->DeletedIds().size();
}

UTF8String KVXUpdateReader::DeletedObejectAt(size_t index) const
{
    return ElementAt(m_impl->DeletedIds(), index);
}

// Null before and after Load(), so a caller has to test the result.
const SnapshotStream* KVXUpdateReader::QuerySnapshotStream() const
{
    return nullptr;
}

IUniverse* KVXUpdateReader::Universe() const
{
    return nullptr;
}

} // namespace QEL

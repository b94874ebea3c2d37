/*
 * Puts one public reader in front of two sources: a path leads to the local asset manager, a URL
 * with a token helper to the remote one. Calls pass through m_impl, which holds the context, the
 * logger and the manager. Load fills the manager, then creates the objects from its asset ids,
 * then the root. The queries read the manager's data and do not load it themselves, so Load or
 * LoadAssetManager comes first.
 */
#include "foundation/client_string.h"
#include "objects/object_factory.h"
#include "reader/checksum.h"
#include "reader/reader_base.h"
#include "reader/remote_manager.h"

#include <qel/kvx/reader.h>

namespace QEL {

class KVXReaderUtilImpl final : public KVXReaderBaseImpl {
public:
    explicit KVXReaderUtilImpl(const UTF16String& path) : KVXReaderBaseImpl(path) {}

    KVXReaderUtilImpl(const UTF16String& exchangeUrl, const ITokenHelper* tokenHelper)
        : KVXReaderBaseImpl(tokenHelper)
    {
        // The base constructor has set the token helper in the context but no asset manager, so
        // AssetManager() must not be called before this line.
        SetAssetManager(std::make_unique<KVXAssetsManagerRemote>(exchangeUrl.Value(), Context(), Logger()));
    }

    void Load()
    {
        AssetManager().Load();
        KVXObjectFactory::CreateObjects(Context(), AssetManager().AssetIds());
        // Called for its effect: the root is made now and the pointer is dropped.
        RootObjectId();
    }

    // Made at the first call and then kept. The reader owns it, so the pointer is good for as long
    // as the reader lives.
    RootId* RootObjectId()
    {
        if (!m_rootId)
            m_rootId = std::make_unique<RootId>(KVXObjectFactory::CreateRootFile(Context()));
        return m_rootId.get();
    }

private:
    std::unique_ptr<RootId> m_rootId;
};

KVXReaderUtil::KVXReaderUtil(const UTF16String& path) : m_impl(std::make_unique<KVXReaderUtilImpl>(path)) {}

KVXReaderUtil::KVXReaderUtil(const UTF16String& exchangeUrl, const ITokenHelper* tokenHelper)
    : m_impl(std::make_unique<KVXReaderUtilImpl>(exchangeUrl, tokenHelper))
{}

// Defaulted here because deleting the implementation needs its complete type, which only this file
// has.
KVXReaderUtil::~KVXReaderUtil() = default;

void KVXReaderUtil::SetEventManager(const EventManager* eventManager)
{
    m_impl->SetEventManager(eventManager);
}

void KVXReaderUtil::SetObjectCollector(ObjectCollector* collector)
{
    m_impl->SetObjectCollector(collector);
}

void KVXReaderUtil::SetLogFileDirectory(const UTF16String& directory)
{
    m_impl->SetLogFileDirectory(directory);
}

void KVXReaderUtil::Load()
{
    m_impl->Load();
}

void KVXReaderUtil::LoadAssetManager()
{
    m_impl->AssetManager().Load();
}

bool KVXReaderUtil::IsAssembly() const
{
    const KVXIAssetsManager& manager = m_impl->AssetManager();
    return manager.IsAssembly(manager.RootAssetId());
}

RootId* KVXReaderUtil::RootObjectId() const
{
    return m_impl->RootObjectId();
}

UTF8String KVXReaderUtil::QueryCheckSum() const
{
    // Without the qualifier the name would find this member, which hides the free function.
    return QEL::QueryCheckSum(m_impl->AssetManager());
}

std::vector<std::wstring> KVXReaderUtil::QueryOutgoingRelationships(const std::wstring& assetId) const
{
    std::vector<std::wstring> targets;
    for (const auto& relationship : m_impl->AssetManager().OutgoingRelationships(ToCodeUnits(assetId)))
        targets.emplace_back(relationship.Target->Id);
    return targets;
}

std::vector<std::pair<UTF16String, size_t>> KVXReaderUtil::QueryStatisticsData() const
{
    // Held in a variable because both iterators must come from the same object.
    const auto statistics = m_impl->AssetManager().StatisticsData();
    return {statistics.begin(), statistics.end()};
}

} // namespace QEL

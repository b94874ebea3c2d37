/*
 * Ties a reader's context to its asset manager: the reader owns the manager, the context only
 * points to it, and both are given the same event manager.
 */
#include "reader/reader_base.h"

#include "reader/local_manager.h"

namespace QEL {

KVXReaderBaseImpl::KVXReaderBaseImpl(const UTF16String& path)
{
    SetAssetManager(std::make_unique<KVXAssetsManagerLocal>(path));
}

void KVXReaderBaseImpl::SetEventManager(const EventManager* eventManager)
{
    m_context.SetEventManager(eventManager);
    m_assetManager->SetEventManager(eventManager);
}

void KVXReaderBaseImpl::SetAssetManager(std::unique_ptr<KVXIAssetsManager> manager)
{
    m_assetManager = std::move(manager);
    m_context.SetAssetManager(m_assetManager.get());
}

} // namespace QEL

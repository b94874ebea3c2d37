#pragma once

#include "objects/assets_manager.h"
#include "objects/reader_context.h"

#include <memory>

namespace QEL {

/// What the two readers share. The objects that they make point to the context, so a reader never moves.
class KVXReaderBaseImpl {
public:
    KVXReaderBaseImpl(const KVXReaderBaseImpl&) = delete;
    KVXReaderBaseImpl& operator=(const KVXReaderBaseImpl&) = delete;

    void SetEventManager(const EventManager* eventManager);
    void SetObjectCollector(ObjectCollector* collector) { m_context.SetObjectCollector(collector); }

    KVXIAssetsManager& AssetManager() const { return *m_assetManager; }

protected:
    /// A reader of a local payload.
    explicit KVXReaderBaseImpl(const UTF16String& path);
    ~KVXReaderBaseImpl() = default;

    ReaderContext& Context() { return m_context; }
    void SetAssetManager(std::unique_ptr<KVXIAssetsManager> manager);

private:
    ReaderContext m_context;
    std::unique_ptr<KVXIAssetsManager> m_assetManager;
};

} // namespace QEL

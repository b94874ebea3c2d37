#pragma once

#include "download/exchange_data_logger.h"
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
    void SetLogFileDirectory(const UTF16String& directory) { m_logger.SetLogFileDirectory(directory); }

    KVXIAssetsManager& AssetManager() const { return *m_assetManager; }

protected:
    /// A reader of a local payload.
    explicit KVXReaderBaseImpl(const UTF16String& path);
    /// A reader of the service, whose constructor goes on to set the asset manager.
    explicit KVXReaderBaseImpl(const ITokenHelper* tokenHelper) { m_context.SetTokenHelper(tokenHelper); }
    ~KVXReaderBaseImpl() = default;

    ReaderContext& Context() { return m_context; }
    KVXExchangeDataLogger& Logger() { return m_logger; }
    void SetAssetManager(std::unique_ptr<KVXIAssetsManager> manager);

private:
    ReaderContext m_context;
    KVXExchangeDataLogger m_logger;
    std::unique_ptr<KVXIAssetsManager> m_assetManager;
};

} // namespace QEL

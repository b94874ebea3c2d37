#pragma once

#include "foundation/reporting.h"

#include <qel/api/id_set.h>
#include <qel/api/object.h>
#include <qel/api/token_helper.h>

namespace QEL {

class KVXIAssetsManager;

/// What one reader shares with its asset manager, its downloaders and the objects that it makes.
/// It owns nothing but the style ids, and each pointer may be null.
class ReaderContext {
public:
    void SetAssetManager(KVXIAssetsManager* manager) { m_assetManager = manager; }
    void SetObjectCollector(QEL::ObjectCollector* collector) { m_objectCollector = collector; }
    void SetEventManager(const QEL::EventManager* manager) { m_eventManager = manager; }
    void SetTokenHelper(const ITokenHelper* helper) { m_tokenHelper = helper; }

    KVXIAssetsManager* AssetManager() const { return m_assetManager; }
    const QEL::EventManager* EventManager() const { return m_eventManager; }
    const ITokenHelper* TokenHelper() const { return m_tokenHelper; }

    /// Throws `GeneralException` when none is set.
    QEL::ObjectCollector& ObjectCollector() const
    {
        if (!m_objectCollector)
            throw GeneralException("ObjectCollector is nullptr!");
        return *m_objectCollector;
    }

    /// The render styles that have been made so far, in that order.
    IdSet& StyleIds() { return m_styleIds; }

private:
    KVXIAssetsManager* m_assetManager = nullptr;
    QEL::ObjectCollector* m_objectCollector = nullptr;
    const QEL::EventManager* m_eventManager = nullptr;
    const ITokenHelper* m_tokenHelper = nullptr;
    IdSet m_styleIds;
};

} // namespace QEL

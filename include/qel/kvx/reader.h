#pragma once

#include <qel/api/events.h>
#include <qel/api/file.h>
#include <qel/api/object.h>
#include <qel/api/text.h>
#include <qel/api/token_helper.h>
#include <qel/kvx/export.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QEL {

class KVXReaderUtilImpl;

/// Reads a whole exchange into framework objects: construct it, set the event manager and the collector,
/// call `Load`, and then query it. It serves one thread at a time.
///
/// What it is given must outlive it. It must in turn outlive every use of the objects that it makes,
/// except bodies and meshes, which are complete in themselves.
class QEL_KVX_API KVXReaderUtil {
public:
    /// A reader of the local payload file at `path`. Nothing is read yet.
    explicit KVXReaderUtil(const UTF16String& path);
    /// A reader of the exchanges that the service lists for a URL such as `KVXUtil::GetExchangesUrl` makes.
    /// Nothing is sent yet. Throws if the URL is not that of an exchange.
    ///
    /// A load calls the token helper and the event manager from several threads, `AccessToken` from one at
    /// a time. It tries each request five times, and then throws or reports the failure.
    KVXReaderUtil(const UTF16String& exchangeUrl, const ITokenHelper* tokenHelper);
    KVXReaderUtil(const KVXReaderUtil&) = delete;
    KVXReaderUtil& operator=(const KVXReaderUtil&) = delete;
    ~KVXReaderUtil();

    /// Where the failures go that do not stop a load. Without an event manager, nobody learns that
    /// geometry was left out.
    void SetEventManager(const EventManager* eventManager);
    /// The receiver and owner of the objects. `Load` throws `GeneralException` without one.
    void SetObjectCollector(ObjectCollector* collector);
    /// Has the service's answers and the statistics written to files there. It does nothing unless the
    /// directory exists.
    void SetLogFileDirectory(const UTF16String& directory);

    /// Reads the exchange and hands its objects to the collector, the file object last. A further call
    /// reads nothing, but hands over a second set of all but the file object.
    ///
    /// Throws the framework's `Exception` or a `std::exception`, and a C string if the access token is
    /// empty. Objects that were handed over stay with the collector. If the reading failed, a further call
    /// starts it anew. It blocks, so do not call it on cpprestsdk's pool.
    void Load();
    /// Reads the exchange as `Load` does, but makes no objects.
    void LoadAssetManager();

    /// Whether the root design holds instances. Throws `GeneralException` when there is no root.
    bool IsAssembly() const;
    /// The id of the file object, which is made first if need be. It stays owned by the reader.
    RootId* RootObjectId() const;
    /// A JSON text of counts by which two reads can be compared. It reads the exchange first if need be;
    /// a `std::exception` from that is only reported, and the counts are then of what was read.
    UTF8String QueryCheckSum() const;
    /// The ids that an asset's relationships point to, in ascending order. Throws `std::range_error` for an
    /// id that is not Unicode.
    std::vector<std::wstring> QueryOutgoingRelationships(const std::wstring& assetId) const;
    /// The counts and durations of the download; empty for a local payload.
    std::vector<std::pair<UTF16String, size_t>> QueryStatisticsData() const;

private:
    std::unique_ptr<KVXReaderUtilImpl> m_impl;
};

} // namespace QEL

#pragma once

#include <qel/api/events.h>
#include <qel/api/file.h>
#include <qel/api/object.h>
#include <qel/api/properties.h>
#include <qel/api/text.h>
#include <qel/api/token_helper.h>
#include <qel/kvx/export.h>

#include <cstddef>
#include <memory>

namespace QEL {

class KVXUpdateReaderImpl;

/// Reads what changed in an exchange since a snapshot revision, for a host that holds the model of that
/// revision: construct it, set the event manager and the collector, call `Load` once, and read the lists.
///
/// Threads, lifetimes and failures are as for `KVXReaderUtil`.
class QEL_KVX_API KVXUpdateReader {
public:
    /// A reader of the changes after `revision`, which is the "snapshotRevisionId" among the properties of
    /// an earlier read's file object. Nothing is sent yet. Throws if the URL is not that of an exchange.
    KVXUpdateReader(const UTF16String& exchangeUrl, const UTF16String& revision,
                    const ITokenHelper* tokenHelper);
    /// A reader of a local payload. That has no revisions, so `Load` reads it and lists nothing.
    explicit KVXUpdateReader(const UTF16String& path);
    KVXUpdateReader(const KVXUpdateReader&) = delete;
    KVXUpdateReader& operator=(const KVXUpdateReader&) = delete;
    ~KVXUpdateReader();

    /// As in `KVXReaderUtil`.
    /// @{
    void SetEventManager(const EventManager* eventManager);
    void SetObjectCollector(ObjectCollector* collector);
    void SetLogFileDirectory(const UTF16String& directory);
    /// @}

    /// Hands the changed objects and a new file object to the collector, and fills the lists. A further
    /// call downloads nothing, but hands over and lists everything again.
    void Load();

    /// The ids of the changed objects, children before their parents and the file object last. An index
    /// that is not below the count throws `std::out_of_range`.
    /// @{
    size_t UpdatedObjectsCount() const;
    UTF8String UpdatedObjectAt(size_t index) const;
    /// @}

    /// The same for the ids of the deleted objects.
    /// @{
    size_t DeletedObjectsCount() const;
    UTF8String DeletedObejectAt(size_t index) const;
    /// @}

    /// Always null.
    /// @{
    const SnapshotStream* QuerySnapshotStream() const;
    IUniverse* Universe() const;
    /// @}

private:
    std::unique_ptr<KVXUpdateReaderImpl> m_impl;
};

} // namespace QEL

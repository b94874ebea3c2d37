#pragma once

#include <qel/api/export.h>
#include <qel/api/object.h>
#include <qel/api/text.h>

/// What an object is called in the system that it came from. An object hands out the `Content` of each
/// class from `IObject::ExtensionDataByTypeId` when it is asked for that class's `kTypeId`.
namespace QEL::KVXExtensionData {

/// The id of an object in that system.
class QEL_API KVXExternalIdExtensionData {
public:
    static constexpr char kTypeId[] = "E84DB8E6-67EE-4652-ADE7-3CEDE0D0040E";

    explicit KVXExternalIdExtensionData(UTF8String externalId);
    explicit KVXExternalIdExtensionData(const ExtensionDataContent& content);

    UTF8String ExternalId() const;
    ExtensionDataContent Content() const;

private:
    UTF8String m_externalId;
};

/// The revision of an object in that system.
class QEL_API KVXExternalRevisionExtensionData {
public:
    static constexpr char kTypeId[] = "7C1A709A-3AC0-4234-B7F7-7F4D198B0D20";

    explicit KVXExternalRevisionExtensionData(UTF8String externalRevision);
    explicit KVXExternalRevisionExtensionData(const ExtensionDataContent& content);

    UTF8String ExternalRevision() const;
    ExtensionDataContent Content() const;

private:
    UTF8String m_externalRevision;
};

} // namespace QEL::KVXExtensionData

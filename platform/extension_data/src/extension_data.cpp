#include <qel/extension_data/extension_data.h>

#include <utility>

namespace QEL::KVXExtensionData {

KVXExternalIdExtensionData::KVXExternalIdExtensionData(UTF8String externalId)
    : m_externalId(std::move(externalId))
{}

KVXExternalIdExtensionData::KVXExternalIdExtensionData(const ExtensionDataContent& content)
    : m_externalId(content.Data())
{}

UTF8String KVXExternalIdExtensionData::ExternalId() const
{
    return m_externalId;
}

ExtensionDataContent KVXExternalIdExtensionData::Content() const
{
    return ExtensionDataContent(m_externalId);
}

KVXExternalRevisionExtensionData::KVXExternalRevisionExtensionData(UTF8String externalRevision)
    : m_externalRevision(std::move(externalRevision))
{}

KVXExternalRevisionExtensionData::KVXExternalRevisionExtensionData(const ExtensionDataContent& content)
    : m_externalRevision(content.Data())
{}

UTF8String KVXExternalRevisionExtensionData::ExternalRevision() const
{
    return m_externalRevision;
}

ExtensionDataContent KVXExternalRevisionExtensionData::Content() const
{
    return ExtensionDataContent(m_externalRevision);
}

} // namespace QEL::KVXExtensionData

/*
 * Presents the whole exchange as the file object at the top of the model. The constructor settles
 * the root child, while the change key, properties and modification time are fetched on request
 * from the asset manager, provided that it also implements `IExchangeVersion`. `Version` makes
 * that test for all three, and a null from it means that they are not available.
 */
#include "objects/file.h"

#include "objects/child_ids.h"

#include <qel/api/util.h>
#include <qel/kvx/schemas.h>

namespace QEL {
namespace {

using namespace KVXUtil::Schemas;

// Holds two properties in the order they are added: index 0 is the version URN and index 1 the
// snapshot revision id. Empty values are added too, so the count does not depend on the exchange.
class KVXFileProperties final : public FileProperties {
public:
    explicit KVXFileProperties(const IExchangeVersion& version)
    {
        Add(PropertyKey::ExchangeFileVersionUrn, version.ExchangeFileVersionUrn());
        Add(PropertyKey::SnapshotRevisionId, version.SnapshotRevisionId());
    }

    uint32_t NumberOfCustomProperties() const override
    {
        return NumericConverter::SizeToULong(m_properties.size());
    }

    IsValueSpecifiedEnum CustomPropertyAt(uint32_t index, CustomProperty& property) const override
    {
        property = ElementAt(m_properties, index);
        return kSpecified;
    }

private:
    void Add(const std::wstring& name, const std::wstring& value)
    {
        m_properties.emplace_back().SetProperty(KVXStringUtil::ToWString(name),
                                                KVXStringUtil::ToWString(value));
    }

    std::vector<CustomProperty> m_properties;
};

} // namespace

// The fixed id belongs to no asset, so the label and change key that the base class looks up by id
// are overridden in this class.
KVXFile::KVXFile(ReaderContext* context) : KVXAssetObject(context, "RootIFile")
{
    // An update need not hold the root asset, so an unknown one counts as a design.
    const std::wstring& rootId = AssetManager().RootAssetId();
    const AssetInfo* root = AssetManager().FindAssetInfo(rootId);
    // A root that is known but of another type leaves the file without children.
    if (!root || root->Type == Asset::Design)
        m_children.push_back(MakeFileChildId(KVXStringUtil::ToAString(rootId)));
}

IsValueSpecifiedEnum KVXFile::ChangeKey(UTF8String& key) const
{
    const IExchangeVersion* version = Version();
    if (!version)
        return kNotSpecified;
    // Without a URN the key is empty but still counts as specified, unlike the case without a
    // version.
    key = {};
    if (!version->ExchangeFileVersionUrn().empty()) {
        ChangeKeyUtil::dump_description(key, "ExchangeFileVersionUrn");
        ChangeKeyUtil::Append(key, KVXStringUtil::ToWString(version->ExchangeFileVersionUrn()));
        ChangeKeyUtil::ToSHA1(key);
    }
    return kSpecified;
}

// Built on the first call and then kept. The file owns the result, which is null when there is no
// version.
const FileProperties* KVXFile::Properties() const
{
    if (!m_properties && Version())
        m_properties = std::make_unique<KVXFileProperties>(*Version());
    return m_properties.get();
}

uint32_t KVXFile::NumberOfChildren() const
{
    return NumericConverter::SizeToULong(m_children.size());
}

// Leaves `time` untouched when it returns false.
bool KVXFile::LastModifiedTime(Time& time) const
{
    const IExchangeVersion* version = Version();
    const auto modified = version ? version->LastModifiedTime() : std::nullopt;
    if (modified)
        time = *modified;
    return modified.has_value();
}

// The cast is made on a pointer, so a manager of another type gives null and not an exception.
const IExchangeVersion* KVXFile::Version() const
{
    return dynamic_cast<const IExchangeVersion*>(&AssetManager());
}

} // namespace QEL

#pragma once

#include "objects/object_base.h"

#include <qel/api/file.h>

#include <memory>
#include <vector>

namespace QEL {

/// The top of a model that was read. Its one child is the exchange's root design. It has properties, a
/// change key and a time only when the exchange came from the service.
class KVXFile final : public KVXAssetObject<IFile>, public IUnit {
public:
    /// Throws `GeneralException` when the exchange names no root asset.
    explicit KVXFile(ReaderContext* context);

    UTF16String Label() const override { return AssetManager().Name(); }
    IsValueSpecifiedEnum ChangeKey(UTF8String& key) const override;
    IdSet StyleSet() const override { return Context().StyleIds(); }
    const FileProperties* Properties() const override;
    uint32_t NumberOfChildren() const override;
    FileChildId ChildId(uint32_t index) const override { return ElementAt(m_children, index); }
    bool LastModifiedTime(Time& time) const override;

private:
    const IExchangeVersion* Version() const;

    std::vector<FileChildId> m_children;
    mutable std::unique_ptr<FileProperties> m_properties;
};

} // namespace QEL

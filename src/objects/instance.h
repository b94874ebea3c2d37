#pragma once

#include "objects/object_base.h"

#include <qel/api/structure.h>

#include <optional>

namespace QEL {

/// An instance asset.
class KVXInstance final : public KVXAssetObject<IInstance>, public KVXUnits, public IVisible {
public:
    KVXInstance(ReaderContext* context, const AssetRecord& asset);

    const Matrix3d* Transform() const override { return &m_transformation; }
    /// The first design that the asset points to and that is no type asset. Throws `GeneralException`
    /// when there is none.
    InstanceChildId InstanceChild() const override;
    IdSet Styles() const override { return m_styleIds; }

private:
    InstanceChildId FindChild() const;

    Matrix3d m_transformation;
    IdSet m_styleIds;
    mutable std::optional<InstanceChildId> m_child;
};

} // namespace QEL

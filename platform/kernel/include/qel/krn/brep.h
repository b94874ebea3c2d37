#pragma once

#include <qel/api/brep.h>
#include <qel/api/export.h>
#include <qel/api/traits.h>
#include <qel/krn/body.h>

#include <memory>
#include <optional>
#include <utility>

namespace QEL {

/// A B-rep over a kernel body. It answers what its setters were given; at first it has no units, styles or
/// maps, and its transformation is the identity.
class QEL_API KRNBrep : public IBrep, public ITransformable, public IUnit, public IVisible {
public:
    /// The body may be null.
    KRNBrep(UTF8String id, UTF16String label, std::unique_ptr<KRNBody> body,
            ProducerGeometryTypeEnum sourceType);
    ~KRNBrep() override;

    /// Owned by the B-rep; null when it has none.
    const KRNBody* Body() const { return m_body.get(); }

    UTF8String Id() const override { return m_id; }
    UTF16String Label() const override { return m_label; }
    ProducerGeometryTypeEnum SrcGeomType() const override { return m_sourceType; }
    IdSet Styles() const override { return m_styles; }
    const SubEntityToStylesMap* StylesMap() const override { return m_stylesMap.get(); }
    const DataIdToPersistentIdMap* PersistentIDsMap() const override { return m_persistentIds.get(); }
    const Matrix3d* Transform() const override { return &m_transform; }
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override;
    IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const override;
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override;

    void SetStyles(IdSet styles) { m_styles = std::move(styles); }
    void SetTransform(const Matrix3d& transform) { m_transform = transform; }
    void SetLengthUnit(UnitTypeEnum unit) { m_lengthUnit = unit; }
    void SetDisplayAngleUnit(UnitTypeEnum unit) { m_displayAngleUnit = unit; }
    void SetDisplayLengthUnit(UnitTypeEnum unit) { m_displayLengthUnit = unit; }

    /// Each adds the entries, replacing those of the same id. The B-rep then has the map, even if empty.
    void AppendStylesToMap(const SubEntityToStylesMap& styles);
    void AppendPersistentIDsToMap(const DataIdToPersistentIdMap& ids);

private:
    friend class DetachableKRNBrep;

    UTF8String m_id;
    UTF16String m_label;
    std::unique_ptr<KRNBody> m_body;
    ProducerGeometryTypeEnum m_sourceType;
    IdSet m_styles;
    std::unique_ptr<SubEntityToStylesMap> m_stylesMap;
    std::unique_ptr<EditableDataIdToPersistentIdMap> m_persistentIds;
    Matrix3d m_transform;
    std::optional<UnitTypeEnum> m_lengthUnit;
    std::optional<UnitTypeEnum> m_displayAngleUnit;
    std::optional<UnitTypeEnum> m_displayLengthUnit;
};

/// A `KRNBrep` that can give up its body.
class QEL_API DetachableKRNBrep : public KRNBrep {
public:
    using KRNBrep::KRNBrep;
    ~DetachableKRNBrep() override;

    /// Hands the body over, leaving the B-rep without one.
    std::unique_ptr<KRNBody> DetachKRNBody() { return std::move(m_body); }
};

} // namespace QEL

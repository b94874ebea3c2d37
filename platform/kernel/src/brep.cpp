#include <qel/krn/brep.h>

namespace QEL {
namespace {

IsValueSpecifiedEnum Answer(const std::optional<UnitTypeEnum>& stored, UnitTypeEnum& unit)
{
    if (!stored)
        return kNotSpecified;
    unit = *stored;
    return kSpecified;
}

} // namespace

KRNBrep::KRNBrep(UTF8String id, UTF16String label, std::unique_ptr<KRNBody> body,
                 ProducerGeometryTypeEnum sourceType)
    : m_id(std::move(id)), m_label(std::move(label)), m_body(std::move(body)), m_sourceType(sourceType)
{}

KRNBrep::~KRNBrep() = default;

IsValueSpecifiedEnum KRNBrep::LengthUnit(UnitTypeEnum& unit) const
{
    return Answer(m_lengthUnit, unit);
}

IsValueSpecifiedEnum KRNBrep::DisplayAngleUnit(UnitTypeEnum& unit) const
{
    return Answer(m_displayAngleUnit, unit);
}

IsValueSpecifiedEnum KRNBrep::DisplayLengthUnit(UnitTypeEnum& unit) const
{
    return Answer(m_displayLengthUnit, unit);
}

void KRNBrep::AppendStylesToMap(const SubEntityToStylesMap& styles)
{
    if (!m_stylesMap)
        m_stylesMap = std::make_unique<SubEntityToStylesMap>();
    for (size_t i = 0; i < styles.Size(); ++i)
        m_stylesMap->SetStyles(styles.IdAt(i), styles.ValueOf(styles.IdAt(i)));
}

void KRNBrep::AppendPersistentIDsToMap(const DataIdToPersistentIdMap& ids)
{
    if (!m_persistentIds)
        m_persistentIds = std::make_unique<EditableDataIdToPersistentIdMap>();
    for (size_t i = 0; i < ids.Size(); ++i)
        m_persistentIds->SetPersistentID(ids.IdAt(i), ids.ValueOf(ids.IdAt(i)));
}

DetachableKRNBrep::~DetachableKRNBrep() = default;

} // namespace QEL

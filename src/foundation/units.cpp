#include "foundation/units.h"

#include "foundation/client_string.h"

#include <qel/kvx/schemas.h>

#include <algorithm>

namespace QEL {
namespace {

const utility::string_t kNoName;

struct NamedUnit {
    UnitTypeEnum unit;
    const utility::string_t& name;
};

const auto& NamedUnits()
{
    using namespace KVXUtil::Schemas::Units;
    static const NamedUnit units[] = {
        {UnitTypeEnum::kMeter, Key<VorlaMeters>()},
        {UnitTypeEnum::kDecimeter, Key<VorlaDeciMeters>()},
        {UnitTypeEnum::kCentimeter, Key<VorlaCentiMeters>()},
        {UnitTypeEnum::kMillimeter, Key<VorlaMilliMeters>()},
        {UnitTypeEnum::kMicron, Key<VorlaMicrons>()},
        {UnitTypeEnum::kNanometer, Key<VorlaNanoMeters>()},
        {UnitTypeEnum::kInch, Key<VorlaInches>()},
        {UnitTypeEnum::kMil, Key<VorlaMils>()},
        {UnitTypeEnum::kMicroinch, Key<VorlaMicroInches>()},
        {UnitTypeEnum::kFoot, Key<VorlaFeet>()},
        {UnitTypeEnum::kYard, Key<VorlaYards>()},
        {UnitTypeEnum::kMile, Key<VorlaMiles>()},
        {UnitTypeEnum::kRadian, Key<VorlaRadians>()},
        {UnitTypeEnum::kDegree, Key<VorlaDegrees>()},
    };
    return units;
}

} // namespace

const utility::string_t& UnitSchemaName(UnitTypeEnum unit)
{
    const auto* found = std::ranges::find(NamedUnits(), unit, &NamedUnit::unit);
    return found == std::end(NamedUnits()) ? kNoName : found->name;
}

std::optional<UnitTypeEnum> UnitOfSchemaName(const utility::string_t& name)
{
    const auto* found =
        std::ranges::find_if(NamedUnits(), [&](const auto& each) { return each.name == name; });
    return found == std::end(NamedUnits()) ? std::nullopt : std::optional(found->unit);
}

} // namespace QEL

#include "changeset/curve_converter.h"

#include "changeset/json_builder.h"

#include <optional>

namespace QEL::Local {
namespace {

using namespace KVXUtil::Schemas;

/// What a curve answers when it has filled the argument of a query.
constexpr int kSuccess = 0;

/// The service's kinds of parameter range.
enum RangeType : int { kUnbounded = 0, kBounded = 1, kBoundedBelow = 2, kBoundedAbove = 3 };

std::optional<RangeType> RangeTypeOf(const Interval& interval)
{
    switch (interval.Type()) {
    case Interval::TypeEnum::kBounded:
        return kBounded;
    case Interval::TypeEnum::kBoundedBelow:
        return kBoundedBelow;
    case Interval::TypeEnum::kBoundedAbove:
        return kBoundedAbove;
    case Interval::TypeEnum::kUnbounded:
        return kUnbounded;
    default:
        return std::nullopt;
    }
}

std::optional<Json> MakeParameterRange(const ICurveData& curve)
{
    Interval interval;
    if (curve.ParameterRange(interval) != kSuccess || interval.IsEmpty())
        return std::nullopt;
    const auto type = RangeTypeOf(interval);
    if (!type)
        return std::nullopt;

    // These stand for the bounds that the interval lacks.
    double low = 0, high = 1;
    interval.StartPt(low);
    interval.EndPt(high);
    return Nested<PropertyKey::Range>(JsonObject(
        Member<Core::Enum, PropertyKey::Type>(Json(*type)),
        Member<Core::Float64>(JsonObject(Member<PropertyKey::Low>(low), Member<PropertyKey::High>(high)))));
}

template <typename PointOrVector>
Json MakeVector3(const PointOrVector& value)
{
    return Nested<Core::Float64>(JsonObject(Member<PropertyKey::X>(value.x), Member<PropertyKey::Y>(value.y),
                                            Member<PropertyKey::Z>(value.z)));
}

bool IsCircle(const IEllipticalArcData& arc)
{
    double ratio = 0;
    return arc.RadiusRatio(ratio) == kSuccess && MathUtil::IsEqual(1.0, ratio, MathUtil::kZEROTOLERANCE);
}

class QELToVorlaCurveConverter final : public CurveDataVisitor {
public:
    using CurveDataVisitor::Visit;

    void Visit(const IEllipticalArcData& arc) override
    {
        if (!IsCircle(arc))
            return;
        auto range = MakeParameterRange(arc);
        Point3d center;
        Vector3d normal, majorAxis;
        if (!range || arc.Center(center) != kSuccess || arc.Normal(normal) != kSuccess ||
            arc.MajorAxis(majorAxis) != kSuccess)
            return;
        Add<Geometry::Vorla::Circle>(std::move(*range), Nested<PropertyKey::Center>(MakeVector3(center)),
                                     JsonObject(Member<PropertyKey::Normal>(MakeVector3(normal)),
                                                Member<PropertyKey::Radius>(MakeVector3(majorAxis))));
    }

    void Visit(const ILineData& line) override
    {
        auto range = MakeParameterRange(line);
        Point3d position;
        Vector3d direction;
        if (!range || line.Position(position) != kSuccess || line.Direction(direction) != kSuccess)
            return;
        Add<Geometry::Vorla::Line>(std::move(*range), Nested<PropertyKey::Position>(MakeVector3(position)),
                                   Nested<PropertyKey::Direction>(MakeVector3(direction)));
    }

    std::vector<Json> TakeCurves() && { return std::move(m_curves); }

private:
    template <const std::wstring& CurveType>
    void Add(Json range, Json points, Json vectors)
    {
        m_curves.push_back(JsonObject(Member<Core::TypeId>(Json::string(Key<CurveType>())),
                                      Member<Geometry::Vorla::ParameterRange>(std::move(range)),
                                      Member<Math::Point3d>(std::move(points)),
                                      Member<Math::Vector3d>(std::move(vectors))));
    }

    std::vector<Json> m_curves;
};

} // namespace

std::vector<Json> CurvesToJSON(const ICurveSet& curveSet)
{
    QELToVorlaCurveConverter converter;
    for (uint32_t i = 0, count = curveSet.CurveCount(); i < count; ++i) {
        if (const ICurveData* curve = curveSet.CurveAt(i))
            curve->AcceptVisitor(converter);
    }
    return std::move(converter).TakeCurves();
}

} // namespace QEL::Local

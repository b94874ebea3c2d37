/*
 * Answers the library's queries about the host's objects from their public members. Units, styles
 * and meshes report through a status whether a value is there, while curves copy theirs
 * unconditionally and return 0. Members are read afresh at each call, so a change to one shows in
 * the next answer. Meshes also build and own their triangles here, and the property store makes
 * the ids that objects use to refer to properties.
 */
#include "host/objects.h"

namespace example {

using namespace QEL;

namespace {

// Leaves the argument untouched when the value is missing, so a caller must look at the status
// before reading it.
template <typename Value>
IsValueSpecifiedEnum Answer(const std::optional<Value>& value, Value& argument)
{
    if (!value)
        return kNotSpecified;
    argument = *value;
    return kSpecified;
}

/// Curves answer with a status, which is 0 for success.
template <typename Value>
int AnswerForCurve(const Value& value, Value& argument)
{
    argument = value;
    return 0;
}

} // namespace

IsValueSpecifiedEnum Units::LengthUnit(UnitTypeEnum& unit) const
{
    return Answer(lengthUnit, unit);
}

IsValueSpecifiedEnum Units::DisplayAngleUnit(UnitTypeEnum& unit) const
{
    return Answer(displayAngleUnit, unit);
}

IsValueSpecifiedEnum Units::DisplayLengthUnit(UnitTypeEnum& unit) const
{
    return Answer(displayLengthUnit, unit);
}

IsValueSpecifiedEnum Style::DiffuseColor(Color& color) const
{
    return Answer(diffuseColor, color);
}

IsValueSpecifiedEnum Style::DiffuseFactor(double& factor) const
{
    return Answer(diffuseFactor, factor);
}

IsValueSpecifiedEnum Style::Transparency(double& value) const
{
    return Answer(transparency, value);
}

void Mesh::AddTriangle(const Corners& vertexIndices, const std::optional<Corners>& normalIndices)
{
    // Taken from the array type, so that the count passed with each pointer below always matches
    // the length of the data.
    constexpr uint32_t kCornerCount = std::tuple_size_v<Corners>;
    std::unique_ptr<EditablePolygon, Release> triangle(PolygonFactory::Create(kCornerCount));
    triangle->SetVertexIndices(vertexIndices.data(), kCornerCount);
    if (normalIndices)
        triangle->SetNormalIndices(normalIndices->data(), kCornerCount);
    // The position in this list is the polygon's index, by which `PolygonAt` finds it: the third
    // triangle added is polygon 2.
    m_triangles.push_back(std::move(triangle));
}

IsValueSpecifiedEnum Mesh::PolygonAt(uint32_t index, const Polygon*& polygon) const
{
    // `at` throws `std::out_of_range` for an index past the last triangle. The mesh keeps
    // ownership, so the pointer is good only as long as the mesh.
    polygon = m_triangles.at(index).get();
    return kSpecified;
}

IsValueSpecifiedEnum Mesh::PolygonStyles(IdSetSet& sets) const
{
    // Unlike `Answer`, this overwrites the argument even when there are no sets to report.
    sets = polygonStyles;
    return sets.IsEmpty() ? kNotSpecified : kSpecified;
}

IsValueSpecifiedEnum Mesh::PolygonStyleIndex(uint32_t polygonIndex, uint32_t& styleIndex) const
{
    const auto found = styleIndexByPolygon.find(polygonIndex);
    if (found == styleIndexByPolygon.end())
        return kNotSpecified;
    // The stored position is not checked against `polygonStyles`, so whoever fills the map must
    // keep the two in step.
    styleIndex = found->second;
    return kSpecified;
}

Solid::Solid(UTF8String id, UTF16String label, std::string kernelData)
    : KRNBrep(std::move(id), std::move(label), std::make_unique<KRNBody>(std::move(kernelData)),
              ProducerGeometryTypeEnum::kBrepSolid)
{}

int Arc::ParameterRange(Interval& interval) const
{
    return AnswerForCurve(range, interval);
}

int Arc::RadiusRatio(double& ratio) const
{
    return AnswerForCurve(radiusRatio, ratio);
}

int Arc::Center(Point3d& point) const
{
    return AnswerForCurve(center, point);
}

int Arc::Normal(Vector3d& vector) const
{
    return AnswerForCurve(normal, vector);
}

int Arc::MajorAxis(Vector3d& vector) const
{
    return AnswerForCurve(majorAxis, vector);
}

int Line::ParameterRange(Interval& interval) const
{
    return AnswerForCurve(range, interval);
}

int Line::Position(Point3d& point) const
{
    return AnswerForCurve(position, point);
}

int Line::Direction(Vector3d& vector) const
{
    return AnswerForCurve(direction, vector);
}

UTF8String Universe::Add(const UTF8String& typeId, std::unique_ptr<IValue> value)
{
    // The counter rises before it is used, so the ids run "property-1", "property-2" and so on.
    // They are unique within one universe, but another universe starts again at 1.
    UTF8String id = ("property-" + std::to_string(++m_propertyCount)).c_str();
    m_database.Add(typeId, std::make_unique<PropertySchema>(typeId));
    m_database.Add(id, std::make_unique<PropertySingle>(UTF16String(typeId), std::move(value)));
    return id;
}

} // namespace example

#pragma once

#include <qel/api/api.h>
#include <qel/krn/brep.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The simplest objects that a host could have: each answers with what its public members hold.
namespace example {

/// What objects of every kind have.
template <typename Kind>
class Object : public Kind {
public:
    Object(QEL::UTF8String id, QEL::UTF16String label) : m_id(std::move(id)), m_label(std::move(label)) {}

    QEL::IdSet propertyIds;
    std::map<QEL::UTF8String, QEL::ExtensionDataContent> extensionDataByTypeId;

    QEL::UTF8String Id() const override { return m_id; }
    QEL::UTF16String Label() const override { return m_label; }
    QEL::IdSet PropertyIds() const override { return propertyIds; }
    QEL::IsValueSpecifiedEnum ExtensionDataByTypeId(const QEL::UTF8String& typeId,
                                                    QEL::ExtensionDataContent& content) const override
    {
        const auto found = extensionDataByTypeId.find(typeId);
        if (found == extensionDataByTypeId.end())
            return QEL::kNotSpecified;
        content = found->second;
        return QEL::kSpecified;
    }

private:
    QEL::UTF8String m_id;
    QEL::UTF16String m_label;
};

/// Units, each of which may be missing.
struct Units : QEL::IUnit {
    std::optional<QEL::UnitTypeEnum> lengthUnit;
    std::optional<QEL::UnitTypeEnum> displayAngleUnit;
    std::optional<QEL::UnitTypeEnum> displayLengthUnit;

    QEL::IsValueSpecifiedEnum LengthUnit(QEL::UnitTypeEnum& unit) const override;
    QEL::IsValueSpecifiedEnum DisplayAngleUnit(QEL::UnitTypeEnum& unit) const override;
    QEL::IsValueSpecifiedEnum DisplayLengthUnit(QEL::UnitTypeEnum& unit) const override;
};

/// An assembly or a part.
template <typename Kind>
struct Design final : Object<Kind>, Units, QEL::IAttributeSets {
    using Object<Kind>::Object;

    std::vector<QEL::ChildIdOf<Kind>> children;
    QEL::IdSet groups;

    bool IsExternal() const override { return false; }
    uint32_t NumberOfChildren() const override { return QEL::NumericConverter::SizeToULong(children.size()); }
    QEL::ChildIdOf<Kind> ChildId(uint32_t index) const override { return children.at(index); }
    QEL::IdSet GroupSet() const override { return groups; }
};

using Assembly = Design<QEL::IAssembly>;
using Part = Design<QEL::IPart>;

/// One placement of an assembly or a part.
struct Instance final : Object<QEL::IInstance>, Units {
    Instance(QEL::UTF8String id, QEL::UTF16String label, const QEL::IComponent& design)
        : Object(std::move(id), std::move(label)), child(design)
    {}

    QEL::InstanceChildId child;
    std::optional<QEL::Matrix3d> transform;
    QEL::IdSet styles;

    QEL::InstanceChildId InstanceChild() const override { return child; }
    const QEL::Matrix3d* Transform() const override { return transform ? &*transform : nullptr; }
    QEL::IdSet Styles() const override { return styles; }
};

/// A named collection of objects.
struct Group final : Object<QEL::IGroup> {
    using Object::Object;

    QEL::UTF16String description;
    QEL::IdSet members;

    QEL::UTF16String Description() const override { return description; }
    const QEL::IdSet& MemberIds() const override { return members; }
};

/// How a surface looks.
struct Style final : Object<QEL::IRenderStyle> {
    using Object::Object;

    std::optional<QEL::Color> diffuseColor;
    std::optional<double> diffuseFactor;
    std::optional<double> transparency;

    QEL::IsValueSpecifiedEnum DiffuseColor(QEL::Color& color) const override;
    QEL::IsValueSpecifiedEnum DiffuseFactor(double& factor) const override;
    QEL::IsValueSpecifiedEnum Transparency(double& value) const override;
};

/// A mesh of triangles.
class Mesh final : public Object<QEL::IPolygonMesh>, public Units {
public:
    /// One index for each corner of a triangle.
    using Corners = std::array<int32_t, 3>;

    using Object::Object;

    std::vector<QEL::PolygonVertex> vertices;
    std::vector<QEL::Normal> normals;
    /// Of the mesh as a whole.
    QEL::IdSet styles;
    QEL::IdSetSet polygonStyles;
    /// A position in `polygonStyles`, for each polygon that has styles of its own.
    std::map<uint32_t, uint32_t> styleIndexByPolygon;

    void AddTriangle(const Corners& vertexIndices, const std::optional<Corners>& normalIndices = {});

    uint32_t VertexCount() const override { return QEL::NumericConverter::SizeToULong(vertices.size()); }
    QEL::PolygonVertex VertexAt(uint32_t index) const override { return vertices.at(index); }
    uint32_t NormalCount() const override { return QEL::NumericConverter::SizeToULong(normals.size()); }
    QEL::Normal NormalAt(uint32_t index) const override { return normals.at(index); }
    uint32_t PolygonCount() const override { return QEL::NumericConverter::SizeToULong(m_triangles.size()); }
    QEL::IsValueSpecifiedEnum PolygonAt(uint32_t index, const QEL::Polygon*& polygon) const override;
    bool IsTriangulated() const override { return true; }
    QEL::IdSet Styles() const override { return styles; }
    QEL::IsValueSpecifiedEnum PolygonStyles(QEL::IdSetSet& sets) const override;
    QEL::IsValueSpecifiedEnum PolygonStyleIndex(uint32_t polygonIndex, uint32_t& styleIndex) const override;

private:
    struct Release {
        void operator()(QEL::EditablePolygon* polygon) const { polygon->Release(); }
    };

    std::vector<std::unique_ptr<QEL::EditablePolygon, Release>> m_triangles;
};

/// A B-rep body. The kernel's own class holds its styles, units and persistent ids.
struct Solid final : QEL::KRNBrep {
    Solid(QEL::UTF8String id, QEL::UTF16String label, std::string kernelData);
};

/// An arc of a circle or, if the ratio of its radii is not 1, of an ellipse.
struct Arc final : QEL::IEllipticalArcData {
    QEL::Interval range;
    double radiusRatio = 1;
    QEL::Point3d center;
    QEL::Vector3d normal;
    QEL::Vector3d majorAxis;

    int ParameterRange(QEL::Interval& interval) const override;
    int RadiusRatio(double& ratio) const override;
    int Center(QEL::Point3d& point) const override;
    int Normal(QEL::Vector3d& vector) const override;
    int MajorAxis(QEL::Vector3d& vector) const override;
};

/// A straight line.
struct Line final : QEL::ILineData {
    QEL::Interval range;
    QEL::Point3d position;
    QEL::Vector3d direction;

    int ParameterRange(QEL::Interval& interval) const override;
    int Position(QEL::Point3d& point) const override;
    int Direction(QEL::Vector3d& vector) const override;
};

/// A shape made of curves.
struct CurveSet final : Object<QEL::ICurveSet> {
    using Object::Object;

    std::vector<std::unique_ptr<QEL::ICurveData>> curves;

    uint32_t CurveCount() const override { return QEL::NumericConverter::SizeToULong(curves.size()); }
    const QEL::ICurveData* CurveAt(uint32_t index) const override { return curves.at(index).get(); }
};

/// The properties of a model.
class Universe final : public QEL::IUniverse {
public:
    /// Adds a property, and the schema of its type. Returns the id by which objects refer to it.
    template <typename Value>
    QEL::UTF8String AddProperty(const QEL::UTF8String& typeId, Value value)
    {
        return Add(typeId, std::make_unique<Value>(std::move(value)));
    }

    const QEL::PropertyDatabase* Properties() const override { return &m_database; }

private:
    QEL::UTF8String Add(const QEL::UTF8String& typeId, std::unique_ptr<QEL::IValue> value);

    QEL::PropertyDatabase m_database;
    size_t m_propertyCount = 0;
};

} // namespace example

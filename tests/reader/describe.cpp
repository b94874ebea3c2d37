/*
 * Turns one object into lines of text by asking it twice: first for the interfaces that it may
 * offer beside its kind, found with dynamic_cast, and then for its kind, through the visitor. Both
 * write to one stream, so the order of the calls is the order of the lines. Ids of other objects
 * are mapped before they are sorted, so two objects whose references have different ids can still
 * give the same text.
 */
#include "reader/describe.h"

#include <qel/api/api.h>
#include <qel/krn/brep.h>

#include <set>
#include <sstream>

namespace QEL::test {
namespace {

class Describer final : public ObjectVisitor {
public:
    Describer(const IObject& object, const IdMapping& mapId) : m_mapId(mapId)
    {
        // The flag stays set on the stream, so doubles come out in base 16 without rounding: 0.25
        // is written as 0x1p-2. Integers are not affected.
        m_out << std::hexfloat;
        Line("label", UTF8String(object.Label()).Value());
        if (const auto* units = dynamic_cast<const IUnit*>(&object))
            Units(*units);
        if (const auto* placed = dynamic_cast<const ITransformable*>(&object); placed && placed->Transform())
            Transformation(*placed->Transform());
        if (const auto* sets = dynamic_cast<const IAttributeSets*>(&object))
            Line("groups", Sorted(sets->GroupSet()), "style set", Sorted(sets->StyleSet()));
        // The visit comes back to this object while its constructor still runs. That works because
        // the members are already initialised and the overrides are those of this class itself.
        object.AcceptVisitor(*this);
    }

    std::string Text() const { return m_out.str(); }

    void Visit(const IFile& file) override { Parent("file", file); }
    void Visit(const IAssembly& assembly) override { Parent("assembly", assembly); }
    void Visit(const IPart& part) override { Parent("part", part); }

    void Visit(const IInstance& instance) override
    {
        Line("instance of", Sorted({instance.InstanceChild().Id()}), "styles", Sorted(instance.Styles()));
    }

    void Visit(const IGroup& group) override
    {
        Line("group", UTF8String(group.Description()).Value(), "of", Sorted(group.MemberIds()));
    }

    void Visit(const IRenderStyle& style) override
    {
        if (Color color; style.DiffuseColor(color) == kSpecified)
            Line("colour", color.Red(), color.Green(), color.Blue(), color.Alpha());
        if (double transparency = 0; style.Transparency(transparency) == kSpecified)
            Line("transparency", transparency);
    }

    void Visit(const IPolygonMesh& mesh) override
    {
        Line("mesh", static_cast<int>(mesh.Orientation()), mesh.AngularTolerance(), mesh.LinearTolerance(),
             mesh.ParamTolerance(), "styles", Sorted(mesh.Styles()));
        for (uint32_t i = 0; i < mesh.VertexCount(); ++i)
            Coordinates("vertex", mesh.VertexAt(i));
        // Polygons hold indices into this table of style sets. The text gives the ids behind an
        // index, so two meshes whose tables are ordered differently can still compare equal.
        IdSetSet styles;
        mesh.PolygonStyles(styles);
        for (uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
            if (const Polygon* polygon = nullptr; mesh.PolygonAt(i, polygon) == kSpecified)
                Corners(mesh, *polygon);
            if (uint32_t index = 0; mesh.PolygonStyleIndex(i, index) == kSpecified)
                Line("polygon styles", Sorted(styles.At(index)));
        }
    }

    void Visit(const IBrep& brep) override
    {
        Line("brep", static_cast<int>(brep.SrcGeomType()), "styles", Sorted(brep.Styles()));
        Line("body", dynamic_cast<const KRNBrep&>(brep).Body()->Bytes());
        for (const UTF8String& id : KeysOf(brep.StylesMap()))
            Line("styles of", id.Value(), Sorted(brep.StylesMap()->ValueOf(id)));
        for (const UTF8String& id : KeysOf(brep.PersistentIDsMap())) {
            const PersistentIdSetSet& sets = brep.PersistentIDsMap()->ValueOf(id);
            // The number of a set and the order within it are part of the comparison, since
            // neither is sorted.
            for (size_t i = 0; i < sets.Size(); ++i) {
                for (size_t j = 0; j < sets.At(i).Size(); ++j)
                    Line("persistent id", i, "of", id.Value(), sets.At(i).At(j));
            }
        }
    }

private:
    template <typename... Words>
    void Line(const Words&... words)
    {
        ((m_out << words << ' '), ...) << '\n';
    }

    template <typename Triple>
    void Coordinates(const char* name, const Triple& triple)
    {
        Line(name, triple.x, triple.y, triple.z);
    }

    // A null map counts as an empty one. The set orders the keys, so the order in which the map
    // stores them does not reach the text.
    template <typename Map>
    static std::set<UTF8String> KeysOf(const Map* map)
    {
        std::set<UTF8String> keys;
        for (size_t i = 0; map && i < map->Size(); ++i)
            keys.insert(map->IdAt(i));
        return keys;
    }

    // Sorts after the mapping, since the mapped ids are what gets compared. A multiset keeps two
    // ids that map to the same text: if a and b both become x, the result is "x,x," and not "x,".
    std::string Sorted(const IdSet& ids) const
    {
        std::multiset<std::string> sorted;
        for (size_t i = 0; i < ids.Size(); ++i)
            sorted.insert(m_mapId(ids.At(i)).Value());
        std::string text;
        for (const std::string& id : sorted)
            text += id + ',';
        return text;
    }

    template <typename Object>
    void Parent(const char* kind, const Object& parent)
    {
        IdSet children;
        for (uint32_t i = 0; i < parent.NumberOfChildren(); ++i)
            children.AddWithoutUniquenessCheck(parent.ChildId(i).Id());
        Line(kind, "of", Sorted(children));
    }

    void Units(const IUnit& units)
    {
        // Takes a pointer to the query to call. -1 marks a unit that is not specified.
        const auto numberOf = [&](auto query) {
            UnitTypeEnum unit{};
            return (units.*query)(unit) == kSpecified ? static_cast<int>(unit) : -1;
        };
        Line("units", numberOf(&IUnit::LengthUnit), numberOf(&IUnit::DisplayLengthUnit),
             numberOf(&IUnit::DisplayAngleUnit));
    }

    void Transformation(const Matrix3d& matrix)
    {
        // A default matrix gives no lines, so it reads the same as having no transformation.
        if (matrix == Matrix3d())
            return;
        for (size_t row = 0; row < Matrix3d::kOrder; ++row) {
            // JSON text loses the sign of a zero, and so does adding 0.
            const auto at = [&](size_t column) { return matrix.Element(row, column) + 0.0; };
            Line("row", at(0), at(1), at(2), at(3));
        }
    }

    // A vertex is written by its index but a normal by its coordinates, so renumbered normals do
    // not show as a difference. A polygon without normals has a null index array.
    void Corners(const IPolygonMesh& mesh, const Polygon& polygon)
    {
        for (uint32_t corner = 0; corner < polygon.CornerCount(); ++corner) {
            Line("corner", polygon.VertexIndices()[corner]);
            if (polygon.NormalIndices())
                Coordinates("normal", mesh.NormalAt(polygon.NormalIndices()[corner]));
        }
    }

    // Refers to the caller's mapping, so a describer must not outlive it; Describe uses one as a
    // temporary.
    const IdMapping& m_mapId;
    std::ostringstream m_out;
};

} // namespace

std::string Describe(const IObject& object, const IdMapping& mapId)
{
    return Describer(object, mapId).Text();
}

} // namespace QEL::test

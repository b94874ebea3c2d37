/*
 * Builds an example model of a gearbox, and the cylinder meshes that it and other models use.
 * MakeGearbox adds the styles first, then the top assembly, and then makes a part or sub-assembly
 * before the instance that places it, because an instance takes a reference to its design. Styles,
 * group members and the root are linked by id instead. Helpers add to the model passed in and
 * return references to the objects it holds.
 */
#include "host/gearbox.h"

#include <qel/extension_data/extension_data.h>

#include <cmath>
#include <numbers>

namespace example {

using namespace QEL;

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr int32_t kSegments = 24;
// Shared by the bolts' placements and the center line, so that the bolts stay on the circle.
constexpr double kBoltCircleRadius = 60;

// Ids, not labels. Meshes, bodies and instances name their styles by these, so MakeGearbox has to
// add a style under each.
const UTF8String kSteel = "style/steel";
const UTF8String kZinc = "style/zinc";
const UTF8String kBrass = "style/brass";
const UTF8String kPaint = "style/paint";

/// Turns about the z axis, then moves.
Matrix3d Placement(const Vector3d& offset, double angle = 0)
{
    // The offset stands in the last column, so it is added after the turn. With the offset (-60,
    // 0, -5) and an angle of 30 degrees, the point (1, 0, 0) goes to about (-59.13, 0.5, -5).
    const double cos = std::cos(angle), sin = std::sin(angle);
    Matrix3d matrix;
    matrix.SetHomogeneousTransf(
        {{cos, -sin, 0, offset.x}, {sin, cos, 0, offset.y}, {0, 0, 1, offset.z}, {0, 0, 0, 1}});
    return matrix;
}

void AddStyle(Model& model, const UTF8String& id, const UTF16String& label, int red, int green, int blue)
{
    auto& style = model.Add<Style>(id, label);
    style.diffuseColor.emplace().SetRGBA(red, green, blue, 255);
    style.diffuseFactor = 0.8;
    style.transparency = 0;
}

template <typename Kind>
Kind& AddDesign(Model& model, const UTF8String& id, const UTF16String& label, const UTF8String& partNumber)
{
    using PartNumber = KVXExtensionData::KVXExternalIdExtensionData;
    using Revision = KVXExtensionData::KVXExternalRevisionExtensionData;

    // The part number and the revision are stored as extension data under their own type ids. The
    // revision is "A" for all designs made here.
    auto& design = model.Add<Kind>(id, label);
    design.lengthUnit = UnitTypeEnum::kMillimeter;
    design.extensionDataByTypeId = {{PartNumber::kTypeId, PartNumber(partNumber).Content()},
                                    {Revision::kTypeId, Revision("A").Content()}};
    return design;
}

Mesh& AddCylinderMesh(Model& model, Part& part, const UTF8String& id, const UTF16String& label, double radius,
                      double height)
{
    auto& mesh = model.AddChild<Mesh>(part, id, label);
    mesh.lengthUnit = UnitTypeEnum::kMillimeter;
    MakeCylinder(mesh, radius, height, kSegments);
    return mesh;
}

void AddBoltHead(Model& model, Part& bolt)
{
    auto& head =
        model.AddChild<Solid>(bolt, "body/head", L"Head", "hexagonal prism, 13 across flats, 5.3 high");
    head.SetLengthUnit(UnitTypeEnum::kMillimeter);
    // Lifts the head by 30, the height of the shank that AddBolt makes, so that it sits on the
    // shank's end. The two numbers must change together.
    head.SetTransform(Placement({0, 0, 30}));
    head.SetStyles({kSteel, kZinc});

    // Styles for single faces come on top of those for the whole body. The faces are addressed by
    // name, and the same names key the persistent ids below.
    SubEntityToStylesMap faceStyles;
    faceStyles.SetStyles("face-top", {kZinc});
    faceStyles.SetStyles("face-bottom", {kSteel});
    head.AppendStylesToMap(faceStyles);

    EditableDataIdToPersistentIdMap persistentIds;
    persistentIds.SetPersistentID("face-top", {{1, 7}});
    persistentIds.SetPersistentID("face-bottom", {{1, 8}, {2, -1}});
    head.AppendPersistentIDsToMap(persistentIds);
}

const Part& AddBolt(Model& model)
{
    auto& bolt = AddDesign<Part>(model, "bolt", L"Bolt", "GB-110");
    // Shows three kinds of value: JSON, a narrow string and a wide string. The finish has the id
    // of the zinc style as its text.
    bolt.propertyIds = {model.universe.AddProperty("mass", ValueJSON(LR"({"value": 0.017})")),
                        model.universe.AddProperty("thread", ValueJSON(LR"({"value": "M8"})")),
                        model.universe.AddProperty("finish", ValueAString(kZinc)),
                        model.universe.AddProperty("supplier", ValueWString(L"Northern Fasteners"))};
    AddCylinderMesh(model, bolt, "mesh/shank", L"Shank", 4, 30).styles = {kSteel};
    AddBoltHead(model, bolt);
    return bolt;
}

void AddCenterLines(Model& model, Part& housing)
{
    auto boltCircle = std::make_unique<Arc>();
    boltCircle->range = Interval(0, kFullTurn);
    boltCircle->normal = {0, 0, 1};
    // The length of the major axis is the radius, and the range of a full turn closes the arc into
    // a circle.
    boltCircle->majorAxis = {kBoltCircleRadius, 0, 0};

    auto axis = std::make_unique<Line>();
    // In the gearbox the shaft's rod stands from z = 2 to z = 82, and this range extends past both
    // ends.
    axis->range = Interval(-10, 90);
    axis->direction = {0, 0, 1};

    auto& lines = model.AddChild<CurveSet>(housing, "curves/center-lines", L"Center lines");
    lines.curves.push_back(std::move(boltCircle));
    lines.curves.push_back(std::move(axis));
}

const Part& AddHousing(Model& model)
{
    auto& housing = AddDesign<Part>(model, "housing", L"Geh\u00E4use", "GB-120");
    model.AddChild<Solid>(housing, "body/casting", L"Casting", "flanged cup, 140 wide, 25 high");
    AddCenterLines(model, housing);
    return housing;
}

const Part& AddGear(Model& model)
{
    auto& gear = AddDesign<Part>(model, "gear", L"Gear", "GB-132");
    gear.propertyIds = {model.universe.AddProperty("teeth", ValueJSON(LR"({"value": 24})"))};

    // The rim is of steel, and the rest of brass.
    Mesh& wheel = AddCylinderMesh(model, gear, "mesh/wheel", L"Wheel", 40, 12);
    wheel.styles = {kBrass};
    // A palette, into which styleIndexByPolygon points: index 0 is steel and 1 is brass.
    wheel.polygonStyles = {{kSteel}, {kBrass}};
    // Depends on the order in which MakeCylinder adds triangles: two of the wall, one of the
    // bottom, one of the top. Polygon 5 gives 5 % 4 = 1 and is a wall, so steel, while polygon 6
    // gives 2 and is a bottom, so brass.
    for (uint32_t polygon = 0; polygon < wheel.PolygonCount(); ++polygon)
        wheel.styleIndexByPolygon[polygon] = polygon % 4 < 2 ? 0 : 1;
    return gear;
}

const Assembly& AddDrive(Model& model)
{
    auto& shaft = AddDesign<Part>(model, "shaft", L"Shaft", "GB-131");
    AddCylinderMesh(model, shaft, "mesh/rod", L"Rod", 6, 80).styles = {kSteel};

    auto& drive = AddDesign<Assembly>(model, "drive", L"Drive", "GB-130");
    model.AddChild<Instance>(drive, "shaft:1", L"Shaft:1", shaft);
    // Placements add up through the levels: 6 here and 2 for the drive put the wheel, 12 high,
    // between z = 8 and z = 20 in the gearbox.
    model.AddChild<Instance>(drive, "gear:1", L"Gear:1", AddGear(model)).transform = Placement({0, 0, 6});
    return drive;
}

} // namespace

Model MakeGearbox()
{
    Model model;
    AddStyle(model, kSteel, L"Steel", 140, 146, 153);
    AddStyle(model, kZinc, L"Zinc", 200, 205, 210);
    AddStyle(model, kBrass, L"Brass", 181, 166, 66);
    AddStyle(model, kPaint, L"Paint", 30, 80, 140);

    auto& gearbox = AddDesign<Assembly>(model, "gearbox", L"Gearbox", "GB-100");
    gearbox.displayLengthUnit = UnitTypeEnum::kCentimeter;
    gearbox.displayAngleUnit = UnitTypeEnum::kDegree;
    // WriteLocalPayload writes this id as the payload's root.
    model.rootId = gearbox.Id();

    // The bolt is made once, and both instances refer to it, so its mesh and head are not stored
    // twice.
    const Part& bolt = AddBolt(model);
    auto& firstBolt = model.AddChild<Instance>(gearbox, "bolt:1", L"Bolt:1", bolt);
    firstBolt.transform = Placement({kBoltCircleRadius, 0, -5});
    auto& secondBolt = model.AddChild<Instance>(gearbox, "bolt:2", L"Bolt:2", bolt);
    secondBolt.transform = Placement({-kBoltCircleRadius, 0, -5}, kFullTurn / 12);

    // The casting has no style of its own, and the paint comes from this instance.
    model.AddChild<Instance>(gearbox, "housing:1", L"Housing:1", AddHousing(model)).styles = {kPaint};
    model.AddChild<Instance>(gearbox, "drive:1", L"Drive:1", AddDrive(model)).transform =
        Placement({0, 0, 2});

    auto& fasteners = model.Add<Group>("fasteners", L"Fasteners");
    fasteners.description = L"Tighten to 25 Nm";
    // The group refers to the two instances by id and not to the bolt, which both share.
    fasteners.members = {firstBolt.Id(), secondBolt.Id()};
    gearbox.groups = {fasteners.Id()};
    return model;
}

// Gives 2 + 2 * segments vertices and 4 * segments triangles: 24 segments make 50 and 96. At least
// three segments are needed to enclose a volume, and zero leaves just the two points on the axis.
void MakeCylinder(Mesh& mesh, double radius, double height, int32_t segments)
{
    // Vertices and normals are laid out alike: a bottom one and a top one for the axis, then for each
    // segment.
    constexpr int32_t kBottom = 0, kTop = 1;
    mesh.vertices = {{0, 0, 0}, {0, 0, height}};
    mesh.normals = {{0, 0, -1}, {0, 0, 1}};

    for (int32_t segment = 0; segment < segments; ++segment) {
        // Computed from the index and not summed up step by step, so rounding errors do not build
        // up around the circle.
        const double angle = kFullTurn * segment / segments;
        const Normal outward{std::cos(angle), std::sin(angle), 0};
        const double x = radius * outward.x, y = radius * outward.y;
        mesh.vertices.insert(mesh.vertices.end(), {{x, y, 0}, {x, y, height}});
        mesh.normals.insert(mesh.normals.end(), {outward, outward});

        // The modulo joins the last segment to the first. For segment 2 of 3, low is 6 and high is
        // 7, while nextLow wraps to 2 and nextHigh to 3.
        const int32_t low = 2 + 2 * segment, high = low + 1;
        const int32_t nextLow = 2 + 2 * ((segment + 1) % segments), nextHigh = nextLow + 1;
        // Corners run counterclockwise as seen from outside. The wall can use the same indices for
        // vertices and normals because both lists are laid out alike, and neighboring segments
        // share normals, so the wall shades smoothly.
        for (const Mesh::Corners& wall : {Mesh::Corners{low, nextLow, high}, {nextLow, nextHigh, high}})
            mesh.AddTriangle(wall, wall);
        // The caps take the axis normal at all three corners, which keeps them flat. The bottom
        // goes from nextLow to low, against the top's direction, so that it faces down.
        mesh.AddTriangle({kBottom, nextLow, low}, Mesh::Corners{kBottom, kBottom, kBottom});
        mesh.AddTriangle({kTop, high, nextHigh}, Mesh::Corners{kTop, kTop, kTop});
    }
}

} // namespace example

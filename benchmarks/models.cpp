/*
 * Builds the models that the benchmarks write and load, at the sizes asked for. AddRoot gives a
 * model its root design, and the three builders then add placed parts, one large mesh or many
 * small styled meshes. Running numbers in the ids keep objects of one kind apart.
 */
#include "models.h"

#include <host/gearbox.h>

#include <string>

namespace bench {
namespace {

using namespace example;

// Must match MakeCylinder, which adds four triangles for a segment.
constexpr size_t kTrianglesPerSegment = 4;
constexpr size_t kInstancesPerPart = 4;

QEL::UTF8String Numbered(const std::string& name, size_t number)
{
    return (name + std::to_string(number)).c_str();
}

template <typename Kind>
Kind& AddRoot(Model& model)
{
    model.rootId = "root";
    return model.Add<Kind>(model.rootId, L"Root");
}

Mesh& AddMesh(Model& model, Part& part, const QEL::UTF8String& id, size_t triangles)
{
    auto& mesh = model.AddChild<Mesh>(part, id, QEL::UTF16String(id));
    // The division drops a remainder: 12 triangles give 3 segments, and 14 would give 3 as well.
    MakeCylinder(mesh, 4, 30, static_cast<int32_t>(triangles / kTrianglesPerSegment));
    return mesh;
}

} // namespace

Model PlacedParts(size_t assets)
{
    Model model;
    auto& root = AddRoot<Assembly>(model);
    // A group is one part and its four instances, so 100 assets make 20 groups. A remainder below
    // five is dropped.
    for (size_t i = 0; i < assets / (1 + kInstancesPerPart); ++i) {
        const auto partId = Numbered("Part ", i);
        const auto& part = model.Add<Part>(partId, QEL::UTF16String(partId));
        for (size_t j = 0; j < kInstancesPerPart; ++j) {
            // Numbers run on across the parts: part 2 has instances 8 to 11.
            const auto id = Numbered("Instance ", i * kInstancesPerPart + j);
            const double x = 12.5 * static_cast<double>(i), y = 40.0 * static_cast<double>(j);
            model.AddChild<Instance>(root, id, QEL::UTF16String(id), part)
                .transform.emplace()
                .SetHomogeneousTransf({{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, 0}, {0, 0, 0, 1}});
        }
    }
    return model;
}

Model OneLargeMesh(size_t triangles)
{
    Model model;
    AddMesh(model, AddRoot<Part>(model), "Mesh", triangles);
    return model;
}

Model SmallMeshes(size_t meshes, size_t styles)
{
    Model model;
    auto& root = AddRoot<Part>(model);
    for (size_t i = 0; i < styles; ++i)
        model.Add<Style>(Numbered("Style ", i), L"Style").diffuseColor.emplace();
    // Styles are dealt out in turn: with 10 styles, mesh 13 gets style 3. Zero styles would divide
    // by zero as soon as there is a mesh.
    for (size_t i = 0; i < meshes; ++i)
        AddMesh(model, root, Numbered("Mesh ", i), 12).styles = {Numbered("Style ", i % styles)};
    return model;
}

} // namespace bench

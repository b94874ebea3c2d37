/*
 * Prints a tree by recursion over ids. Each id is looked up in the collector, a visitor gathers
 * what its line needs, and the line is written before those of the children. The ids on the path
 * from the root are shared by all levels, and give both the indent and the guard against cycles.
 */
#include "tree_printer.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace example {
namespace {

using namespace QEL;

/// What the line of one object says beside its label, and what follows below it.
class Description final : public ObjectVisitor {
public:
    std::string kind;
    std::string detail;
    IdSet styles;
    std::vector<UTF8String> children;

    void Visit(const IFile& file) override { Parent("file", file); }
    void Visit(const IAssembly& assembly) override { Parent("assembly", assembly); }
    void Visit(const IPart& part) override { Parent("part", part); }

    void Visit(const IInstance& instance) override
    {
        kind = "instance";
        styles = instance.Styles();
        // The placed design counts as the only child, so a design with two instances is printed in
        // full under each.
        children = {instance.InstanceChild().Id()};
    }

    void Visit(const IPolygonMesh& mesh) override
    {
        kind = "mesh";
        detail = " (" + std::to_string(mesh.PolygonCount()) + " triangles)";
        styles = mesh.Styles();
    }

    void Visit(const IBrep& body) override
    {
        kind = "brep";
        styles = body.Styles();
    }

    void Visit(const IRenderStyle&) override { kind = "style"; }

private:
    template <typename Object>
    void Parent(const char* name, const Object& parent)
    {
        kind = name;
        for (uint32_t i = 0; i < parent.NumberOfChildren(); ++i)
            children.push_back(parent.ChildId(i).Id());
    }
};

/// The labels in alphabetical order, such as " [Steel, Zinc]"; empty when there are none.
std::string StyleList(const Collector& model, const IdSet& styles)
{
    // The set sorts the labels and drops repeats: two styles labelled "Steel" show as one.
    std::set<std::string> labels;
    for (size_t i = 0; i < styles.Size(); ++i) {
        if (const IObject* style = model.Find(styles.At(i)))
            labels.insert(KVXStringUtil::ToString(style->Label()));
    }
    std::string list;
    // For Steel and Zinc the list grows from " [Steel" to " [Steel, Zinc", and the bracket is
    // closed below.
    for (const std::string& label : labels)
        list += (list.empty() ? " [" : ", ") + label;
    return list.empty() ? list : list + ']';
}

void Print(const Collector& model, const UTF8String& id, std::vector<UTF8String>& parents, std::ostream& out)
{
    const IObject* object = model.Find(id);
    if (!object)
        return;
    Description description;
    object->AcceptVisitor(description);
    out << std::string(2 * parents.size(), ' ') << description.kind << ' '
        << KVXStringUtil::ToString(object->Label()) << description.detail
        << StyleList(model, description.styles) << '\n';

    // Tested after the line is written, so a cycle shows where it closes: if A holds B and B holds
    // A, the lines are A, B, A. Only the current path is searched, so an object reached by two
    // branches is entered in both.
    if (std::ranges::find(parents, id) != parents.end())
        return;
    parents.push_back(id);
    for (const UTF8String& child : description.children)
        Print(model, child, parents, out);
    // Restores the path for the next sibling, which would otherwise be indented too far.
    parents.pop_back();
}

} // namespace

void PrintTree(const Collector& model, const UTF8String& rootId, std::ostream& out)
{
    std::vector<UTF8String> parents;
    Print(model, rootId, parents, out);
}

} // namespace example

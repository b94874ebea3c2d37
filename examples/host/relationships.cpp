/*
 * Lists the ids that one object points to, each with the kind of the link. `RelationshipsOf` has
 * the object call back the `Visit` for its type, which passes ids to `Add`, and `Take` then hands
 * over the result. An id is recorded only once, so the order in which a `Visit` adds its ids
 * decides which kind survives.
 */
#include "host/relationships.h"

#include <set>
#include <utility>

namespace example {

using namespace QEL;

namespace {

using enum Relationship::Kind;

class RelationshipFinder final : public ObjectVisitor {
public:
    using ObjectVisitor::Visit;

    void Visit(const IAssembly& assembly) override { VisitDesign(assembly); }
    void Visit(const IPart& part) override { VisitDesign(part); }
    void Visit(const IGroup& group) override { Add(kReference, group.MemberIds()); }
    void Visit(const ICurveSet& curveSet) override { Add(kReference, curveSet.Styles()); }

    void Visit(const IInstance& instance) override
    {
        Add(kReference, instance.InstanceChild().Id());
        Add(kReference, instance.Styles());
    }

    void Visit(const IPolygonMesh& mesh) override
    {
        // The styles of the whole mesh go first. One that is also on single faces stays a
        // `kReference`; in the other order it would become a `kSubAssetReference`, and readers
        // would keep it off the whole.
        Add(kReference, mesh.Styles());
        if (IdSetSet sets; mesh.PolygonStyles(sets) == kSpecified) {
            for (size_t i = 0; i < sets.Size(); ++i)
                Add(kSubAssetReference, sets.At(i));
        }
    }

    void Visit(const IBrep& body) override
    {
        Add(kReference, body.Styles());
        if (const SubEntityToStylesMap* styles = body.StylesMap()) {
            for (size_t i = 0; i < styles->Size(); ++i)
                Add(kSubAssetReference, styles->ValueOf(styles->IdAt(i)));
        }
    }

    // Can be called only on an rvalue, because it moves the list out and leaves the finder spent.
    std::vector<Relationship> Take() && { return std::move(m_relationships); }

private:
    template <typename Design>
    void VisitDesign(const Design& design)
    {
        for (uint32_t i = 0; i < design.NumberOfChildren(); ++i)
            Add(kContainment, design.ChildId(i).Id());
        // Resolved at run time, as the interface of an assembly or a part need not derive from
        // `IAttributeSets`. A design without it adds no groups.
        if (const auto* sets = dynamic_cast<const IAttributeSets*>(&design))
            Add(kReference, sets->GroupSet());
    }

    void Add(Relationship::Kind kind, const IdSet& targetIds)
    {
        for (size_t i = 0; i < targetIds.Size(); ++i)
            Add(kind, targetIds.At(i));
    }

    // Readers keep only the first relationship between two assets.
    void Add(Relationship::Kind kind, const UTF8String& targetId)
    {
        if (m_targetIds.insert(targetId).second)
            m_relationships.push_back({kind, targetId});
    }

    std::set<UTF8String> m_targetIds;
    std::vector<Relationship> m_relationships;
};

} // namespace

std::vector<Relationship> RelationshipsOf(const IObject& object)
{
    RelationshipFinder finder;
    object.AcceptVisitor(finder);
    return std::move(finder).Take();
}

} // namespace example

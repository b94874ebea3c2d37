/*
 * Finds the values of a JSON document that can be exchanged, makes the exchange, and records how a
 * load copes with the result. Collect walks the document from the top and notes a path of keys and
 * indices for each value, which At later follows again in a copy. OutcomeOf catches the exceptions
 * of the load and of the queries and lists them with the events, so a broken payload gives a
 * result to compare and does not end the test.
 */
#include "reader/graft.h"

#include "reader/describe.h"

#include <qel/kvx/kvx.h>

#include <cpprest/json.h>
#include <host/objects.h>

#include <functional>

namespace QEL::test {
namespace {

using web::json::value;

/// A value of each JSON type but null.
const value kReplacements[] = {value(7), value("x"), value::array(), value::object(), value(true)};

// Text steps are keys and number steps are indices. An empty path gives the document itself, and a
// step that leads nowhere throws.
value& At(value& document, const std::vector<value>& path)
{
    value* at = &document;
    for (const value& step : path)
        at = step.is_string() ? &at->at(step.as_string()) : &at->at(step.as_integer());
    return *at;
}

// The whole walk shares one path: a step is pushed before a value is entered and popped after it,
// so each graft takes a copy. The grafts of one value stand in a row, before those of its members,
// and NullGrafts needs that order.
void Collect(const value& json, std::vector<value>& path, bool inComponents, bool onlyInComponents,
             std::vector<Graft>& grafts)
{
    if (inComponents || !onlyInComponents) {
        for (const value& replacement : kReplacements) {
            // A number gets four grafts, and a null gets all five.
            if (replacement.type() != json.type())
                grafts.push_back({path, replacement});
        }
    }
    if (json.is_object()) {
        for (const auto& [key, member] : json.as_object()) {
            path.push_back(value(key));
            // Once set, the mark holds for everything below, and for the value of the components
            // member itself.
            Collect(member, path, inComponents || key == "components", onlyInComponents, grafts);
            path.pop_back();
        }
    } else if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i) {
            path.push_back(value(static_cast<int>(i)));
            Collect(json.at(i), path, inComponents, onlyInComponents, grafts);
            path.pop_back();
        }
    }
}

std::vector<Graft> Grafts(const value& document, bool onlyInComponents)
{
    std::vector<Graft> grafts;
    std::vector<value> path;
    Collect(document, path, false, onlyInComponents, grafts);
    return grafts;
}

/// The message of whatever a call throws; empty if it returns.
std::string Thrown(const std::function<void()>& call)
{
    // A thrown text literal is no std::exception and so has a handler of its own. Anything of
    // another type passes through.
    try {
        call();
    } catch (const Exception& failure) {
        return failure.Message().Value();
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (const char* failure) {
        return failure;
    }
    return {};
}

} // namespace

example::Model ModelOfEveryKind()
{
    using namespace example;
    Model model;
    // The references stay in use while more objects are added, so the model must not move the
    // objects that it holds.
    auto& paint = model.Add<Style>("paint", L"Paint");
    paint.diffuseColor.emplace().SetRGBA(30, 80, 140, 200);
    paint.transparency = 0.25;

    auto& part = model.Add<Part>("part", L"Part");
    part.lengthUnit = UnitTypeEnum::kMillimeter;
    part.displayAngleUnit = UnitTypeEnum::kDegree;
    auto& mesh = model.AddChild<Mesh>(part, "mesh", L"Mesh");
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, 1}};
    mesh.AddTriangle({0, 1, 2}, Mesh::Corners{0, 0, 0});
    mesh.styles = {paint.Id()};
    mesh.polygonStyles = {{paint.Id()}};
    mesh.styleIndexByPolygon = {{0, 0}};
    auto& body = model.AddChild<Solid>(part, "body", L"Body", "a block");
    body.SetStyles({paint.Id()});
    SubEntityToStylesMap faceStyles;
    faceStyles.SetStyles("face", {paint.Id()});
    body.AppendStylesToMap(faceStyles);

    auto& root = model.Add<Assembly>("root", L"Root");
    root.displayLengthUnit = UnitTypeEnum::kCentimeter;
    model.rootId = root.Id();
    auto& instance = model.AddChild<Instance>(root, "instance", L"Instance", part);
    // A quarter turn about z, with a shift in the last column: (1, 0, 0) goes to (5, 7, 7). The
    // matrix is not symmetric, so swapped rows and columns would show.
    instance.transform.emplace().SetHomogeneousTransf(
        {{0, -1, 0, 5}, {1, 0, 0, 6}, {0, 0, 1, 7}, {0, 0, 0, 1}});
    instance.styles = {paint.Id()};

    auto& group = model.Add<Group>("group", L"Group");
    group.description = L"All of it";
    group.members = {instance.Id()};
    root.groups = {group.Id()};
    return model;
}

std::string Graft::Name() const
{
    std::string name;
    for (const value& step : path)
        name += "/" + (step.is_string() ? step.as_string() : step.serialize());
    // A graft of the first asset of a payload is named "/assets/insert/0 = 7", for example.
    return name + " = " + replacement.serialize();
}

std::string Graft::Apply(value document) const
{
    At(document, path) = replacement;
    return document.serialize();
}

std::vector<Graft> EveryGraft(const value& document)
{
    return Grafts(document, false);
}

std::vector<Graft> GraftsInComponents(const value& document)
{
    return Grafts(document, true);
}

std::vector<Graft> NullGrafts(const value& document)
{
    std::vector<Graft> grafts;
    for (Graft& graft : EveryGraft(document)) {
        // Takes one path from each row of grafts with equal paths, by comparing with the last one
        // kept. The empty path is left out because it is the document itself.
        if (!graft.path.empty() && (grafts.empty() || grafts.back().path != graft.path))
            grafts.push_back({std::move(graft.path), value::null()});
    }
    return grafts;
}

template <typename Reader>
Outcome OutcomeOf(Reader& reader, const EventRecorder& events, const example::Collector& model)
{
    Outcome outcome;
    const std::string thrown = Thrown([&] { reader.Load(); });
    outcome.said = events.Lines();
    if (!thrown.empty())
        outcome.said.push_back("throws " + thrown);
    for (const auto& object : model.Objects()) {
        // Some objects read when they are asked, and may throw only then.
        std::string described;
        // An object that throws still gets its entry below, with nothing after the change key.
        if (const std::string failure = Thrown([&] { described = Describe(*object); }); !failure.empty())
            outcome.said.push_back(std::string(object->Id().Value()) + " throws " + failure);
        UTF8String changeKey;
        object->ChangeKey(changeKey);
        outcome.objects.push_back(std::string(object->Id().Value()) + " " + changeKey.Value() + " " +
                                  described);
    }
    return outcome;
}

// The body of the template is not in the header, so a reader of another class needs a line here to
// link.
template Outcome OutcomeOf(KVXReaderUtil&, const EventRecorder&, const example::Collector&);
template Outcome OutcomeOf(KVXUpdateReader&, const EventRecorder&, const example::Collector&);

} // namespace QEL::test

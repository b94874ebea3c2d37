#pragma once

#include "support/framework.h"

#include <qel/kvx/reader.h>

#include <cpprest/json.h>
#include <host/model.h>
#include <read_exchange/collector.h>

#include <string>
#include <vector>

// Grafts a value of another JSON type in place of one value of a payload, to see whether a load that
// cannot use it says so.

namespace QEL::test {

/// A model with an object of every kind that a load makes: an assembly with an instance of a part, which
/// holds a mesh and a body, a render style that all three have, and a group.
example::Model ModelOfEveryKind();

/// One value of a document, and what takes its place.
struct Graft {
    /// The keys and indices that lead to the value, from the top.
    std::vector<web::json::value> path;
    web::json::value replacement;

    /// The path as text, and the replacement.
    std::string Name() const;
    /// The document with the replacement in place, as text.
    std::string Apply(web::json::value document) const;
};

/// For every value of the document, the document itself included, a graft of each of a number, a text,
/// an array, an object and a boolean that is of another type than the value.
std::vector<Graft> EveryGraft(const web::json::value& document);

/// The same, for the values that lie below a "components" member.
std::vector<Graft> GraftsInComponents(const web::json::value& document);

/// For every value of the document below its top, a graft of null.
std::vector<Graft> NullGrafts(const web::json::value& document);

/// What a load and the objects that it made say: its events and what it or a query of an object threw,
/// and what the objects hold.
struct Outcome {
    std::vector<std::string> said;
    std::vector<std::string> objects;
};

/// Loads with the reader, which has the recorder and the collector, and describes the objects.
template <typename Reader>
Outcome OutcomeOf(Reader& reader, const EventRecorder& events, const example::Collector& model);

} // namespace QEL::test

#pragma once

#include <qel/api/text.h>

#include <map>
#include <vector>

namespace QEL {

/// Some assemblies and instances, each with the ids of its children.
struct Containment {
    std::map<UTF8String, std::vector<UTF8String>> assemblies;
    std::map<UTF8String, UTF8String> instances;
};

/// Appends their ids to `ids`, children before parents. Each round lists the assemblies and then the
/// instances that wait for no child, both in ascending order.
///
/// False if some wait for ever, because of a cycle. Those are listed as one last round.
[[nodiscard]] bool AppendChildrenFirst(const Containment& containment, std::vector<UTF8String>& ids);

} // namespace QEL

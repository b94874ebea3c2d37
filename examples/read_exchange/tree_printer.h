#pragma once

#include "collector.h"

#include <iosfwd>

namespace example {

/// Prints an object and all below it, one a line and indented by depth. A child without an object is left
/// out, and an object that contains itself is not entered again.
void PrintTree(const Collector& model, const QEL::UTF8String& rootId, std::ostream& out);

} // namespace example

#pragma once

#include <qel/api/object.h>

#include <functional>
#include <string>

namespace QEL::test {

using IdMapping = std::function<UTF8String(const UTF8String&)>;

/// All that an exchange keeps of an object, one fact a line, so that two objects can be compared. Numbers
/// are exact. The ids of other objects go through the mapping, and sets of them are sorted.
std::string Describe(const IObject& object, const IdMapping& mapId = std::identity());

} // namespace QEL::test

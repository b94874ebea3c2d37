#pragma once

#include <qel/api/file.h>
#include <qel/api/structure.h>

namespace QEL {

/// The framework makes child ids from objects. These make them from the bare id of an asset.
AssemblyChildId MakeAssemblyChildId(const UTF8String& id);
PartChildId MakePartChildId(const UTF8String& id);
FileChildId MakeFileChildId(const UTF8String& id);
InstanceChildId MakeInstanceChildId(const UTF8String& id);

} // namespace QEL

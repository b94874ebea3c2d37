#pragma once

#include <qel/api/export.h>
#include <qel/api/id_set.h>
#include <qel/api/object.h>

namespace QEL {

/// Base of the objects that have a shape. A tolerance of 0 means that none is known.
class QEL_API IGeometry : public IObject {
public:
    virtual double AngularTolerance() const { return 0; }
    virtual double LinearTolerance() const { return 0; }
    virtual double ParamTolerance() const { return 0; }
    /// The ids of the render styles of the object as a whole.
    virtual IdSet Styles() const { return {}; }
};

} // namespace QEL

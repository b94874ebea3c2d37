#pragma once

#include <qel/api/export.h>
#include <qel/api/id_set.h>
#include <qel/api/numerics.h>
#include <qel/api/object.h>

// Interfaces that an object may have beside its kind's. A `dynamic_cast` from `IObject` finds them.

namespace QEL {

/// Units of length and of angle.
enum class UnitTypeEnum {
    kUnknown = 0,
    kMeter = 11,
    kDecimeter = 12,
    kCentimeter = 13,
    kMillimeter = 14,
    kMicron = 15,
    kNanometer = 16,
    kInch = 28,
    kMil = 29,
    kMicroinch = 30,
    kFoot = 31,
    kYard = 32,
    kMile = 33,
    kRadian = 34,
    kDegree = 35,
};

/// An object with units. None is specified unless overridden.
class QEL_API IUnit {
public:
    virtual ~IUnit();

    virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
};

/// An object that is placed within its parent.
class QEL_API ITransformable {
public:
    virtual ~ITransformable();

    /// Owned by the object. Null stands for the identity.
    virtual const Matrix3d* Transform() const { return nullptr; }
};

/// An object that can be hidden.
class QEL_API IVisible {
public:
    virtual ~IVisible();

    virtual bool IsVisible() const { return true; }
};

/// An object that lists the render styles and groups that belong to it.
class QEL_API IAttributeSets {
public:
    virtual ~IAttributeSets();

    virtual IdSet StyleSet() const { return {}; }
    virtual IdSet GroupSet() const { return {}; }
};

} // namespace QEL

#pragma once

#include <qel/api/export.h>
#include <qel/api/geometry.h>
#include <qel/api/numerics.h>

#include <cstdint>

namespace QEL {

class IEllipticalArcData;
class IGenericCurveData;
class ILineData;

/// Tells the kinds of curve apart. A visit that is not overridden does nothing.
class QEL_API CurveDataVisitor {
public:
    virtual ~CurveDataVisitor();

    virtual void Visit(const IGenericCurveData&) {}
    virtual void Visit(const IEllipticalArcData&) {}
    virtual void Visit(const ILineData&) {}
};

/// Base of all curves. Each of their queries answers 0 when it has filled its argument.
class QEL_API ICurveData {
public:
    virtual ~ICurveData();

    virtual int ParameterRange(Interval& range) const = 0;
    /// Calls the visit for the curve's kind.
    virtual void AcceptVisitor(CurveDataVisitor& visitor) const = 0;
};

/// A curve of any other kind.
class QEL_API IGenericCurveData : public ICurveData {
public:
    void AcceptVisitor(CurveDataVisitor& visitor) const override { visitor.Visit(*this); }
};

/// An arc of an ellipse or a circle.
class QEL_API IEllipticalArcData : public ICurveData {
public:
    /// The minor radius divided by the major one.
    virtual int RadiusRatio(double& ratio) const = 0;
    virtual int Center(Point3d& center) const = 0;
    virtual int Normal(Vector3d& normal) const = 0;
    /// Its length is the major radius.
    virtual int MajorAxis(Vector3d& axis) const = 0;

    void AcceptVisitor(CurveDataVisitor& visitor) const override { visitor.Visit(*this); }
};

/// A straight line.
class QEL_API ILineData : public ICurveData {
public:
    virtual int Position(Point3d& position) const = 0;
    virtual int Direction(Vector3d& direction) const = 0;

    void AcceptVisitor(CurveDataVisitor& visitor) const override { visitor.Visit(*this); }
};

/// A shape made of curves.
class QEL_API ICurveSet : public IGeometry {
public:
    virtual uint32_t CurveCount() const = 0;
    /// Owned by the set; may be null.
    virtual const ICurveData* CurveAt(uint32_t index) const = 0;

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

} // namespace QEL

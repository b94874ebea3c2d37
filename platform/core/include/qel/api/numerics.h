#pragma once

#include <qel/api/export.h>

#include <cmath>
#include <cstddef>
#include <optional>

namespace QEL {

/// A position in space.
struct Point3d {
    double x = 0, y = 0, z = 0;
    bool operator==(const Point3d&) const = default;
};

/// A direction and a length.
struct Vector3d {
    double x = 0, y = 0, z = 0;
    bool operator==(const Vector3d&) const = default;
};

/// A homogeneous 4 by 4 transformation; the identity at first.
class QEL_API Matrix3d {
public:
    static constexpr size_t kOrder = 4;
    using Rows = double[kOrder][kOrder];

    double Element(size_t row, size_t column) const { return m_rows[row][column]; }
    void SetHomogeneousTransf(const Rows& rows);

    bool operator==(const Matrix3d&) const = default;

private:
    Rows m_rows = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

/// A range of real numbers; empty at first.
class QEL_API Interval {
public:
    enum class TypeEnum { kUnknown = 0, kBounded = 1, kBoundedBelow = 2, kBoundedAbove = 3, kUnbounded = 4 };

    Interval() = default;
    /// Unbounded on each side that has no value. Empty if it ends before it starts.
    Interval(std::optional<double> start, std::optional<double> end);

    TypeEnum Type() const { return m_type; }
    bool IsEmpty() const;
    /// Each gives its bound, or answers false and leaves the argument alone.
    bool StartPt(double& start) const;
    bool EndPt(double& end) const;

private:
    TypeEnum m_type = TypeEnum::kUnknown;
    std::optional<double> m_start;
    std::optional<double> m_end;
};

namespace MathUtil {

inline constexpr double kZEROTOLERANCE = 1e-12;

inline bool IsEqual(double left, double right, double tolerance)
{
    return std::abs(left - right) <= tolerance;
}

} // namespace MathUtil

} // namespace QEL

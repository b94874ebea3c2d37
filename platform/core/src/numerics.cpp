#include <qel/api/numerics.h>

#include <cstring>

namespace QEL {

void Matrix3d::SetHomogeneousTransf(const Rows& rows)
{
    std::memcpy(m_rows, rows, sizeof m_rows);
}

Interval::Interval(std::optional<double> start, std::optional<double> end) : m_start(start), m_end(end)
{
    if (start)
        m_type = end ? TypeEnum::kBounded : TypeEnum::kBoundedBelow;
    else
        m_type = end ? TypeEnum::kBoundedAbove : TypeEnum::kUnbounded;
}

bool Interval::IsEmpty() const
{
    return m_type == TypeEnum::kUnknown || (m_start && m_end && *m_end < *m_start);
}

bool Interval::StartPt(double& start) const
{
    start = m_start.value_or(start);
    return m_start.has_value();
}

bool Interval::EndPt(double& end) const
{
    end = m_end.value_or(end);
    return m_end.has_value();
}

} // namespace QEL

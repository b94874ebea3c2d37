#pragma once

#include <memory>

namespace QEL {

/// Copy assignment for a class that owns its implementation. The target may have been moved from.
template <typename Impl>
void AssignCopy(std::unique_ptr<Impl>& target, const std::unique_ptr<Impl>& source)
{
    if (target == source)
        return;
    if (target)
        *target = *source;
    else
        target = std::make_unique<Impl>(*source);
}

} // namespace QEL

#pragma once

#include <qel/api/export.h>
#include <qel/api/text.h>

#include <chrono>

namespace QEL {

/// A moment in UTC, to the second.
class QEL_API Time {
public:
    /// Reads exactly "YYYY-MM-DDThh:mm:ss". Answers false, and stays as it was, for any other text.
    bool FromISOExtendedString(const UTF8String& text);

    std::chrono::sys_seconds Value() const { return m_value; }

private:
    std::chrono::sys_seconds m_value{};
};

} // namespace QEL

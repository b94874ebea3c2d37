#pragma once

#include <qel/api/exceptions.h>
#include <qel/api/export.h>

#include <memory>

namespace QEL {

/// Tells the host of a failure that was not thrown to it.
class QEL_API ExceptionEvent {
public:
    enum class EventTypeEnum {
        kWarning = 0,        ///< Some of the data is damaged or missing.
        kError = 1,          ///< A step of the work failed.
        kRequestFailure = 2, ///< One request failed.
    };

    /// Keeps a copy of the exception.
    ExceptionEvent(EventTypeEnum type, const Exception& cause) : m_type(type), m_cause(cause.Clone()) {}

    EventTypeEnum Type() const { return m_type; }
    const Exception& Cause() const { return *m_cause; }

private:
    EventTypeEnum m_type;
    std::unique_ptr<Exception> m_cause;
};

/// The host's receiver of events.
class QEL_API EventManager {
public:
    virtual ~EventManager();

    /// May be called from several threads at once. The event lives only as long as the call.
    virtual void SendEvent(const ExceptionEvent* event) const = 0;
};

} // namespace QEL

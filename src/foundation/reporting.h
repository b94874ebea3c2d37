#pragma once

#include <qel/api/events.h>
#include <qel/api/exceptions.h>

namespace QEL {

using EventType = ExceptionEvent::EventTypeEnum;

/// Sets the exception's reporter and sends it to the host as an event. Does nothing without a manager.
void ReportException(Exception& exception, ComponentRoleEnum reporter, EventType type,
                     const EventManager* eventManager);

/// The same for a `GeneralException` with this message.
void ReportExceptionEvent(UTF8String message, ComponentRoleEnum reporter, EventType type,
                          const EventManager* eventManager);

} // namespace QEL

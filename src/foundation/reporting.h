#pragma once

#include <qel/api/events.h>
#include <qel/api/exceptions.h>

#include <string_view>

namespace QEL {

using EventType = ExceptionEvent::EventTypeEnum;

/// Sets the exception's reporter and sends it to the host as an event. Does nothing without a manager.
void ReportException(Exception& exception, ComponentRoleEnum reporter, EventType type,
                     const EventManager* eventManager);

/// The same for a `GeneralException` with this message.
void ReportExceptionEvent(UTF8String message, ComponentRoleEnum reporter, EventType type,
                          const EventManager* eventManager);

/// Tells the host, as a warning of the reader, of a value of the wrong JSON type at that place, such as
/// "name of asset a", which a read takes for a missing one.
void ReportMisfit(std::string_view place, const EventManager* eventManager);

} // namespace QEL

#include "foundation/reporting.h"

#include <utility>

namespace QEL {

void ReportException(Exception& exception, ComponentRoleEnum reporter, EventType type,
                     const EventManager* eventManager)
{
    if (!eventManager)
        return;
    exception.SetReporter(reporter);
    const ExceptionEvent event(type, exception);
    eventManager->SendEvent(&event);
}

void ReportExceptionEvent(UTF8String message, ComponentRoleEnum reporter, EventType type,
                          const EventManager* eventManager)
{
    GeneralException exception(std::move(message));
    ReportException(exception, reporter, type, eventManager);
}

} // namespace QEL

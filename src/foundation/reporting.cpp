#include "foundation/reporting.h"

#include <string>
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

void ReportMisfit(std::string_view place, const EventManager* eventManager)
{
    const std::string message = "Wrong JSON type in the " + std::string(place) + "!";
    ReportExceptionEvent(message.c_str(), ComponentRoleEnum::kReader, EventType::kWarning, eventManager);
}

} // namespace QEL

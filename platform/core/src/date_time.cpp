#include <qel/api/date_time.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace QEL {

bool Time::FromISOExtendedString(const UTF8String& text)
{
    using namespace std::chrono;

    constexpr std::string_view kForm = "####-##-##T##:##:##";
    const std::string_view given(text.Value(), text.Bytes());
    const auto fits = [](char form, char found) {
        return form == '#' ? found >= '0' && found <= '9' : found == form;
    };
    if (!std::ranges::equal(kForm, given, fits))
        return false;

    const char* next = given.data();
    const auto takeNumber = [&] {
        int number = 0;
        next = std::from_chars(next, given.data() + given.size(), number).ptr + 1;
        return number;
    };
    const year_month_day date{year(takeNumber()), month(takeNumber()), day(takeNumber())};
    const hours hour(takeNumber());
    const minutes minute(takeNumber());
    const seconds second(takeNumber());
    if (!date.ok() || hour >= days(1) || minute >= hours(1) || second >= minutes(1))
        return false;

    m_value = sys_days(date) + hour + minute + second;
    return true;
}

} // namespace QEL

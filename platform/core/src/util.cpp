#include <qel/api/util.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace QEL {
namespace {

constexpr uint32_t kMaxULong = std::numeric_limits<uint32_t>::max();

} // namespace

UTF8String Util::GenerateUUID()
{
    return boost::uuids::to_string(boost::uuids::random_generator()()).c_str();
}

int SafeString::getenv_sf(char* buffer, size_t bufferSize, const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return ENOENT;
    const size_t size = std::strlen(value) + 1;
    if (size > bufferSize)
        return ERANGE;
    std::memcpy(buffer, value, size);
    return 0;
}

uint32_t NumericConverter::DoubleToULong(double value)
{
    return value > 0 ? static_cast<uint32_t>(std::min<double>(value, kMaxULong)) : 0;
}

uint32_t NumericConverter::SizeToULong(size_t value)
{
    return UInt64ToULong(value);
}

uint32_t NumericConverter::UInt64ToULong(uint64_t value)
{
    return static_cast<uint32_t>(std::min<uint64_t>(value, kMaxULong));
}

bool AssertOption::IsAssertEnabled()
{
    return false;
}

} // namespace QEL

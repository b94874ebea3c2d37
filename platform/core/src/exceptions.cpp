#include <qel/api/exceptions.h>

#include <utility>

namespace QEL {

Exception::Exception(int code, UTF8String message) : m_code(code), m_message(std::move(message)) {}

Exception::~Exception() = default;

GeneralException::GeneralException(UTF8String message) : Exception(0, std::move(message)) {}

std::unique_ptr<Exception> GeneralException::Clone() const
{
    return std::make_unique<GeneralException>(*this);
}

HttpException::HttpException(int code, UTF8String message) : Exception(code, std::move(message)) {}

std::unique_ptr<Exception> HttpException::Clone() const
{
    return std::make_unique<HttpException>(*this);
}

} // namespace QEL

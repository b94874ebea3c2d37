#pragma once

#include <qel/api/export.h>
#include <qel/api/text.h>

#include <memory>

namespace QEL {

/// The kind of component that met a failure.
enum class ComponentRoleEnum { kUnknown = 0, kWriter = 1, kReader = 2 };

/// Base of the framework's exceptions. It does not derive from `std::exception`.
class QEL_API Exception {
public:
    virtual ~Exception();

    const UTF8String& Message() const { return m_message; }
    /// The code of an `HttpException`; 0 for the others.
    int Code() const { return m_code; }
    ComponentRoleEnum Reporter() const { return m_reporter; }
    void SetReporter(ComponentRoleEnum reporter) { m_reporter = reporter; }

    /// A copy of the same dynamic type.
    virtual std::unique_ptr<Exception> Clone() const = 0;

protected:
    Exception(int code, UTF8String message);
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;

private:
    int m_code;
    UTF8String m_message;
    ComponentRoleEnum m_reporter = ComponentRoleEnum::kUnknown;
};

/// A failure that has only a message.
class QEL_API GeneralException : public Exception {
public:
    explicit GeneralException(UTF8String message);
    std::unique_ptr<Exception> Clone() const override;
};

/// A failed request, with its HTTP status or the code of its transport error.
class QEL_API HttpException : public Exception {
public:
    HttpException(int code, UTF8String message);
    std::unique_ptr<Exception> Clone() const override;
};

} // namespace QEL

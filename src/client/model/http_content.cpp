/*
 * Holds one part of a form: its header texts and a shared stream with its data. The setters store
 * what they get without a check, and `MultipartFormData` reads it back through the getters when it
 * writes the form.
 */
#include "client/model/parts.h"

#include <quendal/kvx/client/model/http_content.h>

#include <ostream>

namespace quendal::kvx::client::model {

HttpContent::~HttpContent() = default;

utility::string_t HttpContent::getContentDisposition() const
{
    return m_contentDisposition;
}

void HttpContent::setContentDisposition(const utility::string_t& disposition)
{
    m_contentDisposition = disposition;
}

utility::string_t HttpContent::getName() const
{
    return m_name;
}

void HttpContent::setName(const utility::string_t& name)
{
    m_name = name;
}

utility::string_t HttpContent::getFileName() const
{
    return m_fileName;
}

void HttpContent::setFileName(const utility::string_t& fileName)
{
    m_fileName = fileName;
}

utility::string_t HttpContent::getContentType() const
{
    return m_contentType;
}

void HttpContent::setContentType(const utility::string_t& contentType)
{
    m_contentType = contentType;
}

std::shared_ptr<std::istream> HttpContent::getData() const
{
    return m_data;
}

void HttpContent::setData(std::shared_ptr<std::istream> data)
{
    m_data = std::move(data);
}

// Writes the data alone, without headers. `ReadAll` first goes back to the start of the stream, so
// a second call writes the same bytes, and a part with no stream writes nothing.
void HttpContent::writeTo(std::ostream& stream)
{
    stream << ReadAll(m_data);
}

} // namespace quendal::kvx::client::model

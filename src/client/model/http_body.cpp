/*
 * Writes request bodies to a stream, either as one JSON value or as a multipart form. A form keeps
 * its parts twice: in a list, which is written in the order of `add`, and in a map by name for
 * lookups. Each part goes out as a boundary line, headers, a blank line and its data.
 */
#include "client/model/parts.h"
#include "client/percent_encoding.h"

#include <quendal/kvx/client/model/http_body.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <ostream>

namespace quendal::kvx::client::model {
namespace {

constexpr char kLineEnd[] = "\r\n";

bool EndsLine(char character)
{
    return character == '\r' || character == '\n';
}

void WriteParameter(std::ostream& target, std::string_view name, std::string_view value)
{
    // A quote inside would end the value early, so `a"b` is written as `a%22b`. A percent sign
    // stays as it is.
    const auto endsValue = [](char character) { return character == '"' || EndsLine(character); };
    if (!value.empty())
        target << "; " << name << "=\"" << PercentEncode(value, endsValue) << '"';
}

void WriteHeaders(std::ostream& target, const HttpContent& part)
{
    // A line end left in a value would close its header line, so CR becomes %0D and LF becomes
    // %0A.
    target << "Content-Disposition: " << PercentEncode(part.getContentDisposition(), EndsLine);
    WriteParameter(target, "name", part.getName());
    WriteParameter(target, "filename", part.getFileName());
    target << kLineEnd;
    if (const auto contentType = part.getContentType(); !contentType.empty())
        target << "Content-Type: " << PercentEncode(contentType, EndsLine) << kLineEnd;
}

} // namespace

IHttpBody::~IHttpBody() = default;

JsonBody::JsonBody(web::json::value json) : m_json(std::move(json)) {}

void JsonBody::writeTo(std::ostream& target)
{
    m_json.serialize(target);
}

MultipartFormData::MultipartFormData() : m_boundary(to_string(boost::uuids::random_generator()())) {}

// The caller picks a boundary that occurs in no part's data, or a reader would split the part
// there.
MultipartFormData::MultipartFormData(const utility::string_t& boundary) : m_boundary(boundary) {}

void MultipartFormData::writeTo(std::ostream& target)
{
    for (const auto& part : m_contents) {
        // The line end before the dashes belongs to the delimiter, not to the data of the part
        // above.
        target << kLineEnd << "--" << m_boundary << kLineEnd;
        WriteHeaders(target, *part);
        target << kLineEnd << ReadAll(part->getData());
    }
    target << kLineEnd << "--" << m_boundary << "--" << kLineEnd;
}

void MultipartFormData::add(std::shared_ptr<HttpContent> content)
{
    // Parts of equal name are all written, but `getContent` finds the one added last.
    m_contents.push_back(content);
    // The key is the name at this moment: a later `setName` does not move the part in the lookup.
    const utility::string_t name = content->getName();
    m_contentLookup[name] = std::move(content);
}

utility::string_t MultipartFormData::getBoundary() const
{
    return m_boundary;
}

std::shared_ptr<HttpContent> MultipartFormData::getContent(const utility::string_t& name) const
{
    const auto found = m_contentLookup.find(name);
    return found == m_contentLookup.end() ? nullptr : found->second;
}

bool MultipartFormData::hasContent(const utility::string_t& name) const
{
    return m_contentLookup.contains(name);
}

} // namespace quendal::kvx::client::model

#pragma once

#include <qel/kvx/export.h>
#include <quendal/kvx/client/model/http_content.h>

#include <cpprest/json.h>

#include <map>
#include <memory>
#include <vector>

namespace quendal::kvx::client::model {

/// The body of a request.
class QEL_KVX_API IHttpBody {
public:
    virtual ~IHttpBody();

    /// Writes the bytes that go on the wire.
    virtual void writeTo(std::ostream& target) = 0;
};

/// One JSON document, written as compact UTF-8 text.
class QEL_KVX_API JsonBody : public IHttpBody {
public:
    explicit JsonBody(web::json::value json);

    void writeTo(std::ostream& target) override;

private:
    web::json::value m_json;
};

/// A multipart/form-data body. It shares its parts: a later change to one shows in what is written.
class QEL_KVX_API MultipartFormData : public IHttpBody {
public:
    /// Draws a random UUID as the boundary. Throws if the system has no random bytes to give.
    MultipartFormData();

    /// Takes the boundary as it is, unchecked.
    explicit MultipartFormData(const utility::string_t& boundary);

    /// Writes the parts in the order in which they were added. What would break out of a part's headers
    /// (CR, LF, and a double quote in a name or file name) is percent-encoded.
    void writeTo(std::ostream& target) override;

    /// Appends a part, which must not be null. Names need not be unique.
    virtual void add(std::shared_ptr<HttpContent> content);

    /// The boundary, for the request's Content-Type.
    virtual utility::string_t getBoundary() const;

    /// The part last added under exactly this name, or null.
    virtual std::shared_ptr<HttpContent> getContent(const utility::string_t& name) const;

    /// Whether a part was added under exactly this name.
    virtual bool hasContent(const utility::string_t& name) const;

private:
    std::vector<std::shared_ptr<HttpContent>> m_contents;
    utility::string_t m_boundary;
    std::map<utility::string_t, std::shared_ptr<HttpContent>> m_contentLookup;
};

} // namespace quendal::kvx::client::model

#pragma once

#include <qel/kvx/export.h>

#include <cpprest/details/basic_types.h>

#include <iosfwd>
#include <memory>

namespace quendal::kvx::client::model {

/// One named part of a multipart/form-data body. A part without a data stream holds zero bytes.
class QEL_KVX_API HttpContent {
public:
    virtual ~HttpContent();

    /// "form-data" in every part that `ModelBase::toHttpContent` makes of a value.
    virtual utility::string_t getContentDisposition() const;
    virtual void setContentDisposition(const utility::string_t& disposition);

    /// The name by which a multipart body finds the part.
    virtual utility::string_t getName() const;
    virtual void setName(const utility::string_t& name);

    /// Empty unless the part is a file.
    virtual utility::string_t getFileName() const;
    virtual void setFileName(const utility::string_t& fileName);

    /// The media type of the data; may be empty.
    virtual utility::string_t getContentType() const;
    virtual void setContentType(const utility::string_t& contentType);

    /// The stream is shared, never copied. Every reader moves its position, so only one may read at a time.
    virtual std::shared_ptr<std::istream> getData() const;
    virtual void setData(std::shared_ptr<std::istream> data);

    /// Writes all the data, from its start.
    virtual void writeTo(std::ostream& stream);

private:
    utility::string_t m_contentDisposition;
    utility::string_t m_name;
    utility::string_t m_fileName;
    utility::string_t m_contentType;
    std::shared_ptr<std::istream> m_data;
};

} // namespace quendal::kvx::client::model

#pragma once

#include <qel/kvx/export.h>

#include <memory>
#include <string>

namespace quendal::kvx::client::model {
class SpaceResponse;
}

namespace QEL {

/// The identity of one exchange, as writing needs it. A moved-from object may only be destroyed or
/// assigned to.
class QEL_KVX_API KVXExchangeData {
public:
    /// Empty texts; not a test exchange.
    KVXExchangeData();
    KVXExchangeData(const KVXExchangeData& other);
    KVXExchangeData(KVXExchangeData&& other) noexcept;
    KVXExchangeData& operator=(const KVXExchangeData& other);
    KVXExchangeData& operator=(KVXExchangeData&& other) noexcept;
    ~KVXExchangeData();

    /// A test exchange whose texts are placeholders, such as "<ModelSpaceId>".
    static std::shared_ptr<KVXExchangeData> CreateDummy();

    /// The exchange that a response of the service at this endpoint describes; null if the response has no
    /// id. What else it lacks stays empty. Throws `web::json::json_exception` for a source or host component
    /// without its "source" or "host" object.
    static std::shared_ptr<KVXExchangeData>
    PopulateFrom(const quendal::kvx::client::model::SpaceResponse& response, std::wstring endpoint);

    /// The service's id of the exchange.
    const std::wstring& ExchangeContainerId() const;
    /// The display name of the exchanged file.
    const std::wstring& FileName() const;
    /// The URN of the exchanged file.
    const std::wstring& FileUrn() const;
    /// The first segment of every custom id.
    const std::wstring& ModelSpaceId() const;
    /// The collection to which the exchange belongs.
    const std::wstring& CollectionId() const;
    /// The namespace of the exchange's property schemas.
    const std::wstring& SchemaNamespace() const;

    /// Whether the exchange was made for tests.
    bool IsTestExchange() const;
    /// Marks the exchange as made for tests, for good.
    void SetAsTestExchange();

    /// The URL of the exchanges of the file. Throws `GeneralException` when the endpoint is that of no
    /// environment, as a dummy's is.
    std::wstring GetExchangesUrl() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace QEL

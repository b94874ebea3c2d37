#pragma once

#include "support/loopback_service.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace QEL::test {

/// How the service cuts up and paces its answers.
struct ServingOptions {
    /// The assets are spread evenly over this many runs of pages, and so are the relationships.
    size_t runs = 2;
    size_t pagesPerRun = 2;
    size_t syncUrlsPerPage = 1000;
    size_t pagesPerClosure = 2;
    /// The wait before every answer.
    std::chrono::milliseconds delay = {};
};

/// What the service says of an exchange.
struct ExchangeIdentity {
    std::string id = "exchange-1";
    std::string fileUrn = "urn:sample";
    std::string fileName = "output.payload.json";
    std::string fileVersionUrn = "urn:sample:version:3";
    /// If empty, the exchange has no "lastModifiedBy".
    std::string lastModified = "2024-05-06T07:08:09.500Z";
};

/// The assets that one revision changed and removed.
struct Revision {
    std::vector<std::string> changed = {};
    /// These are then sent with only their id and type.
    std::vector<std::string> removed = {};
    /// These are sent with the components that they had.
    std::vector<std::string> removedWithComponents = {};
};

/// The patterns of the service's routes, in all three environments.
namespace route {
inline constexpr char kToken[] = "/authentication/v1/authenticate";
inline constexpr char kExchanges[] = "/exchange(?:-dev)?/v1/exchanges";
inline constexpr char kSnapshot[] = ".*/exchanges/(.*)/snapshots:exchange";
inline constexpr char kAssetSyncUrls[] = ".*/exchanges/(.*)/assets:sync-urls";
inline constexpr char kAssets[] = ".*/exchanges/(.*)/assets:sync";
inline constexpr char kRelationshipSyncUrls[] = ".*/exchanges/(.*)/relationships:sync-urls";
inline constexpr char kRelationships[] = ".*/exchanges/(.*)/relationships:sync";
inline constexpr char kClosure[] = ".*/exchanges/(.*)/assets:get-closure";
inline constexpr char kBinaryInfo[] = ".*/exchanges/(.*)/assets/binaries:download";
inline constexpr char kSignedUrl[] = "/packs/.*";
} // namespace route

/// A loopback service that serves local payloads as exchanges.
///
/// It is strict: a request needs the token, a cursor must come back as it was issued, and a signed URL
/// works once. Exchanges are listed one on a page. Add and revise them only while no request is under way.
class ExchangeService {
public:
    /// What the token endpoint issues, whatever the credentials.
    static constexpr char kToken[] = "secret-token";
    static constexpr char kCollectionId[] = "collection-1";
    static constexpr char kChangeSetJson[] = "application/vnd.changeset+json";
    /// The URL of the exchanges that have the default file URN.
    static constexpr wchar_t kExchangeUrl[] =
        L"https://api.kvx.example/exchange/v1/exchanges?filters=attribute.exchangeFileUrn==urn:sample";

    explicit ExchangeService(const ServingOptions& options = {});
    ~ExchangeService();

    /// Serves "output.payload.json" of that directory, and the packs beside it, as revision "1" of an
    /// exchange. So all of it has changed since revision "0". Throws if the file is no payload.
    void Add(const std::filesystem::path& directory, const ExchangeIdentity& identity = {});

    /// Makes the next revision of an exchange: "2" at first. It changes no relationship, but those of a
    /// removed asset are no longer sent.
    void Revise(const Revision& revision, const std::string& exchangeId = ExchangeIdentity().id);

    /// For faults, for the record of requests, and for routes that replace the service's own.
    LoopbackService& Http() { return m_http; }

private:
    class Answers;
    std::unique_ptr<Answers> m_answers;
    LoopbackService m_http;
};

} // namespace QEL::test

#include "support/exchange_service.h"

#include "support/exchange_content.h"
#include "support/temp_directory.h"

#include <cpprest/base_uri.h>
#include <cpprest/json.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

namespace QEL::test {
namespace {

using web::json::value;
using Listing = JsonTexts (ExchangeContent::*)(size_t) const;

constexpr int kBadRequest = 400, kUnauthorized = 401, kForbidden = 403, kNotFound = 404;
constexpr std::string_view kFileFilter = "attribute.exchangeFileUrn==";
constexpr std::string_view kRevisionFilter = "exchange.snapshot.fromRevision==";

/// Ends a request with an error status.
struct Refusal {
    int status;
};

std::string ValueOf(const std::map<std::string, std::string>& fields, const std::string& name)
{
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

std::string After(std::string_view prefix, const std::string& filter)
{
    if (!filter.starts_with(prefix))
        throw Refusal{kBadRequest};
    return filter.substr(prefix.size());
}

/// A place in a list. Its text holds "+" and "=", which a client breaks if it encodes too often or too
/// seldom.
struct Cursor {
    size_t index = 0;
    std::string list = {};

    static Cursor Of(const Request& request)
    {
        const std::string text = ValueOf(request.query, "cursor");
        if (text.empty())
            return {};
        const size_t separator = text.find("+=");
        if (separator == std::string::npos)
            throw Refusal{kBadRequest};
        return {std::stoul(text), text.substr(separator + 2)};
    }

    std::string Text() const { return std::to_string(index) + "+=" + list; }

    std::string UrlFor(const std::string& path) const
    {
        return LoopbackService::kUrl + web::uri::encode_uri(path, web::uri::components::path) +
               "?cursor=" + web::uri::encode_data_string(Text());
    }
};

value Pagination(const char* key, bool goesOn, const std::string& next)
{
    return value::object({{key, value(goesOn ? next : "")}});
}

value Attribute(const char* name, const std::string& text)
{
    return value::object({{"name", value(name)}, {"value", value(text)}});
}

value ExchangeJson(const ExchangeIdentity& identity)
{
    value json;
    json["id"] = value(identity.id);
    json["collection"]["id"] = value(ExchangeService::kCollectionId);
    json["attributes"]["data"] = value::array({Attribute("exchangeFileName", identity.fileName),
                                               Attribute("exchangeFileUrn", identity.fileUrn),
                                               Attribute("exchangeFileVersionUrn", identity.fileVersionUrn)});
    if (!identity.lastModified.empty())
        json["lastModifiedBy"]["date"] = value(identity.lastModified);
    return json;
}

/// Adds to a JSON object the list that is one of `pageCount` even shares of the texts.
void AddPage(std::string& object, const char* key, const JsonTexts& texts, size_t page, size_t pageCount)
{
    if (page >= pageCount)
        throw Refusal{kBadRequest};
    object.pop_back();
    object.append(",\"").append(key).append("\":[");
    const size_t begin = texts.size() * page / pageCount, end = texts.size() * (page + 1) / pageCount;
    for (size_t i = begin; i < end; ++i)
        object.append(i == begin ? "" : ",").append(texts[i]);
    object += "]}";
}

Response ChangeSet(std::string json)
{
    return {.contentType = ExchangeService::kChangeSetJson, .body = std::move(json)};
}

Response Token(const Request&)
{
    constexpr int kLifetimeSeconds = 3600;
    const value token(ExchangeService::kToken);
    return {.body = value::object({{"access_token", token}, {"expires_in", kLifetimeSeconds}}).serialize()};
}

} // namespace

class ExchangeService::Answers {
public:
    struct Exchange {
        ExchangeIdentity identity;
        std::filesystem::path directory;
        ExchangeContent content;
    };

    explicit Answers(const ServingOptions& options) : m_options(options) {}

    void Add(Exchange exchange) { m_exchanges.push_back(std::move(exchange)); }

    Exchange& Find(const std::string& id)
    {
        for (Exchange& exchange : m_exchanges) {
            if (exchange.identity.id == id)
                return exchange;
        }
        throw Refusal{kNotFound};
    }

    void RouteIn(LoopbackService& http)
    {
        const auto route = [&](const char* method, const char* pattern, auto answer, auto... arguments) {
            http.Route(method, pattern, Paced(Guarded(std::bind_front(answer, this, arguments...))));
        };
        route("GET", route::kExchanges, &Answers::Exchanges);
        route("GET", route::kSnapshot, &Answers::Snapshot);
        route("GET", route::kAssetSyncUrls, &Answers::SyncUrls, &ExchangeContent::AssetsSince);
        route("GET", route::kAssets, &Answers::SyncPage, &ExchangeContent::AssetsSince);
        route("GET", route::kRelationshipSyncUrls, &Answers::SyncUrls, &ExchangeContent::RelationshipsSince);
        route("GET", route::kRelationships, &Answers::SyncPage, &ExchangeContent::RelationshipsSince);
        route("POST", route::kClosure, &Answers::ClosurePage);
        route("GET", route::kClosure, &Answers::ClosurePage);
        route("POST", route::kBinaryInfo, &Answers::BinaryInfo);
        http.Route("GET", route::kSignedUrl, Paced(std::bind_front(&Answers::Pack, this)));
        http.Route("POST", route::kToken, Paced(Token));
    }

private:
    using Handler = LoopbackService::Handler;

    /// The assets or relationships that a request asks for, and how they are spread.
    struct Selection {
        JsonTexts texts;
        size_t runs;
        size_t pagesPerRun;
    };

    Handler Paced(Handler answer) const
    {
        return [answer, delay = m_options.delay](const Request& request) -> Response {
            std::this_thread::sleep_for(delay);
            try {
                return answer(request);
            } catch (const Refusal& refusal) {
                return {.status = refusal.status, .body = "{}"};
            }
        };
    }

    static Handler Guarded(Handler answer)
    {
        return [answer](const Request& request) {
            if (ValueOf(request.headers, "authorization") != std::string("Bearer ") + kToken)
                throw Refusal{kUnauthorized};
            return answer(request);
        };
    }

    const Exchange& ExchangeOf(const Request& request)
    {
        if (request.path.find(std::string("/v1/collections/") + kCollectionId + "/") == std::string::npos)
            throw Refusal{kNotFound};
        return Find(request.captures.at(0));
    }

    Selection Select(Listing listing, const Request& request)
    {
        const std::string filter = ValueOf(request.query, "filters");
        const size_t since = filter.empty() ? 0 : std::stoul(After(kRevisionFilter, filter));
        JsonTexts texts = (ExchangeOf(request).content.*listing)(since);
        // Even an update without changes has a page, since only pages name the root.
        if (texts.empty())
            return {{}, 1, 1};
        return {std::move(texts), m_options.runs, m_options.pagesPerRun};
    }

    Response Exchanges(const Request& request) const
    {
        const std::string fileUrn = After(kFileFilter, ValueOf(request.query, "filters"));
        std::vector<value> matching;
        for (const Exchange& exchange : m_exchanges) {
            if (exchange.identity.fileUrn == fileUrn)
                matching.push_back(ExchangeJson(exchange.identity));
        }
        const size_t index = Cursor::Of(request).index;
        value page;
        page["results"] = matching.empty() ? value::array() : value::array({matching.at(index)});
        page["pagination"] = Pagination("cursor", index + 1 < matching.size(), Cursor{index + 1}.Text());
        return ChangeSet(page.serialize());
    }

    Response Snapshot(const Request& request)
    {
        const value revision(std::to_string(ExchangeOf(request).content.LatestRevision()));
        return ChangeSet(value::object({{"revisionId", revision}}).serialize());
    }

    Response SyncUrls(Listing listing, const Request& request)
    {
        const Selection selection = Select(listing, request);
        const std::string pagesPath = request.path.substr(0, request.path.rfind("-urls"));
        const size_t first = Cursor::Of(request).index;
        const size_t end = std::min(first + m_options.syncUrlsPerPage, selection.runs);
        value page;
        for (size_t run = first; run < end; ++run)
            page["results"][run - first]["url"] =
                value(Cursor{run * selection.pagesPerRun}.UrlFor(pagesPath));
        page["pagination"] = Pagination("cursor", end < selection.runs, Cursor{end}.Text());
        return {.body = page.serialize()};
    }

    Response SyncPage(Listing listing, const Request& request)
    {
        const auto [texts, runs, pagesPerRun] = Select(listing, request);
        const size_t index = Cursor::Of(request).index, next = index + 1;
        value page;
        page["root"] = value(ExchangeOf(request).content.Root());
        page["pagination"] =
            Pagination("nextUrl", next % pagesPerRun != 0, Cursor{next}.UrlFor(request.path));
        std::string json = page.serialize();
        AddPage(json, "results", texts, index, runs * pagesPerRun);
        return ChangeSet(std::move(json));
    }

    Response ClosurePage(const Request& request)
    {
        Cursor cursor = Cursor::Of(request);
        if (request.method == "POST")
            cursor.list = value::parse(request.body).at("startAssets").at(0).at("assetId").as_string();
        const auto [assets, relationships] = ExchangeOf(request).content.ClosureOf(cursor.list);
        const Cursor next{cursor.index + 1, cursor.list};
        value page;
        page["pagination"] = Pagination("cursor", next.index < m_options.pagesPerClosure, next.Text());
        std::string json = page.serialize();
        AddPage(json, "assets", assets, cursor.index, m_options.pagesPerClosure);
        AddPage(json, "relationships", relationships, cursor.index, m_options.pagesPerClosure);
        return ChangeSet(std::move(json));
    }

    Response BinaryInfo(const Request& request)
    {
        value batch = value::parse(request.body);
        for (value& binary : batch.at("binaries").as_array()) {
            const std::string key = binary.at("id").as_string() + "." + binary.at("revisionId").as_string();
            if (const auto pack = ExchangeOf(request).directory / (key + ".bin");
                std::filesystem::exists(pack))
                binary["downloadUrl"] = value(Sign(key, pack));
        }
        return {.body = batch.serialize()};
    }

    std::string Sign(const std::string& key, const std::filesystem::path& pack)
    {
        const std::lock_guard lock(m_mutex);
        const std::string signature = Cursor{++m_signatureCount, "signed"}.Text();
        m_signedPacks.emplace(signature, pack);
        return "https://storage.kvx.example/packs/" + web::uri::encode_data_string(key) +
               "?signature=" + web::uri::encode_data_string(signature);
    }

    Response Pack(const Request& request)
    {
        std::unique_lock lock(m_mutex);
        const auto signedPack = m_signedPacks.extract(ValueOf(request.query, "signature"));
        lock.unlock();
        if (!signedPack)
            throw Refusal{kForbidden};
        return {.contentType = "application/octet-stream", .body = ReadFile(signedPack.mapped())};
    }

    const ServingOptions m_options;
    std::vector<Exchange> m_exchanges;

    std::mutex m_mutex;
    size_t m_signatureCount = 0;
    std::map<std::string, std::filesystem::path> m_signedPacks;
};

ExchangeService::ExchangeService(const ServingOptions& options)
    : m_answers(std::make_unique<Answers>(options))
{
    m_answers->RouteIn(m_http);
}

ExchangeService::~ExchangeService() = default;

void ExchangeService::Add(const std::filesystem::path& directory, const ExchangeIdentity& identity)
{
    m_answers->Add({identity, directory, ExchangeContent(directory / "output.payload.json")});
}

void ExchangeService::Revise(const Revision& revision, const std::string& exchangeId)
{
    m_answers->Find(exchangeId).content.Revise(revision);
}

} // namespace QEL::test

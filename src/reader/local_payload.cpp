#include "reader/local_payload.h"

#include "foundation/json_path.h"

#include <qel/api/exceptions.h>
#include <qel/kvx/string_util.h>

#include <algorithm>
#include <fstream>

namespace QEL {
namespace {

using namespace std::string_view_literals;
using web::json::value;

constexpr auto kByteOrderMark = "\xEF\xBB\xBF"sv;
constexpr auto kNotInFileNames = L"/\\\0"sv;

/// Empty when the file cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(content.data(), static_cast<std::streamsize>(size));
    content.resize(file.gcount());
    return content;
}

value ParseFile(const std::filesystem::path& path)
{
    std::string text = ReadWholeFile(path);
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    try {
        value document = quendal::kvx::client::model::detail::ParseJson(text);
        if (document.is_object() || document.is_array())
            return document;
    } catch (const web::json::json_exception&) {
    }
    throw GeneralException("JSON parse failed!");
}

// The models would read a null as an element without members.
bool InsertsNull(const value& request, const utility::string_t& section)
{
    const value* inserted = FindMember(&request, section, "insert");
    return inserted && inserted->is_array() && std::ranges::any_of(inserted->as_array(), &value::is_null);
}

std::unique_ptr<FulfillmentSyncRequest> ToRequest(value&& json)
{
    if (!json.is_object())
        return nullptr;
    if (InsertsNull(json, "assets"))
        throw GeneralException("Null CreateAssetRequest");
    if (InsertsNull(json, "relationships"))
        throw GeneralException("Null CreateRelationshipRequest");
    auto request = std::make_unique<FulfillmentSyncRequest>();
    request->fromJson(std::move(json));
    return request;
}

} // namespace

std::vector<std::unique_ptr<FulfillmentSyncRequest>> ReadRequests(const std::filesystem::path& payload)
{
    value document = ParseFile(payload);
    std::vector<std::unique_ptr<FulfillmentSyncRequest>> requests;
    if (document.is_array()) {
        for (value& element : document.as_array())
            requests.push_back(ToRequest(std::move(element)));
    } else {
        requests.push_back(ToRequest(std::move(document)));
    }
    return requests;
}

std::optional<std::string> ReadPack(const std::filesystem::path& payload, const std::wstring& key)
{
    // The key comes from the payload, and must not lead out of its directory.
    if (key.find_first_of(kNotInFileNames) != std::wstring::npos)
        return std::nullopt;
    const auto path = payload.parent_path() / (KVXStringUtil::ToString(key) + ".bin");
    if (!std::filesystem::exists(path))
        return std::nullopt;
    return ReadWholeFile(path);
}

} // namespace QEL

/*
 * Parses a payload file and splits it into requests, setting aside what the models would lose or
 * be slow to read. ToRequest notes the first null asset and takes the relationships out before
 * fromJson consumes the JSON. ReadRelationship later reads those one at a time. Payload and packs
 * share ReadWholeFile, but a payload that cannot be read ends in an exception, and a pack in an
 * empty optional.
 */
#include "reader/local_payload.h"

#include "foundation/json_path.h"

#include <qel/api/exceptions.h>
#include <qel/kvx/string_util.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace QEL {
namespace {

using namespace std::string_view_literals;
using web::json::value;

constexpr auto kByteOrderMark = "\xEF\xBB\xBF"sv;
// The suffix sv counts the NUL at the end as a third character. A plain pointer would stop before
// it, and keys with a NUL would pass.
constexpr auto kNotInFileNames = L"/\\\0"sv;

/// Nothing when the file cannot be read whole.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The error code keeps a missing file from throwing. A file of no bytes is a success and gives
    // an empty string, which callers can tell from nothing.
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

value ParseFile(const std::filesystem::path& path)
{
    // An unreadable file goes on as empty text. That holds no object or array, so it ends in the
    // same exception as malformed JSON or a lone number.
    std::string text = ReadWholeFile(path).value_or(std::string());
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

const value* Inserted(const value& request, const utility::string_t& section)
{
    const value* inserted = FindMember(&request, section, "insert");
    return inserted && inserted->is_array() ? inserted : nullptr;
}

LocalRequest ToRequest(value&& json)
{
    LocalRequest local;
    if (!json.is_object())
        return local;
    if (const value* assets = Inserted(json, "assets")) {
        const auto& elements = assets->as_array();
        const auto null = std::ranges::find_if(elements, &value::is_null);
        if (null != elements.end())
            local.firstNullAsset = static_cast<size_t>(null - elements.begin());
    }
    // Only a section whose "insert" is an array is taken, so at() finds both members. The null
    // left in its place keeps the section itself in the request. This must precede fromJson, which
    // is given the whole JSON.
    if (Inserted(json, "relationships"))
        local.relationships = std::exchange(json.at("relationships").at("insert"), value::null());
    local.request = std::make_unique<FulfillmentSyncRequest>();
    local.request->fromJson(std::move(json));
    return local;
}

// The view points into `json`. Missing text and empty text look the same to the caller.
std::string_view TextAt(const value& json, const utility::string_t& key, const auto&... furtherKeys)
{
    const value* text = FindMember(&json, key, furtherKeys...);
    return text && text->is_string() ? std::string_view(text->as_string()) : std::string_view();
}

} // namespace

LocalRelationship ReadRelationship(value& json)
{
    LocalRelationship relationship{.type = TextAt(json, "type"),
                                   .fromId = TextAt(json, "from", "asset", "id"),
                                   .toId = TextAt(json, "to", "asset", "id"),
                                   .components = nullptr};
    // Components of null count as missing. Those of another wrong type still make an object, so
    // that the caller can report the misfit. Moving them out leaves the texts viewed above
    // untouched, as they lie in other members.
    if (const value* components = FindMember(&json, "components"); components && !components->is_null()) {
        relationship.components = std::make_unique<ComponentsChangeSet>();
        relationship.components->fromJson(std::move(json.at("components")));
    }
    return relationship;
}

// A lone object is treated as an array of one. An element that is no object keeps its place, with
// a null request.
std::vector<LocalRequest> ReadRequests(const std::filesystem::path& payload)
{
    value document = ParseFile(payload);
    std::vector<LocalRequest> requests;
    if (document.is_array()) {
        for (value& element : document.as_array())
            requests.push_back(ToRequest(std::move(element)));
    } else {
        requests.push_back(ToRequest(std::move(document)));
    }
    return requests;
}

// For the payload data/model.json and the key 7.2 this reads data/7.2.bin.
std::optional<std::string> ReadPack(const std::filesystem::path& payload, const std::wstring& key)
{
    // The key comes from the payload, and must not lead out of its directory.
    if (key.find_first_of(kNotInFileNames) != std::wstring::npos)
        return std::nullopt;
    // A name that the file system refuses, one too long for instance, is that of no pack.
    return ReadWholeFile(payload.parent_path() / (KVXStringUtil::ToString(key) + ".bin"));
}

} // namespace QEL

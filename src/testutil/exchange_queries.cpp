#include "foundation/json_path.h"

#include <qel/kvx/reader.h>
#include <qel/kvx/string_util.h>
#include <qel/kvx/test_util.h>

#include <filesystem>
#include <fstream>

namespace QEL::KVXTestUtil {
namespace {

using KVXStringUtil::ToString;
using KVXStringUtil::ToWString;

std::unique_ptr<KVXReaderUtil> LoadExchange(const UTF16String& directory, const UTF16String& exchangeUrl,
                                            const ITokenHelper* tokenHelper)
{
    auto reader =
        exchangeUrl.IsEmpty()
            ? std::make_unique<KVXReaderUtil>(ToWString(ToString(directory) + "/output.payload.json"))
            : std::make_unique<KVXReaderUtil>(exchangeUrl, tokenHelper);
    reader->LoadAssetManager();
    return reader;
}

bool EnsureDirectory(const std::filesystem::path& directory)
{
    if (std::filesystem::is_directory(directory))
        return true;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    return !error;
}

bool WriteWholeFile(const std::filesystem::path& path, const UTF8String& text)
{
    std::ofstream file(path, std::ios::binary);
    file.write(text.Value(), static_cast<std::streamsize>(text.Bytes()));
    file.close();
    return !file.fail();
}

} // namespace

UTF16String ExchangeUrlFromLog(const UTF16String& logFile)
{
    const std::filesystem::path path = ToString(logFile);
    if (!std::filesystem::is_regular_file(path))
        return {};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    const auto log = web::json::value::parse(file);
    const web::json::value* url = FindMember(&log, "fulfillment_statistics", "Exchange URL");
    return url && url->is_string() ? ToWString(url->as_string()) : UTF16String();
}

std::unordered_map<KVXCustomId, std::vector<KVXCustomId>>
QueryOutgoingRelationships(const std::vector<KVXCustomId>& ids, const UTF16String& directory,
                           const UTF16String& exchangeUrl, const ITokenHelper* tokenHelper)
{
    const auto reader = LoadExchange(directory, exchangeUrl, tokenHelper);
    std::unordered_map<KVXCustomId, std::vector<KVXCustomId>> targetsById;
    for (const KVXCustomId& id : ids) {
        std::vector<KVXCustomId> targets;
        for (std::wstring& target : reader->QueryOutgoingRelationships(id.Id()))
            targets.emplace_back(IdFromKVX_t{}, std::move(target));
        targetsById.insert_or_assign(id, std::move(targets));
    }
    return targetsById;
}

bool WriteKVXChecksum(const UTF16String& directory, const UTF16String& exchangeUrl,
                      const ITokenHelper* tokenHelper)
{
    if (directory.IsEmpty() || (!exchangeUrl.IsEmpty() && !tokenHelper))
        return false;
    const std::filesystem::path path = ToString(directory);
    if (!EnsureDirectory(path))
        return false;
    // Left to load by itself, the query would swallow a failure and sum up half an exchange.
    const UTF8String checksum = LoadExchange(directory, exchangeUrl, tokenHelper)->QueryCheckSum();
    return !checksum.IsEmpty() && WriteWholeFile(path / "kvxchecksum.json", checksum);
}

} // namespace QEL::KVXTestUtil

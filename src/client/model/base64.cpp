#include "client/model/parts.h"

#include <quendal/kvx/client/model/model_base.h>

#include <sstream>

namespace quendal::kvx::client::model {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr size_t kGroupSize = 4;
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr char kBadCharacter[] = "Non-Valid Character in Base 64!";

/// Whether the padding that starts at `position` fills the last one or two places of the last group.
bool IsValidPadding(std::string_view text, size_t position)
{
    return text.size() % kGroupSize == 0 && text.size() - position <= 2;
}

// cpprestsdk's decoder has other rules for padding, and other messages.
std::string Decode(std::string_view text)
{
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (size_t position = 0; position < text.size(); ++position) {
        if (text[position] == kPad) {
            if (!IsValidPadding(text, position))
                throw web::json::json_exception("Invalid Padding in Base 64!");
            break;
        }
        const size_t digit = kAlphabet.find(text[position]);
        if (digit == std::string_view::npos)
            throw web::json::json_exception(kBadCharacter);
        bits = bits << kDigitBits | static_cast<uint32_t>(digit);
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    if (text.size() % kGroupSize != 0)
        throw web::json::json_exception(kBadCharacter);
    return bytes;
}

} // namespace

utility::string_t ModelBase::toBase64(utility::string_t text)
{
    return utility::conversions::to_base64(std::vector<unsigned char>(text.begin(), text.end()));
}

utility::string_t ModelBase::toBase64(std::shared_ptr<std::istream> data)
{
    return toBase64(ReadAll(data));
}

std::shared_ptr<std::istream> ModelBase::fromBase64(const utility::string_t& text)
{
    return std::make_shared<std::stringstream>(Decode(text));
}

} // namespace quendal::kvx::client::model

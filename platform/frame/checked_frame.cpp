#include "checked_frame.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace CheckedFrame {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

using Word = uint64_t;

Word LoadWord(const char* bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

char* StoreWord(Word word, char* bytes)
{
    std::memcpy(bytes, &word, sizeof word);
    return bytes + sizeof word;
}

// One-to-one in each argument, so a change within one word always changes the checksum.
Word Mix(Word sum, Word word)
{
    constexpr Word kOddMultiplier = 0x9E3779B97F4A7C15;
    constexpr int kRotation = 29;
    return std::rotl((sum ^ word) * kOddMultiplier, kRotation);
}

Word Checksum(std::string_view bytes)
{
    // Two sums that do not wait for each other keep up with the memory.
    Word even = bytes.size();
    Word odd = 0;
    for (; bytes.size() >= 2 * sizeof(Word); bytes.remove_prefix(2 * sizeof(Word))) {
        even = Mix(even, LoadWord(bytes.data()));
        odd = Mix(odd, LoadWord(bytes.data() + sizeof(Word)));
    }
    for (const unsigned char byte : bytes)
        odd = Mix(odd, byte);
    return Mix(even, odd);
}

} // namespace

size_t Size(std::string_view signature, std::span<const std::string_view> records)
{
    size_t size = signature.size() + sizeof(Word);
    for (const std::string_view record : records)
        size += sizeof(Word) + record.size();
    return size;
}

void Write(std::string_view signature, std::span<const std::string_view> records, char* frame)
{
    char* end = std::ranges::copy(signature, frame).out;
    for (const std::string_view record : records)
        end = std::ranges::copy(record, StoreWord(record.size(), end)).out;
    StoreWord(Checksum({frame, end}), end);
}

std::optional<std::vector<std::string_view>> Read(std::string_view signature, std::string_view frame)
{
    if (frame.size() < Size(signature, {}) || !frame.starts_with(signature))
        return std::nullopt;
    std::string_view rest = frame.substr(0, frame.size() - sizeof(Word));
    if (Checksum(rest) != LoadWord(frame.data() + rest.size()))
        return std::nullopt;
    rest.remove_prefix(signature.size());

    std::vector<std::string_view> records;
    while (!rest.empty()) {
        if (rest.size() < sizeof(Word))
            return std::nullopt;
        const Word length = LoadWord(rest.data());
        rest.remove_prefix(sizeof(Word));
        if (length > rest.size())
            return std::nullopt;
        records.push_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return records;
}

} // namespace CheckedFrame

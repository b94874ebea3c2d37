#include "checked_frame.h"

#include <qel/krn/body.h>

namespace QEL {
namespace {

constexpr std::string_view kSignature = "KRNBODY1";

} // namespace

KRNBodySaveToBuffer::KRNBodySaveToBuffer(const KRNBody* body, int majorVersion, int minorVersion)
    : KRNBodySaveToBuffer(std::span(&body, 1), majorVersion, minorVersion)
{}

KRNBodySaveToBuffer::KRNBodySaveToBuffer(std::span<const KRNBody* const> bodies, int /*majorVersion*/,
                                         int /*minorVersion*/)
{
    std::vector<std::string_view> records;
    for (const KRNBody* body : bodies)
        records.push_back(body->Bytes());
    std::string frame(CheckedFrame::Size(kSignature, records), '\0');
    CheckedFrame::Write(kSignature, records, frame.data());
    m_buffer = UTF8String(frame.data(), frame.size());
}

KRNBodyRestoreFromBuffer::KRNBodyRestoreFromBuffer(const char* buffer, size_t length, bool isBinary)
{
    const auto records = isBinary ? CheckedFrame::Read(kSignature, {buffer, length}) : std::nullopt;
    if (!records)
        return;
    for (const std::string_view record : *records)
        m_bodies.push_back(std::make_unique<KRNBody>(std::string(record)));
}

} // namespace QEL

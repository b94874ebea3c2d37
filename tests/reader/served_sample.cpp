/*
 * Prepares the sample that reader tests share and turns what readers report into plain strings
 * that are easy to compare. A ServedSample writes the gearbox into its directory, loads it from
 * disk and hands the same directory to the service, so that a test can hold an answer of the
 * service against the disk copy. Serve does this for a payload given as text.
 */
#include "reader/served_sample.h"

#include "reader/describe.h"

#include <host/gearbox.h>
#include <host/local_payload.h>

#include <map>

namespace QEL::test {
namespace {

constexpr size_t kSmallPack = 4096;

// Runs while `disk` is initialised, so `directory` has to stay declared before `disk`.
UTF16String WriteSample(const std::filesystem::path& directory)
{
    const auto exchange = KVXExchangeData::CreateDummy();
    const auto payload = example::WriteLocalPayload(example::MakeGearbox(), *exchange, directory, kSmallPack);
    return KVXStringUtil::ToWString(payload.string());
}

} // namespace

std::vector<std::string> Describe(const example::Collector& model)
{
    std::vector<std::string> lines;
    for (const auto& object : model.Objects()) {
        if (dynamic_cast<const IFile*>(object.get()))
            continue;
        UTF8String changeKey;
        object->ChangeKey(changeKey);
        lines.push_back(std::string(object->Id().Value()) + " " + changeKey.Value() + " " +
                        Describe(*object));
    }
    return lines;
}

std::vector<std::string> UpdatedIds(const KVXUpdateReader& reader)
{
    std::vector<std::string> ids;
    for (size_t i = 0; i < reader.UpdatedObjectsCount(); ++i)
        ids.emplace_back(reader.UpdatedObjectAt(i).Value());
    return ids;
}

std::vector<std::string> DeletedIds(const KVXUpdateReader& reader)
{
    std::vector<std::string> ids;
    for (size_t i = 0; i < reader.DeletedObjectsCount(); ++i)
        ids.emplace_back(reader.DeletedObejectAt(i).Value());
    return ids;
}

size_t Statistic(const KVXReaderUtil& reader, const UTF16String& name)
{
    const auto statistics = reader.QueryStatisticsData();
    // The value is copied out before the temporary map goes away.
    return std::map(statistics.begin(), statistics.end()).at(name);
}

void Serve(ExchangeService& service, const TempDirectory& directory, const std::string& payload,
           const ExchangeIdentity& identity)
{
    // Add gets only the directory, so the payload has to be written there first.
    WriteFile(directory.Path() / "output.payload.json", payload);
    service.Add(directory.Path(), identity);
}

ServedSample::ServedSample(const ServingOptions& options)
    : disk(WriteSample(directory.Path())), service(options)
{
    disk.reader.Load();
    service.Add(directory.Path());
}

std::string ServedSample::IdOf(const UTF16String& label) const
{
    // If several objects share a label, the first in the collector's order wins.
    for (const auto& object : disk.model.Objects()) {
        if (object->Label() == label)
            return object->Id().Value();
    }
    throw std::logic_error("no such object: " + KVXStringUtil::ToString(label));
}

std::vector<std::filesystem::path> ServedSample::Packs() const
{
    std::vector<std::filesystem::path> packs;
    // The iteration order of a directory is unspecified, so callers must not rely on the order of
    // the packs.
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
        if (entry.path().extension() == ".bin")
            packs.push_back(entry.path());
    }
    return packs;
}

} // namespace QEL::test

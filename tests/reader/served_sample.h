#pragma once

#include "support/exchange_service.h"
#include "support/framework.h"
#include "support/temp_directory.h"

#include <qel/kvx/kvx.h>

#include <read_exchange/collector.h>

#include <filesystem>
#include <string>
#include <vector>

namespace QEL::test {

/// A reader with the collector and the event manager that a host gives it.
template <typename Reader>
struct Host {
    template <typename... Arguments>
    explicit Host(const Arguments&... arguments) : reader(arguments...)
    {
        reader.SetEventManager(&events);
        reader.SetObjectCollector(&model);
    }

    void LogTo(const std::filesystem::path& directory)
    {
        reader.SetLogFileDirectory(KVXStringUtil::ToWString(directory.string()));
    }

    EventRecorder events;
    example::Collector model;
    Reader reader;
};

/// For a reader's URL and token helper.
inline const UTF16String kUrl = ExchangeService::kExchangeUrl;
inline const FixedToken kToken;

/// The id, the change key and the content of each object but the file, in the collector's order.
std::vector<std::string> Describe(const example::Collector& model);

std::vector<std::string> UpdatedIds(const KVXUpdateReader& reader);
std::vector<std::string> DeletedIds(const KVXUpdateReader& reader);

/// Throws `std::out_of_range` for an unknown name.
size_t Statistic(const KVXReaderUtil& reader, const UTF16String& name);

/// Serves a payload text as an exchange, out of that directory.
void Serve(ExchangeService& service, const TempDirectory& directory, const std::string& payload,
           const ExchangeIdentity& identity = {});

/// The sample model, in several packs, on disk and in a service.
struct ServedSample {
    explicit ServedSample(const ServingOptions& options = {});

    /// The id of the object that has this label. Throws if there is none.
    std::string IdOf(const UTF16String& label) const;
    std::vector<std::filesystem::path> Packs() const;

    TempDirectory directory;
    /// Has been loaded.
    Host<KVXReaderUtil> disk;
    ExchangeService service;
};

} // namespace QEL::test

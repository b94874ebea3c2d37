// Reads an exchange from disk or from the service, and prints its model and its checksum, or what changed
// since a revision. The credentials for the service come from the environment: see `KVXTokenHelper`.

#include "collector.h"
#include "tree_printer.h"

#include <qel/kvx/kvx.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <syncstream>
#include <vector>

namespace {

using namespace QEL;

struct Options {
    std::string source;
    bool summary = false;
    std::string logDirectory;
    std::optional<std::string> since;

    bool SourceIsUrl() const { return source.starts_with("https://"); }
};

Options ParseArguments(const std::vector<std::string>& arguments)
{
    const std::invalid_argument usage(
        "usage: read_exchange PATH|URL [--summary] [--log DIR], or URL --since REVISION [--log DIR]");
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option in last place has no value. In `x --log`, `i` is 1 and 2 < 2 is false, so
        // "--log" fails its own test, then the test for a source because of its dashes, and ends
        // in the usage error. A value is not inspected: `--log --summary` names a directory
        // "--summary".
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--summary")
            options.summary = true;
        else if (argument == "--log" && hasValue)
            options.logDirectory = arguments[++i];
        else if (argument == "--since" && hasValue)
            options.since = arguments[++i];
        else if (options.source.empty() && !argument.starts_with("--"))
            options.source = argument;
        else
            throw usage;
    }
    // `Read` looks at `since` only for a URL, so without this check a path would be read in full
    // and the option silently ignored.
    if (options.source.empty() || (options.since && !options.SourceIsUrl()))
        throw usage;
    return options;
}

class EventPrinter final : public EventManager {
public:
    void SendEvent(const ExceptionEvent* event) const override
    {
        // The temporary stream passes on the whole line when it is destroyed at the end of the
        // statement, so events sent from several threads do not mix within a line.
        std::osyncstream(std::cerr) << "event " << static_cast<int>(event->Type()) << ": "
                                    << event->Cause().Message().Value() << '\n';
    }
};

void Print(const KVXReaderUtil& reader, const example::Collector& model, const Options& options)
{
    if (options.summary)
        std::cout << model.Objects().size() << " objects\n";
    else
        example::PrintTree(model, reader.RootObjectId()->Id(), std::cout);
    std::cout << reader.QueryCheckSum().Value() << '\n';
}

// Takes a model and options that it does not need, so that `LoadAndPrint` can make the same call
// for either reader and let its type choose the overload.
void Print(const KVXUpdateReader& reader, const example::Collector&, const Options&)
{
    for (size_t i = 0; i < reader.UpdatedObjectsCount(); ++i)
        std::cout << "updated " << reader.UpdatedObjectAt(i).Value() << '\n';
    for (size_t i = 0; i < reader.DeletedObjectsCount(); ++i)
        std::cout << "deleted " << reader.DeletedObejectAt(i).Value() << '\n';
}

template <typename Reader, typename... Arguments>
void LoadAndPrint(const Options& options, const Arguments&... arguments)
{
    // The reader is given the addresses of both objects, so they are declared before it and thus
    // destroyed after it.
    EventPrinter events;
    example::Collector model;
    Reader reader(KVXStringUtil::ToWString(options.source), arguments...);
    reader.SetEventManager(&events);
    reader.SetObjectCollector(&model);
    reader.SetLogFileDirectory(KVXStringUtil::ToWString(options.logDirectory));
    // Comes after the setters, so that the collector and the event printer are in place before
    // objects and events arrive.
    reader.Load();
    Print(reader, model, options);
}

void Read(const Options& options)
{
    if (!options.SourceIsUrl())
        return LoadAndPrint<KVXReaderUtil>(options);

    // The reader gets a pointer to this helper. It lives in this function, and so outlasts the
    // reader, which is gone when `LoadAndPrint` returns.
    KVXTokenHelper tokens;
    tokens.SetCloudEnvironment(KVXUtil::URLFrom(KVXStringUtil::ToKVXString(options.source)));
    if (options.since)
        LoadAndPrint<KVXUpdateReader>(options, KVXStringUtil::ToWString(*options.since), &tokens);
    else
        LoadAndPrint<KVXReaderUtil>(options, &tokens);
}

int Fail(const char* message)
{
    std::cerr << "error: " << message << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The range starts at `argv + 1` to leave out the program's name.
        Read(ParseArguments({argv + 1, argv + argc}));
    } catch (const Exception& failure) {
        return Fail(failure.Message().Value());
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    } catch (const char* failure) {
        // A thrown string literal matches neither clause above and would otherwise end the program
        // without a message.
        return Fail(failure);
    }
    // Output is buffered, so a failed write, as on a full disk, may show only at the flush.
    // Testing the stream here keeps a truncated listing from being reported as success.
    return std::cout.flush() ? EXIT_SUCCESS : Fail("Cannot write the output.");
}

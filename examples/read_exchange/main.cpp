// Reads an exchange and prints its model and its checksum.

#include "collector.h"
#include "tree_printer.h"

#include <qel/kvx/kvx.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <syncstream>
#include <vector>

namespace {

using namespace QEL;

struct Options {
    std::string source;
    bool summary = false;
};

Options ParseArguments(const std::vector<std::string>& arguments)
{
    const std::invalid_argument usage("usage: read_exchange SOURCE [--summary]");
    Options options;
    for (const std::string& argument : arguments) {
        if (argument == "--summary")
            options.summary = true;
        else if (options.source.empty() && !argument.starts_with("--"))
            options.source = argument;
        else
            throw usage;
    }
    if (options.source.empty())
        throw usage;
    return options;
}

class EventPrinter final : public EventManager {
public:
    void SendEvent(const ExceptionEvent* event) const override
    {
        std::osyncstream(std::cerr) << "event " << static_cast<int>(event->Type()) << ": "
                                    << event->Cause().Message().Value() << '\n';
    }
};

void Read(const Options& options)
{
    EventPrinter events;
    example::Collector model;
    KVXReaderUtil reader(KVXStringUtil::ToWString(options.source));
    reader.SetEventManager(&events);
    reader.SetObjectCollector(&model);
    reader.Load();

    if (options.summary)
        std::cout << model.Objects().size() << " objects\n";
    else
        example::PrintTree(model, reader.RootObjectId()->Id(), std::cout);
    std::cout << reader.QueryCheckSum().Value() << '\n';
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
        Read(ParseArguments({argv + 1, argv + argc}));
    } catch (const Exception& failure) {
        return Fail(failure.Message().Value());
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
    return std::cout.flush() ? EXIT_SUCCESS : Fail("Cannot write the output.");
}

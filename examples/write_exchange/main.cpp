// Writes a sample model as a local payload.

#include "host/gearbox.h"
#include "host/local_payload.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: write_exchange DIR\n";
        return EXIT_FAILURE;
    }
    try {
        // A host that writes to the service has its exchange from `KVXExchangeData::PopulateFrom`.
        const auto exchange = QEL::KVXExchangeData::CreateDummy();
        const auto path = example::WriteLocalPayload(example::MakeGearbox(), *exchange, argv[1]);
        std::cout << "wrote " << path.string() << '\n';
        return EXIT_SUCCESS;
    } catch (const QEL::Exception& failure) {
        std::cerr << "error: " << failure.Message().Value() << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "error: " << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}

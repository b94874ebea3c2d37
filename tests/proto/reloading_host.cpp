// A host that has messages of its own, and opens and closes the library that its argument names.

#include <dlfcn.h>
#include <google/protobuf/duration.pb.h>
#include <google/protobuf/text_format.h>

#include <cstdlib>
#include <iostream>

namespace {

void Require(bool condition, const char* failure)
{
    if (!condition) {
        std::cerr << failure << '\n';
        std::exit(EXIT_FAILURE);
    }
}

// The text format needs the descriptors, which a shutdown frees.
void UseOwnMessage()
{
    google::protobuf::Duration duration;
    Require(google::protobuf::TextFormat::ParseFromString("seconds: 7", &duration) && duration.seconds() == 7,
            "The host cannot use its own messages.");
}

} // namespace

int main(int argc, char** argv)
{
    Require(argc == 2, "Usage: reloading_host LIBRARY");
    UseOwnMessage();
    for (int round = 0; round < 2; ++round) {
        void* const library = dlopen(argv[1], RTLD_NOW);
        Require(library, dlerror());
        Require(google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
                    "KVX.Proto.PolygonMesh"),
                "The library and the host do not share the runtime.");
        Require(dlclose(library) == 0, "The library does not close.");
        UseOwnMessage();
    }
}

#include <google/protobuf/stubs/common.h>

namespace QEL {
namespace {

// The host may share the protobuf runtime. The library is linked with -z nodelete, so that this runs when
// the process exits and not when a host closes the library.
const struct ProtobufShutdownGuard {
    ~ProtobufShutdownGuard() { google::protobuf::ShutdownProtobufLibrary(); }
} kShutdownGuard;

} // namespace
} // namespace QEL

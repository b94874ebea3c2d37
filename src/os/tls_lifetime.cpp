#include <openssl/crypto.h>

namespace QEL::os {
namespace {

// OpenSSL and cpprestsdk's pool both start on first use, and end at exit in the reverse order. A request
// starts the pool first, which would end OpenSSL under threads that may still be closing a connection.
[[maybe_unused]] const int kOpenSslStarted = OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);

} // namespace
} // namespace QEL::os

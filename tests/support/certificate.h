#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace QEL::test {

/// A new self-signed server certificate and its key. The key stays in memory.
class Certificate {
public:
    /// `host` may start with a wildcard. Throws `std::runtime_error` on failure.
    explicit Certificate(const std::string& host);
    ~Certificate();

    X509* Get() const { return m_certificate.get(); }
    EVP_PKEY* Key() const { return m_key.get(); }

    /// A temporary PEM file that holds the certificate for as long as this object lives.
    const std::string& File() const { return m_file; }

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> m_key;
    std::unique_ptr<X509, void (*)(X509*)> m_certificate;
    std::string m_file;
};

} // namespace QEL::test

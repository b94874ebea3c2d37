/*
 * Makes a self-signed P-256 certificate with OpenSSL and stores it as a temporary PEM file, which
 * the destructor deletes. All fields have to be set before the signature, which covers them, and
 * the file is written last.
 */
#include "support/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace QEL::test {
namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;

// OpenSSL reports failure as zero or null here. Success need not be 1: X509_sign returns the
// length of the signature.
void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("Cannot make a certificate");
}

void SetHost(X509* certificate, const std::string& host)
{
    X509_NAME* const name = X509_get_subject_name(certificate);
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0));
    // Issuer and subject must be the same for a self-signed certificate.
    Require(X509_set_issuer_name(certificate, name));

    const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> alternativeName(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + host).c_str()),
        X509_EXTENSION_free);
    // X509_add_ext adds a copy, so the extension made here still has to be freed.
    Require(alternativeName && X509_add_ext(certificate, alternativeName.get(), -1));
}

std::string WriteTemporaryFile(X509* certificate)
{
    std::string path = std::filesystem::temp_directory_path() / "kvx-certificate-XXXXXX";
    // mkstemp replaces the six X in place, so `path` holds the real name afterwards. BIO_CLOSE
    // closes the descriptor along with the BIO.
    const std::unique_ptr<BIO, void (*)(BIO*)> file(BIO_new_fd(mkstemp(path.data()), BIO_CLOSE), BIO_vfree);
    Require(file && PEM_write_bio_X509(file.get(), certificate));
    return path;
}

} // namespace

Certificate::Certificate(const std::string& host)
    : m_key(EVP_EC_gen("P-256"), EVP_PKEY_free), m_certificate(X509_new(), X509_free)
{
    Require(Key() && Get());
    Require(X509_set_version(Get(), X509_VERSION_3));
    Require(ASN1_INTEGER_set(X509_get_serialNumber(Get()), 1));
    // Starting a day in the past keeps the certificate valid for a clock that runs somewhat
    // behind.
    Require(X509_gmtime_adj(X509_getm_notBefore(Get()), -kSecondsPerDay));
    Require(X509_gmtime_adj(X509_getm_notAfter(Get()), 30 * kSecondsPerDay));
    Require(X509_set_pubkey(Get(), Key()));
    SetHost(Get(), host);
    Require(X509_sign(Get(), Key(), EVP_sha256()));
    m_file = WriteTemporaryFile(Get());
}

Certificate::~Certificate()
{
    std::remove(m_file.c_str());
}

} // namespace QEL::test

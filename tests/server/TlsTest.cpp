// The game server with its own certificate: rooms over TLS whose certificate and host the client checks.
#include "GameServer.h"
#include "ServerTestOptions.h"
#include "platform/backend/NetworkBackend.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/HttpClient.h"
#include "platform/device/TempDataDirectory.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace zarrow;
using platform::BackendError;

namespace {

// A self-signed certificate for "localhost" and its key, written as PEM files.
void writeCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
    // The certificate's issuer is its own subject and it is signed with its own key, so a client
    // accepts it just when it trusts this very certificate.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The version field counts from zero, so 2 means X.509 v3, the version that may carry
    // extensions such as the host name added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago for an hour from now, so a small clock difference does not make it
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "DNS:localhost");
    X509_add_ext(cert, san, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(san);
    // The signature covers the fields set above, so signing comes after the last of them.
    X509_sign(cert, key, EVP_sha256());
    FILE* out = std::fopen(certFile.c_str(), "w");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(keyFile.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
}

// Network answers arrive through polling, so this drives the shared HTTP client and the backend
// until `done` holds. The condition is tested before the clock, and ten seconds without it gives
// false.
bool pollUntil(platform::Backend& backend, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        platform::HttpClient::i().poll();
        backend.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

TEST(Tls, RoomsGoOverTlsAndTheCertificatesHostIsChecked) {
    TempDataDirectory dir;
    writeCertificate(dir / "cert.pem", dir / "key.pem");
    // The client trusts this certificate as the system's store would.
    ::setenv("SSL_CERT_FILE", (dir / "cert.pem").c_str(), 1);
    server::GameServer::Options options = testServerOptions();
    options.certificateFile = dir / "cert.pem";
    options.keyFile = dir / "key.pem";
    server::GameServer peer(options);
    peer.start();
    // rfind from position 0 can match only at the start, so 0 means the prefix is there and npos
    // that it is not.
    EXPECT_EQ(peer.roomUrl().rfind("wss://", 0), 0u);
    const auto [userId, token] = peer.testSession("erin");

    platform::NetworkBackend backend;
    struct Case {
        const char* host;
        bool joins;
    };
    // Both cases reach the same server, port and certificate; the host name in the address is all
    // that differs.
    for (const Case c : {Case{"localhost", true}, Case{"127.0.0.1", false}}) {
        auto address = platform::BackendAddress::parse(
            std::string("wss://") + c.host + ":" + std::to_string(peer.roomPort()) + "/room", false);
        ASSERT_TRUE(address);
        std::shared_ptr<platform::RoomConnection> room;
        std::optional<BackendError> error;
        platform::WebSocketRoom::open(*address, token, userId, "ServiceRoom_v1_65", {}, [&](auto r) { room = r; },
                                      [&](const BackendError& e) { error = e; });
        // Either callback ends the wait, so a refused connection is told apart from a timeout.
        ASSERT_TRUE(pollUntil(backend, [&] { return room || error; })) << c.host;
        EXPECT_EQ(room != nullptr, c.joins) << c.host;
        if (!c.joins) {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->kind, BackendError::Kind::Security) << "a certificate for another host is refused";
        }
        if (room) room->disconnect();
    }

    // The log-in over HTTPS checks the certificate too: this one is in no store curl reads.
    platform::NetworkBackend::Addresses addresses;
    // The host matches the certificate's name here, so the refusal comes from missing trust and
    // not from the host check.
    addresses.backendUrl = "https://localhost:" + std::to_string(peer.httpPort());
    addresses.room = *platform::BackendAddress::parse(peer.roomUrl(), false);
    addresses.fileStoreUrl = addresses.backendUrl + "/files";
    platform::NetworkBackend https(addresses);
    std::optional<BackendError> refused;
    https.connect({"any", "erin", "password-erin", {}}, [](auto) { ADD_FAILURE(); },
                  [&](const BackendError& e) { refused = e; });
    ASSERT_TRUE(pollUntil(https, [&] { return refused.has_value(); }));
    EXPECT_EQ(refused->kind, BackendError::Kind::Security);
    ::unsetenv("SSL_CERT_FILE");
    // No fixture cleans up after this test, so it resets the registered singletons itself.
    platform::ResetRegistry::resetAll();
}

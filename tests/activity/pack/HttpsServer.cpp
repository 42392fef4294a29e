/*
 * Answers HTTPS requests with prepared replies on a loopback port that the system picks, all from
 * one background thread. The constructor makes the certificate and starts listening before the
 * thread runs, so the URL works as soon as the object exists. Tests put replies into a map under a
 * mutex, and the thread copies out the one that matches, so replies may change while a client is
 * being answered. The destructor waits for the answer in hand, so a client held by a stalling or
 * endless reply has to hang up first.
 */
#include "pack/HttpsServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace {

template <class T>
auto owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

// A client that hangs up must not end the test program.
void ignoreBrokenPipesOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The signal of a broken pipe goes to the thread that wrote, so blocking it here is enough:
    // the write fails instead, and the senders below stop on that.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// At an even pace: by any moment, as much of the body as is due by then.
void trickle(SSL* session, std::string_view body, std::size_t bytesPerSecond) {
    using namespace std::chrono;
    constexpr milliseconds kTick(10);
    const steady_clock::time_point start = steady_clock::now();
    for (std::size_t sent = 0; sent < body.size();) {
        const auto due = static_cast<std::size_t>(duration<double>(steady_clock::now() - start).count() *
                                                  static_cast<double>(bytesPerSecond));
        // With 120 bytes of body, 50 sent and 70 due, this is the next 20; with 500 due, it is the
        // last 70. An empty part is not written.
        const std::string_view part = body.substr(sent, std::min(due, body.size()) - std::min(due, sent));
        if (!part.empty() && SSL_write(session, part.data(), static_cast<int>(part.size())) <= 0)
            return;
        sent += part.size();
        // Until the next tick, or until the client hangs up.
        pollfd connection{.fd = SSL_get_fd(session), .events = POLLIN};
        // A timeout gives 0 and the loop goes on; a closed connection, an error or more bytes from
        // the client stop the body short.
        if (poll(&connection, 1, static_cast<int>(kTick.count())) != 0)
            return;
    }
}

void sendZerosUntilRefused(SSL* session) {
    const std::string zeros(64 * 1024, '\0');
    while (SSL_write(session, zeros.data(), static_cast<int>(zeros.size())) > 0) {
    }
}

} // namespace

HttpsServer::HttpsServer(const std::string& certifiedAddress)
    : context_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy of the machine's must not be asked for loopback.
    setenv("no_proxy", "127.0.0.1", 1);
    certify(certifiedAddress);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // The port was left at 0, so bind picks a free one and getsockname writes it back into the
    // address for the URL.
    if (bind(listener_, generic, length) || listen(listener_, 4) || getsockname(listener_, generic, &length))
        throw std::runtime_error("cannot listen on loopback");
    url_ = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    thread_ = std::thread([this] {
        ignoreBrokenPipesOnThisThread();
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0; close(connection))
            answer(connection);
    });
}

HttpsServer::~HttpsServer() {
    // Makes the waiting accept fail, which ends the loop. The descriptor is closed only after the
    // join, so the thread cannot accept on a reused number.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void HttpsServer::certify(const std::string& address) {
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509* own = certificate.get();
    X509_set_version(own, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(own), -3600);
    X509_gmtime_adj(X509_getm_notAfter(own), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(own), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("pack server"), -1, -1, 0);
    X509_set_issuer_name(own, X509_get_subject_name(own));
    const auto names =
        owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
              X509_EXTENSION_free);
    X509_add_ext(own, names.get(), -1);
    X509_set_pubkey(own, key.get());
    // The signature covers the fields set above, so it has to come after them all.
    X509_sign(own, key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context_.get(), own);
    SSL_CTX_use_PrivateKey(context_.get(), key.get());

    const auto text = owned(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(text.get(), own);
    char* pem = nullptr;
    const long size = BIO_get_mem_data(text.get(), &pem);
    certificate_.assign(pem, size);
}

void HttpsServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

HttpsServer::Reply HttpsServer::replyTo(const std::string& request) {
    const std::lock_guard lock(mutex_);
    // The space after the path makes the match exact: a reply for "/a.zip" is not given for
    // "/a.zip.part".
    for (const auto& [path, reply] : replies_)
        if (request.starts_with("GET " + path + " "))
            return reply;
    return {.status = 404, .body = "no such pack"};
}

void HttpsServer::answer(int connection) {
    const auto session = owned(SSL_new(context_.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    // A request is short enough to come in one record.
    char request[4096]{};
    if (SSL_accept(session.get()) != 1 || SSL_read(session.get(), request, sizeof request - 1) <= 0)
        return;

    const Reply reply = replyTo(request);
    std::string text =
        "HTTP/1.1 " + std::to_string(reply.status) + " -\r\nConnection: close\r\n" + reply.headers;
    // A body of 10 bytes with 5 missing announces 15, so the client sees the transfer cut short.
    // Without a length, the close marks the end.
    if (reply.missingBytes >= 0)
        text += "Content-Length: " + std::to_string(reply.body.size() + reply.missingBytes) + "\r\n";
    text += "\r\n";
    if (reply.bytesPerSecond == 0)
        text += reply.body;
    SSL_write(session.get(), text.data(), static_cast<int>(text.size()));
    if (reply.bytesPerSecond > 0)
        trickle(session.get(), reply.body, reply.bytesPerSecond);
    if (reply.endless)
        sendZerosUntilRefused(session.get());
    if (reply.stalls)
        SSL_read(session.get(), request, sizeof request);
    SSL_shutdown(session.get());
}

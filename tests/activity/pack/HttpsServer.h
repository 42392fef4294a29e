// A real HTTPS server on loopback, with a certificate made for it, that answers as a hostile one may. It
// answers one request after another.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <openssl/types.h>
#include <string>
#include <thread>

class HttpsServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        // Each ends in "\r\n".
        std::string headers;
        // Announces this many bytes more than it sends; below 0, announces no length.
        int missingBytes = 0;
        // Keeps the connection open until the client gives up.
        bool stalls = false;
        // After the body, zeros until the client gives up.
        bool endless = false;
        // Sends the body at this pace; 0 sends it at once.
        std::size_t bytesPerSecond = 0;
    };

    // The certificate is valid for that address only.
    explicit HttpsServer(const std::string& certifiedAddress = "127.0.0.1");
    ~HttpsServer();

    // Without a slash at its end.
    const std::string& url() const { return url_; }
    // As PEM text.
    const std::string& certificate() const { return certificate_; }
    // Every other path is a 404.
    void serve(const std::string& path, Reply reply);

private:
    void certify(const std::string& address);
    void answer(int connection);
    Reply replyTo(const std::string& request);

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_;
    int listener_;
    std::string url_;
    std::string certificate_;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::thread thread_;
};

#pragma once

// A stand-in for the call server's sending side on 127.0.0.1, for the
// targets that feed the media stand-in's wire reader (NetworkFostrel) the
// input's frames: it takes one client's TLS connection and hello as the
// call server does, sends the frames, and closes.
//
// The input's frames (streamOf): the first byte (bit 0: the server first
// admits the client, with the record `first`); then frames, each a kind
// byte (bit 0: a picture, else a record; bit 1: the length word is the
// input's next four bytes as they stand, else the body's length), a 16-bit
// big-endian body length and the body.

#include "fuzz/support/FuzzScratch.h"

#include "platform/callserver/client/IFostrel.h"
#include "platform/callserver/client/MediaWire.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/TestCertificates.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdlib.h>
#include <string>

namespace fuzzsupport {

namespace MediaWire = IFOSTREL::MediaWire;

inline void put32(std::string &out, std::uint32_t v)
{
    const std::uint32_t n = htonl(v);
    out.append(reinterpret_cast<const char *>(&n), 4);
}

inline std::string record(const std::string &body)
{
    std::string out;
    put32(out, std::uint32_t(body.size()));
    return out + body;
}

// The bytes the server sends for an input.
inline std::string streamOf(const std::uint8_t *data, std::size_t size, const std::string &first)
{
    std::string out;
    if (data[0] & 1)
        out += record(first);
    std::size_t at = 1;
    while (at + 3 <= size) {
        const std::uint8_t kind = data[at];
        std::size_t length = (std::size_t(data[at + 1]) << 8) | data[at + 2];
        at += 3;
        if (kind & 2) {
            if (at + 4 > size)
                break;
            out.append(reinterpret_cast<const char *>(data + at), 4);
            at += 4;
        } else {
            put32(out, std::uint32_t(length) | ((kind & 1) ? MediaWire::kMediaBit : 0));
        }
        length = std::min(length, size - at);
        out.append(reinterpret_cast<const char *>(data + at), length);
        at += length;
    }
    return out;
}

struct RecordServer
{
    RecordServer()
    {
        const testsupport::ServerIdentity id =
            testsupport::serverIdentity(testsupport::ServerCertificateKind::Trusted);
        const std::string ca = fuzzsupport::scratchDir() + "/ca.pem";
        std::ofstream(ca) << testsupport::testCaCertificatePem();
        Zq::Tls::setExtraCaFile(ca);
        // The client loads the system's roots at every join: here they are
        // the test CA alone (OpenSSL's own variables name them), or the
        // parsing of the machine's bundle under the sanitizers would take
        // seconds of every input.
        setenv("SSL_CERT_FILE", ca.c_str(), 1);
        setenv("SSL_CERT_DIR", fuzzsupport::scratchSubdir("no-roots").c_str(), 1);
        context = SSL_CTX_new(TLS_server_method());
        BIO *cert = BIO_new_mem_buf(id.certificatePem.data(), int(id.certificatePem.size()));
        BIO *key = BIO_new_mem_buf(id.privateKeyPem.data(), int(id.privateKeyPem.size()));
        X509 *x509 = PEM_read_bio_X509(cert, nullptr, nullptr, nullptr);
        EVP_PKEY *pkey = PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr);
        if (!context || !x509 || !pkey || SSL_CTX_use_certificate(context, x509) != 1 ||
            SSL_CTX_use_PrivateKey(context, pkey) != 1)
            std::abort();
        X509_free(x509);
        EVP_PKEY_free(pkey);
        BIO_free(cert);
        BIO_free(key);
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            std::abort();
        port = ntohs(address.sin_port);
    }

    // One connection: the handshake, the client's hello, the stream, then
    // an orderly close and a wait for the client's side to close.
    void serve(const std::string &stream)
    {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        timeval bound{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
        SSL *ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1 && readHello(ssl)) {
            for (std::size_t done = 0; done < stream.size();) {
                const int n = SSL_write(ssl, stream.data() + done,
                                        int(std::min<std::size_t>(stream.size() - done, 16384)));
                if (n <= 0)
                    break;
                done += std::size_t(n);
            }
            SSL_shutdown(ssl);
        }
        ERR_clear_error();
        SSL_free(ssl);
        ::shutdown(fd, SHUT_WR);
        char sink[4096];
        while (::read(fd, sink, sizeof sink) > 0) {
        }
        ::close(fd);
    }

    static bool readHello(SSL *ssl)
    {
        std::string in;
        while (in.size() < 4 ||
               in.size() <
                   4 + std::size_t(ntohl(*reinterpret_cast<const std::uint32_t *>(in.data())))) {
            char buffer[4096];
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            in.append(buffer, std::size_t(n));
            if (in.size() > 1 << 16)
                return false;
        }
        return in.find("\"hello\"") != std::string::npos;
    }

    SSL_CTX *context = nullptr;
    int listener = -1;
    std::uint16_t port = 0;
};

// A client's sink (`Base`: the call server client's own or one deriving
// from it) that also hears where the connection ended: a refused join, the
// stack's end, or the own terminal's leave; a target waits for that before
// its next input.
template <class Base> class EndingSink : public Base
{
public:
    using Base::Base;

    void OnRspJoinConf(bool isok, const IFOSTREL::ReasonInfo &reason) override
    {
        Base::OnRspJoinConf(isok, reason);
        if (!isok)
            end();
    }
    void OnFiniStack(int32_t type) override
    {
        Base::OnFiniStack(type);
        end();
    }
    void OnIndTerLeaveConf(uint64_t confid, int32_t own, int32_t leaveid,
                           const IFOSTREL::ReasonInfo &reason) override
    {
        Base::OnIndTerLeaveConf(confid, own, leaveid, reason);
        if (own != 0 && leaveid == own)
            end();
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(m_);
        ended_ = false;
    }
    // Whether the end came within the bound.
    bool waitForEnd(std::chrono::seconds bound = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_);
        return changed_.wait_for(lock, bound, [this] { return ended_; });
    }

private:
    void end()
    {
        std::lock_guard<std::mutex> lock(m_);
        ended_ = true;
        changed_.notify_all();
    }
    std::mutex m_;
    std::condition_variable changed_;
    bool ended_ = false;
};

} // namespace fuzzsupport

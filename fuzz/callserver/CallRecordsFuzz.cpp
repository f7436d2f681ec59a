// libFuzzer target over the media stand-in's reader of what the call server
// sends (NetworkFostrel: the frame reader, onRecord and the relayed records
// of NetworkFostrelRecords.cpp, the pictures' and the sound's frames, the
// speaker reports): a stand-in server on
// 127.0.0.1 takes the client's TLS connection and hello as the call server
// does, sends the input's frames, and closes. The client tells its sink of
// the connection's end exactly as of a server that went away (an end comes
// for every input, never a hang), whatever came before it.
//
// With the first byte's top bit set, the other way round: the call server's
// reader of its clients (RCallServer, in this process on its own data
// folder) takes the input's frames from a client on 127.0.0.1, after the
// client's hello with a ticket the server can verify (the first byte's low
// bit; without it the frames come before any hello). Whatever a client
// sends, the server goes on serving: a new client's hello is answered with
// its admission (asked after every eighth input).
//
// Input: the first byte (bit 0: the server first admits the client, a
// "joined" record as the server answers a hello; or, for the server, the
// client first says hello); then frames, each a kind byte (bit 0: a
// picture, else a record; bit 1: the length word is the input's next four
// bytes as they stand, else the body's length), a 16-bit big-endian body
// length and the body.
#include "fuzz/support/FuzzRecordServer.h"
#include "fuzz/support/FuzzScratch.h"

#include "platform/callserver/client/IFostrel.h"
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/callserver/server/RCallServer.h"
#include "platform/service/RCallTicket.h"
#include "platform/tls/RTlsPolicy.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdlib.h>
#include <string>
#include <thread>

using namespace IFOSTREL;

namespace {

// What ends a connection, as the sink hears it.
using Sink = fuzzsupport::EndingSink<IFostrelInfoSink>;

fuzzsupport::RecordServer *g_server = nullptr;

// The call server of this process, and a client of its own that speaks the
// wire as it stands (no check of the server's certificate: it only sends).
struct CallServer
{
    CallServer()
    {
        static int argc = 1;
        static char name[] = "CallRecordsFuzz";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        options.dataDir = QString::fromStdString(fuzzsupport::scratchSubdir("service"));
        QString error;
        if (!server.start(options, error) || !RCallTicket::ensureKey(options.dataDir, key, error))
            std::abort();
        port = std::uint16_t(server.serverPort());
        context = SSL_CTX_new(TLS_client_method());
        if (!context)
            std::abort();
        SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    }

    std::string hello(qint64 suid) const
    {
        RCallTicket::Claims claims;
        claims.confId = QStringLiteral("7");
        claims.suid = suid;
        claims.expires = QDateTime::currentSecsSinceEpoch() + 3600;
        claims.name = QStringLiteral("fuzz %1").arg(suid);
        const QJsonObject hello{{"op", "hello"},
                                {"conf", "7"},
                                {"ticket", RCallTicket::issue(key, claims)},
                                {"name", "fuzz"},
                                {"muted", false}};
        return QJsonDocument(hello).toJson(QJsonDocument::Compact).toStdString();
    }

    // On a thread of its own: sends the bytes and reads what comes back
    // until the server closes or a pause; the records read go to `got`.
    void talk(const std::string &bytes, std::string *got)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval bound{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            std::abort();
        SSL *ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        if (SSL_connect(ssl) == 1) {
            for (std::size_t done = 0; done < bytes.size();) {
                const int n = SSL_write(ssl, bytes.data() + done,
                                        int(std::min<std::size_t>(bytes.size() - done, 16384)));
                if (n <= 0)
                    break;
                done += std::size_t(n);
            }
            char buffer[16384];
            if (got) {
                // Until the admission comes.
                for (;;) {
                    const int n = SSL_read(ssl, buffer, sizeof buffer);
                    if (n <= 0)
                        break;
                    got->append(buffer, std::size_t(n));
                    if (got->find("\"joined\"") != std::string::npos)
                        break;
                }
                SSL_shutdown(ssl);
            } else {
                // Done: the client closes its side and reads until the
                // server has closed its own.
                SSL_shutdown(ssl);
                ::shutdown(fd, SHUT_WR);
                while (::read(fd, buffer, sizeof buffer) > 0) {
                }
            }
        }
        ERR_clear_error();
        SSL_free(ssl);
        ::close(fd);
    }

    // Runs the server's event loop while a client talks.
    void exchange(const std::string &bytes, std::string *got)
    {
        std::atomic<bool> done{false};
        std::thread client([&] {
            talk(bytes, got);
            done.store(true);
        });
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done.load())
                loop.quit();
        });
        poll.start(1);
        const auto start = std::chrono::steady_clock::now();
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        client.join();
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(19))
            std::abort();
        QCoreApplication::processEvents();
    }

    RCallServer::Options options;
    RCallServer server;
    QByteArray key;
    std::uint16_t port = 0;
    SSL_CTX *context = nullptr;
};

void serverReads(const std::uint8_t *data, std::size_t size)
{
    static CallServer *call = new CallServer;
    call->exchange(fuzzsupport::streamOf(data, size, call->hello(101)), nullptr);
    // The server goes on serving: asked after the first input and every
    // eighth (each question is a TLS handshake more, the most of an input's
    // time under the sanitizers).
    static unsigned inputs = 0;
    if (inputs++ % 8 != 0)
        return;
    // A user of its own each time: the server paces a user who comes back
    // again and again, and this question should not meet that pacing.
    std::string answer;
    call->exchange(fuzzsupport::record(call->hello(202 + inputs)), &answer);
    if (answer.find("\"joined\"") == std::string::npos)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_server = new fuzzsupport::RecordServer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 0x80) {
        serverReads(data, size);
        return 0;
    }
    const std::string stream =
        fuzzsupport::streamOf(data, size, R"({"op":"joined","termid":7,"chair":3})");
    Sink sink;
    {
        NetworkFostrel::Endpoint endpoint;
        endpoint.port = g_server->port;
        endpoint.ticket = "fuzz-ticket";
        endpoint.answerTimeoutMs = 5000;
        NetworkFostrel client(&sink, endpoint);
        std::thread server([&] { g_server->serve(stream); });
        joinconf_context ctx;
        ctx.termUName = "fuzz";
        client.ReqJoinConf(7, ctx);
        const bool ended = sink.waitForEnd();
        if (!ended)
            std::abort();
        // The client ends its side, which ends the server's wait.
        server.join();
    }
    return 0;
}

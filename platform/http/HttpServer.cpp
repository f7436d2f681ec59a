/*
 * Runs a small HTTP/1.x server on the loopback interface, with TLS when an identity is given, for
 * tests that need a real peer. One acceptor thread polls the listening socket and starts a thread
 * per connection, which reads a request, records it, runs the listeners, picks a handler and
 * writes the answer, repeating while the connection is kept alive. Routes, listeners, recorded
 * requests and the connection list each have their own mutex. Destruction shuts the sockets down,
 * wakes all waits and joins the threads before anything they use is released.
 */
#include "platform/http/HttpServer.h"

#include "platform/corelib/RLingeringClose.h"
#include "platform/corelib/RMutex.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

namespace Zq::Http {

namespace {

// Tested before each further read, so the buffer can pass this by up to one 16 KiB chunk. It also
// bounds a single unfinished trailer line.
constexpr size_t kMaxHeadBytes = 64 * 1024;
// Holds for a declared Content-Length and for the running sum of chunks alike.
constexpr size_t kMaxBodyBytes = 256 * 1024 * 1024;

std::string lower(std::string s)
{
    // The lambda takes unsigned char because tolower() is undefined for negative values, which a
    // plain char above 127 could be.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string trim(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t");
    // A string of blanks only, or an empty one, gives an empty result; without this check the
    // substr() below would start at npos and throw.
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// True if the comma-separated header value holds token (case-insensitive).
bool hasToken(const std::string &value, const std::string &token)
{
    // Only the value is lowered, so callers must pass token in lower case. "Keep-Alive, Close" is
    // cut into "keep-alive" and " close", and trimming lets the second match "close". Whole items
    // are compared, so "closed" does not match.
    size_t start = 0;
    const std::string v = lower(value);
    while (start <= v.size()) {
        size_t end = v.find(',', start);
        if (end == std::string::npos)
            end = v.size();
        if (trim(v.substr(start, end - start)) == token)
            return true;
        // After the last item end equals v.size(), so start moves one past it and the loop ends;
        // an empty value is examined once as one empty item.
        start = end + 1;
    }
    return false;
}

const char *reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        // Codes outside the list get a phrase by class: 599 is "Server Error", 418 is "Client
        // Error" and 299 is "Status".
        return status >= 500 ? "Server Error" : status >= 400 ? "Client Error" : "Status";
    }
}

// Signals are process-wide; a peer that closes early must give EPIPE to the writing server
// thread, not kill the test process. SIGPIPE raised by a write is sent to the writing thread,
// so blocking it on the server's threads is enough (the threads inherit the mask).
void blockSigpipe()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// One accepted connection's byte stream, plain or TLS.
class Stream
{
public:
    // Borrows both handles; serve() closes the descriptor and frees the session. A null ssl
    // selects plain socket calls.
    Stream(int fd, SSL *ssl)
        : m_fd(fd)
        , m_ssl(ssl)
    {}

    // Appends what arrives to buf; false on end of stream or error.
    bool readMore(std::string &buf)
    {
        char chunk[16 * 1024];
        for (;;) {
            if (m_ssl) {
                const int n = SSL_read(m_ssl, chunk, sizeof chunk);
                if (n > 0) {
                    buf.append(chunk, static_cast<size_t>(n));
                    return true;
                }
                // A zero return is the peer's close_notify, an orderly end. Anything else leaves
                // the session unusable, which serve() must know before it tries SSL_shutdown().
                m_tlsBroken = SSL_get_error(m_ssl, n) != SSL_ERROR_ZERO_RETURN;
                return false;
            }
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                buf.append(chunk, static_cast<size_t>(n));
                return true;
            }
            // A signal that interrupts recv() is no end of stream, so the read is repeated; 0
            // (peer closed) and other errors end it.
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
    }

    bool writeAll(const char *data, size_t len)
    {
        while (len > 0) {
            if (m_ssl) {
                // SSL_write() takes an int length, so larger buffers go out in pieces of at most 1
                // GiB.
                const int chunk = static_cast<int>(std::min<size_t>(len, 1 << 30));
                const int n = SSL_write(m_ssl, data, chunk);
                if (n <= 0) {
                    m_tlsBroken = true;
                    return false;
                }
                data += n;
                len -= static_cast<size_t>(n);
                continue;
            }
            // The flag suppresses SIGPIPE for plain sends. SSL_write() has no such flag and relies
            // on the signal mask set by blockSigpipe().
            const ssize_t n = ::send(m_fd, data, len, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            // send() may take only part of the data, so the pointer and the rest advance by what
            // was accepted.
            data += n;
            len -= static_cast<size_t>(n);
        }
        return true;
    }
    bool writeAll(const std::string &s) { return writeAll(s.data(), s.size()); }

    bool tlsBroken() const { return m_tlsBroken; }

private:
    int m_fd;
    SSL *m_ssl;
    bool m_tlsBroken = false;
};

// Closed ends the connection without an answer, Bad is answered with status 400 first. After
// either one the buffer is not parsed again.
enum class ReadResult { Ok, Closed, Bad };

struct ParsedRequest
{
    HttpRequest request;
    // Kept next to the request because the default for keeping the connection depends on it.
    std::string version; // "HTTP/1.1"
};

} // namespace

HttpResponse HttpResponse::json(const std::string &body, int status)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    // No length is set here; sendResponse() adds Content-Length from the body when the headers
    // lack one.
    r.headers.emplace_back("Content-Type", "application/json");
    return r;
}

HttpResponse HttpResponse::redirect(const std::string &location, int status)
{
    HttpResponse r;
    r.status = status;
    r.headers.emplace_back("Location", location);
    return r;
}

HttpResponse HttpResponse::text(const std::string &body, int status)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    r.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
    return r;
}

// Holds the state behind HttpServer and its threads. Fields without a guard annotation, such as
// error, boundPort and caFile, are written only by the constructor before the acceptor starts, so
// they are read without a lock.
class HttpServer::Impl
{
public:
    Impl(const Identity *own, uint16_t port, Family family);
    ~Impl();

    void stop();
    void acceptLoop();

    // One node per accepted socket. Its thread sets fd to -1 and done to true under
    // connectionMutex as its last act; from then on the node may be joined and erased.
    struct Connection
    {
        uint64_t id = 0;
        int fd = -1;
        std::thread thread;
        bool done = false;
    };
    void serve(Connection *c);
    ReadResult readRequest(Stream &s, std::string &buf, ParsedRequest &out);
    HttpResponse dispatch(const HttpRequest &request);
    bool sendResponse(Stream &s, const ParsedRequest &req, const HttpResponse &resp, bool keepAlive,
                      bool &closeAfter);
    // Waits up to ms (forever if negative); true if the server is stopping.
    bool waitForStop(int ms);
    void fail(const std::string &what);

    const bool https;
    const Family family;
    int listenFd = -1;
    // stop() writes a byte to the second end; acceptLoop() polls the first, since otherwise it
    // would wait for a client without limit.
    int wakePipe[2] = {-1, -1};
    uint16_t boundPort = 0;
    std::string error;
    SSL_CTX *tls = nullptr;
    std::string caPem;
    std::string caFile;
    std::thread acceptor;

    // The test's thread sets routes and listeners and reads what arrived; the
    // connection threads serve and record.
    mutable Zq::RMutex routeMutex;
    std::map<std::pair<std::string, std::string>, Handler> routes ZQ_GUARDED_BY(routeMutex);
    Handler fallback ZQ_GUARDED_BY(routeMutex);

    Zq::RMutex listenerMutex; // held while listeners run, so removal waits for a running one
    std::map<uint64_t, RequestListener> listeners ZQ_GUARDED_BY(listenerMutex);
    uint64_t nextListener ZQ_GUARDED_BY(listenerMutex) = 0;

    mutable Zq::RMutex requestMutex;
    mutable std::condition_variable requestCv;
    std::vector<HttpRequest> received ZQ_GUARDED_BY(requestMutex);

    Zq::RMutex connectionMutex;
    std::condition_variable stopCv;
    bool stopping ZQ_GUARDED_BY(connectionMutex) = false;
    // Node addresses stay valid for their threads.
    std::list<Connection> connections ZQ_GUARDED_BY(connectionMutex);
    // Counts accepted connections and supplies their ids. Being atomic, it can be read by
    // connectionCount() without connectionMutex.
    std::atomic<uint64_t> accepted{0};
};

// Sets up in the order TLS context, CA file, socket, wake pipe, thread. Each failure calls fail()
// and returns without throwing, so the object exists but does not listen, and the destructor
// releases whatever had been made by then.
HttpServer::Impl::Impl(const Identity *own, uint16_t port, Family f)
    : https(own != nullptr)
    , family(f)
{
    if (https) {
        caPem = own->caPem;
        const Identity &id = *own;
        if (caPem.empty() || id.certificatePem.empty()) {
            fail("no certificate or authority to serve HTTPS with");
            return;
        }
        tls = SSL_CTX_new(TLS_server_method());
        if (!tls) {
            fail("SSL_CTX_new failed");
            return;
        }
        SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);
        // Lets SSL_read() carry on after a handshake record such as a session ticket. readMore()
        // takes any result of 0 or less as the end, so without it such a record could end a
        // healthy connection.
        SSL_CTX_set_mode(tls, SSL_MODE_AUTO_RETRY);
        BIO *certBio =
            BIO_new_mem_buf(id.certificatePem.data(), static_cast<int>(id.certificatePem.size()));
        BIO *keyBio =
            BIO_new_mem_buf(id.privateKeyPem.data(), static_cast<int>(id.privateKeyPem.size()));
        X509 *cert = certBio ? PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr) : nullptr;
        EVP_PKEY *key =
            keyBio ? PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr) : nullptr;
        // The key check comes last because it compares the key with the certificate already
        // loaded, so a pair that does not belong together fails here and not at the first
        // handshake.
        const bool loaded = cert && key && SSL_CTX_use_certificate(tls, cert) == 1 &&
                            SSL_CTX_use_PrivateKey(tls, key) == 1 &&
                            SSL_CTX_check_private_key(tls) == 1;
        // The context holds its own references to the certificate and key, so the local ones are
        // released whether or not loading worked; these calls accept null.
        X509_free(cert);
        EVP_PKEY_free(key);
        BIO_free(certBio);
        BIO_free(keyBio);
        if (!loaded) {
            fail("could not load the server certificate");
            return;
        }

        const char *tmp = std::getenv("TMPDIR");
        std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/quenlor-http-ca-XXXXXX.pem";
        // mkstemps() writes the chosen name over the X characters, so it needs a writable,
        // NUL-terminated copy. The 4 passed below is the length of the ".pem" suffix that has to
        // stay.
        std::vector<char> name(path.begin(), path.end());
        name.push_back('\0');
        const int fd = ::mkstemps(name.data(), 4);
        if (fd < 0) {
            fail(std::string("could not write the CA file: ") + std::strerror(errno));
            return;
        }
        // Stored as soon as the file exists, so the destructor removes it even if the writing
        // below fails.
        caFile = name.data();
        size_t off = 0;
        while (off < caPem.size()) {
            // write() may store only part of the text, so the loop goes on from off. The
            // comparison after the loop catches an early break.
            const ssize_t n = ::write(fd, caPem.data() + off, caPem.size() - off);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            off += static_cast<size_t>(n);
        }
        ::close(fd);
        if (off != caPem.size()) {
            fail("could not write the CA file");
            return;
        }
    }

    const int domain = family == Family::IPv6 ? AF_INET6 : AF_INET;
    listenFd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0) {
        fail(std::string("socket: ") + std::strerror(errno));
        return;
    }
    // SO_REUSEADDR lets a fixed port be bound again while old connections on it are still in
    // TIME_WAIT.
    const int one = 1;
    ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    int rc;
    // Both branches bind the loopback address, so only programs on the same host can connect. The
    // IPv6 socket is kept to IPv6 and does not take IPv4 clients too.
    if (family == Family::IPv6) {
        ::setsockopt(listenFd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
        sockaddr_in6 addr{};
        addr.sin6_family = AF_INET6;
        addr.sin6_addr = in6addr_loopback;
        addr.sin6_port = htons(port);
        rc = ::bind(listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    } else {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        rc = ::bind(listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    }
    if (rc != 0 || ::listen(listenFd, 128) != 0) {
        fail(std::string("bind/listen: ") + std::strerror(errno));
        return;
    }
    // With port 0 the kernel picks a free port, so the real one is read back from the socket.
    // sockaddr_storage has room for either family's address.
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    if (::getsockname(listenFd, reinterpret_cast<sockaddr *>(&bound), &len) != 0) {
        fail(std::string("getsockname: ") + std::strerror(errno));
        return;
    }
    boundPort = family == Family::IPv6 ? ntohs(reinterpret_cast<sockaddr_in6 *>(&bound)->sin6_port)
                                       : ntohs(reinterpret_cast<sockaddr_in *>(&bound)->sin_port);
    // The pipe has to exist before the thread starts, because acceptLoop() polls it from its first
    // round.
    if (::pipe2(wakePipe, O_CLOEXEC) != 0) {
        fail(std::string("pipe: ") + std::strerror(errno));
        return;
    }
    acceptor = std::thread([this] {
        // Comes before acceptLoop() so that every connection thread started there inherits the
        // blocked signal.
        blockSigpipe();
        acceptLoop();
    });
}

HttpServer::Impl::~Impl()
{
    // The threads must be gone before the descriptors are closed; otherwise the acceptor could
    // poll a number the system has already given to something else.
    stop();
    if (listenFd >= 0)
        ::close(listenFd);
    for (int fd : wakePipe) {
        if (fd >= 0)
            ::close(fd);
    }
    if (tls)
        SSL_CTX_free(tls);
    if (!caFile.empty())
        ::unlink(caFile.c_str());
}

void HttpServer::Impl::fail(const std::string &what)
{
    error = what;
    // The pipe can fail after the port was read back, so the port is cleared to keep port() from
    // naming a server that does not run.
    boundPort = 0;
    std::fprintf(stderr, "Zq::Http::HttpServer: %s\n", what.c_str());
}

void HttpServer::Impl::stop()
{
    {
        Zq::RMutexLocker lock(connectionMutex);
        // The flag is set once and never cleared, so a later call returns at once.
        if (stopping)
            return;
        stopping = true;
        // Wakes every connection thread blocked in a read or write.
        for (Connection &c : connections) {
            // A finished thread has set fd to -1 under this same lock, so shutdown() cannot hit a
            // number that was reused.
            if (c.fd >= 0)
                ::shutdown(c.fd, SHUT_RDWR);
        }
    }
    // Ends the waits in waitForStop(), which shutting down a socket does not reach: silent,
    // delayed and stalled answers. The flag was changed under the lock, so no waiter can miss it.
    stopCv.notify_all();
    if (wakePipe[1] >= 0) {
        const char byte = 'x';
        while (::write(wakePipe[1], &byte, 1) < 0 && errno == EINTR) {
        }
    }
    // Not joinable if the constructor failed before starting the thread.
    if (acceptor.joinable())
        acceptor.join();
    // The acceptor is gone, so the list no longer changes shape; threads only touch their own
    // node under the lock, and never its thread handle, which is joined without the lock (a
    // thread finishing takes it).
    std::vector<std::thread *> threads;
    {
        Zq::RMutexLocker lock(connectionMutex);
        for (Connection &c : connections)
            threads.push_back(&c.thread);
    }
    for (std::thread *t : threads) {
        if (t->joinable())
            t->join();
    }
}

void HttpServer::Impl::acceptLoop()
{
    for (;;) {
        // The timeout of -1 waits without limit, so the wake pipe is what ends an idle server.
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        const int n = ::poll(fds, 2, -1);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the listening socket, so a stop wins over a client that arrived at the
        // same moment.
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Turns off Nagle's algorithm, so a short write is not held back until the peer
        // acknowledges the one before.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

        Zq::RMutexLocker lock(connectionMutex);
        // Finished connections are cleared out when the next client arrives, so the list does not
        // grow with every past connection. Until then their nodes simply wait.
        for (auto it = connections.begin(); it != connections.end();) {
            if (it->done) {
                it->thread.join(); // it has left the lock for good and only returns
                it = connections.erase(it);
            } else {
                ++it;
            }
        }
        // stop() may have run between poll() and this lock. It could not shut down a socket that
        // was not yet in the list, so the socket is closed here and gets no thread.
        if (stopping) {
            ::close(fd);
            return;
        }
        // Adding the node and starting its thread under one lock means that stop() sees either
        // both or neither. The id and fd are set before the thread starts, so serve() can read
        // them at once. The first id is 1.
        connections.emplace_back();
        Connection &c = connections.back();
        c.id = ++accepted;
        c.fd = fd;
        c.thread = std::thread(&Impl::serve, this, &c);
    }
}

bool HttpServer::Impl::waitForStop(int ms)
{
    Zq::RUniqueLock lock(connectionMutex);
    // The predicates run with the lock held (RUniqueLock's waits hold it on entry and return).
    const auto stopped = [this]() ZQ_REQUIRES(connectionMutex) { return stopping; };
    // A negative ms returns only when the server stops, 0 just asks for the present state, and a
    // positive value returns early with true if the stop comes first.
    if (ms < 0) {
        lock.wait(stopCv, stopped);
        return true;
    }
    return lock.wait_for(stopCv, std::chrono::milliseconds(ms), stopped);
}

void HttpServer::Impl::serve(Connection *c)
{
    SSL *ssl = nullptr;
    bool handshaken = true;
    // The handshake runs on the connection's own thread, so a client that is slow with it does not
    // keep the acceptor from others. If it fails, everything up to the clean-up is skipped.
    if (tls) {
        ssl = SSL_new(tls);
        handshaken = ssl && SSL_set_fd(ssl, c->fd) == 1 && SSL_accept(ssl) == 1;
    }
    bool orderlyClose = false; // the server ends the connection after a complete answer
    bool tlsClean = true;      // the TLS session can still say goodbye (close_notify)
    if (handshaken) {
        Stream stream(c->fd, ssl);
        // Lives across the requests of one connection, because a read may already bring the start
        // of the next one.
        std::string buf;
        for (;;) {
            ParsedRequest req;
            const ReadResult rr = readRequest(stream, buf, req);
            if (rr == ReadResult::Closed)
                break;
            if (rr == ReadResult::Bad) {
                // The stream position is unknown after a malformed request, so the answer is sent
                // with keepAlive false and the connection ends.
                HttpResponse bad = HttpResponse::text("bad request\n", 400);
                bool closeAfter = true;
                sendResponse(stream, req, bad, false, closeAfter);
                orderlyClose = true;
                break;
            }
            req.request.connection = c->id;
            {
                // Recorded before the listeners and the handler run, so waitForRequests() also
                // returns for a request whose answer is delayed or never comes.
                Zq::RMutexLocker lock(requestMutex);
                received.push_back(req.request);
            }
            requestCv.notify_all();
            {
                Zq::RMutexLocker lock(listenerMutex);
                for (const auto &l : listeners) {
                    try {
                        l.second();
                    } catch (...) {
                        // A test's listener must not take the server thread down.
                    }
                }
            }

            const HttpResponse resp = dispatch(req.request);
            // Leaves orderlyClose false, so the client sees the connection end with neither an
            // answer nor a TLS goodbye.
            if (resp.closeWithoutAnswer)
                break;
            if (resp.silent) {
                // Holds the connection open without an answer until the server stops, so a
                // client's own timeout can run out.
                waitForStop(-1);
                break;
            }
            if (resp.delayMs > 0 && waitForStop(resp.delayMs))
                break;
            if (resp.raw) {
                // The handler writes its bytes through this callback, which returns false once the
                // server stops or a write fails. Raw bytes need not follow HTTP framing, so the
                // connection is not used for another request.
                resp.raw([&](const std::string &bytes) {
                    return !waitForStop(0) && stream.writeAll(bytes);
                });
                break;
            }

            // HTTP/1.1 keeps the connection unless asked to close; HTTP/1.0 only when asked to
            // keep it.
            const auto conn = req.request.headers.find("connection");
            // A missing header becomes an empty string, which holds no token: HTTP/1.1 then stays
            // open and HTTP/1.0 closes.
            const std::string connValue = conn == req.request.headers.end() ? "" : conn->second;
            const bool keepAlive = req.version == "HTTP/1.0" ? hasToken(connValue, "keep-alive")
                                                             : !hasToken(connValue, "close");
            bool closeAfter = false;
            if (!sendResponse(stream, req, resp, keepAlive, closeAfter))
                break;
            // Only part of the body went out, so the client is left waiting for the rest until the
            // server stops.
            if (resp.stallAfterBytes >= 0) {
                waitForStop(-1);
                break;
            }
            if (closeAfter) {
                orderlyClose = true;
                break;
            }
        }
        tlsClean = !stream.tlsBroken();
    }
    if (ssl) {
        // The close_notify has to go out before the sending side is shut down below, and only on a
        // session that has not failed.
        if (orderlyClose && tlsClean)
            SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ERR_clear_error();
    // After the last answer: closing with the client's bytes unread would
    // reset the connection, and the client could lose the answer.
    if (orderlyClose)
        Zq::endSendingAndDrain(c->fd, std::chrono::seconds(2));
    // Closing and setting fd to -1 happen under one lock, so stop() never sees an already closed
    // number. After done is set the thread touches nothing of its node.
    Zq::RMutexLocker lock(connectionMutex);
    ::close(c->fd);
    c->fd = -1;
    c->done = true;
}

// Takes one request off the front of buf, reading more only when needed, and parses by position.
// The consumed bytes are erased at the very end, so after Bad or Closed the buffer still holds
// them.
ReadResult HttpServer::Impl::readRequest(Stream &s, std::string &buf, ParsedRequest &out)
{
    size_t headEnd;
    while ((headEnd = buf.find("\r\n\r\n")) == std::string::npos) {
        if (buf.size() > kMaxHeadBytes)
            return ReadResult::Bad;
        if (!s.readMore(buf))
            return ReadResult::Closed; // a half-sent head is dropped like a close
    }
    const std::string head = buf.substr(0, headEnd);
    size_t pos = headEnd + 4;

    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t sp1 = requestLine.find(' ');
    const size_t sp2 =
        sp1 == std::string::npos ? std::string::npos : requestLine.find(' ', sp1 + 1);
    // For "GET /a?x=1 HTTP/1.1" sp1 is 3 and sp2 is 10. An empty method, an empty target or a
    // missing second space is refused.
    if (sp1 == 0 || sp2 == std::string::npos || sp2 == sp1 + 1)
        return ReadResult::Bad;
    HttpRequest &r = out.request;
    r.method = requestLine.substr(0, sp1);
    const std::string target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    // Takes all that follows the second space, so an extra space ends up in the version and fails
    // the comparison below.
    out.version = requestLine.substr(sp2 + 1);
    if (out.version != "HTTP/1.1" && out.version != "HTTP/1.0")
        return ReadResult::Bad;
    const size_t q = target.find('?');
    // With no '?' q is npos and the whole target is the path; "/a?x=1" gives path "/a" and query
    // "x=1". Neither part is percent-decoded.
    r.path = target.substr(0, q);
    if (q != std::string::npos)
        r.query = target.substr(q + 1);

    // lineEnd is the end of the line before, and npos once the last one was taken. A head with
    // only a request line skips the loop.
    while (lineEnd != std::string::npos) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            return ReadResult::Bad;
        // Names are stored in lower case, which the lookups below and in serve() depend on.
        const std::string name = lower(line.substr(0, colon));
        const std::string value = trim(line.substr(colon + 1));
        // Repeated fields are joined into one list. Two Content-Length fields of 5 thus become "5,
        // 5", which the digit check below refuses.
        auto it = r.headers.find(name);
        if (it == r.headers.end())
            r.headers.emplace(name, value);
        else
            it->second += ", " + value;
    }

    // The interim answer is sent only when no body byte has arrived yet; a client that already
    // sends its body is not waiting for it.
    const auto expect = r.headers.find("expect");
    if (expect != r.headers.end() && lower(expect->second) == "100-continue" &&
        out.version == "HTTP/1.1" && buf.size() == pos) {
        if (!s.writeAll("HTTP/1.1 100 Continue\r\n\r\n"))
            return ReadResult::Closed;
    }

    const auto te = r.headers.find("transfer-encoding");
    if (te != r.headers.end() && hasToken(te->second, "chunked")) {
        for (;;) {
            size_t eol;
            while ((eol = buf.find("\r\n", pos)) == std::string::npos) {
                if (buf.size() - pos > 1024 || !s.readMore(buf))
                    return ReadResult::Bad;
            }
            std::string sizeText = buf.substr(pos, eol - pos);
            // Drops a chunk extension after ';': "1a;x=1" leaves "1a", which is 26 bytes.
            sizeText = trim(sizeText.substr(0, sizeText.find(';')));
            // Fifteen hex digits are at most 60 bits, so strtoull() cannot overflow and the sums
            // below cannot wrap round. The character check rules out signs and prefixes that
            // strtoull() would accept.
            if (sizeText.empty() || sizeText.size() > 15 ||
                sizeText.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                return ReadResult::Bad;
            const size_t size = std::strtoull(sizeText.c_str(), nullptr, 16);
            pos = eol + 2;
            if (size == 0) {
                // Trailer fields, up to the empty line.
                for (;;) {
                    while ((eol = buf.find("\r\n", pos)) == std::string::npos) {
                        if (buf.size() - pos > kMaxHeadBytes || !s.readMore(buf))
                            return ReadResult::Bad;
                    }
                    // An empty line ends the trailers; the fields before it are read past and not
                    // stored.
                    const bool empty = eol == pos;
                    pos = eol + 2;
                    if (empty)
                        break;
                }
                break;
            }
            if (r.body.size() + size > kMaxBodyBytes)
                return ReadResult::Bad;
            // Waits for the chunk and the line break behind it, whose 2 bytes are not counted in
            // size.
            while (buf.size() < pos + size + 2) {
                if (!s.readMore(buf))
                    return ReadResult::Bad;
            }
            r.body.append(buf, pos, size);
            if (buf.compare(pos + size, 2, "\r\n") != 0)
                return ReadResult::Bad;
            pos += size + 2;
        }
    } else if (te != r.headers.end()) {
        // Without chunked coding the end of the body cannot be found, so the request is refused.
        return ReadResult::Bad;
    } else {
        const auto cl = r.headers.find("content-length");
        // A request with neither header has no body, so length stays 0 and what follows the head
        // belongs to the next request.
        size_t length = 0;
        if (cl != r.headers.end()) {
            // Fifteen decimal digits fit easily into 64 bits, so the conversion cannot overflow
            // before the size limit is tested.
            if (cl->second.empty() || cl->second.size() > 15 ||
                cl->second.find_first_not_of("0123456789") != std::string::npos)
                return ReadResult::Bad;
            length = std::strtoull(cl->second.c_str(), nullptr, 10);
            if (length > kMaxBodyBytes)
                return ReadResult::Bad;
        }
        while (buf.size() < pos + length) {
            if (!s.readMore(buf))
                return ReadResult::Bad;
        }
        r.body = buf.substr(pos, length);
        pos += length;
    }
    buf.erase(0, pos); // anything left is the next pipelined request
    return ReadResult::Ok;
}

HttpResponse HttpServer::Impl::dispatch(const HttpRequest &request)
{
    // The handler is copied under the lock and called after it is released. A slow handler thus
    // does not block other connections, and a handler may itself set routes.
    Handler handler;
    {
        Zq::RMutexLocker lock(routeMutex);
        // A route for the exact method goes before one for "*", and the fallback comes last. The
        // path has no query, so "/a?x=1" finds the route "/a".
        auto it = routes.find({request.method, request.path});
        if (it == routes.end())
            it = routes.find({"*", request.path});
        if (it != routes.end())
            handler = it->second;
        else
            handler = fallback;
    }
    if (!handler)
        return HttpResponse::text("no route for " + request.method + " " + request.path + "\n",
                                  404);
    // An exception leaving a thread's function would end the whole process, so a failing handler
    // becomes a 500 answer.
    try {
        return handler(request);
    } catch (const std::exception &e) {
        return HttpResponse::text(std::string("handler failed: ") + e.what() + "\n", 500);
    } catch (...) {
        return HttpResponse::text("handler failed\n", 500);
    }
}

bool HttpServer::Impl::sendResponse(Stream &s, const ParsedRequest &req, const HttpResponse &resp,
                                    bool keepAlive, bool &closeAfter)
{
    // These statuses carry no body by definition, so neither a body nor an automatic
    // Content-Length is written for them.
    const bool noBody =
        resp.status == 204 || resp.status == 304 || (resp.status >= 100 && resp.status < 200);
    // A HEAD answer keeps the Content-Length of the body it leaves out.
    const bool head = req.request.method == "HEAD";
    bool ownLength = false;
    bool ownConnection = false;
    std::string out =
        "HTTP/1.1 " + std::to_string(resp.status) + " " + reasonPhrase(resp.status) + "\r\n";
    for (const auto &h : resp.headers) {
        const std::string name = lower(h.first);
        if (name == "content-length") {
            ownLength = true;
            // A declared length that the body does not match leaves the stream unusable.
            if (trim(h.second) != std::to_string(resp.body.size()))
                keepAlive = false;
        } else if (name == "connection") {
            ownConnection = true;
            if (hasToken(h.second, "close"))
                keepAlive = false;
        }
        out += h.first + ": " + h.second + "\r\n";
    }
    if (!ownLength && !noBody)
        out += "Content-Length: " + std::to_string(resp.body.size()) + "\r\n";
    // A Connection header given by the response is sent as it is. Otherwise one is added only
    // where the outcome differs from the version's default or, for HTTP/1.0, confirms keeping the
    // connection.
    if (!ownConnection) {
        if (!keepAlive)
            out += "Connection: close\r\n";
        else if (req.version == "HTTP/1.0")
            out += "Connection: keep-alive\r\n";
    }
    out += "\r\n";
    // Set before writing, and covers the cases above in which a response header turned keepAlive
    // off.
    closeAfter = !keepAlive;
    if (!head && !noBody) {
        // Content-Length above still names the whole body: with 100 bytes and a stall after 10,
        // the client is promised 100 and gets 10. A negative value means no stall.
        if (resp.stallAfterBytes >= 0)
            out.append(
                resp.body, 0,
                std::min<size_t>(resp.body.size(), static_cast<size_t>(resp.stallAfterBytes)));
        else
            out += resp.body;
    }
    return s.writeAll(out);
}

HttpServer::HttpServer(Family family)
    : HttpServer(nullptr, 0, family)
{}

HttpServer::HttpServer(const Identity &identity, uint16_t port, Family family)
    : HttpServer(&identity, port, family)
{}

HttpServer::HttpServer(const Identity *identity, uint16_t port, Family family)
    : d(new Impl(identity, port, family))
{}

HttpServer::~HttpServer() = default;

void HttpServer::route(const std::string &method, const std::string &path, Handler handler)
{
    Zq::RMutexLocker lock(d->routeMutex);
    // Setting the same method and path again replaces the handler; connections already open use
    // the new one from their next request.
    d->routes[{method, path}] = std::move(handler);
}

void HttpServer::route(const std::string &method, const std::string &path, HttpResponse fixed)
{
    // The response is captured by value and copied for each request, so the caller's object need
    // not outlive this call.
    route(method, path, Handler([fixed](const HttpRequest &) { return fixed; }));
}

void HttpServer::setDefault(Handler handler)
{
    Zq::RMutexLocker lock(d->routeMutex);
    d->fallback = std::move(handler);
}

bool HttpServer::listening() const
{
    return d->error.empty() && d->boundPort != 0;
}

std::string HttpServer::errorText() const
{
    return d->error;
}

uint16_t HttpServer::port() const
{
    return d->boundPort;
}

std::string HttpServer::baseUrl() const
{
    const std::string scheme = d->https ? "https://" : "http://";
    const std::string host = d->family == Family::IPv6 ? "[::1]" : "127.0.0.1";
    return scheme + host + ":" + std::to_string(d->boundPort);
}

std::vector<HttpRequest> HttpServer::requests() const
{
    Zq::RMutexLocker lock(d->requestMutex);
    // Returns a copy made under the lock, so the caller can look through it while connections go
    // on recording.
    return d->received;
}

void HttpServer::clearRequests()
{
    Zq::RMutexLocker lock(d->requestMutex);
    d->received.clear();
}

size_t HttpServer::requestCount() const
{
    Zq::RMutexLocker lock(d->requestMutex);
    return d->received.size();
}

uint64_t HttpServer::addRequestListener(RequestListener listener)
{
    Zq::RMutexLocker lock(d->listenerMutex);
    // Ids begin at 1 and are not reused, so 0 never names a listener.
    const uint64_t id = ++d->nextListener;
    d->listeners.emplace(id, std::move(listener));
    return id;
}

void HttpServer::removeRequestListener(uint64_t id)
{
    // Waits while a connection thread runs the listeners, so after the return the removed one is
    // no longer running and what it refers to may be destroyed. An unknown id changes nothing.
    Zq::RMutexLocker lock(d->listenerMutex);
    d->listeners.erase(id);
}

bool HttpServer::waitForRequests(size_t count, int timeoutMs) const
{
    Zq::RUniqueLock lock(d->requestMutex);
    // Counts what is recorded now, including requests from before the call, so it can return at
    // once; clearRequests() starts the count afresh. A negative timeout is taken as 0 and only
    // checks.
    return lock.wait_for(d->requestCv, std::chrono::milliseconds(std::max(0, timeoutMs)),
                         [&]()
                             ZQ_REQUIRES(d->requestMutex) { return d->received.size() >= count; });
}

uint64_t HttpServer::connectionCount() const
{
    // Counts accepted sockets, including those whose TLS handshake failed or that never sent a
    // request.
    return d->accepted.load();
}

std::string HttpServer::caCertificatePem() const
{
    return d->caPem;
}

std::string HttpServer::caCertificateFile() const
{
    // The path is empty for a plain HTTP server, and the file is removed when the server is
    // destroyed, so clients must load it before then.
    return d->caFile;
}

} // namespace Zq::Http

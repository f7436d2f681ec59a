#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/callserver/client/private/JsonFields.h"

#include "platform/corelib/RLingeringClose.h"
#include "platform/tls/RTlsPolicy.h"

#include <json/json.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace IFOSTREL {

namespace {

std::string text(const Json::Value &v)
{
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}

using namespace jsonfields;

TermRecord termOf(const Json::Value &t)
{
    TermRecord r;
    r.termid = intIn(t, "termid");
    r.termname = textIn(t, "name");
    r.suid = uintIn(t, "suid");
    r.ismuted = flagIn(t, "muted");
    r.ishandup = flagIn(t, "hand");
    DeviceRecord camera;
    camera.type = 1;
    SourceRecord source;
    source.isOnLive = flagIn(t, "camera");
    camera.sources.push_back(source);
    r.devices.push_back(camera);
    return r;
}

void logLine(const char *what)
{
    std::fprintf(stderr, "NetworkFostrel: %s\n", what);
}

} // namespace

struct NetworkFostrel::Connection
{
    SSL_CTX *context = nullptr;
    SSL *ssl = nullptr;
    ~Connection()
    {
        if (ssl)
            SSL_free(ssl);
        if (context)
            SSL_CTX_free(context);
    }
};

NetworkFostrel::NetworkFostrel(IFostrelInfoSink *sink, Endpoint endpoint)
    : sink_(sink)
{
    {
        Zq::RMutexLocker lock(mutex_);
        endpoint_ = std::move(endpoint);
    }
    if (::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("NetworkFostrel: no wake pipe");
    media_ = std::make_unique<NetworkFostrelMedia>([this] { wake(); });
    thread_ = std::thread(&NetworkFostrel::run, this);
}

NetworkFostrel::NetworkFostrel(IFostrelInfoSink *sink)
    : NetworkFostrel(sink, Endpoint())
{}

NetworkFostrel::~NetworkFostrel()
{
    {
        Zq::RMutexLocker lock(mutex_);
        stopping_ = true;
        events_.clear();
        steps_.clear();
        // Cuts short a read or write the event thread is blocked in.
        if (fd_ >= 0)
            ::shutdown(fd_, SHUT_RDWR);
    }
    wake();
    if (thread_.joinable())
        thread_.join();
    media_.reset(); // wakes no one once the pipe is closed
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

void NetworkFostrel::wake()
{
    const char c = 1;
    // A full pipe already wakes the thread.
    [[maybe_unused]] const ssize_t n = ::write(wakeFds_[1], &c, 1);
}

void NetworkFostrel::post(Event event)
{
    {
        Zq::RMutexLocker lock(mutex_);
        if (stopping_)
            return;
        events_.push_back(std::move(event));
    }
    wake();
}

void NetworkFostrel::setEndpoint(Endpoint endpoint)
{
    Zq::RMutexLocker lock(mutex_);
    endpoint_ = std::move(endpoint);
}

bool NetworkFostrel::queueLocked(Step step)
{
    if (stopping_)
        return false;
    steps_.push_back(std::move(step));
    wake();
    return true;
}

int NetworkFostrel::send(const std::string &json)
{
    // The server closes a connection whose frame is over the bound: such a
    // record is refused here, where the caller hears it.
    if (json.size() > kMaxRecord) {
        logLine("a record over the frame bound was not sent");
        return kTooLarge;
    }
    Zq::RMutexLocker lock(mutex_);
    if (!open_)
        return kNotJoined;
    if (steps_.size() >= kMaxQueued) {
        logLine("a record dropped: the call server is not reading");
        return kQueueFull;
    }
    Step step;
    step.body = json;
    return queueLocked(std::move(step)) ? kSent : kNotJoined;
}

void NetworkFostrel::run()
{
    eventThread_.attach();
    ZQ_RUN_ON(eventThread_);
    // A write to a connection the server closed fails with EPIPE on this
    // thread instead of ending the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
        std::deque<Event> events;
        std::deque<Step> steps;
        {
            Zq::RMutexLocker lock(mutex_);
            if (stopping_)
                break;
            events.swap(events_);
            steps.swap(steps_);
        }
        for (Event &e : events)
            e(*sink_);
        for (const Step &step : steps) {
            if (step.kind == Step::Join) {
                // A join on a connection still open leaves it first.
                closeConnection(false);
                connectTo(step);
            } else if (step.kind == Step::Close) {
                closeConnection(false);
            } else if (conn_ && !writeFrame(step.body)) {
                closeConnection(true);
            }
        }
        // The sound in bodies that go round between the outbox and here:
        // a packet written costs no allocation.
        const size_t sounds = media_->takeOutgoingAudio(outgoingAudio_);
        for (size_t i = 0; i < sounds; ++i)
            if (conn_ && joined_ && !writeFrame(outgoingAudio_[i], true))
                closeConnection(true);
        for (const std::string &picture : media_->takeOutgoingPictures())
            if (conn_ && joined_ && !writeFrame(picture, true))
                closeConnection(true);

        int fd = -1;
        {
            Zq::RMutexLocker lock(mutex_);
            fd = conn_ ? fd_ : -1;
        }
        pollfd fds[2] = {{wakeFds_[0], POLLIN, 0}, {fd, POLLIN, 0}};
        // Records TLS already decrypted wait in the library, not the socket.
        const bool pending = conn_ && SSL_pending(conn_->ssl) > 0;
        // Until the hello is answered the wait is bounded: a server that
        // took the connection and says nothing fails the join.
        int waitMs = -1;
        if (conn_ && !joined_ && !waiting_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                helloDeadline_ - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                helloTimedOut();
                continue;
            }
            waitMs = static_cast<int>(std::min<int64_t>(left.count() + 1, 60 * 60 * 1000));
        }
        if (!pending && ::poll(fds, fd >= 0 ? 2 : 1, waitMs) < 0 && errno != EINTR)
            break;
        char drain[64];
        while (::read(wakeFds_[0], drain, sizeof drain) > 0) {
        }
        if (conn_ && (pending || (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) &&
            !readAvailable(fd))
            closeConnection(true);
    }
    if (conn_) {
        delete conn_;
        conn_ = nullptr;
        Zq::RMutexLocker lock(mutex_);
        ::close(fd_);
        fd_ = -1;
        open_ = false;
    }
}

bool NetworkFostrel::connectTo(const Step &join)
{
    ZQ_RUN_ON(eventThread_);
    auto refuse = [this, &join](const char *why) {
        logLine(why);
        {
            // The steps queued after this join stay: a later join and its
            // records are not this one's to drop, and this join's records
            // find no connection and are skipped.
            Zq::RMutexLocker lock(mutex_);
            if (join.join == joins_)
                open_ = false;
            if (stopping_)
                return false;
        }
        ReasonInfo reason;
        reason.errorcode = 0x40001;
        reason.reason = why;
        sink_->OnRspJoinConf(false, reason);
        return false;
    };
    const Endpoint &endpoint = join.endpoint;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    if (endpoint.port == 0 || ::inet_pton(AF_INET, endpoint.host.c_str(), &address.sin_addr) != 1)
        return refuse("the call server's address is not an IPv4 address and port");
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return refuse("no socket");
    {
        Zq::RMutexLocker lock(mutex_);
        if (stopping_) {
            ::close(fd);
            return false;
        }
        fd_ = fd;
    }
    auto fail = [this, &refuse](const char *why) {
        ZQ_RUN_ON(eventThread_);
        delete conn_;
        conn_ = nullptr;
        {
            Zq::RMutexLocker lock(mutex_);
            ::close(fd_);
            fd_ = -1;
        }
        return refuse(why);
    };
    conn_ = new Connection;
    // The connect, the handshake and every write are held to the bound: a
    // server that accepts and never answers (or stops reading) does not
    // stall the join, or the call, forever.
    const int boundMs = std::max(endpoint.answerTimeoutMs, 1);
    timeval bound{};
    bound.tv_sec = boundMs / 1000;
    bound.tv_usec = (boundMs % 1000) * 1000;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    // Sound, records and pictures go out as written: with Nagle's wait one
    // written while the last is unacknowledged waits for the server's
    // delayed acknowledgement (up to 40 ms).
    const int noDelay = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    helloDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    helloJoin_ = join.join;
    // Past the bound, a failure is the server not answering in time.
    auto late = [this] {
        ZQ_RUN_ON(eventThread_);
        return std::chrono::steady_clock::now() >= helloDeadline_;
    };
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return fail(errno == EINPROGRESS || errno == EAGAIN || late()
                        ? "the call server did not answer in time"
                        : "the call server cannot be reached");
    {
        // A shutdown the destructor made before the connect had no
        // connection to cut: seen here, before the handshake can block.
        Zq::RMutexLocker lock(mutex_);
        if (stopping_)
            return fail("stopping");
    }
    conn_->context = SSL_CTX_new(TLS_client_method());
    // The process's TLS policy: the peer verified against the trusted CAs
    // (the local service's among them) and bound to the host it was asked for.
    if (!conn_->context || !Zq::Tls::configure(conn_->context))
        return fail("no TLS context");
    conn_->ssl = SSL_new(conn_->context);
    // A read takes what came and returns, so that the event thread never
    // waits inside the library for data that may not come.
    if (conn_->ssl)
        SSL_clear_mode(conn_->ssl, SSL_MODE_AUTO_RETRY);
    if (!conn_->ssl || SSL_set_fd(conn_->ssl, fd) != 1 ||
        !Zq::Tls::bindHost(conn_->ssl, endpoint.host)) {
        ERR_clear_error();
        return fail("the call server's TLS handshake failed");
    }
    errno = 0;
    if (SSL_connect(conn_->ssl) != 1) {
        const bool timedOut = errno == EAGAIN || errno == EWOULDBLOCK || late();
        ERR_clear_error();
        return fail(timedOut ? "the call server did not answer in time"
                             : "the call server's TLS handshake failed");
    }
    input_.clear();
    joined_ = false;
    confid_.store(join.confid);
    if (!writeFrame(join.body))
        return fail("the call server closed the connection");
    return true;
}

bool NetworkFostrel::writeFrame(const std::string &body, bool picture)
{
    ZQ_RUN_ON(eventThread_);
    // Records over the bound are refused when queued, pictures when taken
    // (NetworkFostrelMedia): one here is not sent, and said so.
    if (body.size() > (picture ? MediaWire::kMaxBody : kMaxRecord)) {
        logLine("a frame over the bound was not sent");
        return true;
    }
    // The length word and the body in one buffer kept between frames (one
    // TLS record; no allocation once it has grown to the largest frame).
    std::string &out = frameOut_;
    out.resize(4 + body.size());
    const uint32_t n =
        htonl(static_cast<uint32_t>(body.size()) | (picture ? MediaWire::kMediaBit : 0u));
    std::memcpy(&out[0], &n, 4);
    std::memcpy(&out[4], body.data(), body.size());
    size_t written = 0;
    while (written < out.size()) {
        const int r =
            SSL_write(conn_->ssl, out.data() + written, static_cast<int>(out.size() - written));
        if (r <= 0) {
            ERR_clear_error();
            return false;
        }
        written += static_cast<size_t>(r);
    }
    return true;
}

bool NetworkFostrel::readAvailable(int fd)
{
    ZQ_RUN_ON(eventThread_);
    // A read gives one TLS record (16 KB at most), and a picture of our own
    // may go out between two passes: reading one record a pass let a
    // terminal whose writes wait on a busy server take in a picture for
    // every hundred it sent. What has come is read before the next write.
    size_t taken = 0;
    for (;;) {
        size_t read = 0;
        if (!readSome(read))
            return false;
        taken += read;
        if (!conn_ || read == 0 || taken >= kReadPerPass)
            return true;
        if (SSL_pending(conn_->ssl) > 0)
            continue;
        pollfd readable = {fd, POLLIN, 0};
        if (::poll(&readable, 1, 0) <= 0 || !(readable.revents & (POLLIN | POLLHUP | POLLERR)))
            return true;
    }
}

bool NetworkFostrel::readSome(size_t &taken)
{
    ZQ_RUN_ON(eventThread_);
    char buffer[64 * 1024];
    const int r = SSL_read(conn_->ssl, buffer, sizeof buffer);
    if (r <= 0) {
        // TLS records that carry no data (the server's session tickets) or
        // a record not yet whole: nothing to take yet, and the wait goes
        // back to the poll, where the join's bound holds.
        const int why = SSL_get_error(conn_->ssl, r);
        ERR_clear_error();
        return why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE;
    }
    input_.append(buffer, static_cast<size_t>(r));
    taken = static_cast<size_t>(r);
    while (input_.size() >= 4) {
        uint32_t n = 0;
        std::memcpy(&n, input_.data(), 4);
        const bool picture = (ntohl(n) & MediaWire::kMediaBit) != 0;
        const uint32_t length = ntohl(n) & ~MediaWire::kMediaBit;
        if (length == 0 || length > (picture ? MediaWire::kMaxBody : kMaxRecord)) {
            logLine("the call server sent a frame over the bound");
            return false;
        }
        if (input_.size() < 4 + static_cast<size_t>(length))
            break;
        if (picture) {
            if (joined_)
                media_->onFrame(reinterpret_cast<const uint8_t *>(input_.data()) + 4, length);
            input_.erase(0, 4 + static_cast<size_t>(length));
            continue;
        }
        const std::string body = input_.substr(4, length);
        input_.erase(0, 4 + static_cast<size_t>(length));
        onRecord(body);
        if (!conn_)
            return true;
    }
    return true;
}

void NetworkFostrel::closeConnection(bool lost, bool drain)
{
    ZQ_RUN_ON(eventThread_);
    if (!conn_)
        return;
    if (!lost) {
        SSL_shutdown(conn_->ssl);
        if (drain)
            drainUntilServerCloses();
    }
    delete conn_;
    conn_ = nullptr;
    {
        Zq::RMutexLocker lock(mutex_);
        ::close(fd_);
        fd_ = -1;
    }
    const bool wasJoined = joined_;
    joined_ = false;
    waiting_ = false;
    media_->setJoined(false);
    ownTerm_.store(0);
    {
        // A connection the destructor cut short tells the sink nothing.
        Zq::RMutexLocker lock(mutex_);
        if (!lost || stopping_)
            return;
    }
    if (wasJoined) {
        sink_->OnFiniStack(1);
    } else {
        ReasonInfo reason;
        reason.errorcode = 0x40001;
        reason.reason = "the call server closed the connection";
        sink_->OnRspJoinConf(false, reason);
    }
}

void NetworkFostrel::drainUntilServerCloses()
{
    ZQ_RUN_ON(eventThread_);
    // A leave waiting behind pictures a busy server had not taken yet would
    // be lost to the reset of a close with its bytes unread, and the others
    // told the connection ended: the server closes its side once it has read
    // to our end.
    int fd = -1;
    {
        Zq::RMutexLocker lock(mutex_);
        fd = fd_;
    }
    Zq::endSendingAndDrain(fd, std::chrono::milliseconds(kCloseWaitMs));
}

void NetworkFostrel::helloTimedOut()
{
    ZQ_RUN_ON(eventThread_);
    logLine("the call server did not answer the join in time");
    // Nothing of ours waits behind a join the server never answered, and a
    // server that says nothing would not close its side either: the user
    // hears of the failure now, not after the close's wait.
    closeConnection(false, false);
    {
        // As a refused join: the records queued for it find no connection;
        // a later join's are not this one's to drop.
        Zq::RMutexLocker lock(mutex_);
        if (helloJoin_ == joins_)
            open_ = false;
        if (stopping_)
            return;
    }
    ReasonInfo reason;
    reason.errorcode = 0x40001;
    reason.reason = "the call server did not answer in time";
    sink_->OnRspJoinConf(false, reason);
}

void NetworkFostrel::onRecord(const std::string &body)
{
    ZQ_RUN_ON(eventThread_);
    Json::Value r;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(body.data(), body.data() + body.size(), &r, &errors) || !r.isObject()) {
        logLine("the call server sent a malformed record");
        return;
    }
    const std::string op = textIn(r, "op");
    const uint64_t confid = confid_.load();
    const int32_t own = ownTerm_.load();
    const int32_t from = intIn(r, "from");
    if (op == "refused") {
        if (!joined_) {
            ReasonInfo reason;
            reason.errorcode = 0x40001;
            reason.reason = textIn(r, "reason");
            closeConnection(false);
            sink_->OnRspJoinConf(false, reason);
            return;
        }
        refusals_.fetch_add(1);
        onRelayRefused(r);
        return;
    }
    if (op == "waiting" && !joined_ && !waiting_) {
        // In the waiting room: answered as the MC answers it.
        waiting_ = true;
        sink_->OnRspJoinConf(true, waitingJoinAnswer(confid));
        return;
    }
    if (op == "joined" && !joined_) {
        joined_ = true;
        waiting_ = false;
        toldSharer_ = 0;
        ownTerm_.store(intIn(r, "termid"));
        media_->setJoined(true);
        chair_.store(intIn(r, "chair"));
        JoinConfRsp rsp;
        rsp.confid = confid;
        rsp.sTermId = intIn(r, "termid");
        ownSuid_ = 0;
        for (const Json::Value &t : r["terms"])
            if (t.isObject() && intIn(t, "termid") == rsp.sTermId)
                ownSuid_ = uintIn(t, "suid");
        sink_->OnRspJoinConf(true, rsp);
        // The call server records a meeting itself: it names its recording
        // processor as the MC does, whose screen the chair's recording
        // command names (the engine sends none without it).
        MPRecord recorder;
        recorder.channelid = kRecordingChannel;
        recorder.screens.push_back(MPScreenRecord{1, 4});
        sink_->OnIndConfAllMPIInfoToTer(confid, rsp.sTermId, {recorder});
        return;
    }
    if (!joined_)
        return;
    if (op == "want") {
        const std::vector<int32_t> srcids = intsIn(r, "srcids");
        media_->setWanted(std::vector<int>(srcids.begin(), srcids.end()));
        return;
    }
    if (op == "speakers") {
        // The meeting's active speakers, for the media SDK's voice report.
        std::vector<std::pair<int32_t, int>> speakers;
        for (const Json::Value &s : r["speakers"])
            if (s.isObject() && intIn(s, "termid") > 0 && speakers.size() < 16)
                speakers.emplace_back(intIn(s, "termid"), std::clamp(intIn(s, "level"), 0, 100));
        media_->onSpeakers(speakers);
        return;
    }
    if (op == "terms" && textIn(r, "for") == "status") {
        ConfStatusRecord status;
        uint32_t chairSuid = 0;
        for (const Json::Value &t : r["terms"]) {
            if (!t.isObject() || !t["suid"].isUInt())
                continue;
            status.participants.push_back(t["suid"].asUInt());
            if (intIn(t, "termid") == intIn(r, "chair"))
                chairSuid = t["suid"].asUInt();
        }
        status.chairmansuid = chairSuid;
        const Json::Value &share =
            r["share"].isObject() ? r["share"] : Json::Value::nullSingleton();
        status.duovideoterid = intIn(share, "owner");
        status.isduovideostart = status.duovideoterid > 0;
        status.share.avtype = intIn(share, "avtype");
        status.share.sharedaudio = intIn(share, "sharedaudio");
        status.share.isPauseSendDualVideo = flagIn(share, "paused");
        // The chair's rules in force, as the server holds them.
        status.isforcemute = flagIn(r, "forceMute");
        status.hasRec = r.isMember("recording");
        status.recstate = intIn(r, "recording") == 1 ? 1 : 0;
        sink_->OnRspConfStatus(true, confid, status, ReasonInfo{});
    } else if (op == "terms") {
        std::vector<TermRecord> terms;
        for (const Json::Value &t : r["terms"])
            if (t.isObject())
                terms.push_back(termOf(t));
        chair_.store(intIn(r, "chair"));
        const Json::Value &share =
            r["share"].isObject() ? r["share"] : Json::Value::nullSingleton();
        sink_->OnRspConfTermList(true, confid, own, chair_.load(), intIn(share, "owner"), terms);
        // After the list: the engine takes the sharer's record from it.
        onShareListed(share);
    } else if (op == "termJoined") {
        sink_->OnIndNewTerJoinConf(confid, own, termOf(r["term"]));
    } else if (op == "termLeft") {
        ReasonInfo reason;
        reason.reason = textIn(r, "reason");
        media_->onTermLeft(intIn(r, "termid"));
        sink_->OnIndTerLeaveConf(confid, own, intIn(r, "termid"), reason);
    } else if (op == "toWaiting") {
        // The chair moved this terminal into the waiting room: it leaves the
        // meeting as the MC tells it (the engine then shows the waiting
        // page, not the end of the meeting) and waits to be let in again.
        joined_ = false;
        waiting_ = true;
        toldSharer_ = 0;
        media_->setJoined(false);
        ReasonInfo reason;
        reason.reason = "exit main room then to waiting room";
        sink_->OnIndTerLeaveConf(confid, own, own, reason);
        GroupRoomTermRecord t;
        t.suid = ownSuid_;
        t.tername = textIn(r["member"], "termname");
        t.room = waitingRoomOf(confid);
        sink_->OnIndTerEnterGroupMeetingRoom(confid, t);
    } else if (op == "remove") {
        ReasonInfo reason;
        reason.reason = "removed by the chair";
        closeConnection(false);
        sink_->OnIndTerLeaveConf(confid, own, own, reason);
    } else if (op == "chat") {
        const std::string line = textIn(r, "text");
        if (textIn(r, "kind") == "conf")
            sink_->IndTextMsgToTers(confid, own, from, line.c_str());
        else
            sink_->IndMsgToTer(confid, own, from, line.c_str());
    } else if (onRules(op, r)) {
    } else if (op == "mute") {
        if (flagIn(r, "on"))
            sink_->OnIndTerMute(confid, own, 0, intIn(r, "target"));
        else
            sink_->OnIndCancelTerMute(confid, own, 0, intIn(r, "target"));
    } else if (op == "hand") {
        sink_->OnIndNotifyTerHandUp(confid, own, from, flagIn(r, "up"));
    } else if (op == "handAnswer") {
        // Only the one whose hand it was is told.
        if (intIn(r, "target") == own)
            sink_->OnIndPermissionTerRaiseHand(confid, own, flagIn(r, "allow"));
    } else if (op == "handsDown") {
        sink_->OnIndTerPutAllHandDown(confid, own);
    } else if (op == "camera") {
        if (flagIn(r, "on"))
            sink_->OnIndTersOpenCamera(confid, own, from, intsIn(r, "srcids"));
        else
            sink_->OnIndTersCloseCamera(confid, own, from, intsIn(r, "srcids"));
    } else if (op == "chair") {
        chair_.store(intIn(r, "target"));
        sink_->OnIndChairTransfer(confid, own, intIn(r, "target"));
    } else {
        onRelayed(op, r);
    }
}

// ---- commands ---------------------------------------------------------------

namespace {

Json::Value record(const char *op, uint64_t confid, int32_t termid)
{
    Json::Value r(Json::objectValue);
    r["op"] = op;
    r["conf"] = std::to_string(confid);
    r["from"] = termid;
    return r;
}

} // namespace

int NetworkFostrel::relay(const char *op, uint64_t confid, int32_t termid, const Json::Value &args,
                          const Json::Value *to)
{
    Json::Value r = record(op, confid, termid);
    r["args"] = args;
    if (to)
        r["to"] = *to;
    return send(text(r));
}

int NetworkFostrel::InitStack(const initstack_context &)
{
    // The connection is made at the join, where the meeting is known.
    post([](IFostrelInfoSink &s) { s.OnInitStack(1); });
    return 1;
}

int NetworkFostrel::FiniStack(bool)
{
    Zq::RMutexLocker lock(mutex_);
    open_ = false;
    Step close;
    close.kind = Step::Close;
    queueLocked(std::move(close));
    return 0;
}

int NetworkFostrel::ReqJoinConf(uint64_t confid, const joinconf_context &ctx)
{
    Zq::RMutexLocker lock(mutex_);
    Json::Value hello(Json::objectValue);
    hello["op"] = "hello";
    hello["conf"] = std::to_string(confid);
    hello["ticket"] = endpoint_.ticket;
    hello["name"] = ctx.termUName;
    hello["muted"] = ctx.isRecMuted;
    // What the call server names the terminal by in the group-room lists
    // besides its user and name.
    hello["userdomain"] = endpoint_.userDomain;
    hello["producttype"] = ctx.producttype;
    Step join;
    join.kind = Step::Join;
    join.body = text(hello);
    join.confid = confid;
    join.endpoint = endpoint_;
    join.join = ++joins_;
    // Records queued from now on go to the new connection.
    open_ = queueLocked(std::move(join));
    return 0;
}

bool NetworkFostrel::IndExitConf(uint64_t confid, int32_t termid, const char *)
{
    send(text(record("leave", confid, termid)));
    Zq::RMutexLocker lock(mutex_);
    open_ = false;
    Step close;
    close.kind = Step::Close;
    queueLocked(std::move(close));
    return true;
}

int NetworkFostrel::EnableReqConfTermList(uint64_t confid, int32_t termid)
{
    return send(text(record("terms", confid, termid)));
}

int NetworkFostrel::ReqZQConfStatus(uint64_t confid, int32_t termid, int32_t)
{
    // Answered from the server's terminal list: its chair and participants.
    Json::Value r = record("terms", confid, termid);
    r["for"] = "status";
    return send(text(r));
}

int NetworkFostrel::HandUp(uint64_t confid, int32_t termid, bool ishandup)
{
    Json::Value r = record("hand", confid, termid);
    r["up"] = ishandup;
    return send(text(r));
}

int NetworkFostrel::RspWhoHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                                 bool ispermission)
{
    Json::Value r = record("handAnswer", confid, termid);
    r["target"] = handupterid;
    r["allow"] = ispermission;
    return send(text(r));
}

int NetworkFostrel::PutAllHandDown(uint64_t confid, int32_t termid)
{
    return send(text(record("handsDown", confid, termid)));
}

int NetworkFostrel::IndOpenCamera(uint64_t confid, int32_t termid,
                                  const std::vector<int32_t> &srcids)
{
    Json::Value r = record("camera", confid, termid);
    r["on"] = true;
    r["srcids"] = array(srcids);
    return send(text(r));
}

int NetworkFostrel::IndCloseCamera(uint64_t confid, int32_t termid,
                                   const std::vector<int32_t> &srcids)
{
    Json::Value r = record("camera", confid, termid);
    r["on"] = false;
    r["srcids"] = array(srcids);
    return send(text(r));
}

int NetworkFostrel::MasterTransfer(uint64_t confid, int32_t termid, int32_t newchair, int32_t)
{
    Json::Value r = record("chair", confid, termid);
    r["target"] = newchair;
    return send(text(r));
}

int NetworkFostrel::MuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t)
{
    Json::Value r = record("mute", confid, termid);
    r["target"] = stermid;
    r["on"] = true;
    return send(text(r));
}

int NetworkFostrel::UnMuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t)
{
    Json::Value r = record("mute", confid, termid);
    r["target"] = stermid;
    r["on"] = false;
    return send(text(r));
}

int NetworkFostrel::DelParticipants(uint64_t confid, int32_t termid, int32_t,
                                    const std::vector<int32_t> &terms, int32_t)
{
    int result = kSent;
    for (int32_t target : terms) {
        Json::Value r = record("remove", confid, termid);
        r["target"] = target;
        const int sent = send(text(r));
        if (result == kSent)
            result = sent;
    }
    return result;
}

int NetworkFostrel::SendConfMessage(uint64_t confid, int32_t termid,
                                    const std::vector<int32_t> &terms, const char *text_)
{
    Json::Value r = record("chat", confid, termid);
    r["kind"] = "conf";
    r["to"] = array(terms);
    r["text"] = text_ ? text_ : "";
    return send(text(r));
}

int NetworkFostrel::SendIMMessage(uint64_t confid, int32_t termid,
                                  const std::vector<int32_t> &terms, const char *text_)
{
    Json::Value r = record("chat", confid, termid);
    r["kind"] = "im";
    r["to"] = array(terms);
    r["text"] = text_ ? text_ : "";
    return send(text(r));
}

} // namespace IFOSTREL

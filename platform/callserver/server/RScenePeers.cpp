#include "platform/callserver/server/RScenePeers.h"
#include "platform/callserver/server/RCallServer.h"

#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/VoiceProcessor.h"
#include "platform/mediasdk/voice/VoiceSynth.h"
#include "platform/mediasdk/voice/VoiceTransport.h"
#include "platform/service/RCallTicket.h"
#include "platform/service/RServiceIdentity.h"
#include "platform/tls/RTlsPolicy.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <cstdio>

// What a peer's client tells its engine, on the client's own thread: only
// its admission and its refusal matter here, handed to the server's thread.
class RScenePeers::Sink : public IFOSTREL::IFostrelInfoSink
{
public:
    Sink(RScenePeers *owner, quint64 serial)
        : m_owner(owner)
        , m_serial(serial)
    {}

    void OnRspJoinConf(bool isok, const IFOSTREL::JoinConfRsp &rsp) override
    {
        if (!isok) {
            refused(QStringLiteral("the join was refused"));
            return;
        }
        const int32_t termid = rsp.sTermId;
        QMetaObject::invokeMethod(
            m_owner,
            [owner = m_owner, serial = m_serial, termid] { owner->onAdmitted(serial, termid); },
            Qt::QueuedConnection);
    }
    void OnRspJoinConf(bool, const IFOSTREL::ReasonInfo &reason) override
    {
        refused(QString::fromStdString(reason.reason));
    }

private:
    void refused(const QString &why)
    {
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, serial = m_serial, why] { owner->onRefused(serial, why); },
            Qt::QueuedConnection);
    }

    // The owner outlives the client that calls this: it ends its peers'
    // clients before it goes.
    RScenePeers *const m_owner;
    const quint64 m_serial;
};

// A peer's voice: the synth's sound, 20 ms at a time, coded and numbered as
// a terminal's voice is (the voice path's stages 3 and 4), sent on the
// wall clock's pace whatever the timer's.
struct RScenePeers::Voice
{
    explicit Voice(IFOSTREL::NetworkFostrel *client, uint32_t seed, double pitch)
        : synth(seed, pitch)
        , transport(
              [client](const emvarin::voice::VoicePacket &p) {
                  IFOSTREL::AudioPacket a;
                  emvarin::voice::copyPacketFields(a, p);
                  a.payload = p.payload.data();
                  a.length = p.payload.size();
                  client->media().offerAudio(a);
              },
              nullptr)
    {}

    emvarin::voice::VoiceSynth synth;
    emvarin::voice::VoiceEncoder encoder;
    emvarin::voice::VoiceTransport transport;
    int16_t frame[emvarin::voice::kFrame] = {};
    std::vector<uint8_t> payload;
    uint64_t nextUs = 0;
    // Its words (its chat line) and how far it has said them: the words
    // said of the current utterance, and the frames since the last one.
    QStringList words;
    int said = 0;
    int frames = 0;
};

RScenePeers::Peer::Peer() = default;
RScenePeers::Peer::~Peer() = default;

RScenePeers::RScenePeers(RCallServer *server, IFOSTREL::LoopbackScene scene, bool voices,
                         QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_scene(std::move(scene))
    , m_voices(voices)
{
    m_pictures.setInterval(kPictureIntervalMs);
    connect(&m_pictures, &QTimer::timeout, this, &RScenePeers::sendPictures);
    m_voiceTimer.setTimerType(Qt::PreciseTimer);
    m_voiceTimer.setInterval(emvarin::voice::kFrameMs);
    connect(&m_voiceTimer, &QTimer::timeout, this, &RScenePeers::sendVoices);
}

RScenePeers::~RScenePeers()
{
    ZQ_RUN_ON(m_thread);
    m_pictures.stop();
    // Each client's thread ends here, so that no call of its sink comes after.
    m_peers.clear();
    m_meetings.clear();
}

bool RScenePeers::start(const QString &dataDir, QString &error)
{
    ZQ_RUN_ON(m_thread);
    RServiceIdentity identity;
    if (!RServiceIdentity::ensure(dataDir, identity, error) ||
        !RCallTicket::ensureKey(dataDir, m_key, error))
        return false;
    m_port = m_server->serverPort();
    if (m_port == 0) {
        error = QStringLiteral("the call server does not listen");
        return false;
    }
    // The peers' clients reach this server as every terminal does, trusting
    // the service's authority, which signed its certificate.
    Zq::Tls::setExtraCaFile(identity.caFile.toStdString());
    connect(m_server, &RCallServer::terminalJoined, this, &RScenePeers::onTerminalJoined);
    connect(m_server, &RCallServer::terminalLeft, this, &RScenePeers::onTerminalLeft);
    m_started = true;
    return true;
}

bool RScenePeers::isScenePeer(const QString &conf, qint64 suid) const
{
    for (const IFOSTREL::LoopbackScene::Peer &peer : m_scene.meeting(conf.toStdString()).peers)
        if (peer.suid == suid)
            return true;
    return false;
}

void RScenePeers::onTerminalJoined(const QString &conf, qint64 suid)
{
    ZQ_RUN_ON(m_thread);
    if (isScenePeer(conf, suid)) {
        for (auto &entry : m_peers) {
            Peer &p = *entry.second;
            if (p.conf == conf && p.scene.suid == suid && !p.admitted && !p.leaving) {
                p.admitted = true;
                break;
            }
        }
        return;
    }
    Meeting &m = m_meetings[conf];
    if (++m.users == 1 && m.peers.empty())
        startPeers(conf);
}

void RScenePeers::onTerminalLeft(const QString &conf, qint64 suid)
{
    ZQ_RUN_ON(m_thread);
    if (isScenePeer(conf, suid)) {
        // One on its way out is done; one still serving was removed or cut
        // off, and stays away until the meeting starts again. One leaving
        // goes first: a new peer of the same user replaces it.
        Peer *gone = nullptr;
        for (auto &entry : m_peers) {
            Peer &p = *entry.second;
            if (p.conf == conf && p.scene.suid == suid && p.admitted &&
                (!gone || (p.leaving && !gone->leaving)))
                gone = &p;
        }
        if (gone) {
            if (!gone->leaving)
                log(*gone, QStringLiteral("is out of the meeting"));
            discard(gone->serial);
        }
        return;
    }
    auto it = m_meetings.find(conf);
    if (it == m_meetings.end() || it->second.users == 0)
        return;
    if (--it->second.users > 0)
        return;
    // A user replaced by a new join of the same user leaves and joins in
    // one call of the server: the peers stay when someone is back by the
    // next pass of the event loop.
    QMetaObject::invokeMethod(
        this,
        [this, conf] {
            ZQ_RUN_ON(m_thread);
            auto m = m_meetings.find(conf);
            if (m != m_meetings.end() && m->second.users == 0)
                endPeers(conf);
        },
        Qt::QueuedConnection);
}

void RScenePeers::startPeers(const QString &conf)
{
    ZQ_RUN_ON(m_thread);
    const std::vector<IFOSTREL::LoopbackScene::Peer> scenePeers =
        m_scene.meeting(conf.toStdString()).peers;
    if (scenePeers.empty())
        return;
    bool number = false;
    const uint64_t confid = conf.toULongLong(&number);
    if (!number || confid == 0) {
        std::fprintf(stderr,
                     "QuenlorCallServer: no scene peers in a meeting whose id is not a number\n");
        return;
    }
    Meeting &m = m_meetings[conf];
    for (const IFOSTREL::LoopbackScene::Peer &scenePeer : scenePeers) {
        auto peer = std::make_unique<Peer>();
        peer->serial = m_nextSerial++;
        peer->conf = conf;
        peer->confid = confid;
        peer->scene = scenePeer;
        uint32_t rgb = 0;
        if (scenePeer.camera && IFOSTREL::LoopbackScene::colourRgb(scenePeer.colour, rgb))
            peer->picture = emvarin::peerPicture(rgb);
        RCallTicket::Claims claims;
        claims.confId = conf;
        claims.suid = scenePeer.suid;
        claims.name = QString::fromStdString(scenePeer.name);
        claims.expires = QDateTime::currentSecsSinceEpoch() + RCallTicket::kLifetimeSeconds;
        IFOSTREL::NetworkFostrel::Endpoint endpoint;
        endpoint.port = m_port;
        endpoint.ticket = RCallTicket::issue(m_key, claims).toStdString();
        peer->sink = std::make_unique<Sink>(this, peer->serial);
        try {
            peer->client = std::make_unique<IFOSTREL::NetworkFostrel>(peer->sink.get(), endpoint);
        } catch (...) {
            log(*peer, QStringLiteral("has no client: it stays out"));
            continue;
        }
        // Its pictures are its own; what the server sends it is dropped
        // (it subscribes to nothing).
        peer->client->media().setOwnMedia([](const IFOSTREL::VideoFrame &) {});
        // It hears nothing: what the meeting says to it is dropped.
        peer->client->media().setOwnAudio(nullptr, nullptr);
        peer->client->InitStack(IFOSTREL::initstack_context{});
        IFOSTREL::joinconf_context ctx;
        ctx.termUName = scenePeer.name;
        ctx.isRecMuted = !scenePeer.mic;
        peer->client->ReqJoinConf(confid, ctx);
        log(*peer, QStringLiteral("joins"));
        m.peers.push_back(peer->serial);
        m_peers.emplace(peer->serial, std::move(peer));
    }
}

void RScenePeers::endPeers(const QString &conf)
{
    ZQ_RUN_ON(m_thread);
    auto it = m_meetings.find(conf);
    if (it == m_meetings.end())
        return;
    // Taken out first: a peer discarded below leaves its meeting's list,
    // which must not change under the loop.
    const std::vector<quint64> serials = std::move(it->second.peers);
    m_meetings.erase(it);
    for (quint64 serial : serials) {
        auto p = m_peers.find(serial);
        if (p == m_peers.end())
            continue;
        Peer &peer = *p->second;
        peer.leaving = true;
        log(peer, QStringLiteral("leaves with the meeting's last user"));
        // Admitted, it says it leaves and is done once the server has it
        // out; otherwise its connection just ends.
        if (peer.admitted && peer.termid > 0)
            peer.client->IndExitConf(peer.confid, peer.termid, "the meeting's last user left");
        else
            discard(serial);
    }
}

void RScenePeers::onAdmitted(quint64 serial, int32_t termid)
{
    ZQ_RUN_ON(m_thread);
    auto it = m_peers.find(serial);
    if (it == m_peers.end())
        return;
    Peer &peer = *it->second;
    if (peer.leaving) {
        // Admitted after its meeting's last user left.
        if (termid > 0)
            peer.client->IndExitConf(peer.confid, termid, "the meeting's last user left");
        return;
    }
    peer.termid = termid;
    const auto &scene = peer.scene;
    if (!peer.picture.y.empty()) {
        peer.client->IndOpenCamera(peer.confid, termid, {0});
        if (!m_pictures.isActive())
            m_pictures.start();
    }
    if (m_voices && scene.mic) {
        // Each its own voice: a pitch of its own from its user.
        const double pitch = 100 + double(scene.suid % 7) * 15;
        peer.voice = std::make_unique<Voice>(peer.client.get(), uint32_t(scene.suid), pitch);
        peer.voice->nextUs = emvarin::voice::nowUs();
        peer.voice->words =
            QString::fromStdString(scene.chat).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!m_voiceTimer.isActive())
            m_voiceTimer.start();
    }
    if (!scene.chat.empty())
        peer.client->SendIMMessage(
            peer.confid, termid, {},
            IFOSTREL::LoopbackScene::groupChatText(scene.suid, scene.chat).c_str());
    if (scene.handUpMs > 0)
        QTimer::singleShot(scene.handUpMs, this, [this, serial] {
            ZQ_RUN_ON(m_thread);
            auto p = m_peers.find(serial);
            if (p != m_peers.end() && !p->second->leaving && p->second->termid > 0)
                p->second->client->HandUp(p->second->confid, p->second->termid, true);
        });
}

void RScenePeers::onRefused(quint64 serial, const QString &why)
{
    ZQ_RUN_ON(m_thread);
    auto it = m_peers.find(serial);
    if (it == m_peers.end())
        return;
    if (!it->second->leaving)
        log(*it->second, QStringLiteral("was not admitted: ") + why);
    discard(serial);
}

void RScenePeers::discard(quint64 serial)
{
    ZQ_RUN_ON(m_thread);
    auto it = m_peers.find(serial);
    if (it == m_peers.end())
        return;
    // Out of its meeting's list at once; its client (and its thread) ends
    // on a later pass.
    auto m = m_meetings.find(it->second->conf);
    if (m != m_meetings.end()) {
        auto &list = m->second.peers;
        list.erase(std::remove(list.begin(), list.end(), serial), list.end());
    }
    it->second->leaving = true;
    it->second->admitted = false;
    it->second->termid = 0;
    it->second->voice.reset();
    QMetaObject::invokeMethod(
        this,
        [this, serial] {
            ZQ_RUN_ON(m_thread);
            m_peers.erase(serial);
        },
        Qt::QueuedConnection);
}

void RScenePeers::sendPictures()
{
    ZQ_RUN_ON(m_thread);
    bool any = false;
    for (auto &entry : m_peers) {
        Peer &peer = *entry.second;
        const emvarin::PeerPicture &picture = peer.picture;
        if (peer.leaving || peer.termid <= 0 || picture.y.empty())
            continue;
        any = true;
        IFOSTREL::VideoFrame frame;
        frame.kind = EMV_KIND_CAMERA;
        frame.srcid = 0;
        frame.width = picture.width;
        frame.height = picture.height;
        frame.y = picture.y.data();
        frame.u = picture.u.data();
        frame.v = picture.v.data();
        peer.client->sendVideoFrame(frame);
    }
    if (!any)
        m_pictures.stop();
}

void RScenePeers::sendVoices()
{
    ZQ_RUN_ON(m_thread);
    using namespace emvarin::voice;
    const uint64_t now = nowUs();
    bool any = false;
    for (auto &entry : m_peers) {
        Peer &peer = *entry.second;
        if (!peer.voice || peer.leaving || peer.termid <= 0)
            continue;
        any = true;
        Voice &v = *peer.voice;
        // A server held up longer than this does not make up for it: the
        // frames it missed are a pause, as a terminal's would be.
        if (now > v.nextUs + 200000) {
            v.nextUs = now;
            v.transport.restart(kVoiceSource);
        }
        while (v.nextUs <= now) {
            v.synth.next(v.frame);
            v.synth.next(v.frame + kBlock);
            if (v.encoder.encode(v.frame, v.payload))
                v.transport.send(kVoiceSource, v.payload,
                                 VoiceProcessor::speechLevel(v.frame, kFrame), v.nextUs);
            v.nextUs += kFrameMs * 1000;
            sayWords(peer);
        }
    }
    if (!any)
        m_voiceTimer.stop();
}

void RScenePeers::setCaptions(CaptionSink sink)
{
    ZQ_RUN_ON(m_thread);
    m_captions = std::move(sink);
}

void RScenePeers::sayWords(Peer &peer)
{
    ZQ_RUN_ON(m_thread);
    Voice &v = *peer.voice;
    if (!m_captions || v.words.isEmpty())
        return;
    if (!m_server->speaks(peer.conf, peer.scene.suid)) {
        // Not heard: the line begins again once it is.
        v.said = 0;
        v.frames = 0;
        return;
    }
    ++v.frames;
    const bool done = v.said >= v.words.size();
    if (v.frames < (done ? kCaptionPauseFrames : kCaptionWordFrames))
        return;
    v.frames = 0;
    if (done) {
        v.said = 0;
        return;
    }
    ++v.said;
    m_captions(peer.conf, QString::fromStdString(peer.scene.name),
               QStringList(v.words.mid(0, v.said)).join(QLatin1Char(' ')),
               v.said == v.words.size());
}

void RScenePeers::log(const Peer &peer, const QString &text) const
{
    std::fprintf(stderr, "QuenlorCallServer: scene peer %s (user %lld) of meeting %s: %s\n",
                 peer.scene.name.c_str(), static_cast<long long>(peer.scene.suid),
                 peer.conf.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
}

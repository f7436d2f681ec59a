#pragma once

#include "callserverlib_export.h"

#include "platform/callserver/client/LoopbackScene.h"
#include "platform/corelib/RThreadChecker.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class RCallServer;

namespace IFOSTREL {
class NetworkFostrel;
}

// The simulated peers of the machine's scene (the file the meeting programs'
// loopback reads, LoopbackScene.h) as terminals of the call server's
// meetings: when a meeting's first user joins, each peer of that meeting's
// scene joins it as a client of the server of its own, over TLS like every
// terminal, with a ticket this server signs for it (never the chair). Once
// admitted it says what the scene scripts: its microphone state, its chat
// line to everyone, its raised hand after handUpMs, and, with a camera, its
// colour as its camera picture (640x360, about 15 a second; the server sends
// it to the terminals that subscribed, at the size they asked), and, when
// the peers are made to speak (voices) and its microphone is on, a voice of
// our own (VoiceSynth) as its sound, 20 ms Opus packets as a terminal's
// voice goes, to every other terminal of the meeting. The peers
// leave with the meeting's last user; the next user to come starts them
// again. A peer the chair removes stays away until then.
//
// Which terminals are the scene's is told by their user: a terminal whose
// user is one of its meeting's scene peers is not counted as a user (the
// scene's suids are not the service's users').
//
// Lives on the server's thread; the peers' clients tell it what happens on
// their own threads through queued calls.
class CALLSERVERLIB_EXPORT RScenePeers : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPictureIntervalMs = 1000 / 15;

    // Peers for the meetings of `server`, which listens already; with
    // voices, those whose microphone is on speak.
    RScenePeers(RCallServer *server, IFOSTREL::LoopbackScene scene, bool voices = false,
                QObject *parent = nullptr);
    ~RScenePeers() override;

    // The words of a speaking peer's utterance so far, and whether it is
    // complete, as speech recognition would tell them.
    using CaptionSink = std::function<void(const QString &conf, const QString &speaker,
                                           const QString &speech, bool final)>;
    // A speaking peer says its chat line as its words: one word more every
    // kCaptionWordFrames of its voice, the whole line final, then a pause of
    // kCaptionPauseFrames before it says it again; while the server holds
    // its sound (the chair muted it) it says nothing, and begins the line
    // again once heard. Set before start().
    static constexpr int kCaptionWordFrames = 20;
    static constexpr int kCaptionPauseFrames = 100;
    void setCaptions(CaptionSink sink);

    // Reads the key the tickets are signed with and the certificate
    // authority the peers' clients trust from the service's data folder;
    // false (why) when they cannot be read.
    bool start(const QString &dataDir, QString &error);

private:
    class Sink;
    struct Voice;
    struct Peer
    {
        quint64 serial = 0;
        QString conf;
        uint64_t confid = 0;
        IFOSTREL::LoopbackScene::Peer scene;
        std::unique_ptr<Sink> sink;
        std::unique_ptr<IFOSTREL::NetworkFostrel> client;
        // Its terminal once admitted, until it is gone.
        int32_t termid = 0;
        // The server admitted it (its join was told).
        bool admitted = false;
        // Sent on its way out with the meeting's last user.
        bool leaving = false;
        // Its camera picture, empty without a camera.
        emvarin::PeerPicture picture;
        // Its voice while it speaks, none when silent.
        std::unique_ptr<Voice> voice;

        Peer();
        ~Peer();
    };
    struct Meeting
    {
        int users = 0;
        // The peers serving the meeting now (serials).
        std::vector<quint64> peers;
    };

    void onTerminalJoined(const QString &conf, qint64 suid);
    void onTerminalLeft(const QString &conf, qint64 suid);
    bool isScenePeer(const QString &conf, qint64 suid) const;
    void startPeers(const QString &conf);
    void endPeers(const QString &conf);
    // From a peer's client: admitted with this terminal, or refused.
    void onAdmitted(quint64 serial, int32_t termid);
    void onRefused(quint64 serial, const QString &why);
    // Takes a peer out; its client ends on a later pass of the event loop,
    // never inside the server's own call.
    void discard(quint64 serial);
    void sendPictures();
    void sendVoices();
    // One frame of a speaking peer's words (kCaptionWordFrames above).
    void sayWords(Peer &peer);
    void log(const Peer &peer, const QString &text) const;

    Zq::RThreadChecker m_thread;
    RCallServer *const m_server;
    const IFOSTREL::LoopbackScene m_scene;
    const bool m_voices;
    quint16 m_port ZQ_GUARDED_BY(m_thread) = 0;
    QByteArray m_key ZQ_GUARDED_BY(m_thread);
    bool m_started ZQ_GUARDED_BY(m_thread) = false;
    quint64 m_nextSerial ZQ_GUARDED_BY(m_thread) = 1;
    std::map<quint64, std::unique_ptr<Peer>> m_peers ZQ_GUARDED_BY(m_thread);
    std::map<QString, Meeting> m_meetings ZQ_GUARDED_BY(m_thread);
    CaptionSink m_captions ZQ_GUARDED_BY(m_thread);
    QTimer m_pictures;
    QTimer m_voiceTimer;
};

#pragma once

#include "callserverlib_export.h"

#include "platform/callserver/server/RCallServerBudget.h"
#include "platform/corelib/RThreadChecker.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTcpServer>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QThread;
class RCallServerLink;
class RCallServerAddress;
class RCallServerAudio;
class RCallServerMedia;

// The machine's call server: holds each meeting's terminals and relays
// their records to one another, over TLS on 127.0.0.1 with the local
// service's certificate authority.
//
// Framing: every record is a JSON object preceded by its length (4 bytes,
// big-endian), at most kMaxRecord bytes. A longer frame or a record that is
// not a JSON object closes that client; the others go on.
//
// A client's first record is {"op":"hello","conf":<meeting>,"ticket":...,
// "name":...} with the ticket the service's join answer gave it; until that
// is verified for the meeting it names, it is told nothing. The others see
// the name the ticket carries (the service's for the user), never the one
// the client sends. Afterwards each
// record it sends that names another meeting ("conf") or another sender
// ("from") is refused ({"op":"refused","reason":...}) and logged; every
// record relayed carries "from", the sender's terminal as the server knows
// it.
//
// A user has one terminal in a meeting: a second hello of the same user
// replaces the first terminal, which is told it left; the chair stays where
// it is. A terminal that leaves or is removed is done with its connection,
// and one the chair removed is not admitted again with a ticket issued
// before the removal.
//
// A meeting whose entry says so holds those who come in its waiting room
// ({"op":"waiting"} to them, and nothing of the meeting), telling the chair
// and co-hosts who waits ({"op":"waiting","in","members"}); their
// waiting-room record lets one in or sends one away, and the chair's switch
// of the waiting room holds or admits those who come after.
//
// Greedy and broken clients: each connection's records are held to the
// budgets of RCallServerBudget (past them refused, the client told once,
// cut off if it goes on; subscription changes coalesced instead), and
// refusals are logged one line per client and period. Connections that
// have not said hello are at most kMaxUnadmitted, each reading at most
// kMaxHello bytes; past that number the one idle longest makes room. New
// connections start their handshake at kAcceptsPerSecond.
//
// Lives on the thread that creates it: its event loop runs the meetings
// (membership, subscriptions, budgets and what is relayed to whom). Each
// connection's TLS and socket live on one of a few connection threads
// (RCallServerLink), so that encrypting and writing one picture to many
// receivers is spread over several cores.
class CALLSERVERLIB_EXPORT RCallServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr int kMaxRecord = 64 * 1024;
    // Bounds on what clients can make the server keep.
    static constexpr int kMaxTerminals = 256;
    static constexpr int kMaxMeetings = 1024;
    static constexpr int kMaxClients = 2048;
    static constexpr qint64 kMaxBacklog = 4 * 1024 * 1024;
    static constexpr int kMaxName = 256;
    static constexpr int kMaxText = 16 * 1024;
    // A connection that has not said hello by then is closed, and so is
    // one that has left and not yet closed by then.
    static constexpr int kHelloMs = 15000;
    // Records taken from one client before the others get their turn; the
    // rest wait for a later pass of the event loop.
    static constexpr int kRecordsPerPass = 32;
    // What a client's socket holds undecoded beyond its current record:
    // past it the server stops reading and TCP holds the sender back.
    static constexpr qint64 kMaxReadBuffer = 256 * 1024;
    // Connections that have not yet said hello (handshaking, or silent),
    // and the bound on a hello's frame and what such a connection buffers.
    static constexpr int kMaxUnadmitted = 64;
    static constexpr int kMaxHello = 4096;
    // New connections taken into their TLS handshake: at most this many a
    // second (bursts of kAcceptBurst), the rest waiting (at most
    // kMaxDeferred, past which the newest are closed at once).
    static constexpr int kAcceptsPerSecond = 40;
    static constexpr int kAcceptBurst = 64;
    static constexpr int kMaxDeferred = 256;
    // A user cut off for going on past its budget is not admitted again
    // for this long (the last kMaxCutOff such users are kept).
    static constexpr qint64 kCutOffPauseMs = 10000;
    static constexpr int kMaxCutOff = 1024;
    // Users the chair removed, barred from coming back with a ticket they
    // held then; the oldest is forgotten first past this.
    static constexpr int kMaxRemoved = 16384;
    // A user comes into a meeting again at most kRejoinBurst times at once,
    // then once every kRejoinIntervalMs: each coming costs every other
    // terminal a join and a leave.
    static constexpr int kRejoinBurst = 4;
    static constexpr qint64 kRejoinIntervalMs = 3000;
    // A ticket is used again only to come back within kTicketReuseMs of the
    // end of the last connection that came with it, at most kMaxTicketUses
    // times in all: a ticket found later is of no use.
    static constexpr qint64 kTicketReuseMs = 5 * 60 * 1000;
    static constexpr int kMaxTicketUses = 64;
    // Users' kept budgets and mutes, and used tickets, at most this many
    // (the oldest ended forgotten first); a kept budget is forgotten once
    // it is full again.
    static constexpr int kMaxKept = 16384;
    // Roll-call lists a meeting keeps for the status question; past it a
    // new list replaces the oldest.
    static constexpr int kMaxRollCallLists = 16;
    // The chair's automatic-poll tables a meeting keeps.
    static constexpr int kMaxPollTables = 16;

    struct Options
    {
        // The local service's data folder: its CA, the key its tickets are
        // signed with, and where this server leaves its address.
        QString dataDir;
        quint16 port = 0;
        // The threads the connections' TLS runs on; 0 for min(4, half the
        // cores), at least one.
        int connectionThreads = 0;
    };

    // How a meeting takes a user who comes with a ticket: at once, into its
    // waiting room (admitted by the chair or a co-host, or after waitMs when
    // that is above 0, as if the chair had), or not at all. The owner (a
    // chair's ticket) never waits; a user already in the meeting always
    // comes in.
    struct Entry
    {
        enum Kind { Admit, Wait, Refuse } kind = Admit;
        int waitMs = 0;
    };
    using EntryPolicy = std::function<Entry(const QString &conf, qint64 suid)>;
    // The waiting room's group in the records that move people in and out.
    static constexpr int kWaitingRoomId = 1;

    explicit RCallServer(QObject *parent = nullptr);
    ~RCallServer() override;

    // Where the meetings' entry comes from (every user admitted without one)
    // until the chair switches the waiting room on or off: on holds every
    // later entrant until admitted, off admits at once.
    void setEntryPolicy(EntryPolicy policy);

    bool start(const Options &options, QString &error);
    void stop();
    // "127.0.0.1:<port>" once listening.
    QString address() const;
    // A test knob: a share of the sound relayed lost, each packet delayed
    // by up to jitterMs (RCallServerAudio).
    void setAudioImpairment(int lossPercent, int jitterMs);
    // What all receivers may hold of pictures unwritten together
    // (RCallServerMedia::kMaxTotalBacklog unless set).
    void setMediaBacklogBudget(qint64 bytes);
    // Its connections' links, asked on the server's thread. Each lives until
    // that thread lets it go, so that whoever holds the thread still (a test
    // lining up what several clients send) may watch what waits in their
    // inboxes from another thread (RCallServerLink::bytesAvailable).
    std::vector<RCallServerLink *> links() const;
    // Whether a user's terminal is in a meeting with its microphone on and
    // not muted by the chair (the server relays its sound), asked on the
    // server's thread.
    bool speaks(const QString &conf, qint64 suid) const;

Q_SIGNALS:
    // A terminal admitted to a meeting, and one gone from it (left, removed,
    // replaced by a new join of its user or cut off), told as it happens.
    void terminalJoined(const QString &conf, qint64 suid);
    void terminalLeft(const QString &conf, qint64 suid);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Client
    {
        RCallServerLink *link = nullptr;
        // The context of what is queued for the client (the link's signals,
        // its timers): deleted with it, so nothing queued outlives it.
        std::unique_ptr<QObject> anchor;
        // What the client sent and the server has not yet taken, from
        // inputAt on: records are read in place and the part taken is
        // dropped once a pass, not moved after each record.
        QByteArray input;
        int inputAt = 0;
        QString conf; // empty until admitted
        int32_t termid = 0;
        qint64 suid = 0;
        QString name;
        // The domain its user belongs to and its product type, as its hello
        // said: only named with it in the group-room lists.
        QString userDomain;
        int32_t productType = 0;
        // Its own mute, and the mute the chair set on it (by its name, all
        // at once, or forced): the chair's holds against its own unmute and
        // is lifted by the chair only (RCallServerRules.cpp).
        bool selfMuted = false;
        bool hostMuted = false;
        bool muted() const { return selfMuted || hostMuted; }
        // The ticket it came with (its digest), for the ticket's reuse.
        QByteArray ticket;
        bool hand = false;
        bool camera = false;
        // Its last status record of each device class (3 the microphone,
        // 4 the camera), as it sent them.
        QJsonObject devicePresence;
        // Left or was removed: the connection is closing and nothing it
        // sends any more is taken.
        bool finished = false;
        // A later pass over what it sent is queued.
        bool readQueued = false;
        // Its connection has ended: what it sent before is read in one pass.
        bool closed = false;
        // In a meeting's waiting room (the meeting), its ticket a chair's or
        // not: neither in the meeting nor told anything of it.
        QString waitingFor;
        // Sent from the meeting into its waiting room: the sound and
        // pictures it sent before it heard of it are passed over, not taken
        // for records over their bound.
        bool movedOut = false;
        bool chairTicket = false;
        // What it may still send, and its refusal log's period: its user's
        // in the meeting, kept across its connections (m_kept).
        RCallServerBudget budget;
        // When it last sent anything (the server's clock): of the
        // connections without hello, the one idle longest goes first.
        qint64 activeAt = 0;
        // The end of its refusal log's period is awaited, and so is the
        // application of its coalesced subscriptions.
        bool summaryQueued = false;
        bool coalescedQueued = false;
    };
    struct Meeting
    {
        std::map<int32_t, Client *> terms;
        int32_t nextTermId = 1;
        int32_t chair = 0;
        // The terminal sharing its screen, 0 while no one does, and what
        // its share is ({"owner","avtype","sharedaudio","paused"}).
        int32_t sharer = 0;
        QJsonObject share;
        // The users the chair made co-hosts.
        std::set<qint64> cohosts;
        // Those in the waiting room, by user.
        std::map<qint64, Client *> waiting;
        // The chair's switch of the waiting room; the entry policy's until
        // it first sets it.
        bool waitingSet = false;
        bool waitingOn = false;
        // The roll call as the chair's records left it, for the status
        // question: {"on","broadcast","main","current"} and its lists by id.
        QJsonObject rollCall;
        std::map<QString, QJsonObject> rollCallLists;
        // The chair's verdicts on those called, by user: {"type" (1 passed,
        // 2 not), "term"}; a later verdict on the same user replaces it.
        std::map<qint64, QJsonObject> rollCallResults;
        // The automatic-poll tables of the chair's last layout, by table id
        // ({"tableid","optype","value","name","suids"}).
        std::map<int32_t, QJsonObject> pollTables;
        // The chair's mute of everyone (those in the meeting then) and its
        // forced mute (those who come later too), both until lifted.
        bool allMute = false;
        bool forceMute = false;
        // The chair's recording while it runs: who started it (the user,
        // whose records list gets it), when (ms since the epoch) and its id.
        bool recording = false;
        qint64 recordingOwner = 0;
        qint64 recordingStartedAt = 0;
        QString recordingId;
    };
    // What a user's terminal leaves behind for its next connection to the
    // same meeting: its budgets, the chair's mute on it, and when it came
    // and went (the pace of its comings).
    struct Kept
    {
        RCallServerBudget budget;
        bool hostMuted = false;
        // The last connection's end (m_clock), -1 while one is in.
        qint64 leftAt = -1;
        // The comings' token bucket.
        double joinTokens = 0;
        qint64 joinAt = -1;
    };
    // A ticket once used: when the last connection that came with it ended
    // (m_clock), -1 while one is in.
    struct TicketUse
    {
        qint64 endedAt = -1;
        int uses = 0;
        qint64 expires = 0; // seconds since the epoch
    };

    void onReadable(Client *client);
    void onRecord(Client *client, const QJsonObject &record, bool coalesce = false);
    void onHello(Client *client, const QJsonObject &record);
    // A verified entrant into its meeting (the rest of its hello).
    void admit(Client *client, const QString &conf);
    // Holds a verified entrant in its meeting's waiting room.
    void hold(Client *client, const QString &conf, int waitMs);
    // Takes an entrant out of the waiting room; the chair and co-hosts are
    // told when `tell` (not when their own record moved it).
    void unwait(Client *client, bool tell);
    // The chair's admit or refusal of those waiting, in a waiting-room record
    // (the hosts told of those moved when `tell`: the record did not), and
    // the chair's or a co-host's (`sender`) move of terminals into it.
    void onWaitingMoves(Meeting &m, const QString &conf, const QJsonObject &args, bool tell,
                        int32_t sender = 0);
    // What a chair's roll-call record changes of the meeting's roll call.
    void noteRollCall(Meeting &m, int32_t from, const QJsonObject &args);
    // The roll call's answer to the status question.
    static QJsonObject rollCallStatus(const Meeting &m);
    // The poll tables a chair's layout sets (its auto-poll panes), told to
    // the whole meeting; tables it no longer names are told as removed.
    void notePollTables(Meeting &m, const QString &conf, int32_t from, const QJsonObject &args);
    // The meeting's poll tables, for a terminal that lists the others.
    void sendPollTables(Client *client, const Meeting &m);
    // A terminal's state of its microphone (status class 3) or camera (4),
    // kept for those who come after it: a terminal's list of the others is
    // followed by their kept states.
    void noteDevicePresence(Client *client, const QJsonObject &args);
    void sendDevicePresences(Client *client, const Meeting &m);
    // The waiting room's entrants ({"suid","termname"}), all or one.
    static QJsonArray waitingMembers(const Meeting &m);
    static QJsonObject waitingMember(const Client &c);
    // To the chair and the co-hosts: those who admit.
    void sendToHosts(Meeting &m, const QJsonObject &record);
    // Closes a client with a log line; a terminal in a meeting leaves it.
    void drop(Client *client, const QString &why, bool logged = true);
    void refuse(Client *client, const QString &why);
    // The refusal's log line, or its count for its period's line.
    void logRefusal(Client *client, const QString &why);
    void logRefusalSummary(Client *client);
    // Holds a record to its kind's budget; false when it is not taken
    // (refused, or the client cut off: then `client` is gone). `coalesce`
    // is set for a subscription change to merge rather than apply.
    bool charge(Client *client, const QString &op, bool &coalesce);
    // Applies the client's coalesced subscriptions at the budget's pace.
    void queueCoalesced(Client *client);
    // Connections not yet admitted, nor waiting, nor finished.
    int unadmitted() const;
    // Closes one without hello to make room; the closes are logged one
    // line a period, however many connections a client opens.
    void evict(Client *client);
    void queueEvictionLog();
    // A close of a connection that may never have said hello.
    void dropQuietly(Client *client, const QString &why);
    // Ends a link the server is done with, on its thread.
    void release(RCallServerLink *link);
    void logEvictions();
    // A new connection into its handshake, and the waiting ones at the
    // accept pace.
    void takeConnection(qintptr descriptor);
    void queueDeferred();
    // A refusal naming the record refused ("of"), for the client to tell
    // its engine what failed.
    void refuse(Client *client, const QString &why, const QString &of);
    // The records one terminal sends the others besides the call's own
    // (RCallServerRecords.cpp): shares, marks, byte messages, captions,
    // the waiting room, roll call, locks, layouts and co-hosts. False for
    // an op it does not know.
    bool relay(Client *client, Meeting &m, const QString &op, const QJsonObject &record);
    // The chair's rules (RCallServerRules.cpp): mutes, the mute of all, the
    // forced mute and the recording. False for an op they do not know.
    bool rules(Client *client, Meeting &m, const QString &op, const QJsonObject &record);
    // Sets a terminal's mutes, telling the meeting when what it hears of it
    // changes, or always (by: the terminal the record names as who did it).
    void setMutes(Meeting &m, Client *c, bool selfMuted, bool hostMuted, int32_t by, bool always);
    // What a newcomer is told of the chair's rules and its own mute, and
    // what it brings back of a connection before.
    void tellRules(Meeting &m, Client *client);
    // The recording's end, written where the local service lists it.
    void endRecording(Meeting &m, const QString &conf, const QString &why);
    // What the user's connection leaves for its next one.
    void keep(Client *client);
    // Whether the user may come again now (the pace of its comings and its
    // ticket's reuse); why not when it may not.
    bool mayComeAgain(const QString &conf, qint64 suid, const QByteArray &ticket, qint64 expires,
                      QString &why);
    // Whether the terminal shares its screen now.
    bool sharing(const QString &conf, int32_t termid) const;
    // The share of a terminal that leaves ends with it.
    void endShareOf(Meeting &m, const QString &conf, int32_t termid);
    void leave(Client *client, const QString &reason);
    // Leaves the meeting and closes the connection once what it was told
    // is written; whatever it sends meanwhile is dropped.
    void finish(Client *client, const QString &reason);
    void queueRead(Client *client);
    // Whether the user was removed from the meeting after this ticket was
    // issued; forgets the bars no ticket can outlive.
    bool barred(const QString &conf, qint64 suid, qint64 expires);
    void bar(const QString &conf, qint64 suid);
    void send(Client *client, const QJsonObject &record);
    // To each terminal a record's "to" names, once however often it is
    // named, the sender and terminals not in the meeting left out; to the
    // others when the list is empty.
    void sendToListed(Client *client, Meeting &m, const QJsonArray &to, const QJsonObject &record);
    // A terminal id from a record: a whole number that fits, or 0.
    static int32_t termOf(const QJsonValue &v);
    // A user id from a record: a whole number from 0 to 2^53 (those a JSON
    // number holds exactly), or 0; a number past an integer's range would
    // make its conversion undefined.
    static qint64 suidOf(const QJsonValue &v);
    void sendToMeeting(const QString &conf, const QJsonObject &record, int32_t except = 0);
    QJsonObject terminal(const Client &c) const;
    QJsonArray terminals(const Meeting &m) const;
    void log(const Client *client, const QString &text) const;

    Zq::RThreadChecker m_thread;
    // The budgets' and log periods' clock.
    QElapsedTimer m_clock ZQ_GUARDED_BY(m_thread);
    // The pictures between the terminals (RCallServerMedia), a child.
    RCallServerMedia *const m_media;
    // Their sound (RCallServerAudio), a child.
    RCallServerAudio *const m_audio;
    QByteArray m_key ZQ_GUARDED_BY(m_thread);
    // The local service's data folder: the recordings' records go to its
    // "recordings" folder, where the service lists them.
    QString m_dataDir ZQ_GUARDED_BY(m_thread);
    // Held while listening: the service hands the address out only then.
    std::unique_ptr<RCallServerAddress> m_address ZQ_GUARDED_BY(m_thread);
    QByteArray m_certificatePem ZQ_GUARDED_BY(m_thread);
    QByteArray m_privateKeyPem ZQ_GUARDED_BY(m_thread);
    std::map<RCallServerLink *, std::unique_ptr<Client>> m_clients ZQ_GUARDED_BY(m_thread);
    std::map<QString, Meeting> m_meetings ZQ_GUARDED_BY(m_thread);
    // (meeting, user) the chair removed -> when, in seconds since the epoch.
    std::map<std::pair<QString, qint64>, qint64> m_removed ZQ_GUARDED_BY(m_thread);
    EntryPolicy m_entry ZQ_GUARDED_BY(m_thread);
    // Connections closed to make room, since the last line about them.
    int m_evicted ZQ_GUARDED_BY(m_thread) = 0;
    int m_closedSilent ZQ_GUARDED_BY(m_thread) = 0;
    // (meeting, user) cut off for its records -> until when (m_clock).
    std::map<std::pair<QString, qint64>, qint64> m_cutOff ZQ_GUARDED_BY(m_thread);
    // (meeting, user) -> what its last connection left.
    std::map<std::pair<QString, qint64>, Kept> m_kept ZQ_GUARDED_BY(m_thread);
    // Ticket digest -> its uses.
    std::map<QByteArray, TicketUse> m_tickets ZQ_GUARDED_BY(m_thread);
    qint64 m_evictedLoggedAt ZQ_GUARDED_BY(m_thread) = -1;
    bool m_evictionLogQueued ZQ_GUARDED_BY(m_thread) = false;
    // The accept pace's bucket, and the connections waiting for it.
    double m_acceptTokens ZQ_GUARDED_BY(m_thread) = kAcceptBurst;
    qint64 m_acceptAt ZQ_GUARDED_BY(m_thread) = 0;
    std::deque<qintptr> m_deferred ZQ_GUARDED_BY(m_thread);
    bool m_deferredQueued ZQ_GUARDED_BY(m_thread) = false;
    // The connection threads while listening, and the next to take one.
    std::vector<std::unique_ptr<QThread>> m_threads ZQ_GUARDED_BY(m_thread);
    size_t m_nextThread ZQ_GUARDED_BY(m_thread) = 0;
};

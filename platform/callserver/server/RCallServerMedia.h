#pragma once

#include "callserverlib_export.h"

#include "platform/corelib/RThreadChecker.h"

#include <QByteArray>
#include <QJsonArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

class RCallServerLink;

// The pictures the call server carries between the terminals of a meeting
// (the frame layout is MediaWire.h). A terminal
// subscribes to another's source with a stream class ({"op":"select",
// "items":[{"termid","srcid","videotype"}]}, class 0 ends it; "kind":0 with
// srcid 0 names the terminal's shared screen, a camera otherwise) and gets
// that source's pictures at the class's size: the server scales them down,
// so that a sender sends one picture whatever its receivers ask. The sender
// named in a picture is the terminal the server admitted on that
// connection, whatever the picture said; a shared-screen picture is taken
// only from the terminal sharing.
//
// Bounds: a picture that does not match its header is refused and logged;
// a source sending faster than kMaxFps loses the excess (logged); a
// receiver whose connection holds kMaxBacklog unwritten keeps only the
// latest picture of each source it subscribed to, and gets it once its
// connection drains. Nothing here grows with what a client sends.
//
// Bound on all receivers together: what the server holds unwritten for
// them (their connections' backlogs as last seen) stays within the total
// budget (kMaxTotalBacklog unless set), beyond which a receiver whose
// connection still holds something gets no more until room is made; a
// receiver whose connection is empty always gets the picture (a reader that
// keeps up loses nothing to the slow ones). So many slow readers hold at
// most the budget and, each, the one picture handed it while its
// connection was empty, instead of kMaxBacklog each.
//
// Lives on its server's thread.
class CALLSERVERLIB_EXPORT RCallServerMedia : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxSubscriptions = 32;
    static constexpr int kMaxFps = 60;
    // Below the server's cut-off for a client that does not read, with room
    // for its records after the largest picture.
    static constexpr qint64 kMaxBacklog = 3584 * 1024;
    static constexpr qint64 kMaxTotalBacklog = 256LL * 1024 * 1024;

    explicit RCallServerMedia(QObject *parent = nullptr);

    // Whether a frame's length word announces a picture, and its length.
    static bool isPicture(quint32 word);
    static quint32 lengthOf(quint32 word);
    static quint32 maxLength();

    // A picture from an admitted terminal, sharing its screen or not;
    // false (why) when it is refused.
    bool onPicture(const QString &conf, int32_t termid, bool sharing, const QByteArray &body,
                   QString &why);
    bool select(RCallServerLink *socket, const QString &conf, int32_t termid,
                const QJsonArray &items, QString &why);
    // A subscription change that came faster than its sender's budget: it
    // is checked as select checks it and merged onto the set still waiting
    // (or the one in force), and waits for applyDeferred. Nothing of it is
    // lost: the latest set is what is applied.
    bool defer(RCallServerLink *socket, const QString &conf, int32_t termid,
               const QJsonArray &items, QString &why);
    bool hasDeferred(const QString &conf, int32_t termid) const;
    // Puts the waiting set in force (nothing when none waits).
    void applyDeferred(const QString &conf, int32_t termid);
    // The share of terminal termid ended: the subscriptions to its screen
    // end with it.
    void endShare(const QString &conf, int32_t termid);
    // A terminal gone: its subscriptions and what waits for it.
    void forget(const QString &conf, int32_t termid);
    void clear();
    // The budget of all receivers' backlogs together (bytes, above 0).
    void setTotalBudget(qint64 bytes);
    // What the receivers' connections held unwritten, as last seen.
    qint64 held() const;
    // The camera sources of a terminal someone subscribed to, as told to it
    // by wantedChanged: a terminal sends only those, so that a camera no one
    // watches costs nothing.
    QJsonArray wanted(const QString &conf, int32_t termid) const;

Q_SIGNALS:
    // The camera sources of terminal termid that someone subscribed to
    // changed (srcids, empty when no one watches any more).
    void wantedChanged(const QString &conf, int32_t termid, const QJsonArray &srcids);

private:
    static constexpr int kScreen = 0;
    static constexpr int kCamera = 1;
    using Source = std::pair<int32_t, int>; // terminal, kind << 8 | source id
    struct Wanted
    {
        int width = 0;
        int height = 0;
    };
    struct Receiver
    {
        RCallServerLink *socket = nullptr;
        std::map<Source, Wanted> wants;
        // The latest picture of a source, framed, waiting for room.
        std::map<Source, QByteArray> pending;
        // The subscriptions coalesced over budget, waiting to be applied.
        std::map<Source, Wanted> deferred;
        bool hasDeferred = false;
        qint64 dropped = 0;
        qint64 loggedAt = 0;
        // Its connection's backlog when last seen (counted in m_held).
        qint64 held = 0;
        QMetaObject::Connection drained;
    };
    struct Pace
    {
        double tokens = kMaxFps / 2.0;
        qint64 at = 0;
        qint64 dropped = 0;
        qint64 loggedAt = 0;
    };

    // The subscriptions `items` leave on top of `base`; false (why) when
    // one entry is refused, and then nothing changes.
    static bool plan(const QJsonArray &items, std::map<Source, Wanted> &base, QString &why);
    Receiver &receiver(RCallServerLink *socket, const QString &conf, int32_t termid);
    // Puts `wants` in force for the receiver, telling those whose watchers
    // changed.
    void apply(const QString &conf, int32_t termid, std::map<Source, Wanted> wants);
    void deliver(const QString &conf, int32_t termid, Receiver &r, const Source &source,
                 const QByteArray &framed);
    void flush(const QString &conf, int32_t termid);
    // Tells each of the terminals whose wanted sources are no longer those
    // given (as they were before a change).
    void tellChanged(const QString &conf, const std::map<int32_t, QJsonArray> &before);
    static qint64 backlog(const RCallServerLink *socket);
    // Whether a framed picture of `size` may be written to the receiver now.
    bool room(const Receiver &r, qint64 size) const;
    // Takes the receiver's backlog as it is now into the total.
    void note(Receiver &r);
    // A receiver going: its backlog leaves the total.
    void drop(Receiver &r);

    Zq::RThreadChecker m_thread;
    // Meeting -> receiving terminal.
    std::map<QString, std::map<int32_t, Receiver>> m_receivers ZQ_GUARDED_BY(m_thread);
    std::map<std::tuple<QString, int32_t, int>, Pace> m_paces ZQ_GUARDED_BY(m_thread);
    qint64 m_totalBudget ZQ_GUARDED_BY(m_thread) = kMaxTotalBacklog;
    qint64 m_held ZQ_GUARDED_BY(m_thread) = 0;
    qint64 m_budgetLoggedAt ZQ_GUARDED_BY(m_thread) = 0;
};

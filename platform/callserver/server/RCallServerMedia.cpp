/*
 * Relays pictures between the terminals of a meeting: an incoming picture is checked, stamped with
 * its real sender, paced per source, scaled to the size each subscriber asked for, then written or
 * parked. Subscription changes go through one validating step that works on a copy, and are then
 * put in force at once or kept waiting until the caller applies them. Writing and parking share a
 * running total of unwritten bytes, which is refreshed around each write and reduced when a
 * receiver goes. A parked picture leaves when its connection reports that it drained. A departing
 * terminal has to be forgotten, since its socket, signal connection and pacing entries are held
 * until then or until everything is cleared.
 */
#include "platform/callserver/server/RCallServerMedia.h"

#include "platform/callserver/client/MediaWire.h"

#include <cstring>

#include "platform/callserver/server/RCallServerLink.h"
#include "platform/corelib/RClock.h"

#include <QDateTime>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

using namespace IFOSTREL;

// Cuts the meeting name to 64 characters so that it takes a bounded part of the line, and flushes
// at once so that the line isn't left in a buffer.
void logMediaLine(const QString &conf, int32_t termid, const QString &text)
{
    std::fprintf(stderr, "QuenlorCallServer: meeting %s terminal %d: %s\n",
                 conf.left(64).toUtf8().constData(), termid, text.toUtf8().constData());
    std::fflush(stderr);
}

// The framed picture (length word and body) at width x height.
QByteArray framed(const MediaWire::Header &source, const uint8_t *planes, int width, int height)
{
    // The length counts the header and the planes but not the four bytes of the length word
    // itself, hence the 4 added to the allocation.
    const size_t body = MediaWire::kHeader + MediaWire::planesSize(width, height);
    QByteArray out(static_cast<int>(4 + body), Qt::Uninitialized);
    auto *p = reinterpret_cast<uint8_t *>(out.data());
    qToBigEndian<quint32>(static_cast<quint32>(body) | MediaWire::kMediaBit, p);
    MediaWire::Header h = source;
    h.width = width;
    h.height = height;
    MediaWire::writeHeader(p + 4, h);
    uint8_t *dst = p + 4 + MediaWire::kHeader;
    // At the source's own size the planes are copied as they are, without going through the
    // scaler.
    if (width == source.width && height == source.height) {
        std::memcpy(dst, planes, MediaWire::planesSize(width, height));
        return out;
    }
    // The planes lie back to back as Y, U, V, with chroma sides rounded up. For a 5x3 source, U
    // starts at byte 15 and V at 15 + 3 * 2 = 21.
    const uint8_t *u = planes + size_t(source.width) * size_t(source.height);
    const uint8_t *v = u + size_t((source.width + 1) / 2) * size_t((source.height + 1) / 2);
    MediaWire::scaleI420(planes, u, v, source.width, source.height, dst, width, height);
    return out;
}

} // namespace

RCallServerMedia::RCallServerMedia(QObject *parent)
    : QObject(parent)
{}

bool RCallServerMedia::isPicture(quint32 word)
{
    return (word & MediaWire::kMediaBit) != 0;
}

quint32 RCallServerMedia::lengthOf(quint32 word)
{
    // Undoes what framed() does when it sets the media bit in the length word, so the flag never
    // counts as part of the length.
    return word & ~MediaWire::kMediaBit;
}

quint32 RCallServerMedia::maxLength()
{
    return MediaWire::kMaxBody;
}

qint64 RCallServerMedia::backlog(const RCallServerLink *socket)
{
    return socket->backlog();
}

bool RCallServerMedia::onPicture(const QString &conf, int32_t termid, bool sharing,
                                 const QByteArray &body, QString &why)
{
    ZQ_RUN_ON(m_thread);
    MediaWire::Header h;
    const char *reason = nullptr;
    const auto *p = reinterpret_cast<const uint8_t *>(body.constData());
    // Nothing below may touch the planes unless this succeeds: the offsets and sizes used later
    // come from the header it fills.
    if (!MediaWire::readHeader(p, static_cast<size_t>(body.size()), h, &reason)) {
        why = QString::fromLatin1(reason);
        return false;
    }
    // The screen is the one sharer's: no one else's reaches the share's
    // subscribers, whatever it claims.
    if (h.kind == kScreen && (!sharing || h.srcid != 0)) {
        why = QStringLiteral("a shared-screen picture from a terminal that does not share");
        return false;
    }
    // The sender is the connection's terminal, whatever the picture says.
    h.termid = termid;
    const qint64 now = Zq::RClock::system().nowMs();
    // A token bucket for each meeting, terminal and source. It starts with 30 tokens, refills at
    // 60 a second and never holds more than 30. A source sending every 10 ms earns 0.6 and pays 1
    // per picture, so it gets through roughly its first 70 pictures before losing the excess. The
    // entry lasts until forget() or clear().
    Pace &pace = m_paces[{conf, termid, h.kind << 8 | h.srcid}];
    if (pace.at > 0)
        pace.tokens = std::min(kMaxFps / 2.0, pace.tokens + (now - pace.at) * kMaxFps / 1000.0);
    pace.at = now;
    // An excess picture is dropped yet reported as accepted, since false is kept for pictures that
    // are refused. The log line comes at most once a second per source and carries the running
    // count.
    if (pace.tokens < 1) {
        ++pace.dropped;
        if (now - pace.loggedAt >= 1000) {
            logMediaLine(conf, termid,
                         QStringLiteral("source %1 sends pictures faster than %2 a second: "
                                        "%3 dropped so far")
                             .arg(h.srcid)
                             .arg(kMaxFps)
                             .arg(pace.dropped));
            pace.loggedAt = now;
        }
        return true;
    }
    // The token is spent before subscribers are looked up, so pictures nobody watches count
    // towards the pace too.
    pace.tokens -= 1;
    auto meeting = m_receivers.find(conf);
    if (meeting == m_receivers.end())
        return true;
    // The same key plan() builds: camera source 2 gives 1 << 8 | 2 = 258, and the screen gives 0.
    const Source source{termid, h.kind << 8 | h.srcid};
    // One scaled copy per size asked, shared by the receivers asking it.
    std::map<std::pair<int, int>, QByteArray> sizes;
    const uint8_t *planes = p + MediaWire::kHeader;
    for (auto &entry : meeting->second) {
        // A terminal doesn't get its own picture back, even if it subscribed to itself.
        if (entry.first == termid)
            continue;
        auto want = entry.second.wants.find(source);
        if (want == entry.second.wants.end())
            continue;
        int w = 0, hgt = 0;
        // The class size is a box to fit into, and copies are keyed by the fitted size, so two
        // different classes that lead to the same size share one copy.
        MediaWire::fitInside(h.width, h.height, want->second.width, want->second.height, w, hgt);
        QByteArray &out = sizes[{w, hgt}];
        // Empty means not made yet: a framed picture has at least its length word.
        if (out.isEmpty())
            out = framed(h, planes, w, hgt);
        deliver(conf, entry.first, entry.second, source, out);
    }
    return true;
}

void RCallServerMedia::deliver(const QString &conf, int32_t termid, Receiver &r,
                               const Source &source, const QByteArray &out)
{
    ZQ_RUN_ON(m_thread);
    // The connection may have drained since it was last seen, so the count is refreshed before
    // room() relies on it.
    note(r);
    // With something already waiting, a direct write would overtake it, and an older picture of
    // the same source could then go out after this one.
    if (r.pending.empty() && room(r, out.size())) {
        r.socket->write(out);
        // Counts what the write left in the connection, so the next receiver in the same round is
        // judged against the true total.
        note(r);
        return;
    }
    if (r.pending.empty() && r.held + out.size() <= kMaxBacklog) {
        // Held back by the total budget, not by its own bound.
        const qint64 now = Zq::RClock::system().nowMs();
        if (now - m_budgetLoggedAt >= 1000) {
            logMediaLine(conf, termid,
                         QStringLiteral("held back: the receivers' backlogs hold %1 KB "
                                        "together, the budget is %2 KB")
                             .arg(m_held / 1024)
                             .arg(m_totalBudget / 1024));
            m_budgetLoggedAt = now;
        }
    }
    // A slow receiver: the latest picture wins.
    QByteArray &slot = r.pending[source];
    if (!slot.isEmpty()) {
        ++r.dropped;
        const qint64 now = Zq::RClock::system().nowMs();
        if (now - r.loggedAt >= 1000) {
            logMediaLine(
                conf, termid,
                QStringLiteral("reads its pictures slower than they come: %1 dropped so far "
                               "(the receivers' backlogs hold %2 KB together)")
                    .arg(r.dropped)
                    .arg(m_held / 1024));
            r.loggedAt = now;
        }
    }
    slot = out;
    // Asks for the drained signal, which receiver() connected to flush(); that is what sends the
    // parked picture.
    r.socket->wantDrained();
}

void RCallServerMedia::flush(const QString &conf, int32_t termid)
{
    ZQ_RUN_ON(m_thread);
    auto meeting = m_receivers.find(conf);
    if (meeting == m_receivers.end())
        return;
    auto it = meeting->second.find(termid);
    if (it == meeting->second.end())
        return;
    Receiver &r = it->second;
    note(r);
    // Goes in key order, by terminal and then source, and checks room again before each write
    // because the previous one used some up. When room runs out it asks for another drained
    // signal, or the rest would stay parked.
    while (!r.pending.empty()) {
        auto first = r.pending.begin();
        if (!room(r, first->second.size())) {
            r.socket->wantDrained();
            return;
        }
        r.socket->write(first->second);
        r.pending.erase(first);
        note(r);
    }
}

bool RCallServerMedia::room(const Receiver &r, qint64 size) const
{
    ZQ_RUN_ON(m_thread);
    // The receiver's own bound comes first and has no exception: with 3000 KB held, a 600 KB
    // picture would make 3600 KB, over the 3584 KB allowed.
    if (r.held + size > kMaxBacklog)
        return false;
    // An empty connection passes whatever the total is; otherwise the picture has to fit the
    // common budget as well.
    return r.held == 0 || m_held + size <= m_totalBudget;
}

void RCallServerMedia::note(Receiver &r)
{
    ZQ_RUN_ON(m_thread);
    const qint64 now = backlog(r.socket);
    // Keeps m_held equal to the sum of the receivers' held values by adding only the difference: a
    // receiver that went from 100 KB to 40 KB lowers the total by 60 KB.
    m_held += now - r.held;
    r.held = now;
}

void RCallServerMedia::drop(Receiver &r)
{
    ZQ_RUN_ON(m_thread);
    m_held -= r.held;
    r.held = 0;
    // Without this, a late signal from the old connection would flush whichever receiver is
    // registered next under the same meeting and terminal.
    disconnect(r.drained);
}

void RCallServerMedia::setTotalBudget(qint64 bytes)
{
    ZQ_RUN_ON(m_thread);
    // A lower budget takes nothing back from what is already written; it only holds up later
    // writes until the total has fallen.
    m_totalBudget = std::max<qint64>(1, bytes);
}

qint64 RCallServerMedia::held() const
{
    ZQ_RUN_ON(m_thread);
    return m_held;
}

bool RCallServerMedia::plan(const QJsonArray &items, std::map<Source, Wanted> &wants, QString &why)
{
    // Every entry is checked before any is applied: a list with one entry
    // refused changes nothing.
    std::map<Source, Wanted> out = wants;
    for (const QJsonValue &v : items) {
        const QJsonObject item = v.toObject();
        // A missing or non-integer field takes a default that the check below refuses, except for
        // kind, which falls back to camera.
        const int from = item.value("termid").toInt(0);
        const int srcid = item.value("srcid").toInt(-1);
        const int videotype = item.value("videotype").toInt(-1);
        // A camera unless it names the shared screen, whose one source is 0.
        const int kind = item.value("kind").toInt(kCamera);
        const Source source{from, kind << 8 | srcid};
        Wanted wanted;
        // classSize() also fills in the wanted width and height, and is asked only for a class
        // above 0, as 0 has no size and means the end of a subscription.
        if (from <= 0 || srcid < 0 || srcid > MediaWire::kMaxSource || videotype < 0 ||
            (kind != kCamera && kind != kScreen) || (kind == kScreen && srcid != 0) ||
            (videotype > 0 && !MediaWire::classSize(videotype, wanted.width, wanted.height))) {
            why = QStringLiteral("a subscription to no terminal, source or stream class");
            return false;
        }
        if (videotype == 0) {
            out.erase(source);
            continue;
        }
        // Changing the class of a source already held passes even at the limit. Entries count in
        // order: with 32 held, ending one and then adding another is accepted, while the reverse
        // order is refused.
        if (out.find(source) == out.end() && out.size() >= static_cast<size_t>(kMaxSubscriptions)) {
            why = QStringLiteral("more than %1 subscriptions").arg(kMaxSubscriptions);
            return false;
        }
        out[source] = wanted;
    }
    wants = std::move(out);
    return true;
}

RCallServerMedia::Receiver &RCallServerMedia::receiver(RCallServerLink *socket, const QString &conf,
                                                       int32_t termid)
{
    ZQ_RUN_ON(m_thread);
    // The socket and the signal connection are set only when the entry is made, so a later call
    // with another socket keeps the first one until the entry is dropped.
    auto [it, made] = m_receivers[conf].try_emplace(termid);
    Receiver &r = it->second;
    if (made) {
        r.socket = socket;
        // The lambda captures the meeting and terminal rather than the entry, so flush() looks the
        // receiver up afresh and does nothing if it is gone.
        r.drained = connect(socket, &RCallServerLink::drained, this,
                            [this, conf, termid] { flush(conf, termid); });
    }
    return r;
}

void RCallServerMedia::apply(const QString &conf, int32_t termid, std::map<Source, Wanted> wants)
{
    ZQ_RUN_ON(m_thread);
    // The receiver has to exist already, as it does for both callers; otherwise this lookup would
    // create one with a null socket.
    Receiver &r = m_receivers[conf][termid];
    std::map<int32_t, QJsonArray> before;
    // The sources whose watchers may change: those asked for now and those
    // this receiver watched (an ended source it never watched changes
    // nothing, and a record may name many).
    for (const auto &entry : wants)
        before.emplace(entry.first.first, QJsonArray());
    for (const auto &entry : r.wants)
        before.emplace(entry.first.first, QJsonArray());
    // Has to run before the new set replaces the old one, as tellChanged() compares against these
    // lists.
    for (auto &entry : before)
        entry.second = wanted(conf, entry.first);
    r.wants = std::move(wants);
    // What waits of a source no longer watched goes.
    for (auto p = r.pending.begin(); p != r.pending.end();)
        p = r.wants.count(p->first) ? std::next(p) : r.pending.erase(p);
    tellChanged(conf, before);
}

bool RCallServerMedia::select(RCallServerLink *socket, const QString &conf, int32_t termid,
                              const QJsonArray &items, QString &why)
{
    ZQ_RUN_ON(m_thread);
    auto meeting = m_receivers.find(conf);
    const Receiver *known = nullptr;
    if (meeting != m_receivers.end())
        if (auto it = meeting->second.find(termid); it != meeting->second.end())
            known = &it->second;
    // Behind a coalesced set still waiting: on top of it, and waiting too,
    // so that the order of the changes holds.
    if (known && known->hasDeferred)
        return defer(socket, conf, termid, items, why);
    // Works on a copy and creates the receiver only after plan() accepts, so a refused list leaves
    // no trace.
    std::map<Source, Wanted> wants = known ? known->wants : std::map<Source, Wanted>();
    if (!plan(items, wants, why))
        return false;
    receiver(socket, conf, termid);
    apply(conf, termid, std::move(wants));
    return true;
}

bool RCallServerMedia::defer(RCallServerLink *socket, const QString &conf, int32_t termid,
                             const QJsonArray &items, QString &why)
{
    ZQ_RUN_ON(m_thread);
    Receiver &r = receiver(socket, conf, termid);
    std::map<Source, Wanted> wants = r.hasDeferred ? r.deferred : r.wants;
    if (!plan(items, wants, why)) {
        // A receiver made only for this record holds nothing: it goes.
        if (!r.hasDeferred && r.wants.empty() && r.pending.empty()) {
            drop(r);
            m_receivers[conf].erase(termid);
            if (m_receivers[conf].empty())
                m_receivers.erase(conf);
        }
        return false;
    }
    r.deferred = std::move(wants);
    // A flag of its own is needed because an empty waiting set is meaningful: it ends every
    // subscription.
    r.hasDeferred = true;
    return true;
}

bool RCallServerMedia::hasDeferred(const QString &conf, int32_t termid) const
{
    ZQ_RUN_ON(m_thread);
    auto meeting = m_receivers.find(conf);
    if (meeting == m_receivers.end())
        return false;
    auto it = meeting->second.find(termid);
    return it != meeting->second.end() && it->second.hasDeferred;
}

void RCallServerMedia::applyDeferred(const QString &conf, int32_t termid)
{
    ZQ_RUN_ON(m_thread);
    auto meeting = m_receivers.find(conf);
    if (meeting == m_receivers.end())
        return;
    auto it = meeting->second.find(termid);
    if (it == meeting->second.end() || !it->second.hasDeferred)
        return;
    // The waiting set is taken out and the flag cleared before apply(), which emits wantedChanged:
    // a select() made from a slot then takes effect directly instead of being deferred.
    std::map<Source, Wanted> wants = std::move(it->second.deferred);
    it->second.deferred.clear();
    it->second.hasDeferred = false;
    apply(conf, termid, std::move(wants));
}

QJsonArray RCallServerMedia::wanted(const QString &conf, int32_t termid) const
{
    ZQ_RUN_ON(m_thread);
    // The set removes duplicates and sorts, so two lists compare equal whenever the same cameras
    // are watched, however many watch them. Subscriptions still waiting don't count.
    std::set<int> srcids;
    auto meeting = m_receivers.find(conf);
    if (meeting != m_receivers.end())
        for (const auto &entry : meeting->second)
            for (const auto &want : entry.second.wants)
                if (want.first.first == termid && entry.first != termid &&
                    want.first.second >> 8 == kCamera)
                    srcids.insert(want.first.second & 0xff);
    QJsonArray out;
    for (int srcid : srcids)
        out.append(srcid);
    return out;
}

void RCallServerMedia::tellChanged(const QString &conf, const std::map<int32_t, QJsonArray> &before)
{
    ZQ_RUN_ON(m_thread);
    for (const auto &entry : before) {
        const QJsonArray now = wanted(conf, entry.first);
        // If the list was [0, 2] and is now [0], the terminal is told [0]; if another receiver
        // still watches source 2, the lists match and nothing is sent.
        if (now != entry.second)
            Q_EMIT wantedChanged(conf, entry.first, now);
    }
}

void RCallServerMedia::forget(const QString &conf, int32_t termid)
{
    ZQ_RUN_ON(m_thread);
    // Done before the early return below, because a terminal can have sent pictures in a meeting
    // where nobody subscribed to anything.
    for (auto it = m_paces.begin(); it != m_paces.end();)
        it = std::get<0>(it->first) == conf && std::get<1>(it->first) == termid ? m_paces.erase(it)
                                                                                : std::next(it);
    auto meeting = m_receivers.find(conf);
    if (meeting == m_receivers.end())
        return;
    // The terminals it watched may stop sending what no one else watches.
    std::map<int32_t, QJsonArray> before;
    if (auto it = meeting->second.find(termid); it != meeting->second.end()) {
        for (const auto &want : it->second.wants)
            if (want.first.first != termid)
                before.emplace(want.first.first, QJsonArray());
        for (auto &entry : before)
            entry.second = wanted(conf, entry.first);
        // Has to come before the erase: the entry holds the byte count and the connection that are
        // to be released.
        drop(it->second);
        meeting->second.erase(it);
    }
    // The others lose their subscriptions to the departed terminal, waiting ones included, or a
    // later applyDeferred() would bring them back.
    for (auto &entry : meeting->second) {
        for (auto w = entry.second.wants.begin(); w != entry.second.wants.end();)
            w = w->first.first == termid ? entry.second.wants.erase(w) : std::next(w);
        for (auto w = entry.second.deferred.begin(); w != entry.second.deferred.end();)
            w = w->first.first == termid ? entry.second.deferred.erase(w) : std::next(w);
        for (auto p = entry.second.pending.begin(); p != entry.second.pending.end();)
            p = p->first.first == termid ? entry.second.pending.erase(p) : std::next(p);
    }
    if (meeting->second.empty())
        m_receivers.erase(meeting);
    // Told last, once the maps are settled, so the lists no longer include the departed receiver.
    tellChanged(conf, before);
}

void RCallServerMedia::endShare(const QString &conf, int32_t termid)
{
    ZQ_RUN_ON(m_thread);
    auto meeting = m_receivers.find(conf);
    if (meeting == m_receivers.end())
        return;
    // A share that starts later is subscribed to anew; what waits of this
    // one goes now.
    const Source screen{termid, kScreen << 8};
    for (auto &entry : meeting->second) {
        entry.second.wants.erase(screen);
        entry.second.deferred.erase(screen);
        entry.second.pending.erase(screen);
    }
}

void RCallServerMedia::clear()
{
    ZQ_RUN_ON(m_thread);
    // Each receiver is dropped first so that its drained signal is disconnected. No wantedChanged
    // is emitted, and the total budget keeps its setting.
    for (auto &meeting : m_receivers)
        for (auto &entry : meeting.second)
            drop(entry.second);
    m_receivers.clear();
    m_held = 0;
    m_paces.clear();
}

/*
 * Keeps one model row per meeting participant in step with room events and decides the order and
 * visibility of those rows. Setters find a row by user id and write one role into the model, from
 * which the delegate paints. Joins are gathered in a waiting list and put into the model together,
 * either by a queued relayout or as soon as a method needs the rows. A relayout runs in a fixed
 * sequence: waiting rows in, sort, pin, hide. A timer separately feeds random voice levels to the
 * current speaker's row to animate the microphone.
 */
#include "meetingui/participants/RparticipantListWidget.h"

#include "meetingui/participants/RparticipantDelegate.h"
#include "platform/corelib/RLog.h"

#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <set>
#include <utility>

namespace Zq::RDaveVOView {

// Builds the view, model, delegate and timer, all owned through Qt parents, so the destructor has
// nothing to delete. The timer is only prepared here; setUserVoiceLevel starts it.
RparticipantListWidget::RparticipantListWidget(QWidget *parent)
    : QWidget(parent)
{
    // Registered by its full name so that the button type can travel in queued signals, which look
    // argument types up by name.
    qRegisterMetaType<Zq::RDaveVOView::eAttendeeButton>("Zq::RDaveVOView::eAttendeeButton");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RparticipantListWidget"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("listView"));
    layout->addWidget(m_listView);
    setWindowTitle(tr("Form"));

    m_model = new RParticipantRowModel(m_listView);
    m_delegate = new RparticipantDelegate(m_model, m_listView);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(m_delegate);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listView->verticalScrollBar()->setSingleStep(5);
    // Without tracking, the view gets mouse moves only while a button is held, and rows could not
    // react to plain hovering.
    m_listView->setMouseTracking(true);
    m_listView->setAccessibleName(QStringLiteral("listView"));
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_delegate, &RparticipantDelegate::signal_attendeeButtonClicked, this,
            &RparticipantListWidget::slot_currentModelIndex);
    connect(m_delegate, &RparticipantDelegate::signal_getConfState, this,
            &RparticipantListWidget::signal_getConfState);
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &RparticipantListWidget::slot_timeOut);
}

RparticipantListWidget::~RparticipantListWidget() = default;

// Waiting rows go into the model first, so a user who joined a moment ago is found too. They are
// appended without sorting, so the number returned holds only until the next relayout or removal.
int RparticipantListWidget::rowOf(int userId) const
{
    const_cast<RparticipantListWidget *>(this)->flushNewRows();
    return m_model->rowOf(userId);
}

// The index is for use at once: a later relayout may move the user to another row. Callers that
// need the user for longer keep the id.
QModelIndex RparticipantListWidget::findIndexByUserId(int userId) const
{
    const int row = rowOf(userId);
    return row >= 0 ? m_model->index(row, 0) : QModelIndex();
}

// True means that the user has a row, not that the value differed from the old one. Order and
// hidden flags are not touched, so callers whose role affects them call applyFilter afterwards.
bool RparticipantListWidget::setValue(int userId, int role, const QVariant &value)
{
    const int row = rowOf(userId);
    if (row < 0)
        return false;
    m_model->setData(m_model->index(row, 0), value, role);
    return true;
}

QModelIndex RparticipantListWidget::lastClickedIndex() const
{
    // The pending relayout runs before the lookup; otherwise the index could point at a row that
    // is about to move.
    const_cast<RparticipantListWidget *>(this)->flushRelayout();
    return m_lastClickedUserId ? findIndexByUserId(m_lastClickedUserId) : QModelIndex();
}

QList<int> RparticipantListWidget::rowUserIds() const
{
    const_cast<RparticipantListWidget *>(this)->flushRelayout();
    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        ids << m_model->at(row).userId;
    return ids;
}

// Shown here means not hidden by the filter; a row scrolled out of sight still counts.
QList<int> RparticipantListWidget::visibleUserIds() const
{
    const_cast<RparticipantListWidget *>(this)->flushRelayout();
    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (!m_listView->isRowHidden(row))
            ids << m_model->at(row).userId;
    return ids;
}

bool RparticipantListWidget::animating() const
{
    return m_timer->isActive();
}

// Writes only the fields named below. An update passes in a copy of the present row, so whatever
// else that row holds carries over, while waiting and checked start afresh.
void RparticipantListWidget::fillRow(RParticipantRow &row, const rudvane::RUserInfo &user,
                                     int selfId, int chairId, int focusId, int videoControl)
{
    const int id = user.userId;
    row.name = QString::fromStdString(user.userName);
    row.userId = id;
    row.online = user.isOnLine;
    row.videoState = uint(user.videoState);
    row.audioState = uint(user.audioState);
    row.handUp = user.isHandup;
    row.specialTerminal = user.isProScreen;
    row.terminalType = uint(user.userType);
    // An id of 0 or below is nobody's: no row is marked by it.
    row.focusVideo = id > 0 && focusId == id;
    row.chair = id > 0 && chairId == id;
    row.self = id > 0 && selfId == id;
    row.waiting = 0;
    row.checked = false;
    row.videoPower = uint(user.videoPw);
    row.videoControlState = videoControl;
    row.deviceType = user.termType;
    row.coHost = user.isCoHost;
}

// Replaces all rows, including joins still waiting, which clearRows drops. The layout is done
// before returning, so a relayout queued earlier then finds nothing to do.
void RparticipantListWidget::setUserList(const std::list<rudvane::RUserInfo> &users, int selfId,
                                         int chairId, int focusId)
{
    clearRows();
    // Sized up front, so the iterator stays valid while the two sequences are walked side by side.
    std::vector<RParticipantRow> rows(users.size());
    auto row = rows.begin();
    for (const rudvane::RUserInfo &user : users)
        // A user without a camera-control entry shows 0.
        fillRow(*row++, user, selfId, chairId, focusId, m_videoControl.value(user.userId, 0));
    // One insertion for the whole list: the view lays out once.
    m_model->insertAt(m_model->rowCount(), std::move(rows));
    // Set before applyFilter, whose sort goes by the model's sort role.
    m_model->setSortRole(OnlineRole);
    applyFilter();
}

void RparticipantListWidget::addOrUpdateUser(const rudvane::RUserInfo &user, int selfId,
                                             int chairId, int focusId)
{
    // The room's own record says whether the user is a co-host. The join's
    // record is copied only where the room says otherwise: two copies of a
    // whole record a join were a good part of a large room's joins.
    std::optional<rudvane::RUserInfo> patched;
    if (m_context.userInfo) {
        rudvane::RUserInfo fromRoom;
        if (m_context.userInfo(user.userId, fromRoom) && fromRoom.isCoHost != user.isCoHost) {
            patched = user;
            patched->isCoHost = fromRoom.isCoHost;
        }
    }
    // Refers either to the patched copy or to the caller's record; both outlive every use below.
    const rudvane::RUserInfo &known = patched ? *patched : user;
    // A new user's row waits with the others of the burst, so that the
    // model and the view take them all in one insertion.
    if (const int waiting = m_newRowOf.row(user.userId); waiting >= 0) {
        // The user is still waiting from this burst, so his row is rewritten in place and a second
        // join adds no second row.
        fillRow(m_newRows[size_t(waiting)], known, selfId, chairId, focusId, 0);
    } else if (const int row = m_model->rowOf(user.userId); row >= 0) {
        // The row is changed as a copy and handed back in one assignment, rather than role by
        // role.
        RParticipantRow values = m_model->at(row);
        fillRow(values, known, selfId, chairId, focusId, 0);
        m_model->assign(row, values);
    } else {
        // The place is noted before the row is appended, so it equals the size at that moment:
        // with two rows waiting, the new one gets place 2.
        m_newRowOf.add(user.userId, int(m_newRows.size()));
        m_newRows.emplace_back();
        fillRow(m_newRows.back(), known, selfId, chairId, focusId, 0);
    }
    scheduleRelayout();
}

// Appends the waiting rows behind the existing ones, neither sorted nor filtered. Methods that
// walk the model's rows directly call this first, or they would pass over the newest users.
void RparticipantListWidget::flushNewRows()
{
    if (m_newRows.empty())
        return;
    m_newRowOf.clear();
    // The waiting list is already empty when the insertion begins, so a call that comes back here
    // from the model's signals inserts nothing twice.
    m_model->insertAt(m_model->rowCount(), std::exchange(m_newRows, {}));
}

// Waiting joins are flushed by the lookup, so a user who joins and leaves within one burst is
// removed as well. The remaining rows keep their order, so no relayout follows.
bool RparticipantListWidget::removeUser(int userId)
{
    const QModelIndex index = findIndexByUserId(userId);
    if (!index.isValid())
        return false;
    m_model->removeRow(index.row());
    // Forgets the pressed user along with his row; 0 stands for nobody.
    if (m_lastClickedUserId == userId)
        m_lastClickedUserId = 0;
    return true;
}

// The row stays, but loses its focus and hand marks with its online flag. The focus mark must go
// before applyFilter, since pinRows would otherwise still lift the row as the focus.
void RparticipantListWidget::setUserOffline(int userId)
{
    const int row = rowOf(userId);
    if (row < 0)
        return;
    if (m_model->at(row).focusVideo)
        setValue(userId, FocusVideoRole, false);
    setValue(userId, OnlineRole, false);
    setValue(userId, HandUpRole, false);
    applyFilter();
}

// Does not filter again: with the raised-hand filter on, the row appears or disappears once
// refreshHandUpFilter or another filter pass runs.
void RparticipantListWidget::setUserHandUp(int userId, bool up)
{
    setValue(userId, HandUpRole, up);
}

void RparticipantListWidget::setUserAudioState(int userId, uint state)
{
    setValue(userId, AudioStateRole, state);
    repaint();
}

void RparticipantListWidget::setUserVideoState(int userId, uint state)
{
    setValue(userId, VideoStateRole, state);
}

void RparticipantListWidget::setUserTerminalType(int userId,
                                                 const rudvane::RSameUserChangeInfo &info)
{
    setValue(userId, TerminalTypeRole, uint(info.termType));
    repaint();
}

// The second argument is ignored. A search in force is not matched against the new name until the
// next filter pass.
void RparticipantListWidget::renameUser(int userId, int, const std::string &name)
{
    setValue(userId, Qt::EditRole, QString::fromStdString(name));
}

// At most one row is meant to hold the focus, so setting it first clears the row that has it.
// Clearing it touches only the given user.
void RparticipantListWidget::setFocusUser(int userId, bool focus)
{
    // A waiting row may carry the focus mark too, and the loop below sees only the model.
    flushNewRows();
    if (focus) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->at(row).focusVideo) {
                m_model->setData(m_model->index(row, 0), false, FocusVideoRole);
                break;
            }
        }
    }
    if (!setValue(userId, FocusVideoRole, focus))
        return;
    applyFilter();
}

// The old chair is found by its flag; oldChairId serves only to detect that nothing changes. A new
// id of 0 or below leaves the meeting without a chair row.
void RparticipantListWidget::transferChair(int oldChairId, int newChairId)
{
    flushNewRows();
    if (oldChairId == newChairId)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->at(row).chair) {
            m_model->setData(m_model->index(row, 0), false, ChairRole);
            break;
        }
    }
    setValue(newChairId, ChairRole, newChairId > 0);
    applyFilter();
}

void RparticipantListWidget::setUserCoHost(unsigned long long userId, bool coHost)
{
    // Rows are keyed by int, so only the low 32 bits of the wide id are used: 0x100000005 becomes
    // 5.
    setValue(int(userId & 0xFFFFFFFFu), CoHostRole, coHost);
    applyFilter();
}

void RparticipantListWidget::setUserVideoPowerConfirm(unsigned long long userId, int videoPower)
{
    const int id = int(userId & 0xFFFFFFFFu);
    if (rowOf(id) < 0)
        return;
    rtraceLog(2, "RparticipantListWidget::setUserVideoPowerConfirm-{0}--{1}", videoPower, userId);
    setValue(id, VideoPowerRole, uint(videoPower));
}

void RparticipantListWidget::setUserVideoControlState(int userId, int state)
{
    // Remembered even when the user has no row yet, and kept across clearRows, so that setUserList
    // can fill the state into a rebuilt row.
    m_videoControl.insert(userId, state);
    setValue(userId, VideoControlStateRole, state);
}

// Answers from the row, not from the remembered states: a user without a row gives 0 even if a
// state was stored for him.
int RparticipantListWidget::userVideoControlState(int userId) const
{
    const int row = rowOf(userId);
    return row >= 0 ? m_model->at(row).videoControlState : 0;
}

void RparticipantListWidget::resetSpeakerRow(int userId)
{
    setValue(userId, VoiceLevelRole, 0);
    repaint();
}

// A level of -1 asks for the timer's animation of this user, 0 and 1 mean silence, and other
// values are written to the row as they are.
void RparticipantListWidget::setUserVoiceLevel(int userId, int level)
{
    if (!m_delegate)
        return;
    if (level == -1) {
        if (m_speakerId == -1 || m_speakerId == userId) {
            m_speakerId = userId;
            // Repeated -1 calls for the same speaker leave a running animation and its count
            // alone. Restarting on each call would keep the span from ever running out.
            if (!m_timer->isActive()) {
                m_runCounter = 0;
                m_timer->start(100);
            }
            return;
        }
        m_timer->stop();
        m_runCounter = 0;
        if (rowOf(m_speakerId) < 0)
            return;
        // The former speaker's row goes back to level 0 before the switch; otherwise his
        // microphone would stay at the last random level.
        resetSpeakerRow(m_speakerId);
        m_speakerId = userId;
        m_timer->start(100);
        return;
    }
    if (level == 0 || level == 1) {
        // The speaker fell silent: the animation rests until he speaks again.
        if (userId == m_speakerId) {
            // Only the animated speaker stops the timer; another user's silence resets that user's
            // row alone. The speaker id is kept, so his next -1 simply starts the timer again.
            m_timer->stop();
            m_runCounter = 0;
        }
        resetSpeakerRow(userId);
        return;
    }
    setValue(userId, VoiceLevelRole, level);
    repaint();
}

void RparticipantListWidget::slot_timeOut()
{
    // Each tick counts towards the animation's span; past it the picture
    // rests.
    if (++m_runCounter > kAnimationTicks) {
        m_timer->stop();
        m_runCounter = 0;
        resetSpeakerRow(m_speakerId);
        return;
    }
    // Picks a level from 0 to 1999 each time. While the speaker has no row there is nothing to
    // repaint, but the ticks still count.
    if (!setValue(m_speakerId, VoiceLevelRole, int(QRandomGenerator::global()->bounded(2000))))
        return;
    repaint();
}

// The chair and the co-hosts keep their hands up. Hidden flags are left as they are;
// refreshHandUpFilter brings them up to date.
void RparticipantListWidget::putAllHandsDown()
{
    flushNewRows();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const RParticipantRow &values = m_model->at(row);
        if (!values.chair && !values.coHost)
            m_model->setData(m_model->index(row, 0), false, HandUpRole);
    }
}

void RparticipantListWidget::setAllAudioState(bool muted)
{
    flushNewRows();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const RParticipantRow &values = m_model->at(row);
        // Besides the chair and co-hosts, rows with audio state 0 are left alone. Any other row
        // becomes 2 when muting and 1 when unmuting, whatever it was before.
        if (values.chair || values.coHost || values.audioState == 0)
            continue;
        m_model->setData(m_model->index(row, 0), uint(muted ? 2 : 1), AudioStateRole);
    }
}

// Hands go down whether or not the mute is forced; audio changes only when it is. Lifting the
// force therefore does not unmute anyone.
void RparticipantListWidget::applyForceMute(bool forced)
{
    flushNewRows();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const RParticipantRow &values = m_model->at(row);
        if (values.chair || values.coHost)
            continue;
        const QModelIndex at = m_model->index(row, 0);
        m_model->setData(at, false, HandUpRole);
        const uint audio = values.audioState;
        if (forced && audio != 0 && audio != 2)
            m_model->setData(at, uint(2), AudioStateRole);
    }
}

void RparticipantListWidget::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    // Stored before the flush, so a relayout still pending already filters by the new text.
    m_searchText = text;
    // The order does not depend on the search: only the shown rows change.
    flushRelayout();
    applyHidden();
}

// A type other than 0, 1 or 2 hides every row, since rowMatches refuses it.
void RparticipantListWidget::setFilterType(int type)
{
    if (type == m_filterType)
        return;
    m_filterType = type;
    flushRelayout();
    applyHidden();
}

// Only type 2 depends on raised hands, so under the other types a hand change needs no new pass.
void RparticipantListWidget::refreshHandUpFilter()
{
    if (m_filterType == 2)
        applyFilter();
}

// Returns the filter to type 1, the value a new widget starts with, and forgets the last pressed
// user, whom clearRows alone would keep.
void RparticipantListWidget::clearAll()
{
    clearRows();
    m_lastClickedUserId = 0;
    m_filterType = 1;
    m_searchText.clear();
}

void RparticipantListWidget::clearRows()
{
    // Waiting rows and their id table are dropped together, since the table holds places in that
    // list. A relayout already queued then runs harmlessly over an empty list.
    m_newRows.clear();
    m_newRowOf.clear();
    // The last pressed user is kept: a rebuilt list finds his new row.
    m_model->removeRows(0, m_model->rowCount());
}

// With the search "Ann", type 0 finds "Joanna" but type 1 does not, while "ann" finds her under
// both if she is online. An empty search never reads the text, so the caller need not supply it.
bool RparticipantListWidget::rowMatches(int filterType, const QString &search, const QString &text,
                                        bool online, bool handUp)
{
    if (search.isEmpty()) {
        switch (filterType) {
        case 0:
            return true;
        case 1:
            return online;
        case 2:
            return handUp;
        default:
            return false;
        }
    }
    switch (filterType) {
    case 0:
        return text.contains(search, Qt::CaseInsensitive);
    case 1:
        return online && text.contains(search, Qt::CaseSensitive);
    case 2:
        return handUp && text.contains(search, Qt::CaseSensitive);
    default:
        return false;
    }
}

// Sorting comes before pinning because pins are single moves made on top of the sorted order.
void RparticipantListWidget::applyFilter()
{
    // Rows are ordered first: the view's hidden flags belong to row
    // numbers, not to items, so they are set once the rows stand still.
    m_relayoutPending = false;
    flushNewRows();
    sortRows();
    pinRows();
    applyHidden();
}

// Sets the hidden flags for the order as it stands. It is enough by itself when only the filter or
// the search has changed.
void RparticipantListWidget::applyHidden()
{
    flushNewRows();
    // Read from the rows' records: through the model's indexes, each of a
    // large room's rows was found again for each of its values.
    static const QString noText;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const RParticipantRow &values = m_model->at(row);
        const bool hide =
            !rowMatches(m_filterType, m_searchText, m_searchText.isEmpty() ? noText : values.name,
                        values.online, values.handUp);
        // Only a change is told to the view: each one costs it a relayout.
        if (m_listView->isRowHidden(row) != hide)
            m_listView->setRowHidden(row, hide);
    }
    repaint();
}

void RparticipantListWidget::scheduleRelayout()
{
    // Joins come in bursts: the order and the filter are worked out once for
    // all of them, on the next turn of the event loop or when someone looks.
    if (m_relayoutPending)
        return;
    m_relayoutPending = true;
    // Queued with this widget as its receiver, so Qt drops the call if the widget is destroyed
    // first.
    QMetaObject::invokeMethod(this, &RparticipantListWidget::flushRelayout, Qt::QueuedConnection);
}

void RparticipantListWidget::flushRelayout()
{
    if (m_relayoutPending)
        applyFilter();
}

void RparticipantListWidget::sortRows()
{
    // The sort keeps the order of equal rows, so rows already in its order
    // would stay where they are; yet a sort tells every view of a new
    // layout, which each answers by laying out all the rows again. A burst
    // of joins behind rows in order mostly leaves them in order.
    m_model->sortIfOutOfOrder();
}

// Lifts special rows to the top, with p as the next free place. With a self row, a separate chair
// and two online type-5 users, those take places 0 to 3, the focus row goes to 4 and special
// terminals follow from 5.
void RparticipantListWidget::pinRows()
{
    if (m_model->rowCount() == 0)
        return;
    // Returns 0 when no row has the flag, which works as "none" because fillRow marks only ids
    // above 0.
    const auto firstWith = [this](bool RParticipantRow::*flag) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (m_model->at(row).*flag)
                return m_model->at(row).userId;
        return 0;
    };
    // Rows are followed by their user throughout; a row moves whole.
    std::set<int> placed;
    // Remembers the user as placed, so that someone matching several groups keeps the place of the
    // first. The target is capped at the last row, as a short list may not reach it.
    const auto moveTo = [this, &placed](int userId, int position) {
        placed.insert(userId);
        const int from = m_model->rowOf(userId);
        position = qMin(position, m_model->rowCount() - 1);
        if (from < 0 || from == position)
            return;
        m_model->moveRowTo(from, position);
    };
    int p = 0;
    const int self = firstWith(&RParticipantRow::self);
    if (self) {
        moveTo(self, 0);
        p = 1;
    }
    const int chair = firstWith(&RParticipantRow::chair);
    if (chair && chair != self) {
        // Second place, with or without a self row above it.
        moveTo(chair, 1);
        ++p;
    }
    if (m_context.userListType5)
        for (const rudvane::RUserInfo &user : m_context.userListType5())
            if (user.isOnLine && m_model->rowOf(user.userId) >= 0 && !placed.count(user.userId))
                moveTo(user.userId, p++);
    const int focus = firstWith(&RParticipantRow::focusVideo);
    if (focus && !placed.count(focus))
        moveTo(focus, p++);
    // The ids are collected before any row moves, since moving rows during the walk would shift
    // them under the loop.
    QList<int> special;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const RParticipantRow &values = m_model->at(row);
        if (values.specialTerminal && !placed.count(values.userId))
            special << values.userId;
    }
    for (int id : special)
        moveTo(id, p++);
}

// Hides QWidget's own repaint and only schedules painting, so many calls in one turn merge into
// one. The rows are drawn on the view's viewport, which is why that widget is asked by name.
void RparticipantListWidget::repaint()
{
    m_listView->viewport()->update();
    update();
}

void RparticipantListWidget::slot_currentModelIndex(eAttendeeButton button, QModelIndex index)
{
    if (!index.isValid())
        return;
    const int userId = index.data(UserIdRole).toInt();
    // Stored before the signal goes out, so a receiver asking for lastClickedIndex already gets
    // this user.
    m_lastClickedUserId = userId;
    emit signal_attendeeButton(userId, button);
}

// Tells the delegate that the row menu has closed and redraws, as the buttons of the menu's row
// stay painted while it counts as open.
void RparticipantListWidget::slot_wgthide()
{
    m_delegate->setMenuShown(false);
    m_listView->viewport()->update();
}

// The scroll bar is shown when the pointer enters the list and hidden again by leaveEvent.
void RparticipantListWidget::enterEvent(QEvent *event)
{
    m_listView->verticalScrollBar()->setVisible(true);
    QWidget::enterEvent(event);
}

void RparticipantListWidget::leaveEvent(QEvent *event)
{
    m_listView->verticalScrollBar()->setVisible(false);
    QWidget::leaveEvent(event);
}

} // namespace Zq::RDaveVOView

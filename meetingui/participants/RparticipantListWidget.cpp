#include "meetingui/participants/RparticipantListWidget.h"

#include "meetingui/participants/RparticipantDelegate.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RItemIdIndex.h"

#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <set>
#include <utility>

namespace Zq::RDaveVOView {

namespace {

// A participant row. Its roles live in a table of their own: the plain
// item keeps a list of role and value pairs that each setData searched and
// grew, eighteen times for every join, and that each paint and sort searched
// again. The item's flags (the role QStandardItem keeps them under, just
// below the first of ours) live in the table too; other roles stay with the
// plain item. A change is told to the model with the roles it touched, as the
// plain item tells it; a row not in a model yet has nobody to tell.
class ParticipantRowItem : public QStandardItem
{
public:
    QVariant data(int role) const override
    {
        const int slot = slotOf(role);
        return slot < 0 ? QStandardItem::data(role) : m_values[size_t(slot)];
    }

    void setData(const QVariant &value, int role) override
    {
        const int slot = slotOf(role);
        if (slot < 0) {
            QStandardItem::setData(value, role);
            return;
        }
        if (!assign(slot, value) || !model())
            return;
        QVector<int> roles;
        addRoles(roles, slot);
        tell(roles);
    }

    int type() const override { return kType; }

    // The model's order of rows by its sort role, as QStandardItem orders
    // them (a text by its letters, a flag false before true), read from the
    // table in place: the plain comparison copied both values twice for each
    // of a large room's many comparisons.
    bool operator<(const QStandardItem &other) const override
    {
        const int slot = slotOf(model() ? model()->sortRole() : int(Qt::DisplayRole));
        if (slot < 0 || other.type() != kType)
            return QStandardItem::operator<(other);
        const QVariant &l = m_values[size_t(slot)];
        const QVariant &r = static_cast<const ParticipantRowItem &>(other).m_values[size_t(slot)];
        if (l.userType() != r.userType())
            return QStandardItem::operator<(other);
        switch (l.userType()) {
        case QMetaType::QString:
            return static_cast<const QString *>(l.constData())
                       ->compare(*static_cast<const QString *>(r.constData())) < 0;
        case QMetaType::Bool:
            return !*static_cast<const bool *>(l.constData()) &&
                   *static_cast<const bool *>(r.constData());
        default:
            return QStandardItem::operator<(other);
        }
    }

    // Several roles at once, told as one change (none when nothing differs).
    template <typename Fill> void update(Fill fill)
    {
        if (!model()) {
            // A row nobody sees yet takes each value as it comes, without
            // a comparison or a copy: a large room's joins make a thousand.
            fill([this](int role, QVariant value) {
                const int slot = slotOf(role);
                if (slot >= 0)
                    m_values[size_t(slot)] = std::move(value);
                else
                    QStandardItem::setData(value, role);
            });
            return;
        }
        QVector<int> roles;
        fill([this, &roles](int role, const QVariant &value) {
            const int slot = slotOf(role);
            if (assign(slot, value))
                addRoles(roles, slot);
        });
        if (!roles.isEmpty())
            tell(roles);
    }

private:
    static constexpr int kType = QStandardItem::UserType + 1;
    // Where QStandardItem::setFlags stores the flags.
    static constexpr int kFlagsRole = Qt::UserRole - 1;
    static_assert(kFlagsRole + 1 == UserIdRole, "the flags sit just below the first block");
    static constexpr int kFirstBlock = MoreButtonShownRole - kFlagsRole + 1;
    static constexpr int kSlots = 1 + kFirstBlock + (CoHostRole - DeviceTypeRole + 1);

    static int slotOf(int role)
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return 0;
        if (role >= kFlagsRole && role <= MoreButtonShownRole)
            return 1 + role - kFlagsRole;
        if (role >= DeviceTypeRole && role <= CoHostRole)
            return 1 + kFirstBlock + role - DeviceTypeRole;
        return -1;
    }

    static void addRoles(QVector<int> &roles, int slot)
    {
        if (slot == 0) {
            roles << Qt::DisplayRole << Qt::EditRole;
            return;
        }
        roles << (slot <= kFirstBlock ? kFlagsRole + slot - 1
                                      : DeviceTypeRole + slot - 1 - kFirstBlock);
    }

    // Whether the value differs from the one held (same type and equal: no).
    bool assign(int slot, const QVariant &value)
    {
        QVariant &held = m_values[size_t(slot)];
        if (held.userType() == value.userType() && held == value)
            return false;
        held = value;
        return true;
    }

    void tell(const QVector<int> &roles)
    {
        if (QStandardItemModel *rows = model()) {
            const QModelIndex at = index();
            Q_EMIT rows->dataChanged(at, at, roles);
        }
    }

    std::array<QVariant, kSlots> m_values;
};

} // namespace

RparticipantListWidget::RparticipantListWidget(QWidget *parent)
    : QWidget(parent)
{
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

    m_model = new QStandardItemModel(m_listView);
    m_rows = new RItemIdIndex(m_model, UserIdRole, m_model);
    m_delegate = new RparticipantDelegate(m_model, m_listView);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(m_delegate);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listView->verticalScrollBar()->setSingleStep(5);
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

RparticipantListWidget::~RparticipantListWidget()
{
    qDeleteAll(m_newRows);
}

QModelIndex RparticipantListWidget::findIndexByUserId(int userId) const
{
    const_cast<RparticipantListWidget *>(this)->flushNewRows();
    const QStandardItem *item = m_rows->item(userId);
    return item ? item->index() : QModelIndex();
}

QStandardItem *RparticipantListWidget::itemOf(int userId) const
{
    const QModelIndex index = findIndexByUserId(userId);
    return index.isValid() ? m_model->itemFromIndex(index) : nullptr;
}

QStandardItem *RparticipantListWidget::lastClickedItem() const
{
    const_cast<RparticipantListWidget *>(this)->flushRelayout();
    return m_lastClickedUserId ? itemOf(m_lastClickedUserId) : nullptr;
}

QList<int> RparticipantListWidget::rowUserIds() const
{
    const_cast<RparticipantListWidget *>(this)->flushRelayout();
    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        ids << m_model->index(row, 0).data(UserIdRole).toInt();
    return ids;
}

QList<int> RparticipantListWidget::visibleUserIds() const
{
    const_cast<RparticipantListWidget *>(this)->flushRelayout();
    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (!m_listView->isRowHidden(row))
            ids << m_model->index(row, 0).data(UserIdRole).toInt();
    return ids;
}

bool RparticipantListWidget::animating() const
{
    return m_timer->isActive();
}

void RparticipantListWidget::fillItem(QStandardItem *item, const rudvane::RUserInfo &user,
                                      int selfId, int chairId, int focusId, int videoControl)
{
    const int id = user.userId;
    const auto fill = [&](const auto &set) {
        set(Qt::DisplayRole, QString::fromStdString(user.userName));
        set(UserIdRole, id);
        set(OnlineRole, user.isOnLine);
        set(VideoStateRole, uint(user.videoState));
        set(AudioStateRole, uint(user.audioState));
        set(HandUpRole, user.isHandup);
        set(SpecialTerminalRole, user.isProScreen);
        set(TerminalTypeRole, uint(user.userType));
        // An id of 0 or below is nobody's: no row is marked by it.
        set(FocusVideoRole, id > 0 && focusId == id);
        set(ChairRole, id > 0 && chairId == id);
        set(SelfRole, id > 0 && selfId == id);
        set(WaitingRole, 0);
        set(CheckedRole, false);
        set(VideoPowerRole, uint(user.videoPw));
        set(VideoControlStateRole, videoControl);
        set(DeviceTypeRole, user.termType);
        set(CoHostRole, user.isCoHost);
    };
    if (auto *row = dynamic_cast<ParticipantRowItem *>(item)) {
        row->update(fill);
    } else {
        fill([item](int role, const QVariant &value) { item->setData(value, role); });
        item->setEditable(false);
    }
}

QStandardItem *RparticipantListWidget::newRow() const
{
    auto *item = new ParticipantRowItem;
    item->setEditable(false);
    return item;
}

void RparticipantListWidget::setUserList(const std::list<rudvane::RUserInfo> &users, int selfId,
                                         int chairId, int focusId)
{
    clearRows();
    QList<QStandardItem *> rows;
    rows.reserve(int(users.size()));
    for (const rudvane::RUserInfo &user : users) {
        QStandardItem *item = newRow();
        // A user without a camera-control entry shows 0.
        fillItem(item, user, selfId, chairId, focusId, m_videoControl.value(user.userId, 0));
        rows << item;
    }
    // One insertion for the whole list: the view lays out once.
    m_model->invisibleRootItem()->appendRows(rows);
    m_model->setSortRole(OnlineRole);
    m_sortByOnline = true;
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
    const rudvane::RUserInfo &known = patched ? *patched : user;
    // A new user's row waits with the others of the burst, so that the
    // model and the view take them all in one insertion.
    QStandardItem *item = m_newRowOf.value(user.userId);
    if (!item)
        item = m_rows->item(user.userId);
    if (!item) {
        item = newRow();
        fillItem(item, known, selfId, chairId, focusId, 0);
        m_newRows << item;
        m_newRowOf.insert(user.userId, item);
    } else {
        fillItem(item, known, selfId, chairId, focusId, 0);
    }
    scheduleRelayout();
}

void RparticipantListWidget::flushNewRows()
{
    if (m_newRows.isEmpty())
        return;
    const QList<QStandardItem *> rows = std::exchange(m_newRows, {});
    m_newRowOf.clear();
    m_model->invisibleRootItem()->appendRows(rows);
}

bool RparticipantListWidget::removeUser(int userId)
{
    const QModelIndex index = findIndexByUserId(userId);
    if (!index.isValid())
        return false;
    m_model->removeRow(index.row());
    if (m_lastClickedUserId == userId)
        m_lastClickedUserId = 0;
    return true;
}

void RparticipantListWidget::setUserOffline(int userId)
{
    QStandardItem *item = itemOf(userId);
    if (!item)
        return;
    if (item->data(FocusVideoRole).toBool())
        item->setData(false, FocusVideoRole);
    item->setData(false, OnlineRole);
    item->setData(false, HandUpRole);
    applyFilter();
}

void RparticipantListWidget::setUserHandUp(int userId, bool up)
{
    if (QStandardItem *item = itemOf(userId))
        item->setData(up, HandUpRole);
}

void RparticipantListWidget::setUserAudioState(int userId, uint state)
{
    if (QStandardItem *item = itemOf(userId))
        item->setData(state, AudioStateRole);
    repaint();
}

void RparticipantListWidget::setUserVideoState(int userId, uint state)
{
    if (QStandardItem *item = itemOf(userId))
        item->setData(state, VideoStateRole);
}

void RparticipantListWidget::setUserTerminalType(int userId,
                                                 const rudvane::RSameUserChangeInfo &info)
{
    if (QStandardItem *item = itemOf(userId))
        item->setData(uint(info.termType), TerminalTypeRole);
    repaint();
}

void RparticipantListWidget::renameUser(int userId, int, const std::string &name)
{
    if (QStandardItem *item = itemOf(userId))
        item->setData(QString::fromStdString(name), Qt::EditRole);
}

void RparticipantListWidget::setFocusUser(int userId, bool focus)
{
    flushNewRows();
    if (focus) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            QStandardItem *other = m_model->item(row);
            if (other->data(FocusVideoRole).toBool()) {
                other->setData(false, FocusVideoRole);
                break;
            }
        }
    }
    QStandardItem *item = itemOf(userId);
    if (!item)
        return;
    item->setData(focus, FocusVideoRole);
    applyFilter();
}

void RparticipantListWidget::transferChair(int oldChairId, int newChairId)
{
    flushNewRows();
    if (oldChairId == newChairId)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *other = m_model->item(row);
        if (other->data(ChairRole).toBool()) {
            other->setData(false, ChairRole);
            break;
        }
    }
    if (QStandardItem *item = itemOf(newChairId))
        item->setData(newChairId > 0, ChairRole);
    applyFilter();
}

void RparticipantListWidget::setUserCoHost(unsigned long long userId, bool coHost)
{
    if (QStandardItem *item = itemOf(int(userId & 0xFFFFFFFFu)))
        item->setData(coHost, CoHostRole);
    applyFilter();
}

void RparticipantListWidget::setUserVideoPowerConfirm(unsigned long long userId, int videoPower)
{
    QStandardItem *item = itemOf(int(userId & 0xFFFFFFFFu));
    if (!item)
        return;
    rtraceLog(2, "RparticipantListWidget::setUserVideoPowerConfirm-{0}--{1}", videoPower, userId);
    item->setData(uint(videoPower), VideoPowerRole);
}

void RparticipantListWidget::setUserVideoControlState(int userId, int state)
{
    m_videoControl.insert(userId, state);
    if (QStandardItem *item = itemOf(userId))
        item->setData(state, VideoControlStateRole);
}

int RparticipantListWidget::userVideoControlState(int userId) const
{
    QStandardItem *item = itemOf(userId);
    return item ? item->data(VideoControlStateRole).toInt() : 0;
}

void RparticipantListWidget::resetSpeakerRow(int userId)
{
    if (QStandardItem *item = itemOf(userId))
        item->setData(0, VoiceLevelRole);
    repaint();
}

void RparticipantListWidget::setUserVoiceLevel(int userId, int level)
{
    if (!m_delegate)
        return;
    if (level == -1) {
        if (m_speakerId == -1 || m_speakerId == userId) {
            m_speakerId = userId;
            if (!m_timer->isActive()) {
                m_runCounter = 0;
                m_timer->start(100);
            }
            return;
        }
        m_timer->stop();
        m_runCounter = 0;
        if (!itemOf(m_speakerId))
            return;
        resetSpeakerRow(m_speakerId);
        m_speakerId = userId;
        m_timer->start(100);
        return;
    }
    if (level == 0 || level == 1) {
        // The speaker fell silent: the animation rests until he speaks again.
        if (userId == m_speakerId) {
            m_timer->stop();
            m_runCounter = 0;
        }
        resetSpeakerRow(userId);
        return;
    }
    if (QStandardItem *item = itemOf(userId))
        item->setData(level, VoiceLevelRole);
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
    QStandardItem *item = itemOf(m_speakerId);
    if (!item)
        return;
    item->setData(int(QRandomGenerator::global()->bounded(2000)), VoiceLevelRole);
    repaint();
}

void RparticipantListWidget::putAllHandsDown()
{
    flushNewRows();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (!item->data(ChairRole).toBool() && !item->data(CoHostRole).toBool())
            item->setData(false, HandUpRole);
    }
}

void RparticipantListWidget::setAllAudioState(bool muted)
{
    flushNewRows();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (item->data(ChairRole).toBool() || item->data(CoHostRole).toBool() ||
            item->data(AudioStateRole).toUInt() == 0)
            continue;
        item->setData(uint(muted ? 2 : 1), AudioStateRole);
    }
}

void RparticipantListWidget::applyForceMute(bool forced)
{
    flushNewRows();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (item->data(ChairRole).toBool() || item->data(CoHostRole).toBool())
            continue;
        item->setData(false, HandUpRole);
        const uint audio = item->data(AudioStateRole).toUInt();
        if (forced && audio != 0 && audio != 2)
            item->setData(uint(2), AudioStateRole);
    }
}

void RparticipantListWidget::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // The order does not depend on the search: only the shown rows change.
    flushRelayout();
    applyHidden();
}

void RparticipantListWidget::setFilterType(int type)
{
    if (type == m_filterType)
        return;
    m_filterType = type;
    flushRelayout();
    applyHidden();
}

void RparticipantListWidget::refreshHandUpFilter()
{
    if (m_filterType == 2)
        applyFilter();
}

void RparticipantListWidget::clearAll()
{
    clearRows();
    m_lastClickedUserId = 0;
    m_filterType = 1;
    m_searchText.clear();
}

void RparticipantListWidget::clearRows()
{
    flushNewRows();
    // The last pressed user is kept: a rebuilt list finds his new row.
    m_model->removeRows(0, m_model->rowCount());
}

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

void RparticipantListWidget::applyHidden()
{
    flushNewRows();
    // Read from the rows' items: through the model's indexes, each of a
    // large room's rows was found again for each of its values.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        const bool hide =
            !rowMatches(m_filterType, m_searchText,
                        m_searchText.isEmpty() ? QString() : item->data(Qt::DisplayRole).toString(),
                        item->data(OnlineRole).toBool(), item->data(HandUpRole).toBool());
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
    QMetaObject::invokeMethod(this, &RparticipantListWidget::flushRelayout, Qt::QueuedConnection);
}

void RparticipantListWidget::flushRelayout()
{
    if (m_relayoutPending)
        applyFilter();
}

void RparticipantListWidget::sortRows()
{
    // The model's sort keeps the order of equal rows, so rows already in
    // its order would stay where they are; yet the sort tells every view of
    // a new layout, which each answers by laying out all the rows again.
    // A burst of joins behind rows in order mostly leaves them in order.
    const int rows = m_model->rowCount();
    for (int row = 1; row < rows; ++row) {
        // Descending: a row is out of place below one that sorts lower.
        if (*m_model->item(row - 1) < *m_model->item(row)) {
            m_model->sort(0, Qt::DescendingOrder);
            return;
        }
    }
}

void RparticipantListWidget::pinRows()
{
    if (m_model->rowCount() == 0)
        return;
    const auto firstWith = [this](int role) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (m_model->item(row)->data(role).toBool())
                return m_model->item(row)->data(UserIdRole).toInt();
        return 0;
    };
    // Rows are followed by their user throughout; moving one keeps its item.
    std::set<int> placed;
    const auto moveTo = [this, &placed](int userId, int position) {
        placed.insert(userId);
        const int from = findIndexByUserId(userId).row();
        position = qMin(position, m_model->rowCount() - 1);
        if (from < 0 || from == position)
            return;
        m_model->insertRow(position, m_model->takeRow(from));
    };
    int p = 0;
    const int self = firstWith(SelfRole);
    if (self) {
        moveTo(self, 0);
        p = 1;
    }
    const int chair = firstWith(ChairRole);
    if (chair && chair != self) {
        // Second place, with or without a self row above it.
        moveTo(chair, 1);
        ++p;
    }
    if (m_context.userListType5)
        for (const rudvane::RUserInfo &user : m_context.userListType5())
            if (user.isOnLine && findIndexByUserId(user.userId).isValid() &&
                !placed.count(user.userId))
                moveTo(user.userId, p++);
    const int focus = firstWith(FocusVideoRole);
    if (focus && !placed.count(focus))
        moveTo(focus, p++);
    QList<int> special;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        if (item->data(SpecialTerminalRole).toBool() &&
            !placed.count(item->data(UserIdRole).toInt()))
            special << item->data(UserIdRole).toInt();
    }
    for (int id : special)
        moveTo(id, p++);
}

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
    m_lastClickedUserId = userId;
    emit signal_attendeeButton(userId, button);
}

void RparticipantListWidget::slot_wgthide()
{
    m_delegate->setMenuShown(false);
    m_listView->viewport()->update();
}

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

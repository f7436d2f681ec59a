#include "meetingui/chat/RRtcChatListView.h"

#include "platform/guikit/RAvatar.h"
#include "platform/guikit/RItemIdIndex.h"
#include "platform/guikit/RScaledLength.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {
int scaled(int value, float ratio)
{
    return static_cast<int>(static_cast<float>(value) * ratio);
}

// The participants panel's row look: white, a pale grey under the pointer
// or when chosen, dark grey names and lighter grey ones for who is offline.
// The template is painted without a parent, outside the chat window's
// sheet: it carries its own. Written for ratio 1.0.
const char kMemberRowSheet[] = R"(
RRtcChatItemWidget, QWidget#widget { background: #FFFFFF; }
QWidget#widget[HoverState="1"] { background: #F2F3F5; }
QLabel#nicknamelabel { color: #303133; font-size: 14px; background: transparent; }
QLabel#nicknamelabel[online="false"] { color: #909399; }
QLabel#headlabel { background: transparent; }
)";

// The head picture's circle (at ratio 1.0), in the kit's blue for a member
// online and grey for one offline; a red dot marks unread lines.
constexpr int kMemberHeadSize = 32;
constexpr int kMemberRowHeight = 48;
const QColor kHeadOnline(0x60, 0x90, 0xFF);
const QColor kHeadOffline(0xC0, 0xC3, 0xC8);
const QColor kUnread(0xE5, 0x48, 0x4D);

// A member row. Its name and member roles live in slots of their own: the
// plain item keeps a list of role and value pairs that each setData searched
// and grew, five times for every join, and that the index, the online count
// and each paint searched again. Other roles (the item's flags) stay with the
// plain item. A change is told to the model with the roles it touched, as the
// plain item tells it.
class ChatMemberItem : public QStandardItem
{
public:
    static constexpr int kType = QStandardItem::UserType + 1;

    int type() const override { return kType; }

    QVariant data(int role) const override
    {
        const int slot = slotOf(role);
        return slot < 0 ? QStandardItem::data(role) : m_values[std::size_t(slot)];
    }

    void setData(const QVariant &value, int role) override
    {
        const int slot = slotOf(role);
        if (slot < 0) {
            QStandardItem::setData(value, role);
            return;
        }
        QVariant &held = m_values[std::size_t(slot)];
        if (held.userType() == value.userType() && held == value)
            return;
        held = value;
        if (QStandardItemModel *rows = model()) {
            const QModelIndex at = index();
            const QVector<int> roles =
                slot == 0 ? QVector<int>{Qt::DisplayRole, Qt::EditRole} : QVector<int>{role};
            Q_EMIT rows->dataChanged(at, at, roles);
        }
    }

    // A new row's values, before it is in a model (so nothing is told).
    void fill(const QString &name, int id, bool online)
    {
        m_values[0] = name;
        m_values[1 + MemberIdRole - MemberIdRole] = id;
        m_values[1 + MemberSuidRole - MemberIdRole] = id;
        m_values[1 + MemberOnlineRole - MemberIdRole] = online;
        m_values[1 + MemberUnreadRole - MemberIdRole] = 0;
    }

    // The roles held in the slots, for the model's itemData.
    void addValuesTo(QMap<int, QVariant> &roles) const
    {
        if (m_values[0].isValid()) {
            roles.insert(Qt::DisplayRole, m_values[0]);
            roles.insert(Qt::EditRole, m_values[0]);
        }
        for (int role = MemberIdRole; role <= MemberUnreadRole; ++role) {
            const QVariant &value = m_values[std::size_t(slotOf(role))];
            if (value.isValid())
                roles.insert(role, value);
        }
    }

private:
    static int slotOf(int role)
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return 0;
        if (role >= MemberIdRole && role <= MemberUnreadRole)
            return 1 + role - MemberIdRole;
        return -1;
    }

    std::array<QVariant, 2 + MemberUnreadRole - MemberIdRole> m_values;
};

// The plain model reads and writes an item's whole set of roles in the
// item's own list, past data() and setData(): for a member row it gave the
// flags alone, and what it wrote no paint or look-up ever read. Here both
// go through the member row's slots.
class ChatMemberModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    QMap<int, QVariant> itemData(const QModelIndex &index) const override
    {
        QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
        if (const ChatMemberItem *member = memberAt(index))
            member->addValuesTo(roles);
        return roles;
    }

    bool setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles) override
    {
        ChatMemberItem *member = memberAt(index);
        if (!member)
            return QStandardItemModel::setItemData(index, roles);
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            member->setData(it.value(), it.key());
        return true;
    }

private:
    ChatMemberItem *memberAt(const QModelIndex &index) const
    {
        QStandardItem *item = itemFromIndex(index);
        return item && item->type() == ChatMemberItem::kType ? static_cast<ChatMemberItem *>(item)
                                                             : nullptr;
    }
};
} // namespace

// ---- RRtcChatItemWidget ----------------------------------------------------

RRtcChatItemWidget::RRtcChatItemWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("RRtcChatItemWidget"));
    setAccessibleName(QStringLiteral("RRtcChatItemWidget"));
    setFont(QFont(QStringLiteral("Microsoft YaHei")));
    setStyleSheet(scaledStyleSheet(QString::fromLatin1(kMemberRowSheet), m_ratio));
    setWindowTitle(QStringLiteral("Form"));
    resize(352, 81);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("widget"));
    m_background->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_background);
    auto *inner = new QHBoxLayout(m_background);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(scaled(20, m_ratio), 0, 0, 0);
    auto *headBox = new QHBoxLayout;
    headBox->setObjectName(QStringLiteral("horizontalLayout"));
    headBox->setSpacing(0);
    m_head = new QLabel(m_background);
    m_head->setObjectName(QStringLiteral("headlabel"));
    m_head->setFixedSize(scaled(kMemberHeadSize, m_ratio), scaled(kMemberHeadSize, m_ratio));
    headBox->addWidget(m_head, 0, Qt::AlignVCenter);
    auto *nameBox = new QVBoxLayout;
    nameBox->setObjectName(QStringLiteral("verticalLayout"));
    nameBox->setSpacing(0);
    nameBox->setContentsMargins(scaled(10, m_ratio), 0, 0, 0);
    m_name = new QLabel(m_background);
    m_name->setObjectName(QStringLiteral("nicknamelabel"));
    m_name->setTextFormat(Qt::PlainText);
    nameBox->addWidget(m_name, 0, Qt::AlignVCenter);
    headBox->addLayout(nameBox);
    inner->addLayout(headBox);
    inner->addItem(new QSpacerItem(256, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

RRtcChatItemWidget::~RRtcChatItemWidget() = default;

void RRtcChatItemWidget::setItemData(const QString &name, int unread, bool online, bool selectable)
{
    m_name->setProperty("online", online);
    m_name->setStyle(QApplication::style());
    m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideRight, scaled(160, m_ratio)));
    m_head->setPixmap(headPicture(name, online, unread == 1));
    int state = 0;
    if (online && unread == 1)
        state = 2;
    else if (online && unread == 0)
        state = 1;
    else if (!online && unread == 1)
        state = 3;
    setHeadState(state);
    setHighlighted(selectable);
}

QPixmap RRtcChatItemWidget::headPicture(const QString &name, bool online, bool unread) const
{
    const int side = m_head->width();
    QPixmap picture =
        avatarPixmap(name, side, online ? kHeadOnline : kHeadOffline, m_head->devicePixelRatioF());
    if (unread) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, qMax(1, side / 16)));
        painter.setBrush(kUnread);
        const qreal dot = side * 0.3;
        painter.drawEllipse(QRectF(side - dot - 0.5, 0.5, dot, dot));
    }
    return picture;
}

void RRtcChatItemWidget::setHeadState(int state)
{
    m_head->setProperty("HoverState", state);
    m_head->setStyle(QApplication::style());
}

void RRtcChatItemWidget::setHighlighted(bool highlighted)
{
    m_background->setProperty("HoverState", highlighted ? 1 : 0);
    m_background->setStyle(QApplication::style());
}

// ---- RRtcChatDelegate ------------------------------------------------------

RRtcChatDelegate::RRtcChatDelegate(QStandardItemModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_item(new RRtcChatItemWidget)
{}

RRtcChatDelegate::~RRtcChatDelegate()
{
    m_item->deleteLater();
}

void RRtcChatDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStandardItem *item = m_model ? m_model->itemFromIndex(index) : nullptr;
    if (index.column() != 0 || !item || !m_item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    m_item->setItemData(item->text(), item->data(MemberUnreadRole).toInt(),
                        item->data(MemberOnlineRole).toBool(), item->isSelectable());
    m_item->resize(option.rect.size());
    m_item->setHighlighted(option.state & (QStyle::State_Selected | QStyle::State_MouseOver));
    painter->drawPixmap(option.rect, m_item->grab());
}

QSize RRtcChatDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const float ratio = Wendrill::displayRadio();
    QFont font = option.font;
    if (m_item) {
        // The name's size comes from the template's sheet.
        m_item->nameLabel()->ensurePolished();
        font = m_item->nameLabel()->font();
    }
    const QFontMetrics name(font);
    size.setHeight(std::max(
        {size.height(), name.height() + 2 * scaled(10, ratio), scaled(kMemberRowHeight, ratio)}));
    return size;
}

// ---- RRtcChatListView ------------------------------------------------------

RRtcChatListView::RRtcChatListView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RRtcChatListView"));
    resize(160, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("chatitemlistView"));
    m_list->setAccessibleName(QStringLiteral("chatitemlistView"));
    m_list->setAutoScrollMargin(0);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_list->setMouseTracking(true);
    layout->addWidget(m_list);
    m_model = new ChatMemberModel(m_list);
    m_model->setSortRole(MemberOnlineRole);
    m_rows = new Zq::RItemIdIndex(m_model, MemberSuidRole, m_model);
    m_list->setModel(m_model);
    m_delegate = new RRtcChatDelegate(m_model, m_list);
    m_list->setItemDelegate(m_delegate);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RRtcChatListView::signal_currentRowChanged);
}

RRtcChatListView::~RRtcChatListView()
{
    qDeleteAll(m_newRows);
    m_model->clear();
}

QStandardItemModel *RRtcChatListView::model() const
{
    const_cast<RRtcChatListView *>(this)->flushNewRows();
    return m_model;
}

int RRtcChatListView::rowOf(int role, int id) const
{
    // Every look at a row sees the rows of the joins before it.
    const_cast<RRtcChatListView *>(this)->flushNewRows();
    // Looked up on every join of a large room: by the index, not a scan.
    if (role == MemberSuidRole)
        return m_rows->row(id);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QVariant v = m_model->item(row)->data(role);
        if (v.isValid() && v.toInt() == id)
            return row;
    }
    return -1;
}

QStandardItem *RRtcChatListView::newRow(const RChatUserInfo &member) const
{
    auto *item = new ChatMemberItem;
    item->fill(QString::fromStdString(member.name), member.userId, member.isOnLine);
    return item;
}

void RRtcChatListView::appendRow(const RChatUserInfo &member)
{
    m_model->appendRow(newRow(member));
}

int RRtcChatListView::onlineRowCount() const
{
    // The first offline row, by halves over the sorted rows.
    int low = 0;
    int high = m_model->rowCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_model->item(middle)->data(MemberOnlineRole).toBool())
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void RRtcChatListView::sort()
{
    // Descending and stable: online first, each group in its order.
    m_model->sort(0, Qt::DescendingOrder);
}

void RRtcChatListView::setMembers(const QList<RChatUserInfo> &members)
{
    // The waiting rows would go with the others.
    qDeleteAll(std::exchange(m_newRows, {}));
    m_newRowOf.clear();
    m_model->removeRows(0, m_model->rowCount());
    for (const RChatUserInfo &m : members)
        appendRow(m);
    m_model->setSortRole(MemberOnlineRole);
    sort();
}

void RRtcChatListView::addOrUpdateMember(const RChatUserInfo &member)
{
    if (QStandardItem *waiting = m_newRowOf.value(member.userId)) {
        // A member of the burst again: his waiting row takes the news where
        // it stands; a change of the online mark moves it, among rows that
        // must be in the model first.
        if (waiting->data(MemberOnlineRole).toBool() == member.isOnLine) {
            waiting->setText(QString::fromStdString(member.name));
            return;
        }
        flushNewRows();
    }
    QStandardItem *item = m_rows->item(member.userId);
    if (!item) {
        // Placed when the burst goes in (online after the last online row,
        // offline after every row), without sorting: a sort of the whole
        // list on each of a large room's joins cost more than everything
        // else the join does.
        if (m_newRows.isEmpty())
            QMetaObject::invokeMethod(this, &RRtcChatListView::flushNewRows, Qt::QueuedConnection);
        item = newRow(member);
        m_newRows << item;
        m_newRowOf.insert(member.userId, item);
        return;
    }
    const bool moved = item->data(MemberOnlineRole).toBool() != member.isOnLine;
    // The rows of the burst sort with the others.
    if (moved)
        flushNewRows();
    item->setText(QString::fromStdString(member.name));
    item->setData(member.userId, MemberIdRole);
    item->setData(member.userId, MemberSuidRole);
    item->setData(member.isOnLine, MemberOnlineRole);
    if (moved)
        sort();
}

void RRtcChatListView::flushNewRows()
{
    if (m_newRows.isEmpty())
        return;
    const QList<QStandardItem *> rows = std::exchange(m_newRows, {});
    m_newRowOf.clear();
    QList<QStandardItem *> online;
    QList<QStandardItem *> offline;
    for (QStandardItem *item : rows)
        (item->data(MemberOnlineRole).toBool() ? online : offline) << item;
    QStandardItem *root = m_model->invisibleRootItem();
    if (!online.isEmpty())
        root->insertRows(onlineRowCount(), online);
    if (!offline.isEmpty())
        root->appendRows(offline);
}

bool RRtcChatListView::removeMemberRow(int id)
{
    const int row = rowOf(MemberSuidRole, id);
    return row >= 0 && m_model->removeRow(row);
}

void RRtcChatListView::setMemberHidden(int id, bool hidden)
{
    const int row = rowOf(MemberSuidRole, id);
    if (row >= 0)
        m_list->setRowHidden(row, hidden);
}

bool RRtcChatListView::isMemberHidden(int id) const
{
    const int row = rowOf(MemberSuidRole, id);
    return row >= 0 && m_list->isRowHidden(row);
}

void RRtcChatListView::setMemberOnline(int id, bool online)
{
    const int row = rowOf(MemberSuidRole, id);
    if (row < 0)
        return;
    QStandardItem *item = m_model->item(row);
    if (item->data(MemberOnlineRole).toBool() == online)
        return;
    item->setData(online, MemberOnlineRole);
    sort();
}

void RRtcChatListView::updateMemberName(int id, const QString &name)
{
    if (id <= 0)
        return;
    const int row = rowOf(MemberIdRole, id);
    if (row >= 0)
        m_model->item(row)->setText(name);
}

void RRtcChatListView::filterMembers(const QString &text)
{
    flushNewRows();
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_list->setRowHidden(row, !text.isEmpty() && !m_model->item(row)->text().contains(
                                                         text, Qt::CaseInsensitive));
    update();
}

void RRtcChatListView::clearMembers()
{
    qDeleteAll(std::exchange(m_newRows, {}));
    m_newRowOf.clear();
    m_model->removeRows(0, m_model->rowCount());
}

QModelIndex RRtcChatListView::indexBySuid(int id) const
{
    const int row = rowOf(MemberSuidRole, id);
    return row >= 0 ? m_model->index(row, 0) : QModelIndex();
}

QModelIndex RRtcChatListView::indexById(int id) const
{
    if (id <= 0)
        return QModelIndex();
    const int row = rowOf(MemberIdRole, id);
    return row >= 0 ? m_model->index(row, 0) : QModelIndex();
}

void RRtcChatListView::setCurrentIndex(const QModelIndex &index)
{
    m_list->setCurrentIndex(index);
}

/*
 * Paints and keeps the chat window's member list. A join or update enters through the list view,
 * which either queues a new row or changes a model row through setData(); the queue reaches the
 * model in flushNewRows(), and lookups run that first so that they miss nobody. The model answers
 * per role, and the delegate copies those values for each row into one hidden template widget,
 * whose picture it draws. The online-first order is shared state: onlineRowCount() relies on it to
 * place rows, so a change of an online mark has to be followed by sort().
 */
#include "meetingui/chat/RRtcChatListView.h"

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
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// The product is cut down to a whole pixel, not rounded: 10 at ratio 1.25 is 12.5 and gives 12.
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

// The head pictures by the head's "HoverState": 0 offline, 1 online,
// 2 online with unread lines, 3 offline with unread lines; the default
// skin's, at ratio 1.0 or (hd) the large screens' ones.
QString headPictureSheet(bool hd)
{
    // A name's position is its state number, so the order here has to agree with the numbers
    // setItemData() hands to setHeadState().
    static const char *const names[] = {"headimage_noline", "headIcon", "headIconred",
                                        "headimage_nolinered"};
    QString sheet;
    for (int state = 0; state < 4; ++state)
        sheet += (hd ? QStringLiteral("QLabel#headlabel[HoverState=\"%1\"] { image: "
                                      "url(:/defaultImageHD/Resources/image/skin/default/imageHD/"
                                      "chat/%2HD.png); }\n")
                     : QStringLiteral("QLabel#headlabel[HoverState=\"%1\"] { image: "
                                      "url(:/defaultImage/Resources/image/skin/default/image/chat/"
                                      "%2.png); }\n"))
                     .arg(state)
                     .arg(QLatin1String(names[state]));
    return sheet;
}

// The head picture's side and the row's height (at ratio 1.0).
constexpr int kMemberHeadSize = 40;
constexpr int kMemberRowHeight = 48;

} // namespace

// ---- RChatMemberModel ------------------------------------------------------

RChatMemberModel::RChatMemberModel(QObject *parent)
    : RRowStoreModel(parent)
{}

RChatMemberModel::~RChatMemberModel() = default;

// A refused index or an unknown role gives an invalid QVariant, which a caller reading it with
// toInt() or toBool() sees as 0 or false.
QVariant RChatMemberModel::data(const QModelIndex &index, int role) const
{
    if (!holds(index))
        return QVariant();
    const RChatMemberRow &row = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.name;
    case MemberIdRole:
        return row.id;
    case MemberSuidRole:
        return row.suid;
    case MemberOnlineRole:
        return row.online;
    case MemberUnreadRole:
        return row.unread;
    default:
        return QVariant();
    }
}

// Returns true for a known role even when the value was already there, but dataChanged goes out
// only for a real difference, so repeated updates cost no repaint. It never moves a row: whoever
// writes MemberOnlineRole sorts afterwards.
bool RChatMemberModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!holds(index))
        return false;
    RChatMemberRow &row = rowAt(index.row());
    bool changed = false;
    QVector<int> roles{role};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        changed = assignIfDifferent(row.name, value.toString());
        // Both roles read the same name, so listeners are told of both whichever one was written.
        roles = {Qt::DisplayRole, Qt::EditRole};
        break;
    case MemberIdRole:
        changed = assignIfDifferent(row.id, value.toInt());
        break;
    case MemberSuidRole:
        changed = assignIfDifferent(row.suid, value.toInt());
        // The base finds rows by suid, so its lookup has to learn of a new key before dataChanged
        // reaches a listener that may search by it.
        if (changed)
            keysChanged();
        break;
    case MemberOnlineRole:
        changed = assignIfDifferent(row.online, value.toBool());
        break;
    case MemberUnreadRole:
        changed = assignIfDifferent(row.unread, value.toInt());
        break;
    default:
        return false;
    }
    if (changed)
        Q_EMIT dataChanged(index, index, roles);
    return true;
}

Qt::ItemFlags RChatMemberModel::flags(const QModelIndex &index) const
{
    // A row is chosen, never edited in place.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

// Qt's stock itemData() does not gather roles from Qt::UserRole up, so the id, suid, online and
// unread values would be missing from it.
QMap<int, QVariant> RChatMemberModel::itemData(const QModelIndex &index) const
{
    QMap<int, QVariant> roles;
    if (!holds(index))
        return roles;
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(MemberIdRole),
                     int(MemberSuidRole), int(MemberOnlineRole), int(MemberUnreadRole)})
        roles.insert(role, data(index, role));
    return roles;
}

// Works on row numbers, not on the rows themselves: with rows 0 to 3 marked offline, online,
// offline, online the order becomes 1, 3, 0, 2, and reorder() then applies it in one step.
void RChatMemberModel::sortOnlineFirst()
{
    std::vector<int> order = rowNumbers();
    std::stable_partition(order.begin(), order.end(), [this](int row) { return at(row).online; });
    reorder(order);
}

// ---- RRtcChatItemWidget ----------------------------------------------------

RRtcChatItemWidget::RRtcChatItemWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("RRtcChatItemWidget"));
    setAccessibleName(QStringLiteral("RRtcChatItemWidget"));
    setFont(QFont(QStringLiteral("Microsoft YaHei")));
    // Only the row's own sheet goes through scaling; the picture rules are appended as they are.
    // The large pictures are taken at a ratio of exactly 1.5, and every other ratio uses the
    // ordinary ones.
    setStyleSheet(scaledStyleSheet(QString::fromLatin1(kMemberRowSheet), m_ratio) +
                  headPictureSheet(m_ratio == 1.5f));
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
    // Member names are free text: with QLabel's automatic format, a name that looks like HTML
    // would be rendered as rich text instead of shown literally.
    m_name->setTextFormat(Qt::PlainText);
    nameBox->addWidget(m_name, 0, Qt::AlignVCenter);
    headBox->addLayout(nameBox);
    inner->addLayout(headBox);
    // The expanding spacer takes up the spare width and so keeps the head and the name at the left
    // edge.
    inner->addItem(new QSpacerItem(256, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

RRtcChatItemWidget::~RRtcChatItemWidget() = default;

void RRtcChatItemWidget::setItemData(const QString &name, int unread, bool online, bool selectable)
{
    m_name->setProperty("online", online);
    // A style sheet rule that tests a property is not evaluated again when the property changes.
    // Setting the style anew forces that, so it has to come after setProperty(); the head and the
    // background do the same.
    m_name->setStyle(QApplication::style());
    // The limit is in pixels, not characters: 160 at ratio 1.0, 240 at 1.5. Only the label's text
    // is shortened; the model keeps the full name.
    m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideRight, scaled(160, m_ratio)));
    // Unread is read as a 0 or 1 mark, not as a count: online with 1 gives 2, offline with 1 gives
    // 3, and offline with 0 keeps the starting 0.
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

RRtcChatDelegate::RRtcChatDelegate(QAbstractItemModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_item(new RRtcChatItemWidget)
{}

// The template was created without a parent, so no Qt parent deletes it and the delegate has to.
RRtcChatDelegate::~RRtcChatDelegate()
{
    m_item->deleteLater();
}

// One template serves all rows, so everything that differs between rows must be set again on each
// call; whatever is left out would show the values of the row painted before.
void RRtcChatDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // The member roles mean something only in the model given to the constructor, so an index of
    // another model, a proxy's for instance, gets the standard painting.
    if (index.column() != 0 || !m_model || index.model() != m_model || !m_item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    m_item->setItemData(index.data(Qt::DisplayRole).toString(),
                        index.data(MemberUnreadRole).toInt(), index.data(MemberOnlineRole).toBool(),
                        index.flags().testFlag(Qt::ItemIsSelectable));
    // The size is set before the grab, so that the layout fills the row and the picture is not
    // stretched into option.rect.
    m_item->resize(option.rect.size());
    // This has to follow setItemData(), which sets the highlight from the selectable flag. Valid
    // rows of this model are always selectable, so without this line each of them would be painted
    // as chosen.
    m_item->setHighlighted(option.state & (QStyle::State_Selected | QStyle::State_MouseOver));
    painter->drawPixmap(option.rect, m_item->grab());
}

QSize RRtcChatDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const float ratio = Wendrill::displayRadio();
    // The view's font is only the fallback. The template is never shown, so its label must be
    // polished before font() reports the size the sheet gives it.
    QFont font = option.font;
    if (m_item) {
        // The name's size comes from the template's sheet.
        m_item->nameLabel()->ensurePolished();
        font = m_item->nameLabel()->font();
    }
    // The tallest of three wins. At ratio 1.0 a name line of 19 pixels needs 19 + 20 = 39, so the
    // row gets 48; a line of 30 needs 50 and raises the row.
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
    // Without tracking, the list gets mouse moves only while a button is held, and the highlight
    // would not follow the pointer.
    m_list->setMouseTracking(true);
    layout->addWidget(m_list);
    // The model and the delegate are children of the list and are deleted with it.
    m_model = new RChatMemberModel(m_list);
    m_list->setModel(m_model);
    m_delegate = new RRtcChatDelegate(m_model, m_list);
    m_list->setItemDelegate(m_delegate);
    // setModel() gives the list a new selection model, so this connection has to come after it;
    // setting another model later would leave the signal tied to the old selection model.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RRtcChatListView::signal_currentRowChanged);
}

RRtcChatListView::~RRtcChatListView() = default;

// Const to the caller, though the flush may insert rows and emit the model's signals. A caller
// that keeps the pointer sees later joins only once they have been flushed.
RChatMemberModel *RRtcChatListView::model() const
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
        return m_model->rowOf(id);
    // Any other role is searched from the top and the first match wins; -1 means no row has the
    // value.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QVariant v = m_model->index(row, 0).data(role);
        if (v.isValid() && v.toInt() == id)
            return row;
    }
    return -1;
}

// The braces fill RChatMemberRow in the order of its fields, so reordering the struct would
// silently mix up the values. The user id serves as both id and suid, and a new row starts with
// nothing unread.
RChatMemberRow RRtcChatListView::newRow(const RChatUserInfo &member)
{
    return {QString::fromStdString(member.name), member.userId, member.userId, member.isOnLine, 0};
}

// Right only while the rows are sorted online first. With online, online, offline, offline it
// tries row 2, then row 1, and returns 2; an empty model gives 0, and a model with nobody offline
// gives its row count.
int RRtcChatListView::onlineRowCount() const
{
    // The first offline row, by halves over the sorted rows.
    int low = 0;
    int high = m_model->rowCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_model->at(middle).online)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void RRtcChatListView::sort()
{
    m_model->sortOnlineFirst();
}

void RRtcChatListView::setMembers(const QList<RChatUserInfo> &members)
{
    // The waiting rows would go with the others.
    m_newRows.clear();
    // The table holds positions in m_newRows, so the two are always emptied together. A flush
    // already posted then finds nothing waiting and returns.
    m_newRowOf.clear();
    m_model->removeRows(0, m_model->rowCount());
    std::vector<RChatMemberRow> rows;
    rows.reserve(size_t(members.size()));
    for (const RChatUserInfo &m : members)
        rows.push_back(newRow(m));
    // All rows go in as one insertion in the order given, and one sort then puts the online ones
    // first.
    m_model->insertAt(0, std::move(rows));
    sort();
}

// A member is in one of three places: waiting in the queue, already in the model, or unknown. The
// first is updated in the queue where possible, the second through setData(), and the third is
// queued.
void RRtcChatListView::addOrUpdateMember(const RChatUserInfo &member)
{
    if (const int waiting = m_newRowOf.row(member.userId); waiting >= 0) {
        // A member of the burst again: his waiting row takes the news where
        // it stands; a change of the online mark moves it, among rows that
        // must be in the model first.
        RChatMemberRow &row = m_newRows[size_t(waiting)];
        if (row.online == member.isOnLine) {
            row.name = QString::fromStdString(member.name);
            return;
        }
        // From here the member is an ordinary model row: the lookup below finds it, and the
        // changed mark is written and sorted like any other.
        flushNewRows();
    }
    // Asks the model directly: this class's own rowOf() would flush the queue on every join and
    // undo the batching.
    const int row = m_model->rowOf(member.userId);
    if (row < 0) {
        // Placed when the burst goes in (online after the last online row,
        // offline after every row), without sorting: a sort of the whole
        // list on each of a large room's joins cost more than everything
        // else the join does.
        if (m_newRows.empty())
            QMetaObject::invokeMethod(this, &RRtcChatListView::flushNewRows, Qt::QueuedConnection);
        // The size before the push is the position the row is about to take: with three waiting,
        // the new one is number 3.
        m_newRowOf.add(member.userId, int(m_newRows.size()));
        m_newRows.push_back(newRow(member));
        return;
    }
    // Compared before anything is written, because afterwards the old mark is gone and the sort
    // below could not be decided.
    const bool moved = m_model->at(row).online != member.isOnLine;
    // The rows of the burst sort with the others.
    if (moved)
        flushNewRows();
    // Looked up again because the flush may have shifted the row: an offline member at row 5
    // stands at row 7 once two waiting online members are inserted above.
    const QModelIndex at = m_model->index(m_model->rowOf(member.userId), 0);
    m_model->setData(at, QString::fromStdString(member.name), Qt::EditRole);
    m_model->setData(at, member.userId, MemberIdRole);
    m_model->setData(at, member.userId, MemberSuidRole);
    m_model->setData(at, member.isOnLine, MemberOnlineRole);
    // The sort is stable, so a member coming online lands behind those already online, and one
    // going offline lands ahead of those already offline.
    if (moved)
        sort();
}

void RRtcChatListView::flushNewRows()
{
    if (m_newRows.empty())
        return;
    // The queue is emptied before the model is touched. A slot that reacts to the insertion and
    // looks up a member calls this method again, finds nothing waiting and returns, instead of
    // inserting the same rows twice.
    std::vector<RChatMemberRow> rows = std::exchange(m_newRows, {});
    m_newRowOf.clear();
    const auto firstOffline = std::stable_partition(
        rows.begin(), rows.end(), [](const RChatMemberRow &row) { return row.online; });
    // The offline rows are moved out first; only their emptied remains are then erased from the
    // online part.
    std::vector<RChatMemberRow> offline(std::make_move_iterator(firstOffline),
                                        std::make_move_iterator(rows.end()));
    rows.erase(firstOffline, rows.end());
    // With two online rows and one offline in the model, and online, offline, online waiting, the
    // online pair becomes rows 2 and 3 and the offline one row 5. The end position is read after
    // the first insertion, so it already counts the new online rows.
    m_model->insertAt(onlineRowCount(), std::move(rows));
    m_model->insertAt(m_model->rowCount(), std::move(offline));
}

// The lookup flushes first, so a member who joined a moment ago is really removed and does not
// turn up with the next flush. False means there was no such row.
bool RRtcChatListView::removeMemberRow(int id)
{
    const int row = rowOf(MemberSuidRole, id);
    return row >= 0 && m_model->removeRow(row);
}

// Hides the row in the view only: the model still holds it, so lookups and updates go on finding
// the member. An unknown id is ignored.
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
    // An unchanged mark ends here and spares the list a sort.
    if (m_model->at(row).online == online)
        return;
    m_model->setData(m_model->index(row, 0), online, MemberOnlineRole);
    sort();
}

void RRtcChatListView::updateMemberName(int id, const QString &name)
{
    // Ids of 0 or less are turned down before the search, which the lookups by suid do not do.
    if (id <= 0)
        return;
    const int row = rowOf(MemberIdRole, id);
    if (row >= 0)
        m_model->setData(m_model->index(row, 0), name, Qt::EditRole);
}

// Sets the hidden state of every row, so it also replaces what setMemberHidden() set before; an
// empty text shows them all. The match is anywhere in the full name: "an" keeps both "Ann" and
// "Joanna".
void RRtcChatListView::filterMembers(const QString &text)
{
    flushNewRows();
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_list->setRowHidden(row, !text.isEmpty() &&
                                      !m_model->at(row).name.contains(text, Qt::CaseInsensitive));
    update();
}

// The queue goes before the model's rows: otherwise a flush, posted or set off by a slot reacting
// to the removal, would bring members back into the cleared list.
void RRtcChatListView::clearMembers()
{
    m_newRows.clear();
    m_newRowOf.clear();
    m_model->removeRows(0, m_model->rowCount());
}

// The result is invalid for an unknown id. It is meant for use at once, since a later sort,
// insertion or removal can leave it pointing at another member's row.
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

// The index must belong to this list's model. Moving to another row also raises
// signal_currentRowChanged, just as a click does, so a caller reacting to that signal has to
// expect its own change.
void RRtcChatListView::setCurrentIndex(const QModelIndex &index)
{
    m_list->setCurrentIndex(index);
}

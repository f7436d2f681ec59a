/*
 * Keeps the chosen participants beside a roster tree and draws them as a list. m_members is the
 * working list: the setters, the slot and the row removal change it, refresh() then copies it into
 * the model and rebuilds the title, and updateVisibility() reports whether the pane is wanted
 * while automatic mode is on. A press on a row's painted cross goes from the delegate to
 * removeMember(), which passes the id on so that the tree can untick it. An invite click copies
 * the working list to m_selected, and selectedMembers() hands out that snapshot.
 */
#include "plugins/invitation/ZorbaniRightWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

clearClickedWgt::clearClickedWgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clearClickedWgt"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setAccessibleName(QStringLiteral("label_icon"));
    m_icon->setProperty("CurStyle", 0);
    // Setting a dynamic property does not restyle a widget by itself; taking the style off and
    // putting it on again makes the sheet's selectors on CurStyle count.
    m_icon->style()->unpolish(m_icon);
    m_icon->style()->polish(m_icon);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_text"));
    m_text->setAccessibleName(QStringLiteral("label_text"));
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_icon);
    layout->addWidget(m_text);
    setCursor(Qt::PointingHandCursor);
}

void clearClickedWgt::setText(const QString &text)
{
    m_text->setText(text);
}

QString clearClickedWgt::text() const
{
    return m_text->text();
}

void clearClickedWgt::mousePressEvent(QMouseEvent *event)
{
    // Set anew on each press, so pressing another button while the left one is held cancels the
    // pending click.
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void clearClickedWgt::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    // Cleared before the signal goes out, so a slot that runs inside the emit finds no press
    // pending.
    m_pressed = false;
    if (click)
        Q_EMIT signal_clicked();
    QWidget::mouseReleaseEvent(event);
}

rrightListModel::rrightListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int rrightListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : int(m_list.participants.size());
}

QVariant rrightListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_list.participants.size()))
        return QVariant();
    const auto &entry = m_list.participants[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(entry.nickName);
    // The delegate reads this role to learn which id a pressed cross belongs to.
    if (role == Qt::UserRole)
        return entry.id;
    return QVariant();
}

void rrightListModel::setParticipants(const slothjson::RParticipants_t &list)
{
    // A full reset instead of single inserts and removals: the view drops its indexes and reads
    // the rows again.
    beginResetModel();
    m_list = list;
    endResetModel();
}

rrightListDelegate::rrightListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

QRect rrightListDelegate::deleteMark(const QRect &row)
{
    // For a row of 300 by 32 at the origin, right() is 299, so the square starts at x 271 and y 6
    // and ends at x 290.
    return QRect(row.right() - 28, row.top() + (row.height() - 20) / 2, 20, 20);
}

void rrightListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    painter->save();
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, QColor(0xf5, 0xf7, 0xfa));
    painter->setPen(QColor(0x33, 0x33, 0x33));
    // The text ends before the mark: in a row 300 wide its last pixel is 263, while the mark
    // starts at 271.
    const QRect text = option.rect.adjusted(8, 0, -36, 0);
    painter->drawText(
        text, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    // The cross takes only the inner 10 by 10 pixels, but editorEvent() accepts a press in the
    // whole 20 by 20 square.
    const QRect mark = deleteMark(option.rect).adjusted(5, 5, -5, -5);
    painter->setPen(QPen(QColor(0x99, 0x99, 0x99), 1.5));
    painter->drawLine(mark.topLeft(), mark.bottomRight());
    painter->drawLine(mark.topRight(), mark.bottomLeft());
    painter->restore();
}

QSize rrightListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), 32);
}

bool rrightListDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The type is tested first because the cast to QMouseEvent holds only for a mouse event. The
    // square comes from the same deleteMark() that paint() uses, so the drawn and the pressed
    // place cannot drift apart.
    if (event->type() == QEvent::MouseButtonPress &&
        deleteMark(option.rect).contains(static_cast<QMouseEvent *>(event)->pos()))
        Q_EMIT signal_deleteItem(index.data(Qt::UserRole).toInt());
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

ZorbaniRightWidget::ZorbaniRightWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZorbaniRightWidget"));
    auto *layout = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_clear = new clearClickedWgt(this);
    m_clear->setText(tr("Clear"));
    head->addWidget(m_title, 1);
    head->addWidget(m_clear);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("listSelected"));
    m_model = new rrightListModel(this);
    m_delegate = new rrightListDelegate(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setMouseTracking(true);
    // Holds because sizeHint() gives the same 32 pixels for each row; rows of different heights
    // would need this off.
    m_list->setUniformItemSizes(true);
    // Queued: the view is still handling the press on that row.
    connect(m_delegate, &rrightListDelegate::signal_deleteItem, this,
            &ZorbaniRightWidget::removeMember, Qt::QueuedConnection);
    m_invite = new QPushButton(this);
    m_invite->setObjectName(QStringLiteral("btnInvite"));
    layout->addLayout(head);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_invite, 0, Qt::AlignRight);
    // Comes after the title, model and button exist, since setTexts() writes to the button and
    // calls refresh(), which writes to the other two.
    setTexts(tr("Participants have been Add"), tr("Invite"));
    connect(m_clear, &clearClickedWgt::signal_clicked, this, [this] {
        m_members.participants.clear();
        refresh();
        Q_EMIT signal_clear();
    });
    connect(m_invite, &QPushButton::clicked, this, [this] {
        // Copied before the signal: the window's slot can run inside the emit and read
        // selectedMembers() at once.
        m_selected = m_members;
        Q_EMIT signal_invite();
    });
}

ZorbaniRightWidget::~ZorbaniRightWidget() = default;

void ZorbaniRightWidget::setTexts(const QString &title, const QString &button)
{
    // Kept apart from the label, because refresh() appends the count and needs the bare title each
    // time.
    m_titleText = title;
    m_invite->setText(button);
    refresh();
}

QString ZorbaniRightWidget::titleText() const
{
    return m_title->text();
}

void ZorbaniRightWidget::setMembers(const slothjson::RParticipants_t &members)
{
    m_members = members;
    refresh();
    updateVisibility();
}

void ZorbaniRightWidget::updateCheckedMembers(const slothjson::RMemberListNew_t &members,
                                              bool checked)
{
    // Only ticking adds entries here; an untick leaves the list as it was.
    if (!checked)
        return;
    for (const auto &member : members.member_list) {
        if (member.options.invisible != 0 || member.id <= 0)
            continue;
        // The search also covers entries added earlier in this loop, so a member that occurs twice
        // in the group is listed once.
        const bool listed =
            std::any_of(m_members.participants.begin(), m_members.participants.end(),
                        [&](const auto &p) { return p.id == member.id; });
        if (listed)
            continue;
        slothjson::RParticipant_t p;
        p.id = member.id;
        p.nickName = member.options.name;
        m_members.participants.push_back(p);
    }
    refresh();
    updateVisibility();
}

void ZorbaniRightWidget::clearAll()
{
    // Unlike the clear label, this forgets the snapshot of the last invite click too, and it sends
    // no signal.
    m_members.participants.clear();
    m_selected.participants.clear();
    refresh();
}

void ZorbaniRightWidget::setAutoVisible(bool autoVisible)
{
    m_bAutoVisible = autoVisible;
}

void ZorbaniRightWidget::updateVisibility()
{
    if (!m_bAutoVisible)
        return;
    if (m_members.participants.empty())
        Q_EMIT signal_rightwgtvisible(false);
    else if (!isVisible())
        Q_EMIT signal_rightwgtvisible(true);
}

void ZorbaniRightWidget::slot_selectItem(const std::string &data)
{
    // A text that does not decode leaves the rows; the panel's visibility
    // is told all the same.
    slothjson::RParticipants_t members;
    if (slothjson::load_from_string(data, members)) {
        m_members = members;
        refresh();
    }
    updateVisibility();
}

void ZorbaniRightWidget::refresh()
{
    // A title "Chosen" with three entries reads "Chosen (3)".
    m_title->setText(
        QStringLiteral("%1 (%2)").arg(m_titleText).arg(int(m_members.participants.size())));
    m_model->setParticipants(m_members);
}

void ZorbaniRightWidget::removeMember(int id)
{
    auto &list = m_members.participants;
    // Drops each entry with this id; an id that is not listed changes nothing, yet the signal
    // below still goes out.
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto &e) { return e.id == id; }),
               list.end());
    // The tree unticks it and reports the reduced set back here.
    Q_EMIT signal_deleUpdateItemCheckState(id);
    refresh();
    updateVisibility();
}

/*
 * Keeps one list of chosen participants and shows it as chips that can be removed one by one. The
 * model holds the entries, the delegate reads them straight from that model to paint them, and the
 * box changes them only through the model. A press on a chip's corner travels from the delegate's
 * signal through a queued call to the removal in the model. After each change the count, the
 * list's visibility and the changed flag are brought up to date before the whole list is
 * announced; loading a stored list skips the flag and the announcement.
 */
#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/schedulemeetingwgt/ParticipantClickedWgt.h"
#include "plugins/meetingpage/schedulemeetingwgt/ScheduleMeetingBaseItemWgt.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>

namespace Pelmark {

ParticipantListViewModel::ParticipantListViewModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int ParticipantListViewModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: an entry has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_list.participants.size());
}

QVariant ParticipantListViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_list.participants.size()))
        return QVariant();
    const auto &entry = m_list.participants[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(entry.nickName);
    // The id is offered beside the shown name, so that code holding only an index can tell apart
    // two entries with the same name.
    if (role == Qt::UserRole)
        return entry.id;
    return QVariant();
}

// Replaces the list as a model reset. The reset also invalidates every persistent index, and
// slot_deleteItem relies on that to drop a removal still queued for the old list.
void ParticipantListViewModel::setParticipants(const slothjson::RParticipants_t &list)
{
    beginResetModel();
    m_list = list;
    endResetModel();
}

slothjson::RParticipant_t ParticipantListViewModel::participantAt(int row) const
{
    if (row < 0 || row >= int(m_list.participants.size()))
        return slothjson::RParticipant_t();
    return m_list.participants[std::size_t(row)];
}

void ParticipantListViewModel::clearParticipants()
{
    beginResetModel();
    m_list.participants.clear();
    endResetModel();
}

// A row out of range changes nothing. Removal is announced as a row removal, not a reset, so
// persistent indexes to later rows move along: with rows 0 to 3, removing row 1 turns a queued
// removal of row 3 into one of row 2.
void ParticipantListViewModel::removeParticipant(int row)
{
    if (row < 0 || row >= int(m_list.participants.size()))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_list.participants.erase(m_list.participants.begin() + row);
    endRemoveRows();
}

// The chip template is made without a parent, so the destructor has to delete it. The ratio is
// read once here; a later change reaches the delegate only through setRatio.
ParticipantDelegate::ParticipantDelegate(ParticipantListViewModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_item(new ScheduleMeetingBaseItemWgt)
    , m_ratio(Lomadex::displayRadio())
{}

ParticipantDelegate::~ParticipantDelegate()
{
    delete m_item;
}

// Painting and press handling both take the corner from here, so the cross and the area that
// reacts stay together. For a rectangle at left 100, 80 wide, at ratio 1 the corner starts at 100
// + 80 - 20 = 160 and ends at the right edge. Only a ratio of exactly 1.5 gives 30 pixels.
QRect ParticipantDelegate::deleteCorner(const QRect &rect, float ratio)
{
    const int side = ratio == 1.5f ? 30 : 20;
    return QRect(rect.left() + rect.width() - side, rect.top(), side, side);
}

void ParticipantDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (index.column() != 0 || !m_model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const auto entry = m_model->participantAt(index.row());
    const QRect chip = option.rect.adjusted(1, 1, -1, -1);
    const bool hover = option.state & QStyle::State_MouseOver;
    // One template serves all chips, so text, hover look and size must be set again for each of
    // them before it is rendered.
    m_item->setDisplayText(QString::fromStdString(entry.nickName));
    m_item->setHoverStyle(hover);
    m_item->resize(chip.size());
    // The template is never shown, so its layout is applied here at once, for the new size and
    // text, instead of waiting for an event. It must have a layout for this call.
    m_item->layout()->activate();
    painter->save();
    painter->drawPixmap(chip.topLeft(), m_item->grab());
    if (hover) {
        // The delete corner's cross, where a press deletes the entry.
        painter->setRenderHint(QPainter::Antialiasing);
        // Inset by 5 on each side, the cross is smaller than the area that takes the press: 10
        // pixels wide in a corner of 20.
        const QRect corner = deleteCorner(option.rect, m_ratio).adjusted(5, 5, -5, -5);
        painter->setPen(QPen(QColor(0x99, 0x99, 0x99), 1.5));
        painter->drawLine(corner.topLeft(), corner.bottomRight());
        painter->drawLine(corner.topRight(), corner.bottomLeft());
    }
    painter->restore();
}

// Leaves a corner's width on both sides of the text and at least 8 pixels more than the corner in
// height. At ratio 1 a base of 50 by 14 becomes 90 by 28, since 14 + 12 is less than 20 + 8; at
// 1.5 it becomes 110 by 38.
QSize ParticipantDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    const int side = m_ratio == 1.5f ? 30 : 20;
    return QSize(base.width() + 2 * side, qMax(base.height() + 12, side + 8));
}

// Only reports the press and leaves the model alone, because the view is still working with this
// index. The event then goes on to the base class whether or not it hit the corner.
bool ParticipantDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (deleteCorner(option.rect, m_ratio).contains(mouse->pos()))
            Q_EMIT signal_deleteItem(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

ScheduMeetingParticipantWgt::ScheduMeetingParticipantWgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScheduMeetingParticipantWgt"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto *head = new QGridLayout;
    head->setObjectName(QStringLiteral("gridLayout_2"));
    const float ratio = Lomadex::displayRadio();
    head->setContentsMargins(int(20 * ratio), 0, int(25 * ratio), 0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label"));
    m_num = new QLabel(this);
    m_num->setObjectName(QStringLiteral("label_Num"));
    titleRow->addWidget(m_title);
    titleRow->addWidget(m_num);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_clear = new ParticipantClickedWgt(this);
    m_clear->setObjectName(QStringLiteral("widget_clear"));
    m_add = new ParticipantClickedWgt(this);
    m_add->setObjectName(QStringLiteral("widget_add"));
    for (ParticipantClickedWgt *b : {m_clear, m_add})
        buttons->addWidget(b);
    head->addLayout(titleRow, 0, 0);
    head->addItem(new QSpacerItem(40, 32, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    head->addLayout(buttons, 0, 2);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("listView"));
    m_list->setFrameShape(QFrame::NoFrame);
    grid->addLayout(head, 0, 0);
    grid->addWidget(m_list, 1, 0);

    m_model = new ParticipantListViewModel(this);
    m_delegate = new ParticipantDelegate(m_model, this);
    // Deferred: the press is still being handled by the view for that row.
    // The row is followed by a persistent index, because the list may be
    // replaced or shortened before the deferred removal runs; a plain index
    // would then name another participant.
    connect(m_delegate, &ParticipantDelegate::signal_deleteItem, this,
            [this](const QModelIndex &index) {
                const QPersistentModelIndex row(index);
                QMetaObject::invokeMethod(
                    this, [this, row]() { slot_deleteItem(row); }, Qt::QueuedConnection);
            });
    connect(m_clear, &ParticipantClickedWgt::signal_clicked, this,
            &ScheduMeetingParticipantWgt::slot_clearClicked);
    // Passed on as it is: the list stays unchanged until the owner answers with setParticipants.
    connect(m_add, &ParticipantClickedWgt::signal_clicked, this,
            &ScheduMeetingParticipantWgt::signal_participantAdd);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    // Icon mode lets chips flow in rows but makes items movable by default. Static movement
    // without dragging keeps them in the model's order, and Adjust lays them out again when the
    // box is resized.
    m_list->setViewMode(QListView::IconMode);
    m_list->setSpacing(14);
    m_list->setDragEnabled(false);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Room for a row of chips once there are any.
    m_list->setMinimumHeight(int(80 * ratio));
    // Comes after the model and the list exist, since it reads one and hides the other: a new box
    // shows "(0)" and no list.
    updateParticipantNum();
    translatorUI();
}

ScheduMeetingParticipantWgt::~ScheduMeetingParticipantWgt() = default;

void ScheduMeetingParticipantWgt::translatorUI()
{
    m_clear->setText(tr("Clean"));
    m_add->setText(tr("Add"));
}

QString ScheduMeetingParticipantWgt::countText() const
{
    return m_num->text();
}

void ScheduMeetingParticipantWgt::setTitle(const QString &title)
{
    m_title->setText(title);
    updateParticipantNum();
}

void ScheduMeetingParticipantWgt::updateParticipantNum()
{
    m_num->setText(QStringLiteral("(%1)").arg(m_model->rowCount()));
    // An empty box is its head row only, not a blank band under it.
    m_list->setVisible(m_model->rowCount() > 0);
}

// The flag is only ever raised here; it stays up until the owner lowers it with
// setParticipantChanged.
void ScheduMeetingParticipantWgt::markChanged()
{
    updateParticipantNum();
    m_changed = true;
}

// The signal comes last, so a receiver that asks the box back already finds the new entries, the
// new count and the raised flag.
void ScheduMeetingParticipantWgt::setParticipants(const slothjson::RParticipants_t &list)
{
    m_model->setParticipants(list);
    markChanged();
    Q_EMIT signal_participantSub(m_model->getParticipants());
}

void ScheduMeetingParticipantWgt::loadParticipants(const slothjson::RParticipants_t &list)
{
    m_model->setParticipants(list);
    updateParticipantNum();
}

// A press on an empty box still raises the flag and announces the empty list.
void ScheduMeetingParticipantWgt::slot_clearClicked()
{
    m_model->clearParticipants();
    markChanged();
    Q_EMIT signal_participantSub(m_model->getParticipants());
}

void ScheduMeetingParticipantWgt::slot_deleteItem(const QModelIndex &index)
{
    // A row that went away meanwhile (the list was replaced or cleared) is
    // no longer there to delete.
    if (!index.isValid() || index.model() != m_model)
        return;
    qDebug() << "index Qt::UserRole" << index.data(Qt::UserRole);
    m_model->removeParticipant(index.row());
    markChanged();
    Q_EMIT signal_participantSub(m_model->getParticipants());
}

} // namespace Pelmark

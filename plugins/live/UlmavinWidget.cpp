/*
 * Shows a list of lives in which the rows are pictures rather than widgets. The delegate fills one
 * off-screen row widget with a live's data, grabs it as a pixmap and paints that, so the buttons
 * seen in a row never receive clicks themselves. Clicks and moves are instead matched against
 * fixed rectangles in the delegate, which signals a row number. The view turns that number back
 * into a live through the model and passes it on as encoded text. Row numbers hold only until the
 * rows change, so the pop-up's remembered row is dropped whenever lives are replaced or removed.
 */
#include "plugins/live/UlmavinWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/LiveStyle.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace Lives {

// ---- model ----

UlmavinWidgetModel::UlmavinWidgetModel(QObject *parent)
    : QAbstractListModel(parent)
{}

// Rows come and go with the model's own notifications, so the view drops the
// selection and current row of a row that is gone instead of keeping them on
// whatever row now stands at that place.
void UlmavinWidgetModel::appendLive(const slothjson::RLiveOptionNew_t &live)
{
    const int row = m_lives.size();
    beginInsertRows(QModelIndex(), row, row);
    // The model keeps its own copy on the heap, so the response the live came from may be
    // destroyed afterwards.
    m_lives.append(std::make_shared<slothjson::RLiveOptionNew_t>(live));
    endInsertRows();
}

void UlmavinWidgetModel::clearLives()
{
    // A reset makes the view forget its selection, current row and scroll position in one go.
    beginResetModel();
    m_lives.clear();
    endResetModel();
}

void UlmavinWidgetModel::removeLive(const std::string &confId)
{
    // The index moves on only when nothing was removed, because after a removal the next live has
    // slid into place i. With ids 7, 7, 9 and "7" to remove, row 0 is removed twice and then 9 is
    // checked. The id is compared as decimal text, so "07" would not match 7.
    for (int i = 0; i < m_lives.size();) {
        if (std::to_string(m_lives.at(i)->confId) == confId) {
            beginRemoveRows(QModelIndex(), i, i);
            m_lives.removeAt(i);
            endRemoveRows();
        } else {
            ++i;
        }
    }
}

// The pointer stays owned by the model and is good only while that row exists; use it at once and
// don't store it. A row out of range, including the -1 of a cleared pop-up, gives null, and
// callers rely on that check.
slothjson::RLiveOptionNew_t *UlmavinWidgetModel::liveAt(int row) const
{
    if (row < 0 || row >= m_lives.size())
        return nullptr;
    return m_lives.at(row).get();
}

int UlmavinWidgetModel::rowCount(const QModelIndex &) const
{
    return m_lives.size();
}

QVariant UlmavinWidgetModel::data(const QModelIndex &, int) const
{
    // No role carries data: the delegate reads the live straight from the model by row number.
    return QVariant();
}

// ---- row widget ----

UlmavinWidgetItem::UlmavinWidgetItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UlmavinWidgetItem"));
    resize(488, 89);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_7"));
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    auto *line1 = new QHBoxLayout;
    m_topic = new QLabel(this);
    m_topic->setObjectName(QStringLiteral("labTopic"));
    m_lock = new QLabel(this);
    m_lock->setObjectName(QStringLiteral("labLock"));
    line1->addWidget(m_topic);
    line1->addWidget(m_lock);
    line1->addStretch(1);
    auto *line2 = new QHBoxLayout;
    m_confNum = new QLabel(this);
    m_confNum->setObjectName(QStringLiteral("labConfNum"));
    line2->addWidget(m_confNum);
    line2->addStretch(1);
    left->addLayout(line1);
    left->addLayout(line2);
    row->addLayout(left);
    row->addStretch(1);
    auto *right = new QHBoxLayout;
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("labTime"));
    m_host = new QLabel(this);
    m_host->setObjectName(QStringLiteral("labHost"));
    right->addWidget(m_time);
    right->addWidget(m_host);
    row->addLayout(right);
    auto *buttons = new QHBoxLayout;
    m_live = new QPushButton(this);
    m_live->setObjectName(QStringLiteral("btnLive"));
    m_more = new QPushButton(this);
    m_more->setObjectName(QStringLiteral("btnMore"));
    buttons->addWidget(m_live);
    buttons->addWidget(m_more);
    row->addLayout(buttons);

    // The ratio must be known before the style sheet and the scaled margins and spacings below are
    // worked out from it.
    m_ratio = Lomadex::displayRadio();
    setStyleSheet(LiveStyle::sheet(m_ratio, QStringLiteral("ulmavinwidgetitem")));
    m_more->hide();
    m_live->hide();
    setMouseTracking(true);
    m_more->setText(tr("live more"));
    m_live->setText(tr("live View"));
    row->setContentsMargins(int(20 * m_ratio), int(12 * m_ratio), int(20 * m_ratio),
                            int(15 * m_ratio));
    buttons->setSpacing(int(10 * m_ratio));
    right->setSpacing(int(14 * m_ratio));
    line1->setSpacing(int(6 * m_ratio));
    m_more->setAccessibleName(QStringLiteral("btnLiveDetail"));
    m_live->setAccessibleName(QStringLiteral("btnWatchLive"));
}

void UlmavinWidgetItem::setLive(const slothjson::RLiveOptionNew_t &live)
{
    QFont font = m_topic->font();
    // This font only measures the text for eliding and is not set on the label. It has to agree
    // with the size the label is drawn in, or texts are cut too early or too late.
    font.setPixelSize(m_ratio == 1.5f ? 21 : 14);
    const QFontMetrics metrics(font);
    // The topic gets 204 pixels at ratio 1 and 306 at 1.5; a longer one ends in an ellipsis.
    m_topic->setText(metrics.elidedText(QString::fromStdString(live.subject), Qt::ElideRight,
                                        int(204 * m_ratio)));
    m_confNum->setText(tr("MeetingId: ") + QString::fromStdString(live.thirdConfId));
    m_lock->setVisible(live.isPublic == 0);
    m_host->setText(metrics.elidedText(tr("host: ") + QString::fromStdString(live.chairman),
                                       Qt::ElideRight, int(146 * m_ratio)));
    // "2024-03-05 09:07:30" becomes "2024.03.05 09:07". A text that does not parse gives an
    // invalid date, which formats as empty, so only the label remains.
    m_time->setText(tr("Start time: ") +
                    QDateTime::fromString(QString::fromStdString(live.startTime),
                                          QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                        .toString(QStringLiteral("yyyy.MM.dd hh:mm")));
}

void UlmavinWidgetItem::restyle(QWidget *widget, int state)
{
    // Style sheet rules that select on a property are not evaluated again when the property
    // changes; unpolishing and polishing the widget makes the new state visible.
    widget->setProperty("HoverState", state);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void UlmavinWidgetItem::setHoverState(int state)
{
    restyle(m_lock, state);
    restyle(this, state);
    restyle(m_topic, state);
    // State 1 is a row under the pointer and 2 a selected one. Both swap the time, meeting number
    // and host for the two buttons; state 0 swaps them back. One widget serves all rows, so each
    // call must set every part, or a row would inherit the look of the one painted before it.
    const bool hovered = state == 1 || state == 2;
    m_time->setVisible(!hovered);
    m_confNum->setVisible(!hovered);
    m_host->setVisible(!hovered);
    m_more->setVisible(hovered);
    m_live->setVisible(hovered);
}

void UlmavinWidgetItem::setWatchHover(bool on)
{
    restyle(m_live, on ? 1 : 0);
}

void UlmavinWidgetItem::setMoreHover(bool on)
{
    restyle(m_more, on ? 1 : 0);
}

// ---- delegate ----

UlmavinWidgetDelegate::UlmavinWidgetDelegate(UlmavinWidgetModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_item(new UlmavinWidgetItem)
    , m_ratio(Lomadex::displayRadio())
{}

UlmavinWidgetDelegate::~UlmavinWidgetDelegate()
{
    // The row widget was created without a parent, so nothing else deletes it.
    m_item->deleteLater();
}

// Where the watch button counts as hit, measured from the row's right edge so that it follows the
// row's width. These numbers are separate from the row widget's layout: move the buttons there and
// these must move too. At ratio 1 a row 488 wide starting at 0 gives x 335 to 396.
QRect UlmavinWidgetDelegate::watchArea(const QRect &row, float ratio)
{
    // Only a ratio of exactly 1.5 takes the large set; any other uses the numbers for ratio 1. The
    // vertical offset is cut to whole pixels, so a row at 89 gives 96.
    if (ratio == 1.5f)
        return QRect(row.left() + row.width() - 236, int(std::trunc(row.top() + 7.5)), 127, 76);
    return QRect(row.left() + row.width() - 153, row.top() + 5, 62, 51);
}

QRect UlmavinWidgetDelegate::moreArea(const QRect &row, float ratio)
{
    // At this ratio the area overlaps the watch area: in a row 732 wide, watch covers x 496 to 622
    // and this one 582 to 701. Code that tests both has to settle which comes first; editorEvent
    // gives the overlap to watch.
    if (ratio == 1.5f)
        return QRect(row.left() + row.width() - 150, int(std::trunc(row.top() + 7.5)), 120, 76);
    return QRect(row.left() + row.width() - 64, row.top() + 5, 62, 51);
}

void UlmavinWidgetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const slothjson::RLiveOptionNew_t *live = m_model ? m_model->liveAt(index.row()) : nullptr;
    if (index.column() != 0 || !live) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The shared row widget is filled, sized and put in its state afresh for each row, and all of
    // it must be done before the grab below.
    m_item->setLive(*live);
    m_item->resize(option.rect.size());
    int state = 0;
    // Selection wins over hover, so a selected row keeps state 2 while the pointer is on it.
    if (option.state & QStyle::State_Selected)
        state = 2;
    else if (option.state & QStyle::State_MouseOver)
        state = 1;
    m_item->setHoverState(state);
    // The two hover flags belong to the delegate, not to a row. Without this test a selected row
    // elsewhere would light its button whenever the pointer is over the same button of another
    // row.
    const bool under = option.state & QStyle::State_MouseOver;
    m_item->setWatchHover(under && m_watchHover);
    m_item->setMoreHover(under && m_moreHover);
    const QPixmap pixmap = m_item->grab();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(option.rect, pixmap);
    painter->restore();
}

bool UlmavinWidgetDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                        const QStyleOptionViewItem &option,
                                        const QModelIndex &index)
{
    // option.rect is the row's place in the viewport, the same coordinates the mouse position
    // comes in, so the two compare directly.
    const QRect watch = watchArea(option.rect, m_ratio);
    const QRect more = moreArea(option.rect, m_ratio);
    // The signal goes out on the press, not the release, and the base class still gets the event.
    // The bottom right corner of the area is passed along as the anchor for the pop-up.
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
        if (watch.contains(pos))
            Q_EMIT signal_WatchLive(index.row());
        else if (more.contains(pos))
            Q_EMIT signal_More(index.row(), more.bottomRight());
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    if (event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
        m_watchHover = watch.contains(pos);
        // Watch is tested first here as in the press above, so the button that lights up is the
        // one a press would trigger.
        m_moreHover = !m_watchHover && more.contains(pos);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---- pop-up ----

// ---- view ----

UlmavinWidget::UlmavinWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UlmavinWidget"));
    resize(394, 391);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("widget"));
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    head->setContentsMargins(20, -1, 20, -1);
    auto *name = new QLabel(tr("\u76f4\u64ad\u5217\u8868"), inner);
    name->setObjectName(QStringLiteral("labName"));
    head->addWidget(name);
    innerLayout->addLayout(head);
    m_view = new QListView(inner);
    m_view->setObjectName(QStringLiteral("listView"));
    innerLayout->addWidget(m_view);
    outer->addWidget(inner);
    setWindowTitle(tr("Form"));

    m_model = new UlmavinWidgetModel(this);
    // The delegate gets the model directly because it paints from liveAt, not from the roles of an
    // index.
    m_delegate = new UlmavinWidgetDelegate(m_model, this);
    m_more = new RMoreWidget(m_view);
    m_more->hide();
    // A live offers its details only.
    m_more->setButtonVisible(RMoreWidget::LiveDetails, true);
    m_more->setShareRecordVisible(false);
    m_more->setCancelShareVisible(false);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    // The bar starts hidden; entering the widget shows it and leaving hides it again.
    m_view->verticalScrollBar()->hide();
    // Scrolling by pixel makes the single step below mean 5 pixels rather than 5 rows.
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->verticalScrollBar()->setSingleStep(5);
    // Without tracking, moves arrive only while a button is held, and the delegate could not
    // follow which button the pointer is over.
    m_view->setMouseTracking(true);
    // Item views learn which row is under the pointer from hover events
    // only: without them no live ever showed its "live View" button.
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->setStyleSheet(
        QStringLiteral("QScrollBar::add-line:vertical { border: none; background: none; } "
                       "QScrollBar::sub-line:vertical { border: none; background: none; } "));
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &UlmavinWidget::slot_ScrollBarValueChanged);
    connect(m_delegate, &UlmavinWidgetDelegate::signal_WatchLive, this,
            &UlmavinWidget::slot_WatchLive);
    connect(m_delegate, &UlmavinWidgetDelegate::signal_More, this,
            &UlmavinWidget::slot_showMoreWidget);
    connect(m_delegate, &UlmavinWidgetDelegate::signal_Detail, this,
            &UlmavinWidget::slot_showLiveDetail);
    connect(m_more, &RMoreWidget::signal_Detail, this, &UlmavinWidget::slot_showLiveDetail);
}

UlmavinWidget::~UlmavinWidget() = default;

void UlmavinWidget::forgetMoreRow()
{
    // The pop-up names its live by row; once the rows change that row may
    // be another live.
    m_more->hide();
    m_more->setRow(-1);
}

void UlmavinWidget::setLives(const slothjson::RLives_Response_t &response)
{
    // The pop-up is closed before the rows go, so it can't name a row of the new list. An empty
    // response simply leaves an empty list.
    forgetMoreRow();
    m_model->clearLives();
    for (const slothjson::RLiveOptionNew_t &live : response.data.list)
        m_model->appendLive(live);
}

void UlmavinWidget::removeLive(const std::string &confId)
{
    // The count tells whether anything matched; for an unknown id the pop-up stays open on its
    // row, which has not moved.
    const int before = m_model->rowCount();
    m_model->removeLive(confId);
    if (m_model->rowCount() != before)
        forgetMoreRow();
}

int UlmavinWidget::liveCount() const
{
    return m_model->rowCount();
}

const slothjson::RLiveOptionNew_t *UlmavinWidget::liveAt(int row) const
{
    return m_model->liveAt(row);
}

QModelIndex UlmavinWidget::modelIndex(int row) const
{
    return m_model->index(row, 0);
}

void UlmavinWidget::clearSelection()
{
    // An invalid index leaves no current row and drops the selection, so the row goes back to its
    // plain look without buttons.
    m_view->setCurrentIndex(QModelIndex());
}

void UlmavinWidget::slot_WatchLive(int row)
{
    // The whole live is sent as text, so the receiver needs neither the row nor the model.
    if (const slothjson::RLiveOptionNew_t *live = liveAt(row))
        Q_EMIT signal_WatchLive(Messages::encode(*live));
}

void UlmavinWidget::slot_showLiveDetail(int row)
{
    // The row may come from the pop-up, where -1 stands for none; nothing is sent then.
    if (const slothjson::RLiveOptionNew_t *live = liveAt(row))
        Q_EMIT signal_Detail(Messages::encode(*live));
}

void UlmavinWidget::slot_showMoreWidget(int row, QPoint pos)
{
    if (!liveAt(row))
        return;
    // The position is that of the more area's corner within the list. Added to the list's own
    // screen origin it becomes a screen position, and the pop-up is placed with its right edge
    // there and its top 8 pixels below.
    const QPoint g = m_view->mapToGlobal(QPoint(0, 0)) + pos;
    m_more->setRow(row);
    // A window of its own: placed in screen coordinates.
    m_more->move(g.x() - m_more->width(), g.y() + 8);
    m_more->show();
    m_more->raise();
    m_more->fitHeight();
}

void UlmavinWidget::slot_ScrollBarValueChanged(int)
{
    // The pop-up stays where it was put on the screen, so after scrolling it would hang beside a
    // different live.
    if (m_more->isVisible())
        m_more->hide();
}

void UlmavinWidget::enterEvent(QEvent *event)
{
    m_view->verticalScrollBar()->show();
    QWidget::enterEvent(event);
}

void UlmavinWidget::leaveEvent(QEvent *event)
{
    m_view->verticalScrollBar()->hide();
    QWidget::leaveEvent(event);
}

} // namespace Lives

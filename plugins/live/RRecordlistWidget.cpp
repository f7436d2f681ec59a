/*
 * Shows a list of meeting recordings and turns clicks on its rows into signals naming the record.
 * The model holds copies of the records; the delegate paints a row by filling one shared row
 * widget, grabbing it as a picture and drawing that into the row's rectangle. Since the buttons
 * exist only in that picture, the delegate works out their places on mouse events and tests the
 * pointer itself. Its signals carry a row number, which the list widget resolves through the
 * model. The pop-up menu also remembers a row, so it is hidden and its row forgotten before the
 * records are replaced.
 */
#include "plugins/live/RRecordlistWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/RMoreWidget.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace Lives {

// ---- model ----

RRecordlistWidgetModel::RRecordlistWidgetModel(QObject *parent)
    : QAbstractListModel(parent)
{}

RRecordlistWidgetModel::~RRecordlistWidgetModel() = default;

int RRecordlistWidgetModel::rowCount(const QModelIndex &) const
{
    return m_records.size();
}

// Answers every role with an empty value: the delegate reads the records through recordAt instead,
// so the base delegate would paint a row without text.
QVariant RRecordlistWidgetModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

// The pointer stays owned by the model and is good until the next clear(); callers look it up anew
// by row rather than keep it.
slothjson::RRecordItem_t *RRecordlistWidgetModel::recordAt(int row) const
{
    if (row < 0 || row >= m_records.size())
        return nullptr;
    return m_records.at(row).get();
}

// Rows come and go with the model's own notifications, so the view drops the
// selection and current row of a row that is gone.
void RRecordlistWidgetModel::appendRecord(const slothjson::RRecordItem_t &record)
{
    const int row = m_records.size();
    // The new row's number is the size before the append: with three records the fourth becomes
    // row 3. The announcement has to come before the change.
    beginInsertRows(QModelIndex(), row, row);
    m_records.append(std::make_shared<slothjson::RRecordItem_t>(record));
    endInsertRows();
}

void RRecordlistWidgetModel::clear()
{
    beginResetModel();
    m_records.clear();
    endResetModel();
}

// Finds and marks the record through setConvertStatus, then stores the task id, which
// slot_Download later sends. No dataChanged is emitted: the painted row shows neither value.
int RRecordlistWidgetModel::updateConvertStatus(const std::string &recordIdString,
                                                int convertStatus, const std::string &taskId)
{
    const int row = setConvertStatus(recordIdString, convertStatus);
    if (row >= 0)
        m_records.at(row)->taskId = taskId;
    return row;
}

// A linear search that stops at the first match, so a second record with the same id keeps its old
// status. With ids a, b, b a call for b changes row 1 and returns 1.
int RRecordlistWidgetModel::setConvertStatus(const std::string &recordIdString, int convertStatus)
{
    for (int row = 0; row < m_records.size(); ++row) {
        if (m_records.at(row)->recordIdString == recordIdString) {
            m_records.at(row)->convertStatus = convertStatus;
            return row;
        }
    }
    return -1;
}

// ---- row widget ----

RRecordlistWidgetItem::RRecordlistWidgetItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RRecordlistWidgetItem"));
    resize(607, 120);
    setWindowTitle(tr("Form"));
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_5"));
    row->setSpacing(0);
    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));
    left->setSpacing(0);
    left->setContentsMargins(-1, 0, -1, 0);
    auto *line1 = new QWidget(this);
    line1->setObjectName(QStringLiteral("widget"));
    auto *line1Layout = new QHBoxLayout(line1);
    line1Layout->setObjectName(QStringLiteral("horizontalLayout"));
    line1Layout->setContentsMargins(0, 0, 0, 0);
    m_topic = new QLabel(line1);
    m_topic->setObjectName(QStringLiteral("labTopic"));
    // Plain text is forced because the name comes from the record: one that holds markup is shown
    // as typed, not rendered.
    m_topic->setTextFormat(Qt::PlainText);
    line1Layout->addWidget(m_topic);
    line1Layout->addItem(new QSpacerItem(186, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *line2 = new QWidget(this);
    line2->setObjectName(QStringLiteral("widget_2"));
    auto *line2Layout = new QHBoxLayout(line2);
    line2Layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    line2Layout->setSpacing(20);
    line2Layout->setContentsMargins(0, 0, 0, 0);
    m_confNum = new QLabel(line2);
    m_confNum->setObjectName(QStringLiteral("labConfNum"));
    m_time = new QLabel(line2);
    m_time->setObjectName(QStringLiteral("labTime"));
    m_host = new QLabel(line2);
    m_host->setObjectName(QStringLiteral("labHost"));
    for (QLabel *label : {m_confNum, m_time, m_host}) {
        label->setTextFormat(Qt::PlainText);
        line2Layout->addWidget(label);
    }
    line2Layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    left->addWidget(line1);
    left->addWidget(line2);
    row->addLayout(left);
    row->addItem(new QSpacerItem(231, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_record = new QPushButton(this);
    m_record->setObjectName(QStringLiteral("btnRecord"));
    m_more = new QPushButton(this);
    m_more->setObjectName(QStringLiteral("btnMore"));
    buttons->addWidget(m_record);
    buttons->addWidget(m_more);
    row->addLayout(buttons);

    // The display factor is read once and kept: the margins, the spacings and the cut-off widths
    // in setData all use it. At 1.5 the margins become 30, 18, 30 and 22, the last cut down from
    // 22.5.
    m_ratio = Lomadex::displayRadio();
    m_more->setText(tr("View more"));
    m_record->setText(tr("View record"));
    setStyleSheet(LiveStyle::sheet(m_ratio, QStringLiteral("rrecordlistwidgetitem")));
    row->setContentsMargins(int(20 * m_ratio), int(12 * m_ratio), int(20 * m_ratio),
                            int(15 * m_ratio));
    buttons->setSpacing(int(10 * m_ratio));
    line1Layout->setSpacing(int(6 * m_ratio));
    m_more->hide();
    m_record->hide();
    setMouseTracking(true);
    m_more->setAccessibleName(QStringLiteral("btnRecordMore"));
    m_record->setAccessibleName(QStringLiteral("btnWatchRecord"));

    Wendrill::RIniSettings zqapp(Lomadex::getAppConfigPath(QString()) +
                                 QStringLiteral("zqapp.ini"));
    m_moreEnabled = zqapp.value(QStringLiteral("/record/more_enabled"), false).toBool();
    m_more->setVisible(m_moreEnabled);
}

void RRecordlistWidgetItem::setData(const slothjson::RRecordItem_t &record)
{
    QFont font = m_topic->font();
    font.setPixelSize(m_ratio == 1.5f ? 21 : 14);
    const QFontMetrics metrics(font);
    // Text wider than the limit ends in an ellipsis, which keeps long names from widening the row.
    // The limit is 204 pixels at a factor of 1.0 and 306 at 1.5.
    m_topic->setText(metrics.elidedText(QString::fromStdString(record.confName), Qt::ElideRight,
                                        int(204 * m_ratio)));
    m_confNum->setText(tr("MeetingId: ") + QString::fromStdString(record.subject));
    m_host->setText(metrics.elidedText(tr("host: ") + QString::fromStdString(record.chairman),
                                       Qt::ElideRight, int(146 * m_ratio)));
    // The stored time is parsed and written again with dots and without seconds. Text in another
    // form gives an invalid time, whose string is empty, so only the prefix remains.
    m_time->setText(tr("Start time: ") +
                    QDateTime::fromString(QString::fromStdString(record.startTime),
                                          QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                        .toString(QStringLiteral("yyyy.MM.dd hh:mm")));
}

// A style sheet rule on a property is not evaluated again when the property changes. Setting the
// style anew makes the widget take up the rule for the new state.
void RRecordlistWidgetItem::restyle(QWidget *widget, int state)
{
    widget->setProperty("HoverState", state);
    widget->setStyle(QApplication::style());
}

// Restyles the row and swaps its contents: time and host give way to the buttons in states 1 and
// 2, and come back in any other. The meeting number stays in both, and the second button takes
// part only while m_moreEnabled holds.
void RRecordlistWidgetItem::setHoverState(int state)
{
    restyle(this, state);
    restyle(m_topic, state);
    if (state == 1 || state == 2) {
        m_time->hide();
        m_host->hide();
        if (m_moreEnabled)
            m_more->show();
        m_record->show();
    } else {
        m_time->show();
        m_confNum->show();
        m_host->show();
        if (m_moreEnabled)
            m_more->hide();
        m_record->hide();
    }
}

void RRecordlistWidgetItem::setMyRecordList(bool mine)
{
    if (!m_moreEnabled)
        return;
    m_moreEnabled = mine;
    m_more->setVisible(mine);
}

void RRecordlistWidgetItem::setWatchHover(bool on)
{
    restyle(m_record, on ? 1 : 0);
}

void RRecordlistWidgetItem::setMoreHover(bool on)
{
    restyle(m_more, on ? 1 : 0);
}

QRect RRecordlistWidgetItem::watchButtonGeometry() const
{
    return m_record->geometry();
}

// The row widget itself is not put on screen, so isVisible() would be false for its button. Asking
// relative to the row widget tells whether the button would appear in it.
QRect RRecordlistWidgetItem::moreButtonGeometry() const
{
    // A hidden button is no target.
    return m_more->isVisibleTo(const_cast<RRecordlistWidgetItem *>(this)) ? m_more->geometry()
                                                                          : QRect();
}

// ---- delegate ----

RRecordlistWidgetDelegate::RRecordlistWidgetDelegate(RRecordlistWidgetModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_item(new RRecordlistWidgetItem)
{}

// The row widget has no parent, so the delegate must free it; deleteLater leaves that to the event
// loop.
RRecordlistWidgetDelegate::~RRecordlistWidgetDelegate()
{
    m_item->deleteLater();
}

void RRecordlistWidgetDelegate::setMyRecordList(bool mine)
{
    if (m_item)
        m_item->setMyRecordList(mine);
}

// Draws a row as a picture of the shared widget. Data, size and state are set before the grab
// because the widget still holds those of the row handled before; a row without a record falls
// back to the standard painting.
void RRecordlistWidgetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const slothjson::RRecordItem_t *record = m_model ? m_model->recordAt(index.row()) : nullptr;
    if (index.column() != 0 || !record) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    m_item->setData(*record);
    m_item->resize(option.rect.size());
    // Selection wins over hover: a chosen row under the pointer gets state 2, and its buttons can
    // still light up through the separate test below.
    int state = 0;
    if (option.state & QStyle::State_Selected)
        state = 2;
    else if (option.state & QStyle::State_MouseOver)
        state = 1;
    m_item->setHoverState(state);
    // A button is lit only in the row under the pointer: not in a chosen
    // row the pointer has left, nor in another row painted after it.
    const bool under = option.state & QStyle::State_MouseOver;
    m_item->setWatchHover(under && m_watchHover);
    m_item->setMoreHover(under && m_moreHover);
    // The size of -1 by -1 asks for the whole widget. drawPixmap then stretches the picture if the
    // widget did not take the row's size, and placed() has to scale the button areas in the same
    // way.
    const QPixmap pixmap = m_item->grab(QRect(QPoint(0, 0), QSize(-1, -1)));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(option.rect, pixmap);
    painter->restore();
}

bool RRecordlistWidgetDelegate::layOutHovered(const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    const slothjson::RRecordItem_t *record = m_model ? m_model->recordAt(index.row()) : nullptr;
    if (!record)
        return false;
    m_item->setData(*record);
    m_item->resize(option.rect.size());
    // State 1 is used whatever the row's real state, since the buttons are hidden in state 0 and
    // would have no usable place.
    m_item->setHoverState(1);
    // A hidden widget gets neither its style nor a fresh layout by itself. Both are forced here,
    // or the button geometry could still be that of the previous row or size.
    m_item->ensurePolished();
    if (QLayout *layout = m_item->layout()) {
        layout->invalidate();
        layout->activate();
    }
    return true;
}

// Maps a rectangle from the row widget to the row's place in the view. For a widget of 600 by 120
// painted into a row of 600 by 90, sy is 0.75: a button with top 40 and height 30 lands 30 below
// the row's top and is 22 high, the fraction being dropped.
QRect RRecordlistWidgetDelegate::placed(const QRect &inItem,
                                        const QStyleOptionViewItem &option) const
{
    if (inItem.isEmpty() || m_item->width() <= 0 || m_item->height() <= 0)
        return QRect();
    // The row widget is painted scaled into the row's rectangle (its style
    // sheet may hold it at another size): the areas scale with it.
    const double sx = double(option.rect.width()) / m_item->width();
    const double sy = double(option.rect.height()) / m_item->height();
    return QRect(option.rect.left() + int(inItem.left() * sx),
                 option.rect.top() + int(inItem.top() * sy), int(inItem.width() * sx),
                 int(inItem.height() * sy));
}

QRect RRecordlistWidgetDelegate::watchArea(const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    if (!layOutHovered(option, index))
        return QRect();
    return placed(m_item->watchButtonGeometry(), option);
}

QRect RRecordlistWidgetDelegate::moreArea(const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    if (!layOutHovered(option, index))
        return QRect();
    return placed(m_item->moreButtonGeometry(), option);
}

// Hit-tests the painted buttons, which get no events of their own. A press emits the signal for
// the button hit and then goes on to the base class; a move only records which button is hovered,
// for paint() to use.
bool RRecordlistWidgetDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                            const QStyleOptionViewItem &option,
                                            const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const QRect watch = watchArea(option, index);
    const QRect more = moreArea(option, index);
    const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
    if (event->type() == QEvent::MouseButtonPress) {
        if (watch.contains(pos))
            Q_EMIT signal_WatchRecord(index.row());
        else if (more.contains(pos))
            Q_EMIT signal_More(index.row(), more.bottomRight());
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // At most one flag is set: where the areas overlap, the watch button wins, as it does for a
    // press.
    m_watchHover = watch.contains(pos);
    m_moreHover = !m_watchHover && more.contains(pos);
    return true;
}

// ---- view ----

RRecordlistWidget::RRecordlistWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RRecordlistWidget"));
    resize(571, 435);
    setWindowTitle(tr("Form"));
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
    m_view = new QListView(inner);
    m_view->setObjectName(QStringLiteral("listView"));
    innerLayout->addWidget(m_view);
    outer->addWidget(inner);

    m_model = new RRecordlistWidgetModel(this);
    m_delegate = new RRecordlistWidgetDelegate(m_model, this);
    m_more = new RMoreWidget(m_view);
    m_more->hide();
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->verticalScrollBar()->setVisible(false);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->verticalScrollBar()->setSingleStep(5);
    // Without tracking, moves arrive only while a mouse button is held, and editorEvent would not
    // learn which button the pointer is on.
    m_view->setMouseTracking(true);
    // Item views learn which row is under the pointer from hover events
    // only: without them no row ever showed its "View record" button.
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->setStyleSheet(
        QStringLiteral("QScrollBar::add-line:vertical { border: none; background: none; } "
                       "QScrollBar::sub-line:vertical { border: none; background: none; } "));

    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &RRecordlistWidget::slot_ScrollBarValueChanged);
    connect(m_delegate, &RRecordlistWidgetDelegate::signal_Detail, this,
            &RRecordlistWidget::slot_showRecordDetail);
    connect(m_delegate, &RRecordlistWidgetDelegate::signal_WatchRecord, this,
            &RRecordlistWidget::slot_WatchRecord);
    connect(m_delegate, &RRecordlistWidgetDelegate::signal_More, this,
            &RRecordlistWidget::slot_showMoreWidget);
    connect(m_delegate, &RRecordlistWidgetDelegate::signal_leave, this,
            &RRecordlistWidget::slot_ListItmeLeave);
    connect(m_more, &RMoreWidget::signal_CreateTxt, this, &RRecordlistWidget::slot_CreateText);
    connect(m_more, &RMoreWidget::signal_Download, this, &RRecordlistWidget::slot_Download);
    connect(m_more, &RMoreWidget::signal_CancelShare, this, &RRecordlistWidget::slot_CancelShare);
    connect(m_more, &RMoreWidget::signal_ShareRecord, this, &RRecordlistWidget::slot_ShareRecord);
    // A double click outside the row's buttons opens its details.
    connect(m_view, &QListView::doubleClicked, this,
            [this](const QModelIndex &index) { slot_showRecordDetail(index.row()); });

    // Without the file or its keys both flags stay false: chooseActions then leaves the pop-up's
    // file button alone and hides the share entries.
    const QString davevo = Lomadex::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
    if (QFile::exists(davevo)) {
        Wendrill::RIniSettings ini(davevo);
        m_recordTransfer =
            ini.value(QStringLiteral("/livelistRecordMore/RecordTransf"), false).toBool();
        m_recordShare =
            ini.value(QStringLiteral("/livelistRecordMore/RecordShare"), false).toBool();
    }
}

RRecordlistWidget::~RRecordlistWidget()
{
    // The view goes with the form; the delegate and model outlive it until
    // the event loop, so nothing paints with a deleted model.
    m_view->setItemDelegate(nullptr);
    m_view->setModel(nullptr);
}

void RRecordlistWidget::clearSelection()
{
    m_view->setCurrentIndex(QModelIndex());
}

void RRecordlistWidget::forgetMoreRow()
{
    // The pop-up names its record by row; once the rows change that row may
    // hold another recording.
    m_more->hide();
    m_more->setRow(-1);
}

void RRecordlistWidget::clearRecords()
{
    forgetMoreRow();
    m_model->clear();
}

// Replaces the whole list and keeps the order of the reply; an empty reply leaves an empty list.
// The pop-up goes first, while its row still means the old record.
void RRecordlistWidget::setRecords(const slothjson::RRecords_Response_t &reply)
{
    forgetMoreRow();
    m_model->clear();
    for (const slothjson::RRecordItem_t &record : reply.data.list)
        m_model->appendRecord(record);
}

// Updates the pop-up's choice only when it is open on the row that changed. Row -1, meaning that
// no record had the id, ends here too.
void RRecordlistWidget::refreshMoreAfter(int row)
{
    if (row < 0 || !m_more->isVisible() || m_more->row() != row)
        return;
    if (const slothjson::RRecordItem_t *record = m_model->recordAt(row))
        chooseActions(record->convertStatus);
}

void RRecordlistWidget::updateConvertStatus(const std::string &recordIdString, int convertStatus,
                                            const std::string &taskId)
{
    refreshMoreAfter(m_model->updateConvertStatus(recordIdString, convertStatus, taskId));
}

void RRecordlistWidget::setConvertStatus(const std::string &recordIdString, int convertStatus)
{
    refreshMoreAfter(m_model->setConvertStatus(recordIdString, convertStatus));
}

// A row outside the list gives an invalid index, so selectRow(-1) clears the current row and
// scrollToRow does nothing.
QModelIndex RRecordlistWidget::index(int row) const
{
    return m_model ? m_model->index(row, 0, QModelIndex()) : QModelIndex();
}

void RRecordlistWidget::scrollToRow(int row)
{
    const QModelIndex at = index(row);
    if (at.row() >= 0 && at.column() >= 0)
        m_view->scrollTo(at, QAbstractItemView::PositionAtTop);
}

void RRecordlistWidget::selectRow(int row)
{
    m_view->setCurrentIndex(index(row));
}

void RRecordlistWidget::setMyRecordList(bool mine)
{
    m_delegate->setMyRecordList(mine);
}

int RRecordlistWidget::count() const
{
    return m_model->rowCount();
}

const slothjson::RRecordItem_t *RRecordlistWidget::recordAt(int row) const
{
    return m_model->recordAt(row);
}

void RRecordlistWidget::enterEvent(QEvent *event)
{
    m_view->verticalScrollBar()->setVisible(true);
    QWidget::enterEvent(event);
}

void RRecordlistWidget::leaveEvent(QEvent *event)
{
    m_view->verticalScrollBar()->setVisible(false);
    QWidget::leaveEvent(event);
}

void RRecordlistWidget::slot_showRecordDetail(int row)
{
    if (const slothjson::RRecordItem_t *record = m_model->recordAt(row))
        Q_EMIT signal_Detail(Messages::encode(*record));
}

// Maps the status to the pop-up's file action: 0 create, 1 being created, 3 download, and 2 or any
// other value create again. With m_recordTransfer off the file button is left as it was.
void RRecordlistWidget::chooseActions(int convertStatus)
{
    if (m_recordTransfer) {
        int key = RMoreWidget::RecreateFile;
        if (convertStatus == 0)
            key = RMoreWidget::CreateFile;
        else if (convertStatus == 1)
            key = RMoreWidget::IsCreating;
        else if (convertStatus == 3)
            key = RMoreWidget::DownloadFile;
        m_more->showOnlyButton(key, true);
    }
    m_more->setCancelShareVisible(m_recordShare);
    m_more->setShareRecordVisible(m_recordShare);
    // A pop-up not yet shown is fitted by slot_showMoreWidget after show(); only an open one is
    // fitted here.
    if (m_more->isVisible())
        m_more->fitHeight();
}

void RRecordlistWidget::slot_showMoreWidget(int row, QPoint pos)
{
    const slothjson::RRecordItem_t *record = m_model->recordAt(row);
    if (!record)
        return;
    // The delegate's point is in the view's coordinates. With the view at 300, 200 on the screen,
    // a button corner at 560, 90 and a pop-up 120 wide, the pop-up goes to 740, 298: its right
    // edge in line with the corner, 8 pixels below.
    const QPoint point = m_view->mapToGlobal(QPoint(0, 0)) + pos;
    m_more->setRow(row);
    chooseActions(record->convertStatus);
    m_more->move(point.x() - m_more->width(), point.y() + 8);
    m_more->show();
    m_more->fitHeight();
}

void RRecordlistWidget::slot_WatchRecord(int row)
{
    if (const slothjson::RRecordItem_t *record = m_model->recordAt(row))
        Q_EMIT signal_WatchLive(record->recordIdString);
}

void RRecordlistWidget::slot_ListItmeLeave()
{
    if (m_more->isVisible())
        m_more->hide();
}

void RRecordlistWidget::slot_CreateText(int row)
{
    if (const slothjson::RRecordItem_t *record = m_model->recordAt(row))
        Q_EMIT signal_createRecordClicked(record->recordIdString);
}

void RRecordlistWidget::slot_Download(int row)
{
    if (const slothjson::RRecordItem_t *record = m_model->recordAt(row))
        Q_EMIT signal_downloadRecordClicked(record->taskId, record->confName, record->startTime);
}

void RRecordlistWidget::slot_ScrollBarValueChanged(int)
{
    if (m_more->isVisible())
        m_more->hide();
}

void RRecordlistWidget::slot_CancelShare(int row)
{
    // Sharing uses the numeric recordId written in decimal, while watching and text creation use
    // recordIdString; the two are separate fields.
    if (const slothjson::RRecordItem_t *record = m_model->recordAt(row))
        Q_EMIT signal_CancelShareRecordClicked(std::to_string(record->recordId));
}

void RRecordlistWidget::slot_ShareRecord(int row)
{
    if (const slothjson::RRecordItem_t *record = m_model->recordAt(row))
        Q_EMIT signal_ShareRecordClicked(std::to_string(record->recordId));
}

} // namespace Lives

/*
 * Keeps the audience in a one-column item model, sorted by join time, and shows it through a list
 * view whose delegate paints the rows and reports presses. Changes go into the model's roles; the
 * filter and the search text then only hide or show rows, so the model holds every member whatever
 * is visible. Most changes end in refreshList, which filters and sorts the whole list, while a
 * single join is placed directly by binary search. That search relies on the order the sort leaves
 * behind. The delegate's signals are passed on as the widget's own.
 */
#include "meetingui/participants/RAudienceListWidget.h"

#include "meetingui/participants/RAudienceDelegate.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

RAudienceListWidget::RAudienceListWidget(QWidget *parent, float ratio)
    : QWidget(parent)
{
    const float r = ratio > 0 ? ratio : Wendrill::displayRadio();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RAudienceListWidget"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_listView);

    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_model = new QStandardItemModel(m_listView);
    m_listView->setModel(m_model);
    // A view does not take ownership of its delegate, so this widget is the parent. The model
    // belongs to the view.
    m_delegate = new RAudienceDelegate(m_model, this, r);
    m_listView->setItemDelegate(m_delegate);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With per-pixel scrolling the bar counts pixels, so one step moves 5 pixels, not 5 rows.
    m_listView->verticalScrollBar()->setSingleStep(5);
    // Without tracking, moves arrive only while a button is held, and the row under the pointer
    // would not be highlighted.
    m_listView->setMouseTracking(true);
    // Turns off text editing only; presses still reach the delegate's editorEvent.
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The default sort role is the display text, which would order the rows by name and break the
    // binary search in addParticipantList.
    m_model->setSortRole(JoinTimeRole);
    connect(m_delegate, &RAudienceDelegate::signal_upGuestButtonClicked, this,
            &RAudienceListWidget::signal_upGuestClicked);
    connect(m_delegate, &RAudienceDelegate::signal_acceptButtonClicked, this,
            &RAudienceListWidget::signal_acceptClicked);
    connect(m_delegate, &RAudienceDelegate::signal_rejectButtonClicked, this,
            &RAudienceListWidget::signal_rejectClicked);
}

RAudienceListWidget::~RAudienceListWidget() = default;

// An empty result means the filter type makes no decision, and callers then leave the row's
// visibility as it is. Type 0 ignores case, type 2 wants a raised hand and an exact-case match:
// searching "an" finds "Anna" under type 0 but not under type 2.
std::optional<bool> RAudienceListWidget::matches(const QString &name, bool handUp, int filterType,
                                                 const QString &search)
{
    switch (filterType) {
    case 0:
        return search.isEmpty() || name.contains(search, Qt::CaseInsensitive);
    case 2:
        return handUp && (search.isEmpty() || name.contains(search, Qt::CaseSensitive));
    default:
        return std::nullopt;
    }
}

// Has to run after any change to a hand, the filter or the search text, because visibility is
// stored in the view and not worked out while painting.
void RAudienceListWidget::refreshList()
{
    if (!m_model)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        const std::optional<bool> shown =
            matches(item->text(), item->data(HandUpRole).toBool(), m_filterType, m_searchText);
        if (shown)
            m_listView->setRowHidden(row, !*shown);
    }
    // The view keeps its hidden rows by persistent index: they follow the
    // sort.
    m_model->sort(0, Qt::AscendingOrder);
    update();
    m_listView->viewport()->update();
}

// Device and id together identify a member; either alone may match somebody else. Gives -1 when no
// row has both.
int RAudienceListWidget::rowOf(const std::string &device, int userId) const
{
    const QString d = QString::fromStdString(device);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        if (item->data(DeviceRole).toString() == d && item->data(UserIdRole).toInt() == userId)
            return row;
    }
    return -1;
}

// The item has no owner until the caller puts it into the model, which then deletes it. The name
// is the display text, which both the filter and the delegate read.
QStandardItem *RAudienceListWidget::makeItem(const rudvane::RAudientInfo &info) const
{
    auto *item = new QStandardItem(QString::fromStdString(info.terName));
    item->setEditable(false);
    item->setData(info.userId, UserIdRole);
    item->setData(info.isHandup, HandUpRole);
    // The record carries no attribute of its own here; the role is kept for
    // the rows' readers.
    item->setData(0u, ValueRole);
    item->setData(QString::fromStdString(info.joinTime), JoinTimeRole);
    item->setData(QString::fromStdString(info.deviceInfo), DeviceRole);
    return item;
}

void RAudienceListWidget::addParticipantList(const rudvane::RAudientInfo &info)
{
    rtraceLog(2, "RAudienceListWidget::addParticipantList::msg:{0}", info.terName);
    // A member already listed is left untouched, neither duplicated nor updated. The test comes
    // before makeItem, so no item is created for nothing.
    if (!m_model || rowOf(info.deviceInfo, info.userId) >= 0)
        return;
    // The rows stand in join-time order: the new one goes in after those
    // that joined no later, and only its own visibility is decided, so a
    // burst of joins does not filter and sort the whole list each time.
    QStandardItem *item = makeItem(info);
    const QString joined = item->data(JoinTimeRole).toString();
    int low = 0;
    int high = m_model->rowCount();
    // Finds the first row that joined later. With 09:00, 09:05, 09:10 and a new 09:05: mid 1 is
    // not later, so low is 2; mid 2 is later, so high is 2, and the row goes in at 2, behind its
    // equal. Times are compared as text, as in the sort.
    while (low < high) {
        const int mid = (low + high) / 2;
        if (m_model->item(mid)->data(JoinTimeRole).toString() <= joined)
            low = mid + 1;
        else
            high = mid;
    }
    m_model->insertRow(low, item);
    const std::optional<bool> shown =
        matches(item->text(), item->data(HandUpRole).toBool(), m_filterType, m_searchText);
    if (shown)
        m_listView->setRowHidden(low, !*shown);
    update();
    m_listView->viewport()->update();
}

void RAudienceListWidget::removeParticipant(const rudvane::RAudientInfo &info)
{
    if (!m_model)
        return;
    // Only the member of this device and id leaves, never somebody else on
    // the same device.
    const int row = rowOf(info.deviceInfo, info.userId);
    if (row >= 0)
        m_model->removeRow(row);
    refreshList();
}

void RAudienceListWidget::setParticipantList(std::list<rudvane::RAudientInfo> list)
{
    if (!m_model)
        return;
    // The old rows go together with their hidden state; new ones start visible until refreshList
    // decides.
    m_model->removeRows(0, m_model->rowCount());
    for (const rudvane::RAudientInfo &info : list) {
        // Entries without a name or a join time are left out.
        if (info.terName.empty() || info.joinTime.empty())
            continue;
        m_model->appendRow(makeItem(info));
    }
    // The rows were appended in the order given; this sort sets up the order later joins depend
    // on.
    refreshList();
}

// Looks by id alone, unlike rowOf, and stops at the first hit. An empty model or an unknown id
// gives an invalid index.
QModelIndex RAudienceListWidget::findIndexByUserId(int userId) const
{
    if (!m_model)
        return {};
    const QModelIndexList hits =
        m_model->match(m_model->index(0, 0), UserIdRole, userId, 1, Qt::MatchExactly);
    return hits.isEmpty() ? QModelIndex() : hits.first();
}

void RAudienceListWidget::setHandUpState(const int &userId, bool raised)
{
    if (!m_model)
        return;
    // An id of -1 lowers every hand, whatever the second argument says.
    if (userId == -1) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            m_model->item(row)->setData(false, HandUpRole);
    } else {
        const QModelIndex index = findIndexByUserId(userId);
        if (index.isValid())
            m_model->itemFromIndex(index)->setData(raised, HandUpRole);
    }
    // Under filter type 2 a changed hand also decides whether the row is shown.
    refreshList();
}

void RAudienceListWidget::setSearchText(const QString &text)
{
    // An unchanged text skips a pass over the whole list.
    if (text == m_searchText)
        return;
    m_searchText = text;
    refreshList();
}

void RAudienceListWidget::setFilterType(int type)
{
    if (type == m_filterType)
        return;
    m_filterType = type;
    refreshList();
}

void RAudienceListWidget::clearList()
{
    if (m_model)
        m_model->removeRows(0, m_model->rowCount());
    // Filter and search start afresh with the next list. No refresh is needed, as no rows are left
    // to hide.
    m_filterType = 0;
    m_searchText.clear();
}

void RAudienceListWidget::scrollToTop()
{
    m_listView->scrollToTop();
}

QList<int> RAudienceListWidget::rowUserIds() const
{
    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        ids << m_model->item(row)->data(UserIdRole).toInt();
    return ids;
}

// In join order like rowUserIds, without the rows the filter hides; a row merely scrolled out of
// view still counts.
QList<int> RAudienceListWidget::visibleUserIds() const
{
    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (!m_listView->isRowHidden(row))
            ids << m_model->item(row)->data(UserIdRole).toInt();
    return ids;
}

void RAudienceListWidget::slot_wgthide()
{
    m_listView->viewport()->update();
}

void RAudienceListWidget::slot_currentModelIndex(Zq::RDaveVOView::eAttendeeButton) {}

// Going from the rows onto the scroll bar stays inside this widget and sends it no leave event, so
// the bar does not vanish under the pointer.
void RAudienceListWidget::enterEvent(QEvent *event)
{
    m_listView->verticalScrollBar()->show();
    QWidget::enterEvent(event);
}

void RAudienceListWidget::leaveEvent(QEvent *event)
{
    m_listView->verticalScrollBar()->hide();
    QWidget::leaveEvent(event);
}

/*
 * Shows the meetings in a list view whose rows are painted by a delegate, and passes the
 * delegate's signals on to the page's owner. setMeetList() refills the model, the view asks the
 * delegate to paint the rows, and a press comes back as a more or join signal. The scroll bar
 * follows the pointer: shown when it enters the page, hidden when it leaves.
 */
#include "plugins/meetingpage/meetlist/MeetListHistoryPage.h"

#include "plugins/meetingpage/meetlist/MeetListDelegates.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"

#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

const char kListSheet[] = "QScrollBar::sub-line:vertical { border: none; background: none; } "
                          "QScrollBar::add-line:vertical { border: none; background: none; } ";

} // namespace

MeetListHistoryPage::MeetListHistoryPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("meetHistoryPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    historylistView = new QListView(this);
    historylistView->setObjectName(QStringLiteral("historylistView"));
    layout->addWidget(historylistView);

    historylistView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    model = new RMeetListModel(this);
    delegate = new RMeetListDelegate(model, this);
    historylistView->setModel(model);
    historylistView->setItemDelegate(delegate);
    historylistView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // These are pixels, as the mode set above scrolls by pixels and not by whole rows.
    historylistView->verticalScrollBar()->setSingleStep(5);
    historylistView->setMouseTracking(true);
    // The view marks the row under the pointer, which paints its hover look
    // (join and more), from hover events only; its viewport asks for none
    // by itself under every style.
    historylistView->viewport()->setAttribute(Qt::WA_Hover);
    historylistView->verticalScrollBar()->hide();
    // Rows are painted, never edited or selected.
    historylistView->setFrameShape(QFrame::NoFrame);
    historylistView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As no row can be selected, the delegate's hover look depends here on the pointer alone.
    historylistView->setSelectionMode(QAbstractItemView::NoSelection);
    historylistView->setFocusPolicy(Qt::NoFocus);
    // The view measures one row and takes its size for the rest, so rows of differing height would
    // be laid out wrongly.
    historylistView->setUniformItemSizes(true);
    connect(delegate, &RMeetRowDelegate::signal_More, this, &MeetListHistoryPage::slot_MoreType);
    connect(delegate, &RMeetRowDelegate::signal_joinMeet, this,
            &MeetListHistoryPage::signal_joinMeet);
    connect(delegate, &RMeetRowDelegate::signal_joinMeetOwner, this,
            &MeetListHistoryPage::signal_joinMeetOwner);
    historylistView->setStyleSheet(QLatin1String(kListSheet));
}

MeetListHistoryPage::~MeetListHistoryPage()
{
    // The view lets go of both before they go.
    historylistView->setItemDelegate(nullptr);
    historylistView->setModel(nullptr);
    // Both are also children of the page, so they go with it at the latest, even if no event loop
    // runs to carry out the deferred delete.
    delegate->deleteLater();
    model->deleteLater();
}

void MeetListHistoryPage::setMeetList(const slothjson::PelmarkLists_t &list)
{
    // The new list replaces the old rows, and an empty one just leaves the model cleared. Of three
    // entries with owners 1, 0 and 2, only the first and third are added.
    model->clearAll();
    for (const auto &entry : list.meetlists)
        if (entry.meetoption.meetingOwner != 0)
            model->addMeeting(entry);
}

void MeetListHistoryPage::clearMeetList()
{
    model->clearAll();
}

int MeetListHistoryPage::meetingCount() const
{
    return model->meetingCount();
}

void MeetListHistoryPage::slot_MoreType(const QString &id, int num, bool start)
{
    Q_EMIT signal_More(id, num, start);
}

void MeetListHistoryPage::enterEvent(QEvent *event)
{
    historylistView->verticalScrollBar()->show();
    QWidget::enterEvent(event);
}

void MeetListHistoryPage::leaveEvent(QEvent *event)
{
    // Puts back the arrow in case the view was left with another cursor.
    historylistView->setCursor(Qt::ArrowCursor);
    historylistView->verticalScrollBar()->hide();
    QWidget::leaveEvent(event);
}

} // namespace Pelmark

/*
 * Shows the arranged meetings in a two-page stack: page 0 is the empty placeholder, page 1 the
 * list view. The constructor builds both pages and joins the view to a model that holds the rows
 * and a delegate that draws them and reports clicks on them. setMeetList refills the model and
 * picks the page from arrangedCount, which the caller resets through setMeetCount beforehand. The
 * delegate's signals pass on to the owner of this widget, and the row last clicked is kept in
 * selectedIndex.
 */
#include "plugins/meetingpage/meetlist/MeetListMineWidget.h"

#include "plugins/meetingpage/meetlist/MeetListDelegates.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"
#include "plugins/meetingpage/meetlist/NoMeetListHistoyPage.h"

#include <QEvent>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

const char kListSheet[] = "QScrollBar::add-line:vertical { border: none; background: none; } "
                          "QScrollBar::sub-line:vertical { border: none; background: none; } ";

// Constructing the layout with `w` as parent also installs it on `w`, so this may run once per
// widget.
QVBoxLayout *tight(QWidget *w)
{
    auto *l = new QVBoxLayout(w);
    l->setSpacing(0);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

} // namespace

MeetListMineWidget::MeetListMineWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("meetListmyPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(477, 404);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    tight(this)->addWidget(stackedWidget);
    auto *page = new QWidget(stackedWidget);
    page->setObjectName(QStringLiteral("page"));
    m_empty = new NoMeetListHistoyPage(page);
    m_empty->setObjectName(QStringLiteral("widget"));
    tight(page)->addWidget(m_empty);
    auto *page2 = new QWidget(stackedWidget);
    page2->setObjectName(QStringLiteral("page_2"));
    m_listView = new QListView(page2);
    m_listView->setObjectName(QStringLiteral("listView"));
    tight(page2)->addWidget(m_listView);
    // The order of these two calls fixes the page numbers that setMeetList switches between: 0 for
    // the placeholder, 1 for the list.
    stackedWidget->addWidget(page);
    stackedWidget->addWidget(page2);
    stackedWidget->setCurrentIndex(0);

    m_listView->verticalScrollBar()->hide();
    m_listView->installEventFilter(this);
    model = new RArrangeModel(this);
    // The delegate is given the model, so the model has to exist first.
    delegate = new RArrangeDelegate(model, this);
    m_listView->setModel(model);
    m_listView->setItemDelegate(delegate);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The scroll mode is per pixel, so a step of 5 moves the list 5 pixels, not 5 rows.
    m_listView->verticalScrollBar()->setSingleStep(5);
    m_listView->setMouseTracking(true);
    // The view marks the row under the pointer, which paints its hover look
    // (join and more), from hover events only; its viewport asks for none
    // by itself under every style.
    m_listView->viewport()->setAttribute(Qt::WA_Hover);
    m_listView->setFrameShape(QFrame::NoFrame);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setSelectionMode(QAbstractItemView::NoSelection);
    m_listView->setFocusPolicy(Qt::NoFocus);
    // Lets the view measure one row and reuse the result, which holds as long as the delegate
    // gives all rows the same size.
    m_listView->setUniformItemSizes(true);
    m_listView->setStyleSheet(QLatin1String(kListSheet));
    connect(delegate, &RMeetRowDelegate::signal_More, this, &MeetListMineWidget::slot_moreType);
    connect(delegate, &RMeetRowDelegate::signal_joinMeet, this,
            &MeetListMineWidget::signal_joinMeet);
    connect(delegate, &RMeetRowDelegate::signal_joinMeetOwner, this,
            &MeetListMineWidget::signal_joinMeetOwner);
    connect(m_listView, &QListView::clicked, this, &MeetListMineWidget::slot_selectModeIndex);
}

// The view is a child widget and still exists while this body runs, so it is first cut off from
// the filter, the delegate and the model, and those two are released afterwards.
MeetListMineWidget::~MeetListMineWidget()
{
    m_listView->removeEventFilter(this);
    m_listView->setItemDelegate(nullptr);
    m_listView->setModel(nullptr);
    delegate->deleteLater();
    model->deleteLater();
}

bool MeetListMineWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_listView) {
        if (event->type() == QEvent::Enter)
            m_listView->verticalScrollBar()->show();
        else if (event->type() == QEvent::Leave)
            m_listView->verticalScrollBar()->hide();
    }
    // The base class returns false, so the view still handles Enter and Leave itself.
    return QWidget::eventFilter(watched, event);
}

// The counter goes on from its present value: set to 0 before, a list of five entries with two of
// owner 1 ends at 2 and shows page 1. The model sorts while adding, so entries may come in any
// order.
void MeetListMineWidget::setMeetList(const slothjson::PelmarkLists_t &list)
{
    model->clearAll();
    for (const auto &entry : list.meetlists) {
        if (entry.meetoption.meetingOwner == 1) {
            ++arrangedCount;
            model->addMeeting(entry);
        }
    }
    stackedWidget->setCurrentIndex(arrangedCount != 0 ? 1 : 0);
}

// Removes the rows but leaves arrangedCount and the shown page as they are.
void MeetListMineWidget::clearMeetList()
{
    model->clearAll();
}

int MeetListMineWidget::meetingCount() const
{
    return model->meetingCount();
}

void MeetListMineWidget::slot_moreType(const QString &confid, int num, bool start)
{
    Q_EMIT signal_More(confid, num, start);
}

// The view has selection switched off, so the clicked row is remembered here. A plain QModelIndex
// does not follow changes of the model and is good only until the rows change.
void MeetListMineWidget::slot_selectModeIndex(const QModelIndex &index)
{
    selectedIndex = index;
}

} // namespace Pelmark

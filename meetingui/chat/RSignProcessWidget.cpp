/*
 * Builds the tab row and the page stack, relays the pages' signals outward and switches pages as
 * tabs are clicked or answers come in. A request shows the loading page and leaves as a signal;
 * nothing here waits for the reply, so the owner must call showPage() or one of the showSign...
 * methods to leave that page. Each page change after construction first runs hideTabs() and
 * stopLoading(), which keeps the tabs from non-chairs and clears old loading text.
 */
#include "meetingui/chat/RSignProcessWidget.h"

#include "meetingui/chat/RLaunchSignWidget.h"
#include "meetingui/chat/RSignRecordWidget.h"
#include "meetingui/chat/RStartSignWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

RSignProcessWidget::RSignProcessWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RSignProcessWidget"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_tabRow = new QHBoxLayout;
    m_tabRow->setSpacing(0);
    // The two expanding spacers centre the tabs. The layout owns them once added; the pointers are
    // kept so that hideTabs() and setIsChair() can resize them.
    m_left = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_right = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_launchTab = new QPushButton(tr("Start sign-in"), this);
    m_launchTab->setObjectName(QStringLiteral("pushButton_LaunchSign"));
    m_launchTab->setCheckable(true);
    m_recordsTab = new QPushButton(tr("Records"), this);
    m_recordsTab->setObjectName(QStringLiteral("pushButton_SignRecord"));
    m_recordsTab->setCheckable(true);
    m_tabRow->addItem(m_left);
    m_tabRow->addWidget(m_launchTab);
    m_tabRow->addWidget(m_recordsTab);
    m_tabRow->addItem(m_right);
    column->addLayout(m_tabRow);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // The pages fill what the tabs leave.
    column->addWidget(m_stack, 1);
    m_launch = new RLaunchSignWidget(m_stack);
    m_launch->setObjectName(QStringLiteral("page_LaunchSign"));
    m_records = new RSignRecordWidget(m_stack);
    m_records->setObjectName(QStringLiteral("page_SignRecord"));
    auto *noRecords = new QWidget(m_stack);
    noRecords->setObjectName(QStringLiteral("page_EmptyRecord"));
    auto *noColumn = new QVBoxLayout(noRecords);
    auto *noText = new QLabel(tr("No sign-ins currently"), noRecords);
    noText->setObjectName(QStringLiteral("label_noSignRecordText"));
    noText->setAlignment(Qt::AlignCenter);
    // The empty page's picture above its text.
    auto *picture = new QLabel(noRecords);
    picture->setObjectName(QStringLiteral("label_noSignRecordIcon"));
    picture->setPixmap(QPixmap(QStringLiteral(":/image/inmeeting_sign_null_img.png")));
    picture->setScaledContents(true);
    noColumn->addStretch(1);
    noColumn->addWidget(picture, 0, Qt::AlignHCenter);
    noColumn->addWidget(noText);
    noColumn->addStretch(1);
    m_running = new RStartSignWidget(m_stack);
    m_running->setObjectName(QStringLiteral("page_StartSign"));
    auto *loading = new QFrame(m_stack);
    loading->setObjectName(QStringLiteral("page_SignLoading"));
    auto *loadingColumn = new QVBoxLayout(loading);
    m_loadingLabel = new QLabel(loading);
    m_loadingLabel->setObjectName(QStringLiteral("label_SignLoading"));
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    loadingColumn->addWidget(m_loadingLabel);
    // The order of these addWidget() calls gives each page its index and must match enum Page:
    // launch 0, records 1, no records 2, running 3, loading 4. A page inserted in the middle
    // shifts the later ones unless the enum changes too.
    m_stack->addWidget(m_launch);
    m_stack->addWidget(m_records);
    m_stack->addWidget(noRecords);
    m_stack->addWidget(m_running);
    m_stack->addWidget(loading);
    // Until an answer selects another page, the panel shows "No sign-ins currently".
    m_stack->setCurrentIndex(NoRecordsPage);

    connect(m_records, &RSignRecordWidget::signal_signDetails, this,
            &RSignProcessWidget::slot_signDetails);
    connect(m_records, &RSignRecordWidget::signal_SignListRequest, this,
            &RSignProcessWidget::signal_SignListRequest);
    connect(m_launch, &RLaunchSignWidget::signal_LaunchSign, this,
            &RSignProcessWidget::signal_LaunchSign);
    connect(m_running, &RStartSignWidget::signal_SignStopRequest, this,
            &RSignProcessWidget::signal_SignStopRequest);
    connect(m_running, &RStartSignWidget::signal_SignAddRequest, this,
            &RSignProcessWidget::signal_SignAddRequest);
    // The tabs are wired by hand although the slots follow Qt's on_name_signal pattern. Adding
    // QMetaObject::connectSlotsByName() would connect them a second time and run each click twice.
    connect(m_launchTab, &QPushButton::clicked, this,
            &RSignProcessWidget::on_pushButton_LaunchSign_clicked);
    connect(m_recordsTab, &QPushButton::clicked, this,
            &RSignProcessWidget::on_pushButton_SignRecord_clicked);
    // m_chair is still false here, so this does hide the tabs; a later setIsChair(true) brings
    // them back.
    hideTabs();
    m_launchTab->setChecked(true);
}

RSignProcessWidget::~RSignProcessWidget() = default;

int RSignProcessWidget::currentPage() const
{
    return m_stack->currentIndex();
}

// Keeps exactly one tab checked. The buttons are in no exclusive group, so both states have to be
// set by hand.
void RSignProcessWidget::setChecks(bool records)
{
    m_recordsTab->setChecked(records);
    m_launchTab->setChecked(!records);
}

// A chair gets the tabs and the spacers' original size back, with the launch tab checked, but the
// page does not change. For a non-chair only the flag is stored and passed on; the tabs go at the
// next hideTabs() call.
void RSignProcessWidget::setIsChair(bool chair)
{
    m_chair = chair;
    m_running->setIsChair(chair);
    if (!chair)
        return;
    m_launchTab->show();
    m_recordsTab->show();
    setChecks(false);
    m_left->changeSize(40, 20, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_right->changeSize(40, 20, QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A spacer resized after it joined a layout takes effect only once that layout is invalidated.
    m_tabRow->invalidate();
}

// Does nothing for the chair, so callers can run it on each page change without checking the role.
// For others the spacers shrink to 0 by 0 too, since their height of 20 would otherwise leave an
// empty strip above the pages.
void RSignProcessWidget::hideTabs()
{
    if (m_chair)
        return;
    m_launchTab->hide();
    m_recordsTab->hide();
    m_left->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_right->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_tabRow->invalidate();
}

// Ends the loading state even when the page asked for is Loading, so startLoading() has to come
// after this call; the other way round the page would show no text. Only the records and launch
// pages move the tab check, the other three leave it as it was.
void RSignProcessWidget::showPage(int page)
{
    hideTabs();
    stopLoading();
    m_stack->setCurrentIndex(page);
    if (page == RecordsPage)
        setChecks(true);
    else if (page == LaunchPage)
        setChecks(false);
}

void RSignProcessWidget::showStartRefused()
{
    showPage(LaunchPage);
    m_launch->showRefusal();
}

// Sets the flag and the text only; choosing the loading page is up to the caller.
void RSignProcessWidget::startLoading()
{
    m_loading = true;
    m_loadingLabel->setText(tr("Loading..."));
}

void RSignProcessWidget::stopLoading()
{
    m_loading = false;
    m_loadingLabel->clear();
}

void RSignProcessWidget::setRecordsRequested(bool requested)
{
    // Once set, the flag is locked while the records page shows: a call with false is then
    // ignored, and it can be cleared again only after another page is current.
    if (m_recordsRequested && currentPage() == RecordsPage)
        return;
    m_recordsRequested = requested;
}

void RSignProcessWidget::requestSignList()
{
    Q_EMIT signal_SignListRequest();
}

void RSignProcessWidget::requestSignDetails(const QString &signId)
{
    // After slot_signDetails() the flag is down, because showPage() cleared it, so loading starts
    // here. A repeated request while loading keeps the text already shown.
    if (!m_loading)
        startLoading();
    rudvane::RRSignDetailReOptions options;
    options.signId = signId.toStdString();
    Q_EMIT signal_SignDetailRequest(options);
}

// Repeats the request for the record last picked in slot_signDetails(). Before the first pick the
// id sent is empty.
void RSignProcessWidget::requestCurrentSignDetails()
{
    requestSignDetails(m_signId);
}

// Asks for the list again without going to the loading page. From the launch or running page the
// records flag is dropped, marking the refresh as not asked for through the Records tab.
void RSignProcessWidget::refreshRecords()
{
    hideTabs();
    requestSignList();
    if (currentPage() == LaunchPage || currentPage() == RunningPage)
        m_recordsRequested = false;
}

// Fills the records page but does not show it; a separate showPage(RecordsPage) does that.
void RSignProcessWidget::setSignList(const RSignRecordList &list)
{
    m_records->setSignList(list);
}

void RSignProcessWidget::setSignState(const RSignStateInfo &state)
{
    m_running->setSignState(state);
}

// Switches to the running page before handing it the data, leaving the tab checks alone.
void RSignProcessWidget::showSignStartState(const rudvane::RSignSendStart &start)
{
    hideTabs();
    stopLoading();
    m_stack->setCurrentIndex(RunningPage);
    m_running->showSignStartState(start);
}

void RSignProcessWidget::showSignStopState()
{
    hideTabs();
    stopLoading();
    m_stack->setCurrentIndex(RunningPage);
    m_running->showSignStopState();
}

void RSignProcessWidget::updateSignAdd(const rudvane::RResult &result)
{
    m_running->updateSignAdd(result);
}

void RSignProcessWidget::updateSignStop(const rudvane::RResult &result)
{
    m_running->updateSignStop(result);
}

void RSignProcessWidget::slot_signDetails(QString qstrSignId)
{
    // Stored before the request so that requestCurrentSignDetails() can repeat it.
    m_signId = qstrSignId;
    showPage(Loading);
    requestSignDetails(qstrSignId);
}

// Asks for the sign-in state rather than opening the launch page, since the answer decides between
// the launch and running pages. If one of those two is already showing, nothing is sent.
void RSignProcessWidget::on_pushButton_LaunchSign_clicked()
{
    if (currentPage() != LaunchPage && currentPage() != RunningPage) {
        showPage(Loading);
        startLoading();
        Q_EMIT signal_SignStateRequest();
    }
    // A click has already toggled the checkable button, so clicking the checked tab would leave it
    // unchecked without this line.
    setChecks(false);
}

void RSignProcessWidget::on_pushButton_SignRecord_clicked()
{
    // With the records or the empty page already up, the click only repairs the tab checks and
    // sends no request.
    if (currentPage() == RecordsPage || currentPage() == NoRecordsPage) {
        setChecks(true);
        return;
    }
    showPage(Loading);
    startLoading();
    requestSignList();
    // showPage(Loading) does not touch the checks, so the tab has to be marked here.
    setChecks(true);
    m_recordsRequested = true;
}

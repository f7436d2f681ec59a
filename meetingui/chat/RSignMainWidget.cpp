/*
 * Runs the sign-in window: a title bar over a stack of three pages, one empty, one with the panel
 * and one with member details. Requests from the panel go out as this window's signals, and
 * results come in through the update calls, which choose the page of the stack, the page inside
 * the panel or both. Two stored values steer this: the chair flag, which decides what is shown
 * when no sign-in runs, and the id kept by updateSignState, which updateSignStop uses.
 */
#include "meetingui/chat/RSignMainWidget.h"

#include "meetingui/chat/RSignDetailsWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The sign-in window: one size for every page (its height followed what its
// pages asked for, which came out a line taller now and then), white pages
// under a grey title bar, two joined tab buttons that turn blue when chosen,
// dark texts, outlined buttons, the launch button filled blue. Every text
// has its size here, so that the whole window grows with the screen's ratio
// (the sheet is written for ratio 1.0). The title bar's own rules: the
// window is a child of the meeting window, whose sheet would otherwise give
// it the meeting title's look.
const char kWindowSheet[] = R"(
QWidget { font-family: "Microsoft YaHei"; }
QLabel#label_noSignIcon, QLabel#label_noSignRecordIcon { min-width: 120px; max-width: 120px;
  min-height: 120px; max-height: 120px; }
QStackedWidget#stackedWidget_signMain { min-width: 520px; max-width: 520px; min-height: 380px;
  max-height: 380px; background: white; padding-top: 22px; }
#titlewidget #frameTitleBar { background: #E8E9EB; border: 1px solid #DBDBDB;
  border-top-left-radius: 4px; border-top-right-radius: 4px; }
#titlewidget QLabel#labelTitle { color: #333333; font-size: 14px; padding-left: 0px;
  font-weight: normal; }
#stackedWidget_signMain QLabel, #stackedWidget_signMain QRadioButton { color: #303133;
  font-size: 13px; background: transparent; }
#stackedWidget_signMain QLabel#label_ExplainNum, #stackedWidget_signMain QLabel#label_LauchSignTip {
  color: #909399; font-size: 12px; }
#stackedWidget_signMain QLabel#label_LaunchSignRefused { color: #E5484D; font-size: 12px; }
#stackedWidget_signMain QRadioButton { spacing: 6px; padding-left: 12px; }
#stackedWidget_signMain QRadioButton::indicator { width: 16px; height: 16px; }
#stackedWidget_signMain QRadioButton::indicator:unchecked {
  image: url(:/quenlor/icons/meeting-radio-off.svg); }
#stackedWidget_signMain QRadioButton::indicator:checked {
  image: url(:/quenlor/icons/meeting-radio-on.svg); }
#stackedWidget_signMain QTextEdit { background: #FFFFFF; font-size: 13px;
  border: 1px solid #DCDFE6; border-radius: 4px; padding: 2px; }
#stackedWidget_signMain QTextEdit:focus { border-color: #6090FF; }
#stackedWidget_signMain QFrame#frame_launchSign { padding: 8px 20px 16px 20px; }
#stackedWidget_signMain QPushButton { background: #FFFFFF; color: #303133; font-size: 13px;
  border: 1px solid #D9DDE4; border-radius: 4px; min-height: 28px; padding: 0px 16px; }
#stackedWidget_signMain QPushButton:hover { color: #6090FF; border-color: #6090FF; }
#stackedWidget_signMain QPushButton:pressed { background: #EDF3FF; }
#stackedWidget_signMain QPushButton:checked { background: #EDF3FF; color: #6090FF;
  border-color: #6090FF; }
#stackedWidget_signMain QPushButton#pushButton_LaunchSign,
#stackedWidget_signMain QPushButton#pushButton_SignRecord { min-width: 104px; min-height: 28px;
  padding: 0px 8px; background: #F8F8F8; color: #333333; font-size: 14px;
  border: 1px solid #E9E9E9; margin-bottom: 12px; }
#stackedWidget_signMain QPushButton#pushButton_LaunchSign:hover,
#stackedWidget_signMain QPushButton#pushButton_LaunchSign:checked,
#stackedWidget_signMain QPushButton#pushButton_SignRecord:hover,
#stackedWidget_signMain QPushButton#pushButton_SignRecord:checked { background: #6090FF;
  color: #FFFFFF; border-color: #6090FF; }
#stackedWidget_signMain QPushButton#pushButton_LaunchSign { border-top-right-radius: 0px;
  border-bottom-right-radius: 0px; }
#stackedWidget_signMain QPushButton#pushButton_SignRecord { border-top-left-radius: 0px;
  border-bottom-left-radius: 0px; }
#stackedWidget_signMain QPushButton#pushButton_immediatelyLaunch,
#stackedWidget_signMain QPushButton#pushButton_StartSign { background: #6090FF; color: #FFFFFF;
  border: none; min-width: 96px; }
#stackedWidget_signMain QPushButton#pushButton_immediatelyLaunch:hover,
#stackedWidget_signMain QPushButton#pushButton_StartSign:hover { background: #4C7BEA; }
)";

} // namespace

RSignMainWidget::RSignMainWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_title = new RNomalTitleBar(this);
    m_title->setObjectName(QStringLiteral("titlewidget"));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget_signMain"));
    column->addWidget(m_title);
    column->addWidget(m_stack);
    auto *empty = new QWidget(m_stack);
    empty->setObjectName(QStringLiteral("page_SignEmpty"));
    auto *emptyColumn = new QVBoxLayout(empty);
    auto *emptyText = new QLabel(tr("No sign-ins currently"), empty);
    emptyText->setObjectName(QStringLiteral("label_noSignText"));
    emptyText->setAlignment(Qt::AlignCenter);
    // The empty page's picture above its text.
    auto *picture = new QLabel(empty);
    picture->setObjectName(QStringLiteral("label_noSignIcon"));
    picture->setPixmap(QPixmap(QStringLiteral(":/image/inmeeting_sign_null_img.png")));
    picture->setScaledContents(true);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(picture, 0, Qt::AlignHCenter);
    emptyColumn->addWidget(emptyText);
    emptyColumn->addStretch(1);
    m_panel = new RSignProcessWidget(m_stack);
    m_details = new RSignDetailsWidget(m_stack);
    // The stack numbers its pages in the order they are added, so this order has to match
    // EmptyPage, PanelPage and DetailsPage.
    m_stack->addWidget(empty);
    m_stack->addWidget(m_panel);
    m_stack->addWidget(m_details);
    m_stack->setCurrentIndex(EmptyPage);
    // A first position for centring; without a parent both members keep their initial values until
    // setMainWindowGeometry is called.
    if (parent) {
        m_mainRect = parent->rect();
        m_mainPos = parent->pos();
    }
    setObjectName(QStringLiteral("RSignMainWidget"));
    setWindowTitle(tr("Sign in"));
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    RWindow::setTranslucentWhenComposited(this);
    m_ratio = Wendrill::displayRadio();
    // Written for ratio 1.0 and grown with the window on a wider screen.
    setStyleSheet(Zq::RDaveVOView::scaledStyleSheet(QString::fromLatin1(kWindowSheet),
                                                    m_ratio == 1.5f ? 1.5 : 1.0));
    // A ratio other than 1.5 counts as 1.0 here: the bar is 32 px high, or 48 at 1.5.
    m_title->setFixedHeight(static_cast<int>(32 * (m_ratio == 1.5f ? 1.5 : 1.0)));
    m_title->setDisplayRatio(m_ratio == 1.5f ? 1.5f : 1.0f);
    m_title->setWindowIconVisible(false);
    m_details->applyLanguage();
    m_title->setTitleText(tr("Sign in"));
    m_title->setMinButtonVisible(false);

    connect(m_title, &RNomalTitleBar::signal_min, this, &QWidget::showMinimized);
    connect(m_title, &RNomalTitleBar::signal_close, this, &QWidget::close);
    connect(m_details, &RSignDetailsWidget::signal_signReturn, this,
            &RSignMainWidget::slot_signReturn);
    connect(m_panel, &RSignProcessWidget::signal_LaunchSign, this,
            &RSignMainWidget::slot_LaunchSign);
    // Signals joined to signals pass these requests on unchanged. Start and detail requests go
    // through slots instead, because more is done with them on the way.
    connect(m_panel, &RSignProcessWidget::signal_SignAddRequest, this,
            &RSignMainWidget::signal_getSignAddRequest);
    connect(m_panel, &RSignProcessWidget::signal_SignStopRequest, this,
            &RSignMainWidget::signal_getSignStopRequest);
    connect(m_panel, &RSignProcessWidget::signal_SignListRequest, this,
            &RSignMainWidget::signal_getSignListRequest);
    connect(m_panel, &RSignProcessWidget::signal_SignDetailRequest, this,
            &RSignMainWidget::slot_SignDetailRequest);
    connect(m_panel, &RSignProcessWidget::signal_SignStateRequest, this,
            &RSignMainWidget::signal_getSignStateRequest);
}

RSignMainWidget::~RSignMainWidget() = default;

int RSignMainWidget::currentPage() const
{
    return m_stack->currentIndex();
}

// The values are only stored: an open window does not move, and they count the next time
// showCentred opens it.
void RSignMainWidget::setMainWindowGeometry(int x, int y, const QRect &rect)
{
    m_mainPos = QPoint(x, y);
    m_mainRect = rect;
}

// The flag is kept for updateSignState and passed to the panel. This call does not itself switch
// the stack's page; the new role shows there with the next state.
void RSignMainWidget::setIsChair(bool chair)
{
    m_chair = chair;
    m_panel->setIsChair(chair);
}

// Emits the same signal that the panel's own state request is joined to, so a receiver need not
// tell them apart.
void RSignMainWidget::requestSignState()
{
    Q_EMIT signal_getSignStateRequest();
}

void RSignMainWidget::showCentred()
{
    // A window already open keeps its place, so one the user has moved does not jump back.
    if (!isHidden())
        return;
    showNormal();
    // Moved after showing, when the layout has given the window its size. With the main window at
    // 100,50 and 1200 by 800 in size, a window of 520 by 420 goes to 440,240.
    move(m_mainPos.x() + (m_mainRect.width() - width()) / 2,
         m_mainPos.y() + (m_mainRect.height() - height()) / 2);
}

// Sets the pages from a state. With show false the visibility is left alone, so a hidden window is
// brought up to date without appearing.
void RSignMainWidget::updateSignState(const RSignStateInfo &state, bool show)
{
    if (show) {
        showCentred();
        raise();
        activateWindow();
    }
    m_stack->setCurrentIndex(PanelPage);
    // Status "-1" is handled as no sign-in running: the chair gets the launch page and others the
    // empty page. Any other value opens the running page and hands the state to the panel.
    if (state.status != QLatin1String("-1")) {
        m_panel->showPage(RSignProcessWidget::RunningPage);
        m_panel->setSignState(state);
    } else if (m_chair) {
        m_panel->showPage(RSignProcessWidget::LaunchPage);
    } else {
        m_panel->hideTabs();
        // Takes back the switch to the panel made above, which suits only the other two cases.
        m_stack->setCurrentIndex(EmptyPage);
    }
    // Kept in every case, because updateSignStop has only this id to name the sign-in that ended;
    // showSignStartState and updateSignStart do not set it.
    m_currentSignId = state.signId.toStdString();
}

// Handles a start that is announced by a notice. Unlike updateSignState, it brings the window
// forward only if it was hidden, so an open one is not activated again and does not take the
// focus.
void RSignMainWidget::showSignStartState(const rudvane::RSignSendStart &start)
{
    if (isHidden()) {
        showCentred();
        raise();
        activateWindow();
    }
    m_stack->setCurrentIndex(PanelPage);
    m_panel->showSignStartState(start);
}

// The notice's content is not used; the panel decides by itself what to show after the stop.
void RSignMainWidget::updateSignStopState(const rudvane::RSignSendStop &)
{
    m_stack->setCurrentIndex(PanelPage);
    m_panel->showSignStopState();
}

void RSignMainWidget::updateSignStart(const rudvane::RResult &result)
{
    // A start the service refused opened nothing: the chair stays on the
    // launch page, told so, with the choices made, and may start again.
    if (!result.bSuccess) {
        // The panel has to be the stack's current page, or the refusal would be set where it
        // cannot be seen.
        m_stack->setCurrentIndex(PanelPage);
        m_panel->showStartRefused();
        return;
    }
    // Only the panel's page changes here; the data of the running sign-in comes with
    // updateSignState.
    m_panel->showPage(RSignProcessWidget::RunningPage);
}

void RSignMainWidget::updateSignAdd(const rudvane::RResult &result)
{
    m_panel->updateSignAdd(result);
}

void RSignMainWidget::updateSignStop(const rudvane::RResult &result)
{
    // Clearing this flag makes a later slot_signReturn lead to the launch page instead of the
    // records, as long as nothing sets it again.
    m_panel->setRecordsRequested(false);
    // Names the sign-in by the id from the last updateSignState, since the result passed in is not
    // asked for one.
    m_panel->slot_signDetails(QString::fromStdString(m_currentSignId));
    m_panel->updateSignStop(result);
}

void RSignMainWidget::updateSignList(const RSignRecordList &list)
{
    // An empty list ends here with its own page, so setSignList is given only lists with at least
    // one record.
    if (list.records.isEmpty()) {
        m_panel->showPage(RSignProcessWidget::NoRecordsPage);
        return;
    }
    // A list can also arrive while the records are not being looked at, as after slot_signReturn
    // has gone to the launch page and asked for it. The panel is then filled without changing its
    // page.
    if (m_panel->recordsRequested())
        m_panel->showPage(RSignProcessWidget::RecordsPage);
    m_panel->setSignList(list);
}

// Serves a first answer and a refresh alike: the stack moves to the details page whichever page
// was open, and the table is replaced as a whole.
void RSignMainWidget::updateSignDetails(const QVector<RSignMember> &members)
{
    m_panel->stopLoading();
    m_stack->setCurrentIndex(DetailsPage);
    m_details->setSignDetails(members);
}

// Someone has signed in, so the records are refreshed, and if the details page is open its members
// are asked for again too. The notice itself is not read; the new data comes through the usual
// update calls.
void RSignMainWidget::updateSignAddState(const rudvane::RSignSendAdd &)
{
    m_panel->refreshRecords();
    if (currentPage() == DetailsPage)
        m_panel->requestCurrentSignDetails();
}

void RSignMainWidget::slot_signReturn()
{
    m_stack->setCurrentIndex(PanelPage);
    // The flag tells which page to return to: the records if they were asked for, otherwise the
    // launch page. The list is requested again afterwards, so that counts that changed in the
    // meantime are replaced.
    m_panel->showPage(m_panel->recordsRequested() ? RSignProcessWidget::RecordsPage
                                                  : RSignProcessWidget::LaunchPage);
    m_panel->requestSignList();
}

void RSignMainWidget::slot_LaunchSign(rudvane::RRSignStartReOptions signStart)
{
    rudvane::RRSignStartReOptions options = signStart;
    // The start goes out first, so that the state asked for next can already be that of the new
    // sign-in. That state gives updateSignState the id and the running data, which updateSignStart
    // does not take from its result.
    Q_EMIT signal_getSignStartRequest(options);
    Q_EMIT signal_getSignStateRequest();
}

void RSignMainWidget::slot_SignDetailRequest(rudvane::RRSignDetailReOptions signDetail_t)
{
    // The fresh object takes over just these three fields, and any other keeps its default. A
    // further field that the request should carry has to be copied here as well.
    rudvane::RRSignDetailReOptions options;
    options.daveVod = signDetail_t.daveVod;
    options.platformId = signDetail_t.platformId;
    options.signId = signDetail_t.signId;
    Q_EMIT signal_getSignDetailRequest(options);
}

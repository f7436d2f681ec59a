#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/IMeetingInfoDisplay.h"
#include "qtcore/helpers/RIniSettings.h"

#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"

#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/chat/SubTitleSetting.h"
#include "meetingui/mainwindow/FramelessHelper.h"
#include "meetingui/mainwindow/IComponent.h"
#include "meetingui/mainwindow/RContextMenu.h"
#include "meetingui/mainwindow/RFullScreenTopWidget.h"
#include "meetingui/mainwindow/RFullTitleBarWidget.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainTopBarWidget.h"
#include "meetingui/mainwindow/RMessageTip.h"
#include "meetingui/mainwindow/RRoundedToolTip.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/mainwindow/RTransitionWidget.h"
#include "meetingui/participants/RAudientWait.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RRejoinTransitionWidget.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/guikit/RWaitTransitionWidget.h"
#include "platform/guikit/RWindow.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/reflect/Reflector.h"
#include "qtcore/views/RIMainRenderView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

using Wendrill::displayRadio;
using Wendrill::displayRadioForWidth;
using Wendrill::getAppConfigPath;
using Wendrill::getAppLanguageIsChinese;
using Wendrill::moveWidgetCenter;
using Wendrill::SetWindowTopMost;

Q_LOGGING_CATEGORY(lcMainWindow, "zqtolvanepro.DaveVO.DaveVOView")

namespace Zq::RDaveVOView {

namespace {

RReflectBase *createMainWindow()
{
    return static_cast<RIMainWindowView *>(new RMainWindow);
}
const Reflector g_reflector("RMainWindow", &createMainWindow);

// The first main page of the process shows the small video window.
bool s_bFirstMainPage = true;

int scaled(double value, float r)
{
    return static_cast<int>(value * static_cast<double>(r));
}

// The default skin's look, used when the skin resources are not built in:
// a dark meeting area, darker bars, the blue and red buttons.
const char *const kDefaultSkin =
    "#BackGroundWgt{background:rgb(37,43,48);}"
    "#titleBarWidget,#backWidget{background:rgb(30,34,38);}"
    "#labelTitle{color:rgb(255,255,255);}"
    "#btnMore,#btnMin,#btnMax,#btnClose{background:transparent;border:none;min-width:32px;"
    "min-height:24px;}"
    "#RMainTopBarWidget #frame{border:none;background:rgb(30,34,38);}"
    "#RMainTopBarWidget RIconButton{color:rgb(255,255,255);border:none;}"
    "#RMainControlBarWidget{background:rgb(30,34,38);}"
    "#RMainControlBarWidget QLabel{color:rgb(255,255,255);}"
    "#pbtnLeave{background:rgb(217,79,86);border-radius:4px;}"
    "#pbtnLeave QLabel{color:rgb(255,255,255);}"
    "#RTransitionWidget,#backFrame{background:rgb(37,43,48);}"
    "#RTransitionWidget QLabel{color:rgb(255,255,255);}"
    "#RWaitTransitionWidget,#RRejoinTransitionWidget{background:rgb(37,43,48);}"
    "#RWaitTransitionWidget QLabel,#RRejoinTransitionWidget QLabel{color:rgb(255,255,255);}"
    "#videoSlot{background:rgb(20,23,26);}"
    "#RPanelLeaveMeeting,#confirmBox{background:rgb(255,255,255);}"
    "#confirmBox{border:1px solid #E9E9E9;}"
    "#RPanelLeaveMeeting QLabel{color:#585858;}"
    "#endmeeting,#leavemeeting,#rejoinmeeting{background:#6090FF;color:white;border-radius:4px;"
    "min-width:90px;min-height:28px;}"
    "#cancelmeet,#leavemeeting2{background:#EDEFF3;border:1px solid #D9DDE4;border-radius:4px;"
    "min-width:90px;min-height:28px;}";

} // namespace

QSize RMainWindow::sizeForScreenWidth(int screenWidth)
{
    return screenWidth <= 1366 ? QSize(1056, 706) : QSize(1186, 782);
}

QSize RMainWindow::scaledSizeForScreenWidth(int screenWidth)
{
    const QSize base = sizeForScreenWidth(screenWidth);
    const float r = displayRadioForWidth(screenWidth);
    return QSize(scaled(base.width(), r), scaled(base.height(), r));
}

RMainWindow::RMainWindow(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setWindowIcon(QIcon(programFile(QStringLiteral("config/image/tolvane.png"))));
    initSubTitle();
    connect(this, &RMainWindow::signal_cancelAppQuitConference, this,
            &RMainWindow::slot_cancelAppQuitConference);
    connect(this, &RMainWindow::signal_updateMark, this, &RMainWindow::slot_updateMark);
    IComponent::setMainWidget(this);

    // The video area: the render component's widget, found by name. A build
    // or a test without it keeps an empty slot, so the pages stay in place.
    RReflectBase *object = RReflectFactory::getInstance().getObject("RRenderComponent");
    if (auto *render = dynamic_cast<RIMainRenderView *>(object)) {
        m_renderComponent.reset(object);
        m_pRenderView = render->renderView();
        m_pCentreWidget = dynamic_cast<QWidget *>(m_pRenderView);
        // The primary screen's view: only under this name does the render
        // widget report its size, which the layout's hit test measures by.
        if (m_pCentreWidget)
            m_pCentreWidget->setObjectName(QStringLiteral("primaryScreen"));
        if (m_pRenderView && m_pRenderView->screenSignals())
            connect(m_pRenderView->screenSignals(), &QZuvidScreenSignals::signal_sizeChanged, this,
                    &RMainWindow::slot_widgetSizeChanged);
    } else {
        rtraceLog(3, "RMainWindow: no \"RRenderComponent\"; the video area stays empty");
        delete object;
    }
    if (!m_pCentreWidget) {
        m_pRenderView = nullptr;
        m_pCentreWidget = new QWidget;
        m_pCentreWidget->setObjectName(QStringLiteral("videoSlot"));
        m_pCentreWidget->setAttribute(Qt::WA_StyledBackground);
    }
    m_pCentreWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    initContextMenu();

    m_fRadio = displayRadio();
    m_smallVideoOffset = QPoint(scaled(926, m_fRadio), scaled(100, m_fRadio));
    m_smallVideoFullPos = QPoint(0, 0);
    const QSize s = getSizeWidthScreenSize();
    resize(scaled(s.width(), m_fRadio), scaled(s.height(), m_fRadio));
    setMinimumSize(size());

    loadTranlateFile();
    readConfigFile();
    initUI();
    loadPlugins();

    m_pAudienceRenderWidget = createAudienceRenderWidget();
    m_pAudienceRenderWidget->setObjectName(QStringLiteral("AudientScreen"));
    m_pAudienceRenderWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    setAudientWidget(m_pAudienceRenderWidget);
    setAudientWaitWidget(nullptr);
    setChangeMeetSkin();
    // The title bar's, the top bars' and the tool bar's pictures (the tool
    // bar's buttons got theirs as the bar took them); the full-screen bars
    // float over the video and draw theirs light.
    dressMeetingButtons(m_titleBar);
    dressMeetingButtons(m_pMainTopBarWidget);
    dressMeetingButtons(m_pFullScreenTopWidget, true);

    m_pPwdInputDialog = new RInputDialog(this);
    m_pPwdInputDialog->setLineEditEchoMode();
    m_pPwdInputDialog->setTitleText(tr("meeting password"));
    m_pPwdInputDialog->setPlaceholderText(tr("Please input meeting password"));
    m_pPwdInputDialog->setokBtnText(tr("Confirm"));
    m_pPwdInputDialog->hide();
    connect(m_pPwdInputDialog, &RInputDialog::okButtonClicked, this,
            &RMainWindow::slot_onConfPasswordConfirm);
    // Its close button, Escape or the window manager's close: the join that
    // waits for the password is given up (a hide by the window is not).
    connect(m_pPwdInputDialog, &QDialog::rejected, this, [this] { signal_enterPwdCancel(); });
    trackExclusion(m_pPwdInputDialog);

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

RMainWindow::~RMainWindow()
{
    // The watermark watcher reads this window's members on the window's
    // events, which the base's destruction still sends: it goes first.
    delete findChild<QObject *>(QStringLiteral("waterMarkWatcher"), Qt::FindDirectChildrenOnly);
    m_waterMarkWatcher = nullptr;
    m_destroying = true;
    // The helper windows go while the window is whole: hiding them on the
    // way out reports nothing (the view's signals end with this object).
    for (QWidget *helper : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (helper->property("exclusionWatched").toBool())
            delete helper;
    m_pLeaveWidget = nullptr;
    m_pPwdInputDialog = nullptr;
    m_pMobileTransferBox = nullptr;
    m_pUpToGuestTip = nullptr;
    qApp->removeEventFilter(this);
    // The small video window goes with the widget tree after this body: no
    // frame may reach it from here on, and its going calls nothing of ours.
    dropSmallVideoFrameInput();
    // The audience view goes with the widget tree too.
    dropAudienceFrameInput();
    if (m_pSmallVideoWidget)
        disconnect(m_pSmallVideoWidget, nullptr, this, nullptr);
    // Its quit hooks stop the frames before the video area's widget goes.
    m_pRenderView = nullptr;
    m_renderComponent.reset();
    // Pages made without a parent and the helpers outside the widget tree.
    if (m_pTransitionWidget && !m_pTransitionWidget->parent())
        delete m_pTransitionWidget;
    delete m_pMenuBarWidget;
    delete m_pControlBarTimer;
    // Deleted at once: at the program's end no event loop runs a later
    // deletion (a translator removes itself from the application).
    delete m_pTranslator;
    if (m_pTipDialog)
        delete m_pTipDialog.data();
    delete m_pSubTitleSetting;
}

void RMainWindow::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RMainWindow"));
    resize(930, 626);
    setWindowTitle(QCoreApplication::translate("RMainWindow", "Form"));
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_backGround = new QWidget(this);
    m_backGround->setObjectName(QStringLiteral("BackGroundWgt"));
    m_backGround->setAttribute(Qt::WA_StyledBackground);
    m_verticalLayout->addWidget(m_backGround);
    auto *mainLayout = new QVBoxLayout(m_backGround);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new RTitleBarWidget(m_backGround);
    m_titleBar->setObjectName(QStringLiteral("titleBarWidget"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground);
    mainLayout->addWidget(m_titleBar);
    m_frame = new QFrame(m_backGround);
    m_frame->setObjectName(QStringLiteral("Frame"));
    mainLayout->addWidget(m_frame);
    m_meetingLayout = new QVBoxLayout(m_frame);
    m_meetingLayout->setObjectName(QStringLiteral("meetingLayout"));
    m_meetingLayout->setSpacing(0);
    m_meetingLayout->setContentsMargins(0, 1, 0, 0);
    m_mainStackedWidget = new QStackedWidget(m_frame);
    m_mainStackedWidget->setObjectName(QStringLiteral("m_mainStackedWidget"));
    m_meetingLayout->addWidget(m_mainStackedWidget);
}

bool RMainWindow::loadTranlateFile()
{
    return installMeetingTranslator(m_pTranslator);
}

void RMainWindow::readConfigFile()
{
    Wendrill::RIniSettings settings(getAppConfigPath(QString()) + QStringLiteral("davevo.ini"));
    settings.setIniCodec("UTF-8");
    m_nTitleBarVisible = settings.value(QStringLiteral("/rmainwindow/TitleBarVisible"), 0).toInt();
    m_bVideoPtzCtrAuthority =
        settings.value(QStringLiteral("/video/videoptzctrauthority"), "false").toBool();
    m_bVideoWaterMarkUsed =
        settings.value(QStringLiteral("/rmainwindow/VideoWaterMarkUsed"), false).toBool();
}

void RMainWindow::initUI()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::Window);
    setWindowTitle(tr("TolVane"));
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground);

    m_pTransitionWidget = new RTransitionWidget(this);
    connect(m_pTransitionWidget, &RTransitionWidget::signal_cliekstopwait, this,
            &RMainWindow::slot_cliekstopwait);
    m_mainStackedWidget->addWidget(m_pTransitionWidget);

    m_pWaitTransitionWidget = new RWaitTransitionWidget(this);
    m_pWaitTransitionWidget->setButtonText(tr("Cancel Waiting"));
    connect(m_pWaitTransitionWidget, &RWaitTransitionWidget::signal_cancel, this,
            &RMainWindow::slot_leave_wait_group);
    m_mainStackedWidget->addWidget(m_pWaitTransitionWidget);

    m_pRejoinTransitionWidget = new RRejoinTransitionWidget(this);
    connect(m_pRejoinTransitionWidget, &RRejoinTransitionWidget::signal_cancel, this,
            &RMainWindow::slot_cancel_rejoin);
    m_mainStackedWidget->addWidget(m_pRejoinTransitionWidget);
    m_pRejoinTransitionWidget->retransltorUi(tr("try to recvoer entering meeting..."),
                                             tr("recvoer entering meeting"), tr("cancel"));

    m_pControlBarWidget = new RMainControlBarWidget(this);
    // As high as its buttons: a taller bar left an empty band under them.
    m_pControlBarWidget->setFixedHeight(scaled(kControlBarHeight, m_fRadio));
    m_pControlBarWidget->setFixedWidth(width());

    m_pMenuBarWidget = new RMenuBarWidget(nullptr);
    m_pMenuBarWidget->setFixedSize(scaled(90, m_fRadio), scaled(24, m_fRadio));

    initTitleUI();

    m_pFullScreenTopWidget = new RFullScreenTopWidget(this);
    connect(m_pFullScreenTopWidget, &RFullScreenTopWidget::signal_buttonClicked, this,
            [this](RFullScreenTopWidget::eFullTopBarType type) {
                slot_onFullTopWidgetButtonClicked(type);
            });
    m_pFullScreenTopWidget->setButtonVisible(RFullScreenTopWidget::eGreen, true);
    const QSize screen = getScreenSize();
    m_pFullScreenTopWidget->move(screen.width() - m_pFullScreenTopWidget->width(), 0);
    setTopBarVisibleOnFullScreen(false, false, QSize());

    m_pFullTitleBarWidget = new RFullTitleBarWidget(this);
    connect(m_pFullTitleBarWidget, &RFullTitleBarWidget::signal_meetingInfo_clicked, this,
            &RMainWindow::slot_meetingInfoShowClicked);
    connect(m_pFullTitleBarWidget, &RFullTitleBarWidget::signal_netState_clicked, this,
            &RMainWindow::slot_onFullNetStateClicked);
    m_pFullTitleBarWidget->move((screen.width() - m_pFullTitleBarWidget->width()) / 2, 0);
    m_pFullTitleBarWidget->hide();
    if (m_nTitleBarVisible == 1)
        m_pFullTitleBarWidget->setMeetingInfoText(tr("View Details"));
    if (m_nTitleBarVisible != 0) {
        m_pFullTitleBarWidget->setMeetingInfoVisible(false);
        if (m_nTitleBarVisible == 1 || m_nTitleBarVisible == 2)
            m_pFullTitleBarWidget->setMeetingInfoStyle(m_nTitleBarVisible);
    }

    m_pFramelessHelper = new FramelessHelper(this);
    m_pFramelessHelper->setMoveEnabled(false);
    m_pFramelessHelper->setResizeEnabled(true);
    m_pFramelessHelper->setMoveWithRubberBand(false);
    FramelessHelper::setEdgeWidth(5);
    FramelessHelper::setDragAreaHeight(static_cast<unsigned int>(m_titleBar->height()));

    m_pRoundedToolTip = new RRoundedToolTip(this);
    m_pRoundedToolTip->hide();
}

void RMainWindow::initTitleUI()
{
    connect(m_titleBar, &RTitleBarWidget::signal_buttonClicked, this,
            &RMainWindow::slot_onTitleBarButtonClicked);
    if (m_nTitleBarVisible == 1)
        m_titleBar->setMeetingTitleText(tr("View Details"));
    if (m_nTitleBarVisible != 0) {
        m_titleBar->setMeetingTitleVisible(false);
        if (m_nTitleBarVisible == 1 || m_nTitleBarVisible == 2)
            m_titleBar->setMeetingTitleStyle(m_nTitleBarVisible);
    }
    m_titleBar->setButtonCustomStyle(true);
    m_titleBar->setBtnControlPowerIsByParent(true);
}

void RMainWindow::loadPlugins()
{
    QVector<IComponent *> components = IComponent::allComponents();
    std::stable_sort(components.begin(), components.end(),
                     [](IComponent *a, IComponent *b) { return a->getID() < b->getID(); });
    // The centre first: the main page must hold index 3 whatever the
    // component order, and with no render component the empty slot does.
    bool centreSet = false;
    for (IComponent *c : components)
        if (c->role() == IComponent::Role_Centre && !centreSet) {
            QWidget *w = c->getHomePageButton(nullptr);
            if (w) {
                m_pCentreWidget = w;
                centreSet = true;
            }
        }
    setCenterWidget(m_pCentreWidget);
    for (IComponent *c : components)
        addComponent(c);
    addLeaveMeeting();
}

void RMainWindow::addComponent(IComponent *c)
{
    switch (c->role()) {
    case IComponent::Role_Centre:
    case IComponent::Role_SmallVideo:
    case IComponent::Role_Other:
        return;
    case IComponent::Role_MenuBar:
        if (m_pMenuBarWidget)
            m_pMenuBarWidget->addWidget(c->getHomePageButton(nullptr));
        return;
    case IComponent::Role_ToolBar:
        break;
    }
    if (!m_pControlBarWidget)
        return;
    const int id = c->getID();
    QWidget *button = c->getHomePageButton(m_pControlBarWidget);
    QWidget *more = c->getMoreHomePageButton(m_pControlBarWidget);
    if (id == 0 || id == 1 || id == 2 || id == 4) {
        m_pControlBarWidget->addLeftWidget(button);
        m_pControlBarWidget->addLeftWidget(more);
        // "Connect Audio" stands in for the microphone only while the
        // computer audio is not connected.
        if (id == 1 && button)
            button->setVisible(!m_bAudioConnected);
    } else {
        m_pControlBarWidget->addCenterWidget(button);
        m_pControlBarWidget->addCenterWidget(more);
    }
}

void RMainWindow::addLeaveMeeting()
{
    m_pLeaveButton = new RGraphicButton(this);
    m_pLeaveButton->setAttribute(Qt::WA_StyledBackground);
    m_pLeaveButton->setObjectName(QStringLiteral("pbtnLeave"));
    m_pLeaveButton->setAccessibleName(QStringLiteral("btnLeave"));
    m_pLeaveButton->setOrientation(Qt::Vertical);
    m_pLeaveButton->setStretchList({33, 20});
    const QMargins margins(0, scaled(10, m_fRadio), 0, scaled(10, m_fRadio));
    m_pLeaveButton->setLayoutMargins(margins);
    m_pLeaveButton->setMainLayoutMargins(margins);
    m_pLeaveButton->setText(tr("Leave"));
    m_pLeaveButton->setTextVisible(true);
    m_pLeaveButton->setIconVisible(false);
    m_pLeaveButton->setMinimumWidth(scaled(72, m_fRadio));
    if (m_pControlBarWidget)
        m_pControlBarWidget->addRightWidget(m_pLeaveButton);
    connect(m_pLeaveButton, &RGraphicButton::signal_clicked, this,
            [this] { showLeaveWidget(false); });
}

// ---- pages ----

void RMainWindow::setCenterWidget(QWidget *centre)
{
    if (!m_pMainTopBarWidget) {
        m_pMainTopBarWidget = new RMainTopBarWidget(this);
        m_pMainTopBarWidget->setButtonVisible(14, true);
        connect(m_pMainTopBarWidget, &RMainTopBarWidget::signal_buttonClicked, this,
                &RMainWindow::slot_onTopWidgetButtonClicked);
    }
    m_meetingLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainPage = new QWidget(this);
    m_pMainPage->setObjectName(QStringLiteral("mainPage"));
    m_pMainPageLayout = new QVBoxLayout;
    m_pMainPageLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainPageLayout->setSpacing(0);
    m_pMainPageLayout->addWidget(m_pMainTopBarWidget);
    m_pMainPageLayout->addWidget(centre, 1);
    m_pMainPageLayout->addWidget(m_pControlBarWidget);
    m_pMainPage->setLayout(m_pMainPageLayout);
    m_pMainPage->installEventFilter(this);
    m_mainStackedWidget->addWidget(m_pMainPage);
}

void RMainWindow::setAudientWidget(QWidget *audience)
{
    if (!m_pMainTopBarWidget) {
        m_pMainTopBarWidget = new RMainTopBarWidget(this);
        connect(m_pMainTopBarWidget, &RMainTopBarWidget::signal_buttonClicked, this,
                &RMainWindow::slot_onTopWidgetButtonClicked);
        connect(m_pMainTopBarWidget, &RMainTopBarWidget::signal_changeLayoutbuttonClicked, this,
                &RMainWindow::slot_onTopWidgetButtonThumbnailStateChanged);
    }
    m_meetingLayout->setContentsMargins(0, 0, 0, 0);
    m_pAudiencePage = new QWidget(this);
    m_pAudiencePage->setObjectName(QStringLiteral("audiencePage"));
    m_pAudiencePageLayout = new QVBoxLayout;
    m_pAudiencePageLayout->setContentsMargins(0, 0, 0, 0);
    m_pAudiencePageLayout->setSpacing(0);
    m_pAudiencePageLayout->addWidget(audience, 1);
    m_pAudiencePage->setLayout(m_pAudiencePageLayout);
    m_pAudiencePage->installEventFilter(this);
    m_mainStackedWidget->addWidget(m_pAudiencePage);
}

int RMainWindow::currentPage() const
{
    return m_mainStackedWidget->currentIndex();
}

void RMainWindow::showTransitionPage(RIMainWindowView::ePageType type, rudvane::eRoomState state)
{
    setSmallVideoName(QString());
    switch (type) {
    case ePage_Loading:
        slot_showLoadingPage();
        break;
    case ePage_Wait:
        slot_showWaitPage();
        break;
    case ePage_Rejoin:
        m_mainStackedWidget->setCurrentIndex(2);
        break;
    case ePage_Main:
        if (m_pMainPage)
            m_mainStackedWidget->setCurrentWidget(m_pMainPage);
        break;
    case ePage_Audient:
        slot_showAudientPage();
        break;
    case ePage_AudientWait:
        slot_showAudientWaitPage();
        break;
    default:
        break;
    }
    // Room state 5 never brings a hidden window back.
    if (!isVisible() && state != 5) {
        QWidget *home = nullptr;
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("HomePage")) {
                home = w;
                break;
            }
        QScreen *screen =
            home && home->screen() ? home->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect g = screen->geometry();
            move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
        }
        show();
    }
    activateWindow();
    update();
    hideMeetingInfoPopup();
}

void RMainWindow::slot_showLoadingPage()
{
    if (!m_pTransitionWidget)
        return;
    if (m_pAudientWait)
        m_pAudientWait->setFixedSize(size());
    m_titleBar->hide();
    m_mainStackedWidget->setCurrentWidget(m_pTransitionWidget);
    m_pTransitionWidget->setLoadingText(QString());
    m_pTransitionWidget->show();
    m_pTransitionWidget->raise();
    m_pTransitionWidget->activateWindow();
}

// The title bar's meeting states (live, recording, lock, websocket error)
// belong to a meeting on show: a page without one clears them.
void RMainWindow::clearTitleBarStates()
{
    updateLiveState(false);
    updateRecordState(false);
    updateLockState(false);
    updateWebsocketErrorVisible(false);
}

void RMainWindow::setTitleBarControls(bool title, bool windowButtons)
{
    m_titleBar->setTitleVisible(title);
    m_titleBar->setCloseVisible(windowButtons);
    m_titleBar->setMinVisible(windowButtons);
    m_titleBar->setMaxVisible(windowButtons);
}

void RMainWindow::slot_showWaitPage()
{
    if (m_bFullScreen) {
        m_titleBar->hide();
        setTopBarVisibleOnFullScreen(false, true, QSize());
    } else {
        m_titleBar->show();
    }
    showNetLabel(false);
    setIsEncrypted(false);
    clearTitleBarStates();
    updateMeetingInfoState(false);
    m_mainStackedWidget->setCurrentIndex(1);
}

void RMainWindow::slot_showAudientPage()
{
    if (m_bFullScreen) {
        m_titleBar->hide();
        setTopBarVisibleOnFullScreen(true, true, QSize());
    } else {
        m_titleBar->show();
    }
    showMoreLabel(false);
    setIsEncrypted(false);
    clearTitleBarStates();
    updateMeetingInfoState(true);
    setTitleBarControls(true, true);
    showNetLabel(true);
    if (m_pLeaveWidget)
        m_pLeaveWidget->hide();
    if (m_pAudiencePage) {
        m_mainStackedWidget->setCurrentWidget(m_pAudiencePage);
        if (m_pControlBarWidget && m_pAudiencePageLayout)
            m_pAudiencePageLayout->addWidget(m_pControlBarWidget);
    }
    if (m_bFullScreen)
        onShowFullScreen(QSize());
    setSmallVideoName(QString());
}

void RMainWindow::slot_showAudientWaitPage()
{
    if (m_bFullScreen)
        setTopBarVisibleOnFullScreen(false, true, QSize());
    m_titleBar->show();
    showMoreLabel(false);
    setIsEncrypted(false);
    clearTitleBarStates();
    showNetLabel(false);
    updateMeetingInfoState(false);
    setTitleBarControls(false, false);
    if (m_pLeaveWidget)
        m_pLeaveWidget->hide();
    // While the user changes between audience and guest the small video
    // window has nothing to show.
    if (m_pSmallVideoWidget) {
        setSmallVideoName(QString());
        m_pSmallVideoWidget->hide();
    }
    if (m_pAudientWait)
        m_mainStackedWidget->setCurrentWidget(m_pAudientWait);
}

void RMainWindow::showMainPage(const std::string &, const std::string &, bool)
{
    if (m_pMainPage)
        m_mainStackedWidget->setCurrentWidget(m_pMainPage);
    // The first main page of the process brings the small video window up
    // (later ones leave it to the layout's requests). An empty one would
    // stand black over the video: it shows once it has rectangles to draw.
    if (s_bFirstMainPage) {
        s_bFirstMainPage = false;
        if (m_pSmallVideoWidget && smallVideoRectCount() > 0 && m_pSmallVideoWidget->isHidden()) {
            m_pSmallVideoWidget->show();
            appendExcludedWin(m_pSmallVideoWidget->winId(), true);
        }
    }
    if (m_pAudiencePageLayout && m_pControlBarWidget)
        m_pAudiencePageLayout->removeWidget(m_pControlBarWidget);
    if (m_pMainPageLayout && m_pControlBarWidget &&
        m_pMainPageLayout->indexOf(m_pControlBarWidget) < 0) {
        m_pMainPageLayout->addWidget(m_pControlBarWidget);
        m_pControlBarWidget->setFixedWidth(width());
    }
    if (m_bFullScreen)
        onShowFullScreen(QSize());
    else
        m_titleBar->show();
    setTitleBarControls(true, true);
    showMoreLabel(true);
    showNetLabel(true);
    // Every meeting's entry, the first one of the process too, offers the
    // captions as the company's setting says.
    applyCaptionsSetting();
}

void RMainWindow::applyCaptionsSetting()
{
    // The company's captions setting (its in-meeting transcription switch)
    // decides whether the Captions button and its menu are offered at all.
    int transcription = 0;
    signal_getTranscription(transcription);
    const bool available = transcription != 0;
    for (IComponent *c : IComponent::allComponents()) {
        if (c->role() != IComponent::Role_ToolBar || c->getID() != 13)
            continue;
        c->setIsAvailable(available);
        if (QWidget *button = c->getHomePageButton(nullptr))
            button->setVisible(available);
        if (QWidget *more = c->getMoreHomePageButton(nullptr))
            more->setVisible(available && !m_bIsAudience);
    }
}

void RMainWindow::setIsAudience(const bool &audience)
{
    m_bIsAudience = audience;
    for (IComponent *c : IComponent::allComponents()) {
        if (c->role() != IComponent::Role_ToolBar)
            continue;
        QWidget *button = c->getHomePageButton(nullptr);
        QWidget *more = c->getMoreHomePageButton(nullptr);
        auto setVis = [](QWidget *w, bool v) {
            if (w)
                w->setVisible(v);
        };
        const int id = c->getID();
        if (id != 0) {
            setVis(button, !audience);
            setVis(more, !audience);
        }
        if (id == 3)
            setVis(button, audience);
        if (id == 2) {
            setVis(button, false);
            setVis(more, false);
        }
        if (id == 1)
            setVis(button, audience ? false : !m_bAudioConnected);
        if (id == 0) {
            const bool v = audience ? true : m_bAudioConnected;
            setVis(button, v);
            setVis(more, v);
        }
    }
    applyCaptionsSetting();
    // Out of the audience page the video watermark is this window's to
    // show: it asks for the company's setting and shows what it says.
    if (!audience) {
        sendVideoWaterMarkRequest();
        showVideoWaterMarkWgtByConf();
    }
    if (m_pSmallVideoWidget)
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "setIsAudience", Qt::DirectConnection,
                                  Q_ARG(bool, audience));
    if (m_pControlBarWidget)
        m_pControlBarWidget->setAudienceLayout(audience);
}

void RMainWindow::getCurrentIsAudientPage(bool &audientPage)
{
    audientPage = m_pAudiencePage && m_mainStackedWidget->currentWidget() == m_pAudiencePage;
}

void RMainWindow::hideAllHomePageWidget()
{
    for (IComponent *c : IComponent::allComponents())
        if (QWidget *w = c->getHomePageWidget(); w && w->isVisible())
            w->hide();
}

void RMainWindow::raiseAllCompHomePageWidget()
{
    for (IComponent *c : IComponent::allComponents())
        if (QWidget *w = c->getHomePageWidget(); w && w->isVisible())
            w->raise();
    if (m_pSmallVideoWidget && m_pSmallVideoWidget->isVisible())
        m_pSmallVideoWidget->raise();
}

void RMainWindow::updateshowLoadorMainWidget(QString text, bool flag)
{
    if (!m_pTransitionWidget)
        return;
    m_pTransitionWidget->setTipText(text);
    m_pTransitionWidget->setCancelVisible(flag);
}

void RMainWindow::hideMainWidget(bool alsoHideWindow)
{
    if (m_pContextMenu && m_pContextMenu->isVisible())
        m_pContextMenu->hide();
    if (alsoHideWindow && isVisible())
        hide();
    if (m_pMenuBarWidget && m_pMenuBarWidget->isVisible())
        m_pMenuBarWidget->hide();
    if (m_pBtnWatchMark)
        m_pBtnWatchMark->hide();
    if (m_pRenameDialog && m_pRenameDialog->isVisible())
        m_pRenameDialog->hide();
    if (m_pFullScreenTopWidget && m_pFullScreenTopWidget->isVisible())
        m_pFullScreenTopWidget->hide();
    // The speaker label, the small video window and the caption are
    // separate windows or float over the video: they go with the meeting,
    // and the label starts the next one at its usual corner.
    if (m_pVoiceWgt) {
        m_voiceWgtPos =
            QPoint(width() - m_pVoiceWgt->width() - 12, static_cast<int>(100 * m_fRadio));
        rtraceLog(2, "RMainWindow::slot_endMeeting m_pvoicewgt x:{0} y:{1}", m_voiceWgtPos.x(),
                  m_voiceWgtPos.y());
        m_pVoiceWgt->move(m_voiceWgtPos);
        m_pVoiceWgt->hide();
    }
    if (m_pRollCallConfirmBox && m_pRollCallConfirmBox->isVisible())
        m_pRollCallConfirmBox->hide();
    hideSubTitleWidget();
    if (m_pSubTitleLabel && m_pSubTitleLabel->isStarted())
        m_pSubTitleLabel->stopSubtitle();
    if (m_pSmallVideoWidget) {
        setSmallVideoName(QString());
        m_pSmallVideoWidget->hide();
    }
    if (m_pLeaveWidget && m_pLeaveWidget->isVisible()) {
        m_pLeaveWidget->resetFeedback();
        m_pLeaveWidget->hide();
    }
    if (m_pRoundedToolTip)
        m_pRoundedToolTip->hide();
    hideReconnectWidget();
    if (m_pVideoCtrlRequestTip)
        m_pVideoCtrlRequestTip->hide();
    // A camera request or control under way ends with the meeting.
    resetRequestCountDown();
    resetApplyCountDown();
    if (m_pVideoCtrPTZWidget)
        m_pVideoCtrPTZWidget->hide();
    if (m_pCallWaitTip)
        m_pCallWaitTip->close();
    hideEnterPwdWidget();
    if (m_pChairTransferTip)
        m_pChairTransferTip->close();
    if (m_pMobileTransferBox && m_pMobileTransferBox->isVisible())
        m_pMobileTransferBox->hide();
    if (m_pRollCallConfirmBox && m_pRollCallConfirmBox->isVisible())
        m_pRollCallConfirmBox->hide();
    onTipWgtTimerOut();
    hideTipWidget();
}

void RMainWindow::resetUi()
{
    m_bFullScreenSettled = true;
    hide();
    setWindowTitles(QString());
}

void RMainWindow::resetData(bool alsoResetSize)
{
    m_bMarking = false;
    // A new meeting: the user is chair only once this one says so.
    m_bShownAsChair = false;
    m_bShowSmallVideoOnShow = false;
    if (alsoResetSize) {
        if (m_bFullScreen)
            exitFullScreen(QRect());
        resetSize(0, 0);
    }
    if (m_pMainPage)
        m_pMainPage->hide();
    if (m_pTransitionWidget) {
        m_pTransitionWidget->show();
        m_mainStackedWidget->setCurrentWidget(m_pTransitionWidget);
    }
    setIsEncrypted(false);
    // The next meeting starts without the last one's stream in the small
    // video window.
    if (m_pSmallVideoWidget)
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "resetState", Qt::DirectConnection);
    clearAudienceRenderWidget();
}

// ---- bars and full screen ----

QSize RMainWindow::getScreenSize() const
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1920, 1080);
}

QSize RMainWindow::getSizeWidthScreenSize() const
{
    return sizeForScreenWidth(getScreenSize().width());
}

void RMainWindow::getNewSize(QSize &normal, QSize &minimum) const
{
    const QSize s = getSizeWidthScreenSize();
    normal = QSize(scaled(s.width(), m_fRadio), scaled(s.height(), m_fRadio));
    minimum = normal;
}

void RMainWindow::resetSize(int w, int h)
{
    const QSize screenSize = getScreenSize();
    QSize normal, minimum;
    getNewSize(normal, minimum);
    setMinimumSize(minimum);
    QSize target = normal;
    if (w != 0 && h != 0)
        target = QSize(w, h);
    resize(target);
    move((screenSize.width() - target.width()) / 2,
         (screenSize.height() - target.height()) / 2 - m_titleBar->height());
    m_normalGeometry = geometry();
    rtraceLog(2, "RMainWindow::resetSize:rectSize:{0},{1},{2},{3}", m_normalGeometry.x(),
              m_normalGeometry.y(), m_normalGeometry.width(), m_normalGeometry.height());
}

void RMainWindow::setTitleBarVisible(bool visible)
{
    m_titleBar->setVisible(visible);
    m_bTitleBarVisible = visible;
}

void RMainWindow::setTopBarVisible(bool visible)
{
    if (m_pMainTopBarWidget)
        m_pMainTopBarWidget->setVisible(visible);
}

void RMainWindow::setTopBarVisibleOnFullScreen(bool visible, bool fullScreen, QSize size)
{
    if (size.width() < 1 || size.height() < 1)
        size = getScreenSize();
    const int w = fullScreen ? size.width() : width();
    const int x = fullScreen ? 0 : this->x();
    if (m_pFullScreenTopWidget) {
        m_pFullScreenTopWidget->move(x + w - m_pFullScreenTopWidget->width(), 0);
        m_pFullScreenTopWidget->setVisible(visible);
        if (visible)
            m_pFullScreenTopWidget->raise();
    }
    if (m_pFullTitleBarWidget) {
        m_pFullTitleBarWidget->move((w - m_pFullTitleBarWidget->width()) / 2, 0);
        m_pFullTitleBarWidget->setVisible(visible);
        if (visible)
            m_pFullTitleBarWidget->raise();
    }
}

void RMainWindow::setControBarVisible(bool visible, bool fullScreen)
{
    if (!m_pControlBarWidget)
        return;
    m_pControlBarWidget->setBarVisible(visible, fullScreen);
    if (fullScreen) {
        const QSize s = getScreenSize();
        m_pControlBarWidget->setFixedWidth(s.width());
        m_pControlBarWidget->move((s.width() - m_pControlBarWidget->width()) / 2,
                                  s.height() - m_pControlBarWidget->height());
    } else {
        m_pControlBarWidget->setFixedWidth(width());
    }
}

void RMainWindow::setControBarVisible(bool visible)
{
    setControBarVisible(visible, m_bFullScreen);
    if (m_bFullScreen)
        setTopBarVisibleOnFullScreen(visible, true, QSize());
}

void RMainWindow::setCtrlBarVisible(bool visible)
{
    if (m_pControlBarWidget && visible && m_pControlBarWidget->isHidden())
        m_pControlBarWidget->show();
}

void RMainWindow::showMoreLabel(bool visible)
{
    m_titleBar->setMoreVisible(visible);
    if (m_pFullScreenTopWidget)
        m_pFullScreenTopWidget->setButtonVisible(RFullScreenTopWidget::eMore, visible);
}

void RMainWindow::showNetLabel(bool visible)
{
    m_titleBar->setNetVisible(visible);
    if (m_pFullTitleBarWidget)
        m_pFullTitleBarWidget->setNetLabelVisible(visible);
}

void RMainWindow::onShowFullScreen(QSize size)
{
    m_bFullScreenSettled = false;
    if (!m_bFullScreen)
        m_normalGeometry = geometry();
    m_bFullScreen = true;
    m_smallVideoFullPos = QPoint(0, 0);
    m_titleBar->setMaxBtnStatus(true);
    const int page = currentPage();
    if (page == 3 || page == 4) {
        fillScreen();
        showFullScreen();
        activateWindow();
        if (size.width() <= 0 || size.height() <= 0)
            size = getScreenSize();
        setTitleBarVisible(false);
        setTopBarVisible(false);
        setTopBarVisibleOnFullScreen(true, true, size);
        QVBoxLayout *layout = page == 3 ? m_pMainPageLayout : m_pAudiencePageLayout;
        // The meeting's name and state float at the screen's top: the video
        // starts below them, so that they cover no tile (the band stays
        // while they hide, and the tiles keep their places).
        if (layout && m_pFullTitleBarWidget)
            layout->setContentsMargins(0, m_pFullTitleBarWidget->height(), 0, 0);
        if (layout && m_pControlBarWidget) {
            layout->removeWidget(m_pControlBarWidget);
            m_pControlBarWidget->setParent(this);
            m_pControlBarWidget->setFixedWidth(size.width());
            m_pControlBarWidget->move((size.width() - m_pControlBarWidget->width()) / 2,
                                      size.height() - m_pControlBarWidget->height());
            setControBarVisible(true, true);
            m_pControlBarWidget->raise();
        }
        m_bFullScreenSettled = true;
    } else if (page == 1 || page == 5) {
        fillScreen();
        showFullScreen();
        activateWindow();
    }
}

void RMainWindow::fillScreen()
{
    // Without a window manager nobody answers the full-screen request: the
    // window takes its screen's whole area itself first (with one, this is
    // the geometry the manager gives it anyway; taken after the request it
    // would end the full-screen state again).
    QScreen *on = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (on)
        setGeometry(on->geometry());
}

void RMainWindow::exitFullScreen(QRect rect)
{
    qCDebug(lcMainWindow) << "RMainWindow::exitFullScreen:start";
    m_bFullScreen = false;
    m_bLeftFullScreen = true;
    m_smallVideoOffset = QPoint(scaled(926, m_fRadio), scaled(100, m_fRadio));
    setTitleBarVisible(true);
    setTopBarVisible(true);
    setTopBarVisibleOnFullScreen(false, false, QSize());
    setControBarVisible(false, false);
    for (QVBoxLayout *layout : {m_pMainPageLayout, m_pAudiencePageLayout})
        if (layout)
            layout->setContentsMargins(0, 0, 0, 0);
    if (m_pControlBarWidget) {
        if (m_pMainPageLayout && m_pMainPageLayout->indexOf(m_pControlBarWidget) < 0 &&
            !m_bIsAudience)
            m_pMainPageLayout->addWidget(m_pControlBarWidget);
        if (m_pAudiencePageLayout && m_bIsAudience &&
            m_pAudiencePageLayout->indexOf(m_pControlBarWidget) < 0)
            m_pAudiencePageLayout->addWidget(m_pControlBarWidget);
    }
    m_titleBar->setMaxBtnStatus(false);
    showNormal();
    recoverSize(rect);
}

void RMainWindow::recoverSize(QRect rect)
{
    QRect target = m_normalGeometry;
    if (rect.isValid())
        target = rect;
    setGeometry(target);
    if (target.x() < 1 || target.y() < 1) {
        m_normalGeometry = geometry();
        qCDebug(lcMainWindow) << "RMainWindow::recoverSize";
        qCDebug(lcMainWindow) << "MainWindow::recoverSize1 geometry:" << m_normalGeometry;
    } else {
        qCDebug(lcMainWindow) << "RMainWindow::recoverSize:showNormal";
        qCDebug(lcMainWindow) << "MainWindow::recoverSize2 geometry:" << m_normalGeometry;
    }
}

void RMainWindow::setCursorSource(std::function<QPoint()> source)
{
    m_cursorSource = std::move(source);
}

void RMainWindow::startMouseHoverMonitor()
{
    if (!m_pControlBarTimer) {
        m_pControlBarTimer = new QTimer;
        m_pControlBarTimer->setInterval(3000);
        connect(m_pControlBarTimer, &QTimer::timeout, this, &RMainWindow::onControlBartTimerOut);
    }
    // A running timer is not restarted: the first check comes 3 s after the
    // first activity.
    if (!m_pControlBarTimer->isActive())
        m_pControlBarTimer->start(3000);
}

void RMainWindow::stopMouseHoverMonitor()
{
    if (!m_pControlBarTimer)
        return;
    if (m_pControlBarTimer->isActive())
        m_pControlBarTimer->stop();
    setControBarVisible(false, m_bFullScreen);
    setTopBarVisibleOnFullScreen(false, m_bFullScreen, QSize());
    for (IComponent *c : IComponent::allComponents())
        if (QWidget *w = c->getMoreHomePageWidget(); w && w->isVisible())
            w->hide();
}

void RMainWindow::onControlBartTimerOut()
{
    for (IComponent *c : IComponent::allComponents())
        if (QWidget *w = c->getMoreHomePageWidget(); w && w->isVisible())
            return;
    const QPoint cursor = m_cursorSource ? m_cursorSource() : QCursor::pos();
    auto over = [&cursor](QWidget *w) {
        return w && w->isVisible() &&
               QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(cursor);
    };
    if (over(m_pControlBarWidget))
        return;
    if (m_bFullScreen && (over(m_pFullScreenTopWidget) || over(m_pFullTitleBarWidget)))
        return;
    setControBarVisible(false, m_bFullScreen);
    setTopBarVisibleOnFullScreen(false, m_bFullScreen, QSize());
    if (m_pControlBarTimer)
        m_pControlBarTimer->stop();
}

void RMainWindow::onMouseActivity(const QPoint &globalPos)
{
    const int page = currentPage();
    if ((page != 3 && page != 4) || m_bMarking)
        return;
    const QPoint d = globalPos - m_lastCursorPos;
    if (!m_firstActivity && qAbs(d.x()) <= 3 && qAbs(d.y()) <= 3)
        return;
    m_firstActivity = false;
    m_lastCursorPos = globalPos;
    setControBarVisible(true, m_bFullScreen);
    if (m_bFullScreen)
        setTopBarVisibleOnFullScreen(true, true, QSize());
    startMouseHoverMonitor();
}

void RMainWindow::slot_onTitleBarButtonClicked(int flag)
{
    switch (flag) {
    case 0:
        exitFullScreen(QRect());
        break;
    case 1:
        qCDebug(lcMainWindow) << "RMainWindow::slot_onTitleBarButtonClicked::showMinimized";
        showMinimized();
        break;
    case 2:
        onShowFullScreen(QSize());
        hideMeetingInfoPopup();
        break;
    case 3:
        if (currentPage() == 1)
            slot_leave_wait_group();
        else
            showLeaveWidget(false);
        break;
    case 4:
        slot_showMenuBarWidget();
        break;
    case 5:
        if (currentPage() != 4)
            signal_showStaticspageWidget();
        break;
    case 6: {
        getMeetInfo(true);
        bool flag = false;
        const std::string invite = getConfInviteTemplate(flag);
        qDebug() << "RMainWindow::slot_onTitleBarButtonClicked" << QString::fromStdString(invite);
        if (m_pMeetingInfoDisplay) {
            // The panel shows the rows the company's invitation names.
            m_pMeetingInfoDisplay->setTemplate(QString::fromStdString(invite));
            // Under the title bar's button: a panel inside the window is
            // placed in the window's coordinates, one of its own on the screen.
            const QPoint under = m_fRadio == 1.0f ? QPoint(10, 31) : QPoint(15, 45);
            m_pMeetingInfoDisplay->move(m_pMeetingInfoDisplay->isWindow() ? mapToGlobal(under)
                                                                          : under);
        }
        break;
    }
    default:
        break;
    }
}

void RMainWindow::changeLayoutModel(bool lecture)
{
    // The layout switch shows the other mode's button on both top bars.
    if (m_pMainTopBarWidget) {
        m_pMainTopBarWidget->setButtonVisible(14, lecture);
        m_pMainTopBarWidget->setButtonVisible(13, !lecture);
    }
    if (m_pFullScreenTopWidget) {
        m_pFullScreenTopWidget->setButtonVisible(RFullScreenTopWidget::eGreen, lecture);
        m_pFullScreenTopWidget->setButtonVisible(RFullScreenTopWidget::eLecture, !lecture);
    }
    signal_changeLayoutModel(lecture);
}

void RMainWindow::slot_onFullTopWidgetButtonClicked(int type)
{
    switch (type) {
    case RFullScreenTopWidget::eLecture:
        changeLayoutModelUnlessJoining(true);
        break;
    case RFullScreenTopWidget::eGreen:
        changeLayoutModelUnlessJoining(false);
        break;
    case RFullScreenTopWidget::eExitFullScreen:
        qCDebug(lcMainWindow) << "RMainWindow::slot_onFullTopWidgetButtonClicked::exitFullScreen";
        exitFullScreen(QRect());
        hideMeetingInfoPopup();
        break;
    case RFullScreenTopWidget::eMore:
        slot_showMenuBarWidget();
        break;
    case RFullScreenTopWidget::eHideThumbnail:
        slot_onTopWidgetButtonThumbnailStateChanged(false);
        break;
    case RFullScreenTopWidget::eShowThumbnail:
        slot_onTopWidgetButtonThumbnailStateChanged(true);
        break;
    default:
        break;
    }
}

void RMainWindow::changeLayoutModelUnlessJoining(bool lectureModel)
{
    // While the room is still being entered there is no layout to change:
    // the user is told the service is still connecting.
    if (m_isJoiningRoom && m_isJoiningRoom())
        showReconnectWidget();
    else
        changeLayoutModel(lectureModel);
}

void RMainWindow::slot_onTopWidgetButtonClicked(bool bLectureModel)
{
    changeLayoutModelUnlessJoining(bLectureModel);
    // The view under a controlled camera changes: its control ends.
    if (!bLectureModel)
        showCtrPTZAbnormalTip(5, 0);
}

void RMainWindow::slot_showMenuBarWidget()
{
    if (!m_pMenuBarWidget)
        return;
    const QPoint p = mapToGlobal(QPoint(0, 0));
    int x, y;
    if (m_bFullScreen) {
        x = p.x() + getScreenSize().width() + m_pFullScreenTopWidget->moreButtonX() -
            m_pFullScreenTopWidget->width() - m_pMenuBarWidget->width() / 2 + 20;
        y = p.y() + m_pFullScreenTopWidget->height() + 2;
    } else {
        x = p.x() + m_titleBar->moreButtonX() - m_pMenuBarWidget->width() / 2;
        y = p.y() + m_titleBar->height() + 2;
    }
    m_pMenuBarWidget->move(x, y);
    m_pMenuBarWidget->show();
    appendExcludedWin(m_pMenuBarWidget->winId(), true);
}

void RMainWindow::slot_onFullNetStateClicked()
{
    if (currentPage() == 3)
        signal_showStaticspageWidget();
}

void RMainWindow::slot_onExitFullScreen()
{
    if (!m_bFullScreen)
        return;
    exitFullScreen(QRect());
}

void RMainWindow::updateNetWorkState(rudvane::RNetWorkQuality quality)
{
    int style = -1;
    switch (quality.value) {
    case 1:
        style = 1;
        break;
    case 3:
        style = 0;
        break;
    case 4:
        style = 2;
        break;
    default:
        return;
    }
    m_titleBar->setNetState(style);
    if (m_pFullTitleBarWidget)
        m_pFullTitleBarWidget->setNetStyle(style);
}

// ---- leaving, ending, waiting ----

namespace {
// Reports a top-level helper window for exclusion from screen capture while
// it is shown, and withdraws it when it is hidden or gone.
class ExclusionWatcher : public QObject
{
public:
    ExclusionWatcher(QWidget *watched, std::function<void(WId, bool)> report)
        : QObject(watched)
        , m_report(std::move(report))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show)
            m_report(w->winId(), true);
        else if (event->type() == QEvent::Hide)
            m_report(w->winId(), false);
        return false;
    }

private:
    std::function<void(WId, bool)> m_report;
};
} // namespace

void RMainWindow::trackExclusion(QWidget *topLevel)
{
    if (!topLevel || topLevel->property("exclusionWatched").toBool())
        return;
    topLevel->setProperty("exclusionWatched", true);
    QPointer<RMainWindow> self(this);
    new ExclusionWatcher(topLevel, [self](WId id, bool shown) {
        // Not while the window is being destroyed: its signals are gone.
        if (self && !self->m_destroying)
            self->appendExcludedWin(id, shown);
    });
}

void RMainWindow::showLeaveWidget(bool byQuitRequest)
{
    if (!m_pLeaveWidget) {
        m_pLeaveWidget = new RPanelLeaveMeeting(this);
        connect(m_pLeaveWidget, &RPanelLeaveMeeting::signal_leaveResult, this,
                &RMainWindow::slot_leaveResult);
        trackExclusion(m_pLeaveWidget);
    }
    m_bLeaveForAppQuit = byQuitRequest;
    m_pLeaveWidget->resetFeedback();
    bool chair = false;
    signal_getIsChair(chair);
    m_pLeaveWidget->setLeaveType(chair ? 3 : 2);
    moveWidgetCenter(m_pLeaveWidget, this);
    m_pLeaveWidget->raise();
    m_pLeaveWidget->show();
    SetWindowTopMost(m_pLeaveWidget);
}

void RMainWindow::hideMainLeaveWidget()
{
    if (m_pLeaveWidget && m_pLeaveWidget->isVisible()) {
        m_pLeaveWidget->resetFeedback();
        m_pLeaveWidget->hide();
    }
}

void RMainWindow::setLeaveWidgetVisble(bool visible)
{
    if (m_pLeaveWidget)
        m_pLeaveWidget->setVisible(visible);
}

void RMainWindow::slot_leaveResult(RPanelLeaveMeeting::eResultFlag flag)
{
    switch (flag) {
    case RPanelLeaveMeeting::eCancel:
        if (m_bLeaveForAppQuit)
            Q_EMIT signal_cancelAppQuitConference();
        break;
    case RPanelLeaveMeeting::eLeave:
    case RPanelLeaveMeeting::eEnd: {
        // The control of a camera ends with the meeting: the panel over the
        // own camera goes at once, and the control is released.
        const int local = m_cameraHooks.localUserId ? m_cameraHooks.localUserId() : 0;
        if (m_pVideoCtrPTZWidget && m_pVideoCtrPTZWidget->isVisible() && local != 0 &&
            m_iCurPtzCtrUserId == static_cast<std::uint64_t>(local)) {
            appendExcludedWin(m_pVideoCtrPTZWidget->winId(), false);
            m_pVideoCtrPTZWidget->hide();
        }
        if (m_iCurPtzCtrUserId != 0)
            stopCtrVideoPTZ();
        bool rollCalling = false, ownRollCall = false;
        signal_getRollCallState(rollCalling);
        signal_getOwnIsRollCall(ownRollCall);
        const bool leave = flag == RPanelLeaveMeeting::eLeave;
        // Leaving or ending ends the user's own roll call: asked first.
        if (rollCalling && ownRollCall) {
            showRollCallConfirmBox(
                tr("Roll call"),
                leave ? tr("roll call, if you leave the meeting, the roll call will end "
                           "automatically")
                      : tr("Ending the meeting will end the roll call at the same time. Are you "
                           "sure you want to end it?"),
                flag);
        } else {
            hideMeetingInfoPopup();
            if (leave)
                slot_leaveMeeting();
            else
                slot_endMeeting();
        }
        // An ended meeting leaves no camera control of anyone's behind.
        if (!leave)
            m_ptzCtrStates.clear();
        break;
    }
    case RPanelLeaveMeeting::eRejoin:
        signal_reconnect();
        if (m_pRoundedToolTip)
            m_pRoundedToolTip->showAt(QPoint(scaled(18, m_fRadio), scaled(104, m_fRadio)), this);
        break;
    }
}

void RMainWindow::showRollCallConfirmBox(const QString &title, const QString &text,
                                         RPanelLeaveMeeting::eResultFlag type)
{
    // One question at a time: an older one goes with its answer unsent.
    delete m_pRollCallConfirmBox.data();
    auto *box = new RConfirmBox(m_pLeaveWidget ? static_cast<QWidget *>(m_pLeaveWidget) : this);
    box->setObjectName(QStringLiteral("rollCallConfirmBox"));
    box->setTitleText(title);
    if (type == RPanelLeaveMeeting::eLeave)
        connect(box, &RConfirmBox::okButtonClicked, this, &RMainWindow::slot_leaveMeeting);
    else if (type == RPanelLeaveMeeting::eEnd)
        connect(box, &RConfirmBox::okButtonClicked, this, &RMainWindow::slot_endMeeting);
    box->setMessageText(text);
    box->setOkButtonText(tr("sure"));
    box->setCancleButtonText(tr("cancle"));
    box->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    m_pRollCallConfirmBox = box;
    trackExclusion(box);
    moveWidgetCenter(box, this);
    box->show();
    box->raise();
    box->activateWindow();
}

void RMainWindow::slot_leaveMeeting()
{
    bool master = false;
    signal_getIsChair(master);
    rudvane::RRoomInfo room;
    signal_getRoomInfo(room);
    rtraceLog(2, "RMainWindow::slot_leaveMeeting bMaster {0} isWaitArea {1}", master,
              room.isWaitArea);
    if (master && room.isWaitArea) {
        showLeaveMeetingCloseCallWaitWidget();
        return;
    }
    signal_leaveMeet();
    m_smallVideoOffset = QPoint(scaled(926, m_fRadio), scaled(100, m_fRadio));
    m_smallVideoFullPos = QPoint(0, 0);
}

void RMainWindow::slot_endMeeting()
{
    signal_endMeet();
    m_smallVideoOffset = QPoint(scaled(926, m_fRadio), scaled(100, m_fRadio));
    m_smallVideoFullPos = QPoint(0, 0);
}

void RMainWindow::showLeaveMeetingCloseCallWaitWidget()
{
    // Asked without a modal loop: the question stays until answered or until
    // the meeting ends (hideMainWidget closes it). A second request reuses
    // the open one.
    if (m_pCallWaitTip) {
        m_pCallWaitTip->raise();
        return;
    }
    auto *tip = new RTipWidget(this);
    tip->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    tip->setObjectName(QStringLiteral("callWaitTip"));
    tip->setTipInfo(tr("After the host leaves the meeting, the call waiting function will be "
                       "turned off, the participants in the waiting area will."));
    tip->setAcceptText(tr("confirm"));
    tip->setHideRejectButton();
    tip->setOtherWidgetType(eOtherWidgetType_ButtonRow);
    tip->setOtherWidgetButtonCount(2);
    tip->setOtherWidgetButtonText(0, tr("Allow access"));
    tip->setOtherWidgetButtonText(1, tr("Access denied"));
    tip->setOtherWidgetVisible(true);
    // "confirm" alone closes the question: the host stays.
    connect(tip, &RTipWidget::signal_accept, tip, &QWidget::close);
    connect(tip, &RTipWidget::signal_accepttochangemaster, this, [this, tip](int index) {
        tip->close();
        slot_leaveMeetingCloseCallWait(index != 0);
    });
    m_pCallWaitTip = tip;
    trackExclusion(tip);
    moveWidgetCenter(tip, this);
    tip->show();
}

void RMainWindow::slot_leaveMeetingCloseCallWait(bool choice)
{
    bool closed = false;
    QMetaObject::invokeMethod(this, "slot_onCloseCallWait", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, closed), Q_ARG(bool, !choice));
    // The host leaves only when closing the call waiting went through.
    if (!closed) {
        showShowTipWidget(tr("The call waiting could not be closed").toStdString());
        return;
    }
    rtraceLog(2, "RMainWindow::slot_leaveMeetingCloseCallWait leavemetting");
    signal_leaveMeet();
    m_smallVideoOffset = QPoint(scaled(926, m_fRadio), scaled(100, m_fRadio));
    m_smallVideoFullPos = QPoint(0, 0);
}

bool RMainWindow::slot_onCloseCallWait(bool bAllow)
{
    signal_callWaitStateUpdate(false, bAllow);
    return true;
}

void RMainWindow::slot_cancelAppQuitConference()
{
    signal_cancelAppQuit();
}

void RMainWindow::slot_cliekstopwait(bool blisstop)
{
    bool stop = blisstop;
    signal_cancelWaitToRoom(stop);
}

void RMainWindow::showEnterPwdWidget()
{
    if (!m_pPwdInputDialog)
        return;
    // Shown in place, not run modally: a meeting end closes it
    // (hideMainWidget) instead of leaving a nested loop behind.
    const QRect g = geometry();
    m_pPwdInputDialog->move(g.x() + g.width() / 2 - m_pPwdInputDialog->width() / 2,
                            g.y() + g.height() / 2 - m_pPwdInputDialog->height() / 2);
    m_pPwdInputDialog->show();
    m_pPwdInputDialog->raise();
    m_pPwdInputDialog->activateWindow();
}

void RMainWindow::hideEnterPwdWidget()
{
    if (!m_pPwdInputDialog)
        return;
    // A password typed for a join that is over never reaches the next one.
    m_pPwdInputDialog->setText(QString());
    // hide() is no rejection: no cancel reaches the presenter.
    m_pPwdInputDialog->hide();
}

void RMainWindow::slot_onConfPasswordConfirm()
{
    if (!m_pPwdInputDialog)
        return;
    const QString password = m_pPwdInputDialog->text();
    m_pPwdInputDialog->setText(QString());
    if (password.isEmpty())
        return;
    // Passed on, never logged.
    signal_enterPwdConfirm(password.toUtf8().toStdString());
}

void RMainWindow::setIsCallWait(bool callWait)
{
    m_bIsCallWait = callWait;
}

void RMainWindow::enterWaitGroup(const std::string &groupName, const std::string &conferenceId)
{
    if (!m_pWaitTransitionWidget)
        return;
    m_pWaitTransitionWidget->setConfId(QString::fromStdString(conferenceId));
    m_pWaitTransitionWidget->setTipInfo(
        groupName.empty()
            ? tr("您已经进入等候区")
            : tr("您已经进入“") + QString::fromStdString(groupName) + tr("”等候区..."));
    showNetLabel(false);
    clearTitleBarStates();
    updateMeetingInfoState(false);
    setTitleBarControls(false, true);
    showMoreLabel(false);
    setIsEncrypted(false);
    setTopBarVisibleOnFullScreen(false, m_bFullScreen, QSize());
    setCtrlBarVisible(false);
}

void RMainWindow::slot_leave_wait_group()
{
    if (m_bFullScreen) {
        m_bFullScreen = false;
        m_titleBar->setMaxBtnStatus(false);
        showNormal();
    }
    signal_leaveWaitGroup();
}

void RMainWindow::slot_cancel_rejoin() {}
void RMainWindow::slot_tryRejoinMeeting() {}

// ---- tips ----

void RMainWindow::showTip(const std::string &message, bool dependMain)
{
    if (message.empty())
        return;
    if (m_pTipDialog && !m_pTipDialog->isVisible()) {
        delete m_pTipDialog.data();
        m_pTipDialog = nullptr;
    }
    if (!m_pTipDialog) {
        m_pTipDialog = new RTipDialog(this, 0);
        m_pTipDialog->setLevel(3);
        Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool;
        if (dependMain)
            flags |= Qt::WindowMinimizeButtonHint;
        m_pTipDialog->setWindowFlags(flags);
        trackExclusion(m_pTipDialog);
    }
    // The tip shows its message as plain text: names and reasons from peers
    // cannot inject markup.
    m_pTipDialog->setTipMessage(QString::fromStdString(message));
    m_pTipDialog->adjustSize();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    m_pTipDialog->move(origin.x() + (width() - m_pTipDialog->width()) / 2,
                       origin.y() + (height() - m_pTipDialog->height()) / 2);
    m_pTipDialog->show();
    m_pTipDialog->activateWindow();
}

void RMainWindow::showShowTipWidget(const std::string &text)
{
    showTip(text, false);
}

void RMainWindow::showShowTipWidgetDependMain(const std::string &text)
{
    showTip(text, true);
}

void RMainWindow::hideTipWidget()
{
    if (m_pTipDialog)
        m_pTipDialog->hide();
}

void RMainWindow::showReconnectWidget()
{
    if (!m_pReconnectWidget)
        m_pReconnectWidget = new RMessageTip(this);
    m_pReconnectWidget->showAt(QPoint((width() - m_pReconnectWidget->width()) / 2,
                                      (height() - m_pReconnectWidget->height()) / 2));
}

void RMainWindow::hideReconnectWidget()
{
    if (m_pReconnectWidget)
        m_pReconnectWidget->hideTip();
}

void RMainWindow::updateReconnectState(rudvane::eFailoverState state, bool flag)
{
    if (!isVisible() && !flag)
        show();
    switch (state) {
    case 0:
        if (m_pRoundedToolTip)
            m_pRoundedToolTip->showAt(QPoint(scaled(18, m_fRadio), scaled(104, m_fRadio)), this);
        break;
    case 1:
        if (m_pRoundedToolTip)
            m_pRoundedToolTip->hide();
        hideReconnectWidget();
        if (m_pLeaveWidget && m_pLeaveWidget->isVisible())
            m_pLeaveWidget->hide();
        break;
    case 2:
        signal_connectTimeOut();
        showLeaveWidget(false);
        if (m_pLeaveWidget) {
            m_pLeaveWidget->setLeaveType(4);
            moveWidgetCenter(m_pLeaveWidget, this);
            m_pLeaveWidget->show();
        }
        if (m_pRoundedToolTip)
            m_pRoundedToolTip->hide();
        hideReconnectWidget();
        break;
    default:
        break;
    }
    endCameraControlForReconnect();
}

void RMainWindow::onConnectAudio(bool)
{
    m_bAudioConnected = true;
    for (IComponent *c : IComponent::allComponents()) {
        const int id = c->getID();
        if (id != 0 && id != 1)
            continue;
        for (QWidget *w : {c->getHomePageButton(nullptr), c->getMoreHomePageButton(nullptr)})
            if (w)
                w->setVisible(id == 0);
    }
}

void RMainWindow::onDisconnectAudio()
{
    m_bAudioConnected = false;
    for (IComponent *c : IComponent::allComponents()) {
        const int id = c->getID();
        if (id != 0 && id != 1)
            continue;
        for (QWidget *w : {c->getHomePageButton(nullptr), c->getMoreHomePageButton(nullptr)})
            if (w)
                w->setVisible(id == 1);
    }
}

// ---- notices of the room and of roles ----

void RMainWindow::showShowRoomModeTipWidget(rudvane::eRoomMode mode)
{
    if (static_cast<int>(mode) == 1)
        showShowTipWidget(tr("The moderator has enabled the chairman mode").toStdString());
    else if (static_cast<int>(mode) == 0)
        showShowTipWidget(tr("The moderator has enabled the free mode").toStdString());
}

void RMainWindow::showShowWaitAreaStateChangedTipWidget(const rudvane::RWaitAreaState &state)
{
    showShowTipWidget(state.bEnableWaiting
                          ? tr("The moderator has opened the waiting area").toStdString()
                          : tr("The moderator has closed the waiting area").toStdString());
}

void RMainWindow::setModeButtons(bool green, bool lecture)
{
    if (m_pMainTopBarWidget) {
        m_pMainTopBarWidget->setButtonVisible(14, green);
        m_pMainTopBarWidget->setButtonVisible(13, lecture);
    }
    if (m_pFullScreenTopWidget) {
        m_pFullScreenTopWidget->setButtonVisible(RFullScreenTopWidget::eGreen, green);
        m_pFullScreenTopWidget->setButtonVisible(RFullScreenTopWidget::eLecture, lecture);
    }
}

void RMainWindow::onChairTransfer(int newChairId, int previousChairId, int localUserId,
                                  bool chairmanMode, bool audience)
{
    // No previous chair: the first chair of the room, or the first after a
    // rejoin, which may have moved the chair away from the user.
    const bool lost = localUserId != 0 && newChairId != localUserId &&
                      (previousChairId == localUserId || (previousChairId == 0 && m_bShownAsChair));
    if (newChairId == localUserId) {
        m_bShownAsChair = true;
        if (chairmanMode && !audience)
            setModeButtons(true, false);
        if (m_pLeaveWidget && m_pLeaveWidget->isVisible())
            m_pLeaveWidget->setLeaveType(3);
        // A chair handed over, not one the user had on joining, is told.
        if (previousChairId != newChairId && previousChairId != 0)
            showShowTipWidget(tr("Get host permission").toStdString());
        // The host's controls are in this window: it comes to the front.
        raise();
        activateWindow();
    } else if (lost) {
        m_bShownAsChair = false;
        if (chairmanMode)
            setModeButtons(false, false);
        if (m_pLeaveWidget && m_pLeaveWidget->isVisible())
            m_pLeaveWidget->setLeaveType(2);
        showShowTipWidget(tr("Host permission has been transferred!").toStdString());
        signal_masterChanged();
    }
    endCameraControlForChairChange(lost ? localUserId : previousChairId, newChairId, localUserId);
}

void RMainWindow::showChairTransfterTipInWaitArea(const std::function<void(bool)> &answer)
{
    // Asked in place, not in a modal loop; a newer question replaces an open
    // one, and a meeting end closes it.
    if (m_pChairTransferTip)
        m_pChairTransferTip->close();
    auto *tip = new RTipWidget(this);
    tip->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    tip->setObjectName(QStringLiteral("chairTransferTip"));
    tip->setWindowTitle(tr("Tips"));
    tip->setAcceptText(tr("sure"));
    tip->setHideRejectButton();
    tip->setTipInfo(tr("Admit/Refuse attendees in the waiting room to join the meeting when host "
                       "privileges are transferred"));
    tip->setOtherWidgetType(eOtherWidgetType_ButtonRow);
    tip->setOtherWidgetButtonCount(2);
    tip->setOtherWidgetButtonText(0, tr("Allow access"));
    tip->setOtherWidgetButtonText(1, tr("Access denied"));
    tip->setOtherWidgetVisible(true);
    connect(tip, &RTipWidget::signal_accept, tip, &QWidget::close);
    const std::function<void(bool)> reply = answer;
    connect(tip, &RTipWidget::signal_accepttochangemaster, this, [tip, reply](int index) {
        tip->close();
        if (reply)
            reply(index == 0);
    });
    m_pChairTransferTip = tip;
    trackExclusion(tip);
    moveWidgetCenter(tip, this);
    tip->show();
}

void RMainWindow::showChairTransfterTipToMobile(const std::function<void()> &confirm)
{
    if (!m_pMobileTransferBox) {
        m_pMobileTransferBox = new RConfirmBox(this);
        m_pMobileTransferBox->setTitleText(tr("Chairman mode"));
        trackExclusion(m_pMobileTransferBox);
    }
    QObject::disconnect(m_pMobileTransferBox, nullptr, this, nullptr);
    const std::function<void()> reply = confirm;
    connect(m_pMobileTransferBox, &RConfirmBox::okButtonClicked, this, [reply] {
        if (reply)
            reply();
    });
    m_pMobileTransferBox->setMessageText(
        tr("This member is using the mobile client. After being set as the host, the chairman "
           "mode will be closed. Do you want to transfer"));
    m_pMobileTransferBox->setOkButtonText(tr("sure"));
    m_pMobileTransferBox->setCancleButtonText(tr("cancle"));
    m_pMobileTransferBox->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool |
                                         Qt::WindowStaysOnTopHint);
    moveWidgetCenter(m_pMobileTransferBox, this);
    m_pMobileTransferBox->show();
    m_pMobileTransferBox->raise();
    m_pMobileTransferBox->activateWindow();
}

void RMainWindow::audientApplyToGuest(const rudvane::RAudientInfo &member, bool show)
{
    if (!show) {
        if (m_pUpToGuestTip && member.userId == m_iUpToGuestUserId &&
            m_pUpToGuestTip->isVisible()) {
            if (m_pTipWgtTimer && m_pTipWgtTimer->isActive())
                m_pTipWgtTimer->stop();
            m_pUpToGuestTip->hide();
        }
        return;
    }
    m_iUpToGuestUserId = member.userId;
    if (!m_pUpToGuestTip) {
        m_pUpToGuestTip = new RTipWidget(this);
        m_pUpToGuestTip->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint |
                                        Qt::WindowStaysOnTopHint);
        m_pUpToGuestTip->setObjectName(QStringLiteral("upToGuestTip"));
        m_pUpToGuestTip->setAcceptText(tr("Agreement"));
        m_pUpToGuestTip->setRejectText(tr("Refuse"));
        // The applicant is read when the answer comes: a newer request
        // replaced the older one in the same tip.
        connect(m_pUpToGuestTip, &RTipWidget::signal_accept, this, [this] {
            m_pUpToGuestTip->hide();
            sendMessage_upToGuestRsp(m_iUpToGuestUserId, true);
        });
        connect(m_pUpToGuestTip, &RTipWidget::signal_reject, this, [this] {
            m_pUpToGuestTip->hide();
            sendMessage_upToGuestRsp(m_iUpToGuestUserId, false);
        });
        trackExclusion(m_pUpToGuestTip);
    }
    if (!m_pTipWgtTimer) {
        m_pTipWgtTimer = new QTimer(this);
        connect(m_pTipWgtTimer, &QTimer::timeout, this, &RMainWindow::onTipWgtTimerOut);
    }
    if (m_pTipWgtTimer->isActive())
        m_pTipWgtTimer->stop();
    m_pTipWgtTimer->start(5000);
    // The applicant's name is peer text: the tip shows it as plain text.
    m_pUpToGuestTip->setTipInfo(
        geteElidedText(QString::fromStdString(member.terName), static_cast<int>(243 * m_fRadio)) +
        QStringLiteral(" ") + tr("Raise your hand to up guest"));
    moveWidgetCenter(m_pUpToGuestTip, this);
    m_pUpToGuestTip->show();
    m_pUpToGuestTip->raise();
}

void RMainWindow::onTipWgtTimerOut()
{
    if (m_pTipWgtTimer)
        m_pTipWgtTimer->stop();
    if (m_pUpToGuestTip && m_pUpToGuestTip->isVisible())
        m_pUpToGuestTip->hide();
}

void RMainWindow::sendMessage_upToGuestRsp(int userId, bool agree)
{
    if (m_pTipWgtTimer && m_pTipWgtTimer->isActive())
        m_pTipWgtTimer->stop();
    signal_upToGuestRsp(userId, agree);
}

QString RMainWindow::geteElidedText(const QString &text, const int &maxWidth) const
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(scaled(12, m_fRadio));
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) >= maxWidth)
        return metrics.elidedText(text, Qt::ElideRight, maxWidth);
    return text;
}

// ---- state icons ----

void RMainWindow::updateLockState(bool locked)
{
    m_titleBar->setLockVisible(locked);
    m_pFullTitleBarWidget->setLockVisible(locked);
}

void RMainWindow::updateLiveState(bool live)
{
    m_titleBar->setLiveVisible(live);
    m_pFullTitleBarWidget->setLiveVisible(live);
}

void RMainWindow::updateRecordState(bool recording)
{
    m_titleBar->setRecordVisible(recording);
    m_pFullTitleBarWidget->setRecordVisible(recording);
}

void RMainWindow::setIsEncrypted(bool encrypted)
{
    m_titleBar->setEncryptionVisible(encrypted);
    if (m_pFullTitleBarWidget)
        m_pFullTitleBarWidget->setEncryptVisible(encrypted);
}

void RMainWindow::updateWebsocketErrorVisible(bool visible)
{
    if (auto *w = m_titleBar->findChild<QWidget *>(QStringLiteral("abnetlabel")))
        w->setVisible(visible);
}

// ---- render view ----

QZuvidScreenSignals *RMainWindow::screenSignals()
{
    return &m_screenSignals;
}

Zq::RAbstractRender *RMainWindow::render()
{
    return m_pRenderView ? m_pRenderView->render() : nullptr;
}

bool RMainWindow::isExternalReleaseRender()
{
    return true;
}

void RMainWindow::rtc_show(int, int, int, int)
{
    if (m_bFullScreen)
        onShowFullScreen(QSize());
    else if (isMinimized())
        showNormal();
    else
        show();
    if (currentPage() == 1)
        return;
    // A user put in a waiting group sees no video and so no video mark;
    // the title bar's network and more items are for those in the meeting.
    if (m_isInWaitGroup && m_isInWaitGroup()) {
        hideVideoWaterMarkWgt();
        setMinizedshowVideoWaterMarkwgt(false);
    } else {
        showNetLabel(true);
        showMoreLabel(true);
    }
    if (m_pRenderView && m_pCentreWidget)
        m_screenSignals.signal_sizeChanged(m_pCentreWidget->width(), m_pCentreWidget->height());
    activateWindow();
    raise();
}

void RMainWindow::rtc_hide()
{
    // A camera request waiting for an answer goes with the window.
    if (m_pVideoCtrlRequestTip)
        m_pVideoCtrlRequestTip->hide();
    hide();
    if (m_bFullScreen)
        setTopBarVisibleOnFullScreen(false, false, QSize());
}

void RMainWindow::setScreenTilte(const QString &title)
{
    setWindowTitles(title);
}

void RMainWindow::setWindowTitles(const QString &title)
{
    qDebug() << "RMainWindow::setWindowTitles::" << title;
    m_titleBar->setTitleText(title);
    if (m_pFullTitleBarWidget)
        m_pFullTitleBarWidget->setTitleText(title);
}

bool RMainWindow::isMainWidgetFullScreen()
{
    return m_bFullScreen;
}

bool RMainWindow::isMinimizedWdg()
{
    return isMinimized();
}

void RMainWindow::rActivateWindow()
{
    // A window hidden by the meeting's own course (its share, which shows
    // the meeting in its bar instead and must not capture the window) stays
    // hidden.
    if (isHidden())
        return;
    // Un-minimised to the state it had (maximised, full screen) on its own
    // screen, then in front of the windows over it and active.
    RWindow::showInFront(this);
}

// The render presenter's request for the small video window after a layout
// change.
void RMainWindow::rShow()
{
    QWidget *small = m_pSmallVideoWidget;
    if (!small)
        return;
    if (isMinimized()) {
        // Shown again with the window (its show event), not over a
        // minimised one.
        small->hide();
        QMetaObject::invokeMethod(small, "slot_hideVideoBtnClicked");
        m_bShowSmallVideoOnShow = true;
        return;
    }
    // Only with rectangles of its own to draw: the library's speaker layout
    // asks for it while its strip is drawn in the main render, and the
    // window would stand there empty and black.
    const int page = currentPage();
    if ((page == 3 || page == 5) && smallVideoRectCount() > 0)
        small->show();
}

void RMainWindow::slot_widgetSizeChanged(int, int)
{
    if (!m_pRenderView || !m_pCentreWidget)
        return;
    rtraceLog(
        2,
        "RMainWindow::slot_widgetSizeChanged::_screenSignals.signal_sizeChanged:rectSize:{0},{1}",
        m_pCentreWidget->width(), m_pCentreWidget->height());
    m_screenSignals.signal_sizeChanged(m_pCentreWidget->width(), m_pCentreWidget->height());
}

void RMainWindow::appendExcludedWin(WId winid, bool bShow)
{
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(winid), bShow);
}

// ---- skin ----

void RMainWindow::setStyleFile(const QString &path)
{
    QFile file(path);
    QString sheet;
    if (file.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(file.readAll());
    if (sheet.isEmpty()) {
        // No skin installed: the window's own sheet, whose buttons draw the
        // shared icon set (the title bar keeps its custom look).
        // It is written for ratio 1.0: on a wider screen its texts and
        // boxes grow with the bar and the window, which the ratio sizes.
        QFile own(QStringLiteral(":/quenlor/meeting/meeting-window.qss"));
        if (own.open(QIODevice::ReadOnly))
            sheet = scaledStyleSheet(QString::fromUtf8(own.readAll()), m_fRadio);
    }
    if (sheet.isEmpty()) {
        // Without any pictures the title-bar buttons take the style's own
        // title-bar icons.
        sheet = QLatin1String(kDefaultSkin);
        m_titleBar->setButtonCustomStyle(false);
        m_titleBar->setMaxBtnStatus(m_bFullScreen);
    }
    setStyleSheet(sheet);
}

void RMainWindow::setChangeMeetSkin()
{
    const QString path =
        meetSkinStylePath(QStringLiteral("RMainWindow"), static_cast<double>(m_fRadio) == 1.5);
    setStyleFile(path);
    if (m_pMenuBarWidget)
        m_pMenuBarWidget->loadStyleSheet(path);
    // The small window is the video library's (not linked here): it is
    // asked by name to read its own sheet of the new skin.
    if (m_pSmallVideoWidget)
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "setChangeMeetSkin", Qt::DirectConnection);
    if (m_pTransitionWidget)
        m_pTransitionWidget->updateSkin();
    if (isVisible())
        signal_changeMeetSkin();
}

// ---- events ----

bool RMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched &&
        (watched == m_pMainPage || watched == m_pAudiencePage)) {
        // In full screen the page's top band, under the meeting's name and
        // the full-screen buttons, is part of the video area: painted as
        // its black, whatever a skin paints behind the page.
        auto *page = static_cast<QWidget *>(watched);
        const int top = page->layout() ? page->layout()->contentsMargins().top() : 0;
        if (top > 0) {
            QPainter painter(page);
            painter.fillRect(QRect(0, 0, page->width(), top), Qt::black);
        }
        return false;
    }
    // Installed on the application while the window is shown.
    if (watched == this && event->type() == QEvent::HoverMove && m_pFramelessHelper) {
        m_pFramelessHelper->onHoverMove(static_cast<QHoverEvent *>(event));
    } else if (event->type() == QEvent::MouseMove && watched->isWidgetType() &&
               static_cast<QWidget *>(watched)->window() == this) {
        // Mouse activity over any child counts for the bars.
        onMouseActivity(static_cast<QMouseEvent *>(event)->globalPos());
    }
    return QWidget::eventFilter(watched, event);
}

void RMainWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_pFramelessHelper)
        m_pFramelessHelper->onMousePress(event);
    if (event->button() == Qt::LeftButton && m_pContextMenu && m_pContextMenu->isVisible())
        m_pContextMenu->close();
    // The presenters' pop-ups go with a press anywhere in the window.
    signal_plugHide();
    if (m_pMeetingInfoDisplay) {
        // A press on the panel or on the title that opens it keeps it; any
        // other hides it when the button comes up.
        const auto holds = [&](const QRect &r) {
            const QPoint p = event->pos();
            return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() &&
                   p.y() <= r.top() + r.height();
        };
        QRect panel = m_pMeetingInfoDisplay->geometry();
        if (m_pMeetingInfoDisplay->isWindow())
            panel.moveTopLeft(mapFromGlobal(panel.topLeft()));
        QRect title;
        if (QWidget *label = m_titleBar->findChild<QWidget *>(QStringLiteral("meetingTitle")))
            title = QRect(label->mapTo(this, QPoint(0, 0)), label->size());
        if (!holds(panel) && !(title.isValid() && holds(title)))
            m_bHideInfoOnRelease = true;
    }
    QWidget::mousePressEvent(event);
}

void RMainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pFramelessHelper)
        m_pFramelessHelper->onMouseRelease(event);
    if (m_bHideInfoOnRelease)
        hideMeetingInfoPopup();
    QWidget::mouseReleaseEvent(event);
}

void RMainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pFramelessHelper && !m_bFullScreen)
        m_pFramelessHelper->onMouseMove(event);
    // The camera panel is a window of its own: it keeps to the window's
    // corner after the window was moved.
    if (m_pVideoCtrPTZWidget && !m_bFullScreen)
        placeVideoCtrPTZWidget();
    QWidget::mouseMoveEvent(event);
}

void RMainWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves a full screen entered from the main or audience page.
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Not while a special terminal annotates, nor while a share is on for a
    // guest: the full screen is the share's then.
    const bool annotating = m_isLocalSpecialType() && m_bMarking;
    const int share = m_shareState ? m_shareState() : 0;
    const bool shareOn = (share == 1 || share == 2) && !m_bIsAudience;
    if (!annotating && !shareOn && m_titleBar->isHidden() && m_bFullScreen && m_bFullScreenSettled)
        slot_onTitleBarButtonClicked(0);
}

void RMainWindow::enterEvent(QEvent *event)
{
    const int page = currentPage();
    if ((page == 3 || page == 4) && !m_bMarking) {
        m_lastCursorPos = m_cursorSource ? m_cursorSource() : QCursor::pos();
        setControBarVisible(true, m_bFullScreen);
        if (m_bFullScreen)
            setTopBarVisibleOnFullScreen(true, true, QSize());
        startMouseHoverMonitor();
    }
    QWidget::enterEvent(event);
}

void RMainWindow::leaveEvent(QEvent *event)
{
    if (m_pFramelessHelper)
        m_pFramelessHelper->onLeave(event);
    const QPoint cursor = m_cursorSource ? m_cursorSource() : QCursor::pos();
    if (!frameGeometry().contains(cursor))
        stopMouseHoverMonitor();
    if (isMinimized() && m_pSubTitleLabel)
        m_pSubTitleLabel->hide();
    QWidget::leaveEvent(event);
}

void RMainWindow::moveEvent(QMoveEvent *event)
{
    signal_plugMove(x(), y());
    // The small video window travels with the window.
    if (m_bFullScreen)
        moveSmallVideoWidget(m_smallVideoFullPos, true);
    else if (m_pSmallVideoWidget)
        moveSmallVideoWidget(pos() + m_smallVideoOffset, false);
    moveMarkBtn();
    QWidget::moveEvent(event);
}

void RMainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_pControlBarWidget && !m_bFullScreen)
        m_pControlBarWidget->setFixedWidth(width());
    if (m_pRenderView && m_pCentreWidget)
        m_screenSignals.signal_sizeChanged(m_pCentreWidget->width(), m_pCentreWidget->height());
    followResize(event->oldSize());
}

void RMainWindow::followResize(const QSize &old)
{
    // The small video window keeps its place in proportion to the window
    // until the window first leaves full screen; from then on it keeps its
    // offset. The speaker label scales the same way.
    const bool oldValid = old.width() >= 1 && old.height() >= 1;
    double sx = 1.0;
    double sy = 1.0;
    if (QWidget *small = m_pSmallVideoWidget) {
        if (oldValid && old.width() != small->width())
            sx = double(width() - small->width()) / double(old.width() - small->width());
        if (oldValid && old.height() != small->height())
            sy = double(height() - small->height()) / double(old.height() - small->height());
        if (m_bFullScreen) {
            moveSmallVideoWidget(m_bMarking ? QPoint(0, 0) : m_smallVideoFullPos, true);
        } else if (m_bLeftFullScreen || !oldValid) {
            moveSmallVideoWidget(pos() + m_smallVideoOffset, false);
        } else {
            moveSmallVideoWidget(pos() + QPoint(static_cast<int>(m_smallVideoOffset.x() * sx),
                                                static_cast<int>(m_smallVideoOffset.y() * sy)),
                                 false);
        }
    }
    moveMarkBtn();
    if (m_pVoiceWgt) {
        if (m_bFullScreen)
            m_pVoiceWgt->move(m_voiceWgtFullPos);
        else if (m_bLeftFullScreen || !oldValid)
            m_pVoiceWgt->move(m_voiceWgtPos);
        else
            m_pVoiceWgt->move(static_cast<int>(m_voiceWgtPos.x() * sx),
                              static_cast<int>(m_voiceWgtPos.y() * sy));
    }
    if (m_pSubTitleLabel && m_pSubTitleLabel->isStarted() && !m_pSubTitleLabel->isSuppressed()) {
        const QPoint p = mapToGlobal(QPoint(0, 0));
        m_pSubTitleLabel->showSubtitle(QRect(p.x(), p.y(), geometry().width(), height()));
        if (m_bFullScreen) {
            m_pSubTitleLabel->setWindowOpacity(0.8);
            m_pSubTitleLabel->show();
        } else {
            m_pSubTitleLabel->show();
            m_pSubTitleLabel->raise();
        }
    }
}

void RMainWindow::closeEvent(QCloseEvent *event)
{
    rtraceLog(2, "RMainWindow::closeEvent()");
    if (currentPage() != 0)
        showLeaveWidget(false);
    // The window never closes itself: leaving goes through the leave panel.
    event->ignore();
}

void RMainWindow::showEvent(QShowEvent *event)
{
    signal_mainWindowShow();
    // The small video window floated on its own while this window was away.
    if (m_pSmallVideoWidget && m_pSmallVideoWidget->parentWidget() != this)
        m_pSmallVideoWidget->setParent(this, m_pSmallVideoWidget->windowFlags());
    showSubTitleOnShow();
    if (m_pControlBarWidget && !m_bMarking) {
        setControBarVisible(true, m_bFullScreen);
        startMouseHoverMonitor();
    }
    // Without an invitation template the full-screen strip has no meeting
    // information to offer; with one it offers it where the meeting's
    // information state last allowed it (the title-bar mode may forbid it).
    if (m_pFullTitleBarWidget) {
        bool flag = false;
        if (getConfInviteTemplate(flag).empty())
            m_pFullTitleBarWidget->setMeetingInfoVisible(false);
        else if (m_bMeetingInfoOffered)
            m_pFullTitleBarWidget->setMeetingInfoVisible(true);
    }
    startMeetingIsShowShareWaterMark();
    QWidget::showEvent(event);
    if (m_bFullScreen)
        moveSmallVideoWidget(m_smallVideoFullPos, true);
    else
        moveSmallVideoWidget();
    // Back from minimised (or shown anew): the small video window that was
    // put away with its video turned off shows its video again.
    if (m_bShowSmallVideoOnShow && m_pSmallVideoWidget) {
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "slot_showVideoBtnClicked");
        m_bShowSmallVideoOnShow = false;
    }
    // An audience member watches a running share in the small window.
    if (m_bIsAudience && m_pSmallVideoWidget && m_shareState && m_shareState() == 1)
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "slot_showVideoBtnClicked");
    if (m_bIsCallWait) {
        hideVideoWaterMarkWgt();
        m_bIsCallWait = false;
    } else if (!m_videoWaterMarkOrder.isEmpty()) {
        showVideoWaterMarkWgtByConf();
    }
    // Mouse activity over any child counts for the bars.
    qApp->installEventFilter(this);
    m_firstActivity = true;
}

void RMainWindow::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    if (m_pControlBarTimer)
        m_pControlBarTimer->stop();
    if (m_pControlBarWidget && m_pControlBarWidget->isVisible())
        m_pControlBarWidget->hide();
    signal_plugHide();
    hideWaterMarkWidget();
    if (m_pSubTitleLabel && m_pSubTitleLabel->isVisible())
        m_pSubTitleLabel->hide();
    QWidget::hideEvent(event);
    // While the user shares, the small video window stays on screen on its
    // own when this window is minimised or hidden.
    const int share = m_shareState ? m_shareState() : 0;
    if (m_pSmallVideoWidget && isLocalSharing() && !m_isLocalSpecialType() &&
        (share == 1 || share == 2)) {
        m_pSmallVideoWidget->setParent(nullptr, m_pSmallVideoWidget->windowFlags());
        m_pSmallVideoWidget->show();
    }
}

// ---- render-view operations the meeting window has no use for, and role changes ----

// The meeting window draws its own title bar and annotation button, and its
// video area repaints itself: these render-view requests change nothing.
void RMainWindow::rtc_hideTitle(bool) {}
void RMainWindow::setMarkBtnVisible(bool) {}
void RMainWindow::rtc_update() {}
void RMainWindow::onCoHostTransfer(bool chairmanMode, bool audience)
{
    bool chair = false;
    signal_getIsChair(chair);
    const bool coHost = m_isCoHost && m_isCoHost();
    if (coHost) {
        if (chairmanMode && !audience)
            setModeButtons(false, false);
        if (m_pLeaveWidget && m_pLeaveWidget->isVisible() && !chair)
            m_pLeaveWidget->setLeaveType(2);
        raise();
        activateWindow();
        return;
    }
    if (chairmanMode && !chair)
        setModeButtons(false, false);
    if (m_pLeaveWidget && m_pLeaveWidget->isVisible())
        m_pLeaveWidget->setLeaveType(2);
    signal_masterChanged();
    // A camera under the former co-host's control is let go.
    if (RVideoCtrPTZWidget *panel = ptzPanel(); panel && panel->isVisible()) {
        panel->hide();
        stopCtrVideoPTZ();
    }
}

void RMainWindow::updateLocalStyleState(zqview::eMainTopBarState state)
{
    // During a roll call nobody changes the layout mode.
    bool rollCalling = false;
    signal_getRollCallState(rollCalling);
    const int shown = rollCalling ? 2 : static_cast<int>(state);
    switch (shown) {
    case 0:
        setModeButtons(false, true);
        break;
    case 1:
        setModeButtons(true, false);
        break;
    case 2:
        setModeButtons(false, false);
        break;
    default:
        break;
    }
}
} // namespace Zq::RDaveVOView

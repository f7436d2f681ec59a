/*
 * Runs the local side of a share: it owns the floating bar, the annotation controller, the request
 * box, the count-down and the error tip, and reports through signals. startShare records the
 * source, and for a shared application a timer polls its window to pause, resume, stop or move the
 * marks with it. slot_stop_share and slot_pause_share carry out the user's wishes and send
 * signals, while stopShare, pauseSuccess and recoverSuccess bring the windows in line. Windows to
 * be left out of the capture are announced on showing and withdrawn on hiding.
 */
#include "meetingui/sharewindow/PelmarkShareWindow.h"

#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RMarkPopups.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RShareGlobalState.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareLimitCountDownwgt.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RCustomRectLabel.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/system/NativeWindows.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QTimer>
#include <QTimerEvent>

namespace Zq::RDaveVOView {

namespace {

// Converts through RIMeetingShareControlView first, so that the pointer handed out is the
// RReflectBase belonging to that interface.
RReflectBase *createShareWindow()
{
    return static_cast<RIMeetingShareControlView *>(new PelmarkShareWindow);
}
// Built during static initialisation; it ties the class name to the factory above.
const Reflector g_reflector("PelmarkShareWindow", &createShareWindow);

// Time the user has to answer a share request before it is refused automatically.
constexpr int kApplyAnswerMs = 8000;

} // namespace

PelmarkShareWindow::PelmarkShareWindow(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , m_ratio(Wendrill::displayRadio())
{
    setWindowIcon(QIcon(QString::fromStdString(Zq::RApp::appDir()) + "/config/image/tolvane.png"));
    setObjectName(QStringLiteral("PelmarkShareWindow"));
    readConfigFromFile();
    // The bar floats on its own, above whatever is shared.
    m_shareBar = new PelmarkShareBarWidget(nullptr);
    m_shareBar->hide();
    m_shareBar->setTopBarSize(m_ratio);
    m_shareBar->setIsReconnecting([this] { return m_context.isReconnecting(); });
    // One pending hide at a time: a share started again (or another source)
    // waits its own full time, and a stopped share's hide never reaches the
    // next one.
    m_barHideTimer = new QTimer(this);
    m_barHideTimer->setSingleShot(true);
    m_barHideTimer->setInterval(5000);
    connect(m_barHideTimer, &QTimer::timeout, this, &PelmarkShareWindow::slot_onHideBarWidget);
    // The annotation tools draw with the meeting's skin, as the bars do.
    setMarkSkinSource(
        [] { return Zq::RDaveVOPresenter::RDaveVOContext::instance().meetSkinName(); });
    m_marks = std::make_unique<RShareMarkController>(this);
    initConnect();
    connect(this, &PelmarkShareWindow::signal_agree_share, this, &PelmarkShareWindow::onAgreeShare);
    // Queued, so the slot runs from the event loop after the code that changed the rectangle has
    // returned.
    connect(this, &PelmarkShareWindow::signal_markRectChanged, this,
            &PelmarkShareWindow::slot_markRectChanged, Qt::QueuedConnection);
    // Drops the state value: each emission, such as the -1 from watchSharedApp, simply becomes a
    // resolution change.
    connect(this, &PelmarkShareWindow::signal_shareAppState, this,
            [this](int) { signal_captureResolutionChange(); });
    watchDisplays();
}

PelmarkShareWindow::~PelmarkShareWindow()
{
    qDebug() << "~MeetingShareWindow start";
    // The marks' windows go first: while they go they still report to this
    // window.
    m_marks.reset();
    // Deleted at once, not later: the window goes last, often after the
    // event loop that would run a later deletion.
    delete m_frame;
    delete m_shareBar;
    delete m_applyBox;
    delete m_applyTimer;
    delete m_countdown;
    delete m_errorTip;
    qDebug() << "~MeetingShareWindow end";
}

// A missing file or key leaves m_filter at its current value; false means only that there was no
// file.
bool PelmarkShareWindow::readConfigFromFile()
{
    const QString path = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    if (!QFileInfo::exists(path))
        return false;
    Wendrill::RIniSettings settings(path);
    settings.setIniCodec("UTF-8");
    m_filter = settings.value(QStringLiteral("/Filtration/Filter"), m_filter).toBool();
    return true;
}

// Begins a share or switches its source. The type is remembered after a stop, so
// m_bChangeResolution is set whenever a type differs from the one before it, and not for the very
// first.
void PelmarkShareWindow::startShare(bool hideMarkEntries, const unsigned long long &userId,
                                    const std::string &shareType)
{
    setWhiteBoardVisible(shareType);
    m_markUserId = userId;
    m_primaryScreenChanged = false;
    setIsProject(true, hideMarkEntries);
    const QString type = QString::fromStdString(shareType);
    if (type != m_shareType) {
        // A change of source, not the meeting's first share.
        if (!m_shareType.isEmpty())
            m_bChangeResolution = true;
        m_shareType = type;
    }
    // Forgotten so that followSharedApp passes the window's place on even if it equals that of the
    // previous share.
    m_appRect = QRect();
    if (m_shareType == "ShareApp") {
        if (!m_windows)
            m_windows = Zq::NativeWindows::createXcb();
        followSharedApp(m_windows->state(RShareGlobalState::sharedAppWindow()));
    }
    m_marks->setMarkRect(getScreenRect());
    // Starting a running timer begins its 5 seconds again.
    m_barHideTimer->start();
    // The id check keeps a second startShare from adding another timer. Clearing the last size
    // makes the first poll record the size without reporting a change.
    if (m_shareType == "ShareApp" && m_nTimerId < 0) {
        m_appHidden = false;
        m_lastAppSize = QSize();
        m_nTimerId = startTimer(500, Qt::CoarseTimer);
        qDebug() << "#############m_nTimerId::::" << m_nTimerId;
    }
}

// May be called with no timer running. The id goes back to -1, which startShare takes as leave to
// start a new one.
void PelmarkShareWindow::stopTimer()
{
    if (m_nTimerId >= 0)
        killTimer(m_nTimerId);
    m_nTimerId = -1;
}

void PelmarkShareWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_nTimerId)
        watchSharedApp();
    QWidget::timerEvent(event);
}

// Polled every 500 ms while an application is shared. m_appHidden makes minimising and restoring
// act once per change, not at each poll, and m_pauseState tells whether the window or the user
// caused a pause.
void PelmarkShareWindow::watchSharedApp()
{
    if (m_shareType != "ShareApp")
        return;
    if (!m_windows)
        m_windows = Zq::NativeWindows::createXcb();
    const Zq::NativeWindowState app = m_windows->state(RShareGlobalState::sharedAppWindow());
    if (!app.exists || !app.visible) {
        // Closed, or withdrawn from the desktop: the share has nothing left.
        showErrorTips(tr("Shared app has exited, sharing is over"), 2);
        slot_stop_share();
        // Set after the stop so that the next share does not inherit a pause from this one.
        m_pauseState = eRunning;
        return;
    }
    if (app.minimized && !m_appHidden) {
        m_appHidden = true;
        // A share the user has already paused is left alone, and restoring the window will not
        // resume it either.
        if (m_pauseState == eResumedByUser || m_pauseState == eRunning) {
            slot_pause_share();
            // Must follow slot_pause_share, which has just written ePausedByUser. Without it the
            // restored window would not resume the share.
            m_pauseState = ePausedByWindow;
        }
    } else if (!app.minimized && m_appHidden) {
        m_appHidden = false;
        // Only a pause the window made itself is undone.
        if (m_pauseState == ePausedByWindow) {
            slot_pause_share();
            // Overwrites the eResumedByUser that slot_pause_share has just stored.
            m_pauseState = eRunning;
        }
    }
    if (app.outerSize != m_lastAppSize) {
        // The first poll only records the size. A later change from 800x600 to 1024x768 is
        // reported once.
        if (m_lastAppSize.isValid())
            emit signal_shareAppState(-1);
        m_lastAppSize = app.outerSize;
    }
    followSharedApp(app);
}

void PelmarkShareWindow::followSharedApp(const Zq::NativeWindowState &app)
{
    // The marks are drawn over the shared picture, which is the window:
    // the canvas goes where the window goes (a minimised one keeps its
    // place for its return).
    if (app.minimized || app.outerGeometry.isEmpty() || app.outerGeometry == m_appRect)
        return;
    m_appRect = app.outerGeometry;
    m_marks->followSharedWindow(m_appRect);
}

void PelmarkShareWindow::shareError()
{
    setIsProject(false, false);
    showErrorTips(tr("Sharing failed, please try again"), 3);
    signal_stopShare();
}

// A copy is kept for mayClearAll; the annotation controller gets its own.
void PelmarkShareWindow::setShareUserId(const unsigned long long &userId)
{
    m_shareUserId = userId;
    m_marks->setShareUserId(userId);
}

// Puts the windows away once a share is over. Unlike slot_stop_share it does not emit
// signal_stopShare, and it hides an open request without answering it.
void PelmarkShareWindow::stopShare()
{
    setIsProject(false, false);
    endShareMarks();
    m_barHideTimer->stop();
    if (m_applyBox && m_applyBox->isVisible())
        m_applyBox->hide();
    if (m_shareType == "ShareApp")
        stopTimer();
    // Takes back a paused look before the next share. It also resumes the count-down, so the
    // count-down is stopped after this call.
    recoverSuccess();
    if (m_shareBar)
        m_shareBar->stopShare();
    if (m_countdown) {
        m_countdown->stopCountDown();
        m_countdown->resetTime();
        // Its id goes back to the server with it, for other programs' windows.
        removeExcludedWindow(m_countdown->winId());
        // Deleted rather than hidden: the next startShareCountdown builds a new one and places it
        // afresh on the screen.
        delete m_countdown;
        m_countdown = nullptr;
    }
}

void PelmarkShareWindow::slot_stop_share()
{
    setIsProject(false, false);
    m_barHideTimer->stop();
    if (m_applyBox && m_applyBox->isVisible()) {
        // An open request is refused before its box disappears, so the applicant gets an answer.
        signal_agree_share(false, tr("Reject Share"));
        m_applyBox->hide();
    }
    signal_stopShare();
    signal_stopShareProScreenLeaveRoom();
    releaseTopRectLabel();
    if (m_shareType == "ShareApp")
        stopTimer();
    // Clears the hover flag so that the menu no longer counts as kept open.
    if (m_shareBar && m_shareBar->moreWidget())
        m_shareBar->moreWidget()->setKeptOpen(false);
}

// A toggle: a bar pause state of 0 pauses, anything else resumes. It records the change as the
// user's, which watchSharedApp overwrites when it was the caller. The result is true on every
// path.
bool PelmarkShareWindow::slot_pause_share()
{
    if (!m_shareBar)
        return true;
    if (m_shareBar->pauseState() == 0) {
        signal_pauseShare();
        m_pauseState = ePausedByUser;
        pauseSuccess();
    } else {
        signal_recoverShare();
        m_pauseState = eResumedByUser;
        recoverSuccess();
    }
    return true;
}

// The same toggle as slot_pause_share but without touching m_pauseState, so the record of who
// paused last stays as it was.
void PelmarkShareWindow::updateShareControlBarSty()
{
    if (!m_shareBar)
        return;
    if (m_shareBar->pauseState() == 0) {
        signal_pauseShare();
        pauseSuccess();
    } else {
        signal_recoverShare();
        recoverSuccess();
    }
}

// Shows the paused state: the bar is told, the frame turns amber and the count-down stands still
// until recoverSuccess. Parts not created yet are skipped.
void PelmarkShareWindow::pauseSuccess()
{
    if (m_shareBar)
        m_shareBar->pauseSuccess();
    if (m_frame)
        m_frame->setRectColor(QColor(255, 200, 15, 255));
    if (m_countdown)
        m_countdown->stopCountDown();
}

// The order matters: id 0 never may, the sharer always may, the local user needs to be host or
// co-host, and another user must be a host by isHostUser.
bool PelmarkShareWindow::mayClearAll(std::uint64_t userId) const
{
    if (userId == 0)
        return false;
    if (userId == m_shareUserId)
        return true;
    if (userId == m_context.localUserId())
        return m_context.isHost() || m_context.isCoHost();
    return m_context.isHostUser(userId);
}

void PelmarkShareWindow::recoverSuccess()
{
    if (m_shareBar)
        m_shareBar->recoverSuccess();
    if (m_frame)
        m_frame->setRectColor(QColor(125, 212, 60, 255));
    rudvane::RRoomInfo room;
    // The listener fills room through the reference, so it has to run before this call returns;
    // the id is read on the next line.
    signal_getRoomInfo(room);
    setConfId(room.roomId);
    if (m_countdown)
        m_countdown->resumeCountDown();
}

void PelmarkShareWindow::showErrorTips(const QString &message, int level)
{
    // Only one tip exists at a time; a new message replaces the one still on screen.
    delete m_errorTip;
    m_errorTip = new RTipDialog(nullptr, level);
    m_errorTip->setLevel(level);
    m_errorTip->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowMinimizeButtonHint | Qt::Tool);
    m_errorTip->setTipMessage(message);
    m_errorTip->show();
}

// Timer and box are created at the first request and reused. A later request renews the text and
// the waiting time in the same box. The number passed first is not used.
void PelmarkShareWindow::otherApplyShare(int, const std::string &name)
{
    const QString userName = QString::fromStdString(name);
    if (!m_applyTimer) {
        m_applyTimer = new QTimer(nullptr);
        m_applyTimer->setSingleShot(true);
        connect(m_applyTimer, &QTimer::timeout, this, &PelmarkShareWindow::slot_otherApplyTimerout);
    }
    // Every request restarts the time the user has to answer.
    m_applyTimer->start(kApplyAnswerMs);
    if (!m_applyBox) {
        m_applyBox = new RConfirmBox(nullptr);
        m_applyBox->installEventFilter(this);
        m_applyBox->setTitleText(tr("ApplyShare"));
        connect(m_applyBox, &RConfirmBox::okButtonClicked, this,
                [this] { signal_agree_share(true, tr("Accept Share")); });
        // Closing the box counts as a refusal, just like the cancel button.
        for (auto button : {&RConfirmBox::cancleButtonClicked, &RConfirmBox::closeButtonClicked})
            connect(m_applyBox, button, this,
                    [this] { signal_agree_share(false, tr("Reject Share")); });
    }
    // The box shows the peer's name as plain text.
    m_applyBox->setMessageText(userName + tr("request meeting"));
    m_applyBox->setOkButtonText(tr("ok"));
    m_applyBox->setCancleButtonText(tr("rejest"));
    m_applyBox->show();
    m_applyBox->raise();
    // Keeps the request out of the shared picture. eventFilter takes the entry back when the box
    // hides.
    addExcludedWindow(m_applyBox->winId());
}

// Both buttons, the timeout and a stop answer through signal_agree_share; this passes each answer
// on with the reason as a std::string.
void PelmarkShareWindow::onAgreeShare(bool agree, const QString &reason)
{
    signal_agreeShare(agree, reason.toStdString());
}

// Refuses for a user who has not reacted, then hides the box.
void PelmarkShareWindow::slot_otherApplyTimerout()
{
    signal_agree_share(false, tr("has not respond for long time"));
    closeOtherApplyShare();
}

void PelmarkShareWindow::closeOtherApplyShare()
{
    if (m_applyBox)
        m_applyBox->hide();
}

// Needed once a request is settled: a timer left running would still send a refusal 8 seconds
// after the last request.
void PelmarkShareWindow::stopOtherApplyTimer()
{
    if (m_applyTimer && m_applyTimer->isActive())
        m_applyTimer->stop();
}

bool PelmarkShareWindow::hasShareApply()
{
    return m_applyBox && m_applyBox->isVisible();
}

// Announces the window to the capture. Only on the path without system support is the id
// remembered, and there a window already listed is not announced twice.
void PelmarkShareWindow::addExcludedWindow(WId id)
{
    if (m_filter && m_context.isSupportExcluded()) {
        // The system keeps it out by itself; nothing to remember.
        signal_excludedWindowListChanged(reinterpret_cast<HWND>(id), true);
        return;
    }
    if (m_excluded.contains(id))
        return;
    m_excluded.append(id);
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(id), true);
}

bool PelmarkShareWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden box or count-down shows nothing to leave out; kept on the
    // list, the next share would never announce it again, and the capture,
    // which forgets its list between shares, would show it.
    if (event->type() == QEvent::Hide && (watched == m_applyBox || watched == m_countdown))
        removeExcludedWindow(static_cast<QWidget *>(watched)->winId());
    return QWidget::eventFilter(watched, event);
}

// Silent for ids not on the list, which includes those announced on the system-supported path of
// addExcludedWindow.
void PelmarkShareWindow::removeExcludedWindow(WId id)
{
    if (!m_excluded.removeOne(id))
        return;
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(id), false);
}

// Only a newly created count-down is placed, 8 pixels in from the screen's top left corner; a
// later call restarts the time where it stands. It becomes visible through showShareCountdown.
void PelmarkShareWindow::startShareCountdown(int seconds)
{
    if (!m_countdown) {
        m_countdown = new PelmarkShareLimitCountDownwgt(nullptr);
        m_countdown->installEventFilter(this);
        const QRect screen = getScreenRect();
        m_countdown->move(screen.x() + 8, screen.y() + 8);
    }
    m_countdown->setRemainingTime(seconds);
    m_countdown->startCountDown();
}

void PelmarkShareWindow::showShareCountdown()
{
    if (m_countdown) {
        m_countdown->show();
        // Needed at each show, because hiding took the id off the list.
        addExcludedWindow(m_countdown->winId());
    }
}

// The hide event reaches eventFilter, which takes the window off the excluded list.
void PelmarkShareWindow::hideShareCountdown()
{
    if (m_countdown && m_countdown->isVisible())
        m_countdown->hide();
}

} // namespace Zq::RDaveVOView

#include "meetingui/sharewindow/PelmarkShareBarWidget.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

constexpr int kAutoHideMs = 5000;

using Zq::RDaveVOPresenter::RDaveVOContext;

PelmarkShareBarWidget::Meeting contextMeeting()
{
    PelmarkShareBarWidget::Meeting m;
    m.isReconnecting = [] { return RDaveVOContext::instance().isReconnecting(); };
    m.localUserId = [] { return RDaveVOContext::instance().localUserId(); };
    m.shareState = [] { return RDaveVOContext::instance().shareState(); };
    m.roomDetail = [](rudvane::RRoomDetailInfo &detail) {
        return RDaveVOContext::instance().getRoomDetailInfo(detail);
    };
    return m;
}

} // namespace

PelmarkShareBarWidget::PelmarkShareBarWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MeetingShareBarWidget"));
    setWindowTitle(tr("Form"));
    resize(590, 97);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    outer->addSpacerItem(new QSpacerItem(20, 800, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_ratio = Wendrill::displayRadio();
    m_controlHeight = m_ratio == 1.5f ? 84 : 56;
    m_topHeight = m_ratio == 1.5f ? 36 : 24;
    // A tool window above the shared screen; the window manager still places
    // it (it never bypasses the manager).
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowStaysOnTopHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    m_meeting = contextMeeting();

    m_autoHide.setSingleShot(true);
    m_autoHide.setInterval(kAutoHideMs);
    connect(&m_autoHide, &QTimer::timeout, this, &PelmarkShareBarWidget::slot_onHideControlBar);

    m_more = new PelmarkShareMoreBarWidget(this);
    connect(m_more, &PelmarkShareMoreBarWidget::signal_onHideControlBar, this,
            &PelmarkShareBarWidget::slot_onHideControlBar);
    m_control = new PelmarkShareControlBar(this);
    m_control->hide();
    connect(m_control, &PelmarkShareControlBar::signal_moreEnter, this,
            &PelmarkShareBarWidget::slot_moreEnter);
    connect(m_control, &PelmarkShareControlBar::signal_moreLeave, this,
            &PelmarkShareBarWidget::slot_moreLeave);
    connect(m_control, &PelmarkShareControlBar::signal_InviteEnter, this,
            &PelmarkShareBarWidget::slot_InviteEnter);
    connect(m_control, &PelmarkShareControlBar::signal_InviteLeave, this,
            &PelmarkShareBarWidget::slot_InviteLeave);
    connect(m_control, &PelmarkShareControlBar::signal_shareControlBarMove, this,
            &PelmarkShareBarWidget::slot_shareControlBarMoveEvent);
    m_top = new PelmarkShareTopBarWidget(this);
    m_top->hide();
    m_top->setPositionStyle(true);
    connect(m_top, &PelmarkShareTopBarWidget::signal_shareTopBarEnter, this,
            &PelmarkShareBarWidget::slot_enterEvent);
    connect(m_top, &PelmarkShareTopBarWidget::signal_shareTopBarLeave, this,
            &PelmarkShareBarWidget::slot_leaveEvent);
    connect(m_top, &PelmarkShareTopBarWidget::signal_shareTopBarMove, this,
            &PelmarkShareBarWidget::slot_shareTopBarMoveEvent);
    m_invite = new PelmarkShareInviteBarWidget(this);
    connect(m_invite, &PelmarkShareInviteBarWidget::signal_onHideControlBar, this,
            &PelmarkShareBarWidget::slot_onHideControlBar);
    for (QWidget *piece : std::initializer_list<QWidget *>{m_control, m_top, m_more, m_invite})
        piece->installEventFilter(this);
    setOpaqueWindows(!RWindow::hasCompositingManager());
}

void PelmarkShareBarWidget::setMeeting(Meeting meeting)
{
    // A question left unanswered keeps the context's answer.
    const Meeting fallback = contextMeeting();
    m_meeting.isReconnecting =
        meeting.isReconnecting ? std::move(meeting.isReconnecting) : fallback.isReconnecting;
    m_meeting.localUserId =
        meeting.localUserId ? std::move(meeting.localUserId) : fallback.localUserId;
    m_meeting.shareState = meeting.shareState ? std::move(meeting.shareState) : fallback.shareState;
    m_meeting.roomDetail = meeting.roomDetail ? std::move(meeting.roomDetail) : fallback.roomDetail;
}

void PelmarkShareBarWidget::setIsReconnecting(std::function<bool()> reconnecting)
{
    m_meeting.isReconnecting =
        reconnecting ? std::move(reconnecting) : contextMeeting().isReconnecting;
}

void PelmarkShareBarWidget::setOpaqueWindows(bool opaque)
{
    m_opaque = opaque;
    if (opaque)
        updateMask();
    else
        clearMask();
}

void PelmarkShareBarWidget::updateMask()
{
    if (!m_opaque)
        return;
    // The pieces are windows of their own over this one: only where they
    // are may it show, the rest lets the shared screen through.
    QRegion region;
    for (QWidget *piece : std::initializer_list<QWidget *>{m_control, m_top})
        if (piece && piece->isVisible())
            region += piece->geometry().translated(-pos());
    region &= rect();
    // An empty mask would be no mask at all: the whole window would show.
    setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
}

void PelmarkShareBarWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    updateMask();
}

void PelmarkShareBarWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMask();
}

PelmarkShareBarWidget::~PelmarkShareBarWidget()
{
    for (QWidget *piece : std::initializer_list<QWidget *>{m_control, m_top, m_more, m_invite})
        piece->removeEventFilter(this);
    // Ids of windows about to go are taken back from the capture's list:
    // the server hands them to other programs' windows later.
    for (WId id : m_excluded)
        Q_EMIT signal_excludedWindowListChanged(id, false);
    m_excluded.clear();
}

bool PelmarkShareBarWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
        announce(static_cast<QWidget *>(watched), false);
        updateMask();
        if (watched == m_control || watched == m_top)
            m_dragging = false;
        break;
    case QEvent::MouseButtonRelease:
        // The control bar and the strip report drags by their moves only;
        // the drag ends with the release over either.
        if (watched == m_control || watched == m_top)
            m_dragging = false;
        break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        updateMask();
        break;
    case QEvent::LayoutRequest:
        if (watched == m_control)
            widenControlToItsButtons();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PelmarkShareBarWidget::announce(QWidget *piece, bool shown)
{
    if (!piece || !piece->testAttribute(Qt::WA_WState_Created))
        return;
    const WId id = piece->winId();
    if (shown) {
        if (!m_excluded.contains(id)) {
            m_excluded.insert(id);
            Q_EMIT signal_excludedWindowListChanged(id, true);
        }
    } else if (m_excluded.remove(id)) {
        Q_EMIT signal_excludedWindowListChanged(id, false);
    }
}

QList<QRect> PelmarkShareBarWidget::desktopScreens()
{
    QList<QRect> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens.append(primary->geometry());
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->geometry());
    return screens;
}

void PelmarkShareBarWidget::setScreens(std::function<QList<QRect>()> screens)
{
    m_screens = screens ? std::move(screens) : &PelmarkShareBarWidget::desktopScreens;
}

QRect PelmarkShareBarWidget::screenOf(const QWidget *widget) const
{
    // The screen that holds the widget's centre, else its top-left corner,
    // else the main screen.
    const QList<QRect> screens = m_screens();
    for (const QPoint &at : {widget->frameGeometry().center(), widget->pos()})
        for (const QRect &screen : screens)
            if (screen.contains(at))
                return screen;
    return screens.isEmpty() ? QRect(0, 0, 1920, 1080) : screens.first();
}

void PelmarkShareBarWidget::hideAll()
{
    hide();
    m_control->hide();
    m_top->hide();
}

void PelmarkShareBarWidget::setTopBarSize(float scale)
{
    m_top->setFixedHeight(int(24 * scale));
    m_top->setBaseWidth(int(361 * scale));
}

void PelmarkShareBarWidget::setShareType(bool full)
{
    const QString ini = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    if (QFileInfo::exists(ini)) {
        Wendrill::RIniSettings settings(ini);
        settings.setIniCodec("UTF-8");
        m_chatAllowed = settings.value(QStringLiteral("/TestControlBtn/BtnChat"), true).toBool();
        m_signConfigured =
            settings.value(QStringLiteral("/TestControlBtn/BtnSign"), 0).toInt() != 0;
        m_recordConfigured = settings.value(QStringLiteral("/TestControlBtn/BtnRecord"), 0).toInt();
    }
    m_control->setFullMode(full);
    if (full) {
        const int allowed = int(m_markAllowed) + int(m_chatAllowed) + int(m_whiteboardAllowed);
        int width = 400;
        if (allowed == 3)
            width = 640;
        else if (allowed == 2)
            width = m_recordConfigured == 0 ? 560 : 620;
        else if (allowed == 1)
            width = 620;
        m_control->setButtonVisible(PelmarkShareControlBar::eChat, m_chatAllowed);
        m_control->setButtonVisible(PelmarkShareControlBar::eMark, m_markAllowed);
        m_control->setButtonVisible(PelmarkShareControlBar::eWhiteboard, m_whiteboardAllowed);
        if (allowed != 3)
            m_control->setButtonVisible(PelmarkShareControlBar::eSign, m_signConfigured);
        m_fullWidth = scaled(width);
        m_control->setFixedSize(m_fullWidth, m_controlHeight);
        widenControlToItsButtons();
    } else {
        m_fullWidth = 0;
        m_control->setFixedSize(scaled(260), m_controlHeight);
    }
    m_top->setFixedHeight(m_topHeight);
    setFixedWidth(m_control->width());
}

void PelmarkShareBarWidget::widenControlToItsButtons()
{
    // The full bar is never narrower than its shown buttons with their
    // captions in the user's language (a button shown or hidden or a
    // caption changed later asks again): narrower, the buttons overlap.
    // It grows and shrinks about its centre, down to its own width.
    if (m_fullWidth <= 0)
        return;
    const int wanted = std::max(m_fullWidth, m_control->minimumSizeHint().width());
    if (wanted == m_control->width())
        return;
    const int grown = wanted - m_control->width();
    m_control->setFixedWidth(wanted);
    setFixedWidth(wanted);
    if (m_control->isVisible()) {
        move(x() - grown / 2, y());
        // The bar grows about its centre: a strip held up stays centred over
        // it.
        if (m_topHeldUp) {
            m_control->move(x(), y() + m_top->height());
            m_top->move(x() + (width() - m_top->width()) / 2, y());
        } else {
            m_control->move(pos());
            moveTopUnderControl();
        }
    }
}

void PelmarkShareBarWidget::setMarkVisible(bool allowed)
{
    m_markAllowed = allowed;
    m_control->setButtonVisible(PelmarkShareControlBar::eMark, allowed);
}

void PelmarkShareBarWidget::setDockedTop(bool docked)
{
    m_dockedTop = docked;
    m_top->setPositionStyle(docked);
}

int PelmarkShareBarWidget::barsHeight() const
{
    return (m_control->isVisible() ? m_control->height() : 0) +
           (m_top->isVisible() ? m_top->height() : 0);
}

void PelmarkShareBarWidget::moveTopUnderControl()
{
    m_topHeldUp = false;
    m_top->move(x() + (width() - m_top->width()) / 2, y() + m_control->height());
}

void PelmarkShareBarWidget::moveWidget()
{
    m_control->move(pos());
    m_control->show();
    m_control->activateWindow();
    announce(m_control, true);
    moveTopUnderControl();
    rtraceLog(2, "gudingzuobiaoPelmarkShareWindow::moveWidgetx1:{0},{1} x2:{2}, y:{3}", x(), y(),
              (width() - m_top->width()) / 2, y() + m_control->height());
    m_top->show();
    m_top->activateWindow();
    announce(m_top, true);
}

void PelmarkShareBarWidget::moveTopBarUp()
{
    m_topHeldUp = false;
    m_top->move(x() + (width() - m_top->width()) / 2, y());
}

void PelmarkShareBarWidget::openMoreMenu()
{
    slot_moreEnter();
}

bool PelmarkShareBarWidget::isShareing() const
{
    return m_top->isVisible();
}

int PelmarkShareBarWidget::pauseState() const
{
    return m_control->pauseState();
}

void PelmarkShareBarWidget::pauseSuccess()
{
    m_control->setPauseState(true);
    m_top->setConnectState(1);
}

void PelmarkShareBarWidget::recoverSuccess()
{
    m_control->setPauseState(false);
    m_top->setConnectState(2);
}

void PelmarkShareBarWidget::stopShare()
{
    m_top->resetState();
    m_control->resetPauseState();
}

void PelmarkShareBarWidget::resetMeetingState()
{
    m_control->resetMeetingState();
    m_top->setAudioState(2);
}

void PelmarkShareBarWidget::setChangeMeetSkin()
{
    m_invite->setChangeMeetSkin();
}

void PelmarkShareBarWidget::setWebsocketErrorVisible(bool visible)
{
    m_top->setNetErrorVisible(visible);
}

void PelmarkShareBarWidget::updateRoomReConnectConfirm(int state)
{
    if (state == 0) {
        m_top->setConnectState(0);
        return;
    }
    if (state != 1)
        return;
    rudvane::RRoomDetailInfo detail;
    if (!m_meeting.roomDetail(detail)) {
        // An unread detail names no sharer: any state shown from it would
        // be a guess.
        rtraceLog(2, "share bar: room detail unavailable after reconnection, status kept");
        return;
    }
    const int shareState = m_meeting.shareState();
    if (detail.shareSuid != m_meeting.localUserId()) {
        // Another participant shares.
        m_top->setConnectState(2);
    } else if (shareState == 1) {
        m_top->setConnectState(2);
        m_top->setConfId(QString::fromStdString(detail.roomId));
    } else if (shareState == 2) {
        m_top->setConnectState(1);
    }
}

void PelmarkShareBarWidget::showEvent(QShowEvent *event)
{
    moveWidget();
    QWidget::showEvent(event);
}

void PelmarkShareBarWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    if (!m_dockedTop || !m_top->isVisible())
        return;
    m_control->show();
    announce(m_control, true);
    moveTopUnderControl();
    m_pointerInside = true;
    m_more->setBarHover(true);
}

void PelmarkShareBarWidget::slot_enterEvent()
{
    // The strip's crossings come from the X server after the fact: one sent
    // while the pointer lay on the strip arrives after the share ended and
    // hid it, and must not bring the control bar back without a share.
    if (!m_top->isVisible())
        return;
    const bool wasHidden = m_control->isHidden();
    if (wasHidden) {
        // The strip keeps its place under the pointer ("Stop sharing" under
        // it a moment ago) and the control bar comes back under the strip:
        // neither covers the other, and nothing moves while the pointer goes
        // on to a button, so the first click lands where the user aimed.
        m_topHeldUp = true;
        m_control->move(x(), y() + m_top->height());
    }
    m_control->show();
    announce(m_control, true);
    m_pointerInside = true;
    m_more->setBarHover(true);
}

void PelmarkShareBarWidget::startLeaveTimer()
{
    const QRect screen = screenOf(this);
    if (y() == screen.top() && !m_more->geometry().contains(QCursor::pos()))
        m_more->setBarHover(false);
    m_autoHide.start();
    m_pointerInside = false;
}

void PelmarkShareBarWidget::leaveEvent(QEvent *event)
{
    if (m_dockedTop)
        startLeaveTimer();
    QWidget::leaveEvent(event);
}

void PelmarkShareBarWidget::slot_leaveEvent()
{
    // A strip held up stays: moved under the bar now, it would jump from
    // under the pointer on its way to the bar's buttons.
    startLeaveTimer();
}

void PelmarkShareBarWidget::slot_onHideControlBar()
{
    if (m_control->underMouse() || m_pointerInside || !m_shareMainScreen)
        return;
    // At the top edge of the bar's own screen, wherever that screen lies.
    if (y() != screenOf(this).top())
        return;
    const QPoint cursor = QCursor::pos();
    if ((m_more->isVisible() && m_more->geometry().contains(cursor)) ||
        (m_invite->isVisible() && m_invite->geometry().contains(cursor)))
        return;
    m_control->hide();
    moveTopBarUp();
    Q_EMIT signal_hideMoreWidget();
}

void PelmarkShareBarWidget::slot_onHideMoreBar()
{
    if (m_more->isVisible() && !m_more->geometry().contains(QCursor::pos()))
        m_more->hide();
}

void PelmarkShareBarWidget::slot_onHideInviteBar()
{
    if (m_invite->isVisible() && !m_invite->geometry().contains(QCursor::pos()))
        m_invite->hide();
}

void PelmarkShareBarWidget::openMenu(QWidget *menu, QPoint anchor)
{
    const QRect s = screenOf(this);
    const int w = menu->width();
    const int h = menu->height();
    const bool fitsRight = anchor.x() < s.x() + s.width() - w;
    int x = 0;
    int y = 0;
    // The screen's own bottom edge, not its height: a screen below another
    // does not start at 0.
    if (anchor.y() + h > s.y() + s.height()) {
        y = s.y() + s.height() - h;
        x = fitsRight ? anchor.x() - 3 : s.x() + s.width() - w - 3;
    } else {
        y = anchor.y() + 1;
        x = fitsRight ? anchor.x() : s.x() + s.width() - w;
    }
    menu->move(x, y);
    menu->show();
    menu->raise();
    announce(menu, true);
}

void PelmarkShareBarWidget::slot_moreLeave()
{
    slot_onHideMoreBar();
}

void PelmarkShareBarWidget::slot_InviteLeave()
{
    slot_onHideInviteBar();
}

void PelmarkShareBarWidget::slot_moreEnter()
{
    if (m_meeting.isReconnecting())
        return;
    Q_EMIT signal_showMoreMenu();
    openMenu(m_more, m_control->moreButtonAnchor());
}

void PelmarkShareBarWidget::slot_InviteEnter()
{
    if (m_meeting.isReconnecting())
        return;
    // Its size follows its texts and is set when it shows: fitted here
    // first, so that the place found for it keeps it inside the screen.
    m_invite->fitToTexts();
    openMenu(m_invite, m_control->inviteButtonAnchor());
}

void PelmarkShareBarWidget::slot_shareControlBarMoveEvent(int nPosX, int nPosY, bool)
{
    m_dragging = true;
    const QRect s = screenOf(this);
    const QRect c = screenOf(m_control);
    const int y = qBound(c.y(), nPosY, s.y() + s.height() - height());
    const int x = qBound(c.x(), nPosX, s.x() + s.width() - width());
    move(x, y);
    m_control->move(pos());
    moveTopUnderControl();
    const bool docked = nPosY <= s.top();
    setDockedTop(docked);
    slot_onHideMoreBar();
}

void PelmarkShareBarWidget::slot_shareTopBarMoveEvent(int nPosX, int nPosY, bool)
{
    m_dragging = true;
    const QRect s = screenOf(this);
    const QRect c = screenOf(m_control);
    const int o = m_top->x() - m_control->x();
    // The strip lies under the control bar, or above it while held up for
    // the pointer that brought the bar back: the drag keeps that order, so
    // that the strip stays under the pointer that drags it.
    const int x = qBound(c.x() + o, nPosX, s.x() + s.width() - m_control->width() + o);
    if (m_topHeldUp) {
        const int y = qBound(c.y(), nPosY, s.y() + s.height() - height() - m_top->height());
        // The bar window keeps the row at the top of the two (the strip's),
        // where the control bar goes back when the strip next goes under it.
        move(x - o, y);
        m_control->move(x - o, y + m_top->height());
        m_top->move(x, y);
    } else {
        const int below = m_control->height();
        const int y = qBound(c.y() + below, nPosY, s.y() + s.height() - height() + below);
        // The bar window keeps the control bar's place (the strip is only
        // offset under it): placing it where the strip went would make the
        // next placement jump the control bar and its top-edge test miss.
        move(x - o, y - below);
        m_control->move(x - o, y - below);
        m_top->move(x, y);
    }
    const bool docked = nPosY <= s.top();
    setDockedTop(docked);
    slot_onHideMoreBar();
}

QPoint PelmarkShareBarWidget::boundedDrag(QPoint to) const
{
    // Within the bar's own screen, in virtual coordinates.
    const QRect s = screenOf(this);
    return QPoint(qBound(s.left(), to.x(), s.x() + s.width() - width()),
                  qBound(s.top(), to.y(), s.y() + s.height() - height()));
}

void PelmarkShareBarWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_dragStart = event->globalPos();
    m_barStart = pos();
}

void PelmarkShareBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint wanted = m_barStart + (event->globalPos() - m_dragStart);
    const bool docked = wanted.y() <= screenOf(this).top();
    m_dragging = true;
    move(boundedDrag(wanted));
    setDockedTop(docked);
    slot_onHideMoreBar();
}

void PelmarkShareBarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    move(boundedDrag(m_barStart + (event->globalPos() - m_dragStart)));
}

void PelmarkShareBarWidget::closeEvent(QCloseEvent *event)
{
    m_top->emitStopShare();
    QWidget::closeEvent(event);
}

} // namespace Zq::RDaveVOView

#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/mainwindow/RLiveWidget.h"

#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RPopupGuard.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipLiveDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

struct ButtonRow
{
    int type;
    const char *button;
    const char *line; // nullptr: no separator below
    const char *text;
};

// Top to bottom.
const ButtonRow kRows[] = {
    {RModeratorManageMoreMenu::eCallWait, "mmenu_btnCallWait", "line_callwait",
     QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Open call wait")},
    {RModeratorManageMoreMenu::eLock, "mmenu_btnLock", "line_lock",
     QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Lock Meeting")},
    {RModeratorManageMoreMenu::eRecord, "mmenu_btnRecord", "line_record",
     QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Start record")},
    {RModeratorManageMoreMenu::eLive, "mmenu_btnLive", "line_live",
     QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Start live")},
    {RModeratorManageMoreMenu::eLiveLink, "mmenu_btnLiveLink", "line_livelink",
     QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Copy live Link ")},
    {RModeratorManageMoreMenu::eChairModel, "mmenu_btnChariModel", "line_charimodel",
     QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Chairman mode (current)")},
    {RModeratorManageMoreMenu::eFreeModel, "mmenu_btnFreeModel", "line_freemodel",
     QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Free mode (current)")},
    {RModeratorManageMoreMenu::eSubTitle, "mmenu_btnSubTitle", "line_subtitle",
     QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Set subtitles")},
    {RModeratorManageMoreMenu::eAllowVisitorApplyToGuest, "mmenu_btnAllowVisitorApplyToGuest",
     nullptr, QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Allow up to guest")},
    {RModeratorManageMoreMenu::eCancelVisitorApplyToGuest, "mmenu_btnCancelVisitorApplyToGuest",
     nullptr, QT_TRANSLATE_NOOP("RModeratorManageMoreMenu", "Forbid  up to guest")},
};

// The home window's menus: white, a hairline border, grey entries that
// turn green under the pointer. Written for ratio 1.0 and scaled. Square
// where the display does not blend the window: the corners the rounded
// frame leaves would come out black.
const char *const kMenuSheet =
    "#mmenu_menuframe{background:#FFFFFF;border:1px solid #E5E6E8;border-radius:6px;}"
    "#RModeratorManageMoreMenu[opaqueFrame=\"true\"] #mmenu_menuframe{border-radius:0px;}"
    "#mmenu_menuframe QPushButton{background:transparent;border:none;color:#303133;"
    "font-size:13px;text-align:left;padding:0px 16px 0px 14px;min-height:36px;}"
    "#mmenu_menuframe QPushButton:hover{background:#F2F3F5;color:#32B554;}"
    "#mmenu_menuframe QPushButton:pressed{background:#E8F6EC;}"
    "#mmenu_menuframe QFrame[frameShape=\"4\"]{border:none;background:#F0F1F3;"
    "min-height:1px;max-height:1px;margin:0px 10px;}";

QWidget *widgetNamed(const QString &name)
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

} // namespace

RModeratorManageMoreMenu::RModeratorManageMoreMenu(QWidget *parent)
    : QWidget(parent)
    , m_scale(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("RModeratorManageMoreMenu"));
    setWindowTitle(QStringLiteral("Form"));
    resize(130, 341);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("mmenu_menuframe"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    m_mainLayout = new QVBoxLayout(m_frame);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, static_cast<int>(6 * m_scale), 0,
                                     static_cast<int>(6 * m_scale));
    for (const ButtonRow &row : kRows) {
        auto *button = new QPushButton(m_frame);
        button->setObjectName(QLatin1String(row.button));
        button->setAccessibleName(QLatin1String(row.button));
        button->setText(tr(row.text));
        button->setFlat(true);
        m_mainLayout->addWidget(button);
        m_buttons.insert(row.type, button);
        if (row.line) {
            auto *line = new QFrame(m_frame);
            line->setObjectName(QLatin1String(row.line));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            m_mainLayout->addWidget(line);
            m_lines.insert(row.type, line);
        }
        const auto type = static_cast<eButtonType>(row.type);
        connect(button, &QPushButton::clicked, this, [this, type] {
            hide();
            emit signal_btnClicked(type);
        });
    }
    connect(this, &RModeratorManageMoreMenu::signal_btnClicked, this,
            &RModeratorManageMoreMenu::slot_onMenuButton);
    RWindow::setTranslucentWhenComposited(this);
    // A pop-up: Escape and a click anywhere else close it, and that click
    // is not handed on, so a click on "More" while it is open only closes it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_NoMouseReplay);
    // Only those closes, and its own time-out's: a deactivation of the
    // program would close it right after the press that opened it.
    RPopupGuard::guard(this);
    setStyleSheet(scaledStyleSheet(QLatin1String(kMenuSheet), m_scale == 1.5f ? 1.5 : 1.0));
    for (QPushButton *button : qAsConst(m_buttons)) {
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("CurStyle", 0);
        dressMeetingButton(button);
    }

    m_confirm = new RTipWidget(nullptr);
    m_confirm->setAcceptText(tr("Confirm"));
    connect(m_confirm, &RTipWidget::signal_accept, this,
            &RModeratorManageMoreMenu::slot_onConfirmAccepted);

    m_autoClose = new QTimer(this);
    m_autoClose->setSingleShot(true);
    connect(m_autoClose, &QTimer::timeout, this, &RModeratorManageMoreMenu::slot_OnTimeout);
    m_tipTimer = new QTimer(this);
    m_tipTimer->setSingleShot(true);
    connect(m_tipTimer, &QTimer::timeout, this, &RModeratorManageMoreMenu::slot_onHideTipWidget);
    m_countTimer.setInterval(1000);
    connect(&m_countTimer, &QTimer::timeout, this,
            &RModeratorManageMoreMenu::slot_OnTimeNumRunning);
}

RModeratorManageMoreMenu::~RModeratorManageMoreMenu()
{
    // The pop-ups without a parent go with the menu, at once: at the
    // program's end no event loop runs a later deletion.
    for (QWidget *popup :
         {static_cast<QWidget *>(m_callWait.data()), static_cast<QWidget *>(m_confirm.data())})
        delete popup;
    m_countTimer.stop();
}

RTipWidget *RModeratorManageMoreMenu::confirmDialog() const
{
    return m_confirm;
}

RTipWidget *RModeratorManageMoreMenu::callWaitDialog() const
{
    return m_callWait;
}

RTipDialog *RModeratorManageMoreMenu::tipDialog() const
{
    return m_tip;
}

RTipLiveDialog *RModeratorManageMoreMenu::noticeDialog() const
{
    return m_notice;
}

// ---- sizes and placement -----------------------------------------------------

int RModeratorManageMoreMenu::visibleButtonCount() const
{
    int count = 0;
    for (QPushButton *b : m_buttons)
        count += b->isHidden() ? 0 : 1;
    return count;
}

void RModeratorManageMoreMenu::resizeToButtons(int count)
{
    setFixedSize(static_cast<int>(180 * m_scale), static_cast<int>(count * 38 * m_scale + 5 + 2));
}

void RModeratorManageMoreMenu::fitToContents()
{
    // Each entry's text in its own font, with its picture and the padding
    // on both sides: no entry is cut, in either language.
    // The entries measured with the menu's sheet applied.
    ensurePolished();
    const int margin = static_cast<int>(20 * m_scale);
    int width = static_cast<int>(160 * m_scale);
    for (int i = 0; i < m_mainLayout->count(); ++i) {
        auto *button = qobject_cast<QPushButton *>(m_mainLayout->itemAt(i)->widget());
        if (!button || button->isHidden())
            continue;
        width = std::max(width, button->sizeHint().width() + margin);
    }
    m_mainLayout->invalidate();
    setFixedWidth(width);
    setFixedHeight(std::max(m_frame->sizeHint().height(), static_cast<int>(12 * m_scale)));
}

void RModeratorManageMoreMenu::centreOverMainWindow(QWidget *popup) const
{
    if (QWidget *main = widgetNamed(QStringLiteral("RMainWindow")))
        popup->move(main->x() + (main->width() - popup->width()) / 2,
                    main->y() + (main->height() - popup->height()) / 2);
}

void RModeratorManageMoreMenu::reportShown(QWidget *popup)
{
    emit signal_appendExcludedWin(popup->winId(), true);
}

void RModeratorManageMoreMenu::showEvent(QShowEvent *event)
{
    qDebug() << "PaneMoreWidget::showEvent";
    if (!(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    m_autoClose->start(m_autoCloseInterval);
    // Sized first, so it stands above the button by its real height.
    fitToContents();
    if (QWidget *anchor = widgetNamed(QStringLiteral("btnModeratorManage"))) {
        const QPoint at = anchor->mapToGlobal(QPoint(0, 0));
        QPoint to(at.x() + (anchor->width() - width()) / 2,
                  static_cast<int>(at.y() - height() - 6 * m_scale));
        // Inside the screen's free area, whatever the window's place.
        QScreen *screen = QGuiApplication::screenAt(at);
        if (!screen)
            screen = anchor->screen();
        if (screen) {
            const QRect free = screen->availableGeometry();
            to.setX(qBound(free.left(), to.x(), std::max(free.left(), free.right() - width())));
            to.setY(qBound(free.top(), to.y(), std::max(free.top(), free.bottom() - height())));
        }
        move(to);
    }
    QWidget::showEvent(event);
}

void RModeratorManageMoreMenu::hideEvent(QHideEvent *event)
{
    qDebug() << "PaneMoreWidget::hideEvent";
    QWidget::hideEvent(event);
    m_autoClose->stop();
}

void RModeratorManageMoreMenu::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    m_autoClose->stop();
}

void RModeratorManageMoreMenu::closeEvent(QCloseEvent *event)
{
    hide();
    QWidget::closeEvent(event);
}

void RModeratorManageMoreMenu::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RModeratorManageMoreMenu::slot_OnTimeout()
{
    rtraceLog(2, "PaneMoreWidget::slot_OnTimeout close");
    qDebug() << "PaneMoreWidget::slot_OnTimeout close";
    RPopupGuard::closeAsOwner(this);
}

// ---- entries and states --------------------------------------------------------

void RModeratorManageMoreMenu::setButtonVisible(eButtonType type, bool visible)
{
    if (QPushButton *b = m_buttons.value(type))
        b->setVisible(visible);
    if (QWidget *l = m_lines.value(type))
        l->setVisible(visible);
    resizeToButtons(visibleButtonCount());
}

void RModeratorManageMoreMenu::setAudientToRoomState(bool enabled)
{
    m_buttons.value(eAllowVisitorApplyToGuest)->setVisible(!enabled);
    m_buttons.value(eCancelVisitorApplyToGuest)->setVisible(enabled);
    resizeToButtons(visibleButtonCount());
}

void RModeratorManageMoreMenu::setCallWaitState(bool open)
{
    if (open == m_callWaitState)
        return;
    m_callWaitState = open;
    m_buttons.value(eCallWait)->setText(open ? tr("Close call wait") : tr("Open call wait"));
}

void RModeratorManageMoreMenu::setLiveState(bool live, bool notify)
{
    if (live == m_liveState)
        return;
    m_liveState = live;
    m_buttons.value(eLive)->setText(live ? tr("Stop live") : tr("Start live"));
    if (!live && notify)
        showTip(tr("Live has stopped."));
}

void RModeratorManageMoreMenu::setLockState(bool locked, bool notify)
{
    if (locked == m_lockState)
        return;
    m_lockState = locked;
    m_buttons.value(eLock)->setText(locked ? tr("Unlock Meeting") : tr("Lock Meeting"));
    m_buttons.value(eLock)->setProperty("CurStyle", locked ? 1 : 0);
    if (!locked && notify)
        showTip(tr("The meeting has been unlocked"));
}

void RModeratorManageMoreMenu::setRecordState(bool recording, bool notify)
{
    if (recording == m_recordState)
        return;
    m_recordState = recording;
    m_buttons.value(eRecord)->setText(recording ? tr("Stop record") : tr("Start record"));
    if (!recording && notify)
        showTip(tr("Recording is finished, please go to the background to view the meeting "
                   "video"));
}

void RModeratorManageMoreMenu::setButtonText(eButtonType type, const QString &text)
{
    switch (type) {
    case eCallWait:
    case eLock:
    case eRecord:
    case eLive:
    case eLiveLink:
    case eChairModel:
    case eFreeModel:
        m_buttons.value(type)->setText(text);
        break;
    default:
        break;
    }
}

void RModeratorManageMoreMenu::hideAll()
{
    for (QWidget *popup :
         {static_cast<QWidget *>(m_confirm.data()), static_cast<QWidget *>(m_tip.data()),
          static_cast<QWidget *>(m_notice.data()), static_cast<QWidget *>(m_callWait.data())})
        if (popup && popup->isVisible())
            popup->hide();
    // The live dialog runs on its own: cancelled, nothing it holds is kept.
    closeLiveDialog();
    if (isVisible())
        hide();
}

void RModeratorManageMoreMenu::closeCallWaitDialog()
{
    if (m_callWait && m_callWait->isVisible())
        m_callWait->close();
}

void RModeratorManageMoreMenu::closeLiveDialog()
{
    // A runner of the menu's own closes its dialog with its owner; the
    // program's default dialog is cancelled here.
    if (!m_liveDialog)
        RLiveWidget::cancelRunning();
}

void RModeratorManageMoreMenu::closeRecordConfirm()
{
    if (m_confirm && m_confirm->isVisible() && m_pendingConfirm == eRecord)
        m_confirm->close();
}

// ---- clicks --------------------------------------------------------------------

void RModeratorManageMoreMenu::slot_onMenuButton(eButtonType type)
{
    switch (type) {
    case eCallWait: {
        if (!m_callWait) {
            m_callWait = new RTipWidget(nullptr);
            m_callWait->setWindowIcon(
                QIcon(programFile(QStringLiteral("config/image/tolvane.png"))));
            m_callWait->setWindowTitle(tr("Tip"));
            m_callWait->setAcceptText(tr("Open call wait"));
            m_callWait->setHideRejectButton();
            m_callWait->hide();
            connect(m_callWait, &RTipWidget::signal_accept, this,
                    &RModeratorManageMoreMenu::slot_onCallWidgetTipWidget);
        }
        if (m_callWaitState) {
            m_callWait->setOtherWidgetType(eOtherWidgetType_ButtonRow);
            m_callWait->setAcceptText(tr("Confirm"));
            m_callWait->setOtherWidgetButtonCount(2);
            m_callWait->setOtherWidgetButtonText(0, tr("Allowed to enter"));
            m_callWait->setOtherWidgetButtonText(1, tr("Refused to enter"));
            m_callWait->setOtherWidgetVisible(true);
            m_callWait->setTipInfo(
                tr("After call waiting is turned off, all participants in the waiting area "
                   "will:"));
        } else {
            m_callWait->setOtherWidgetType(eOtherWidgetType_Default);
            m_callWait->setOtherWidgetVisible(false);
            m_callWait->setAcceptText(tr("Open"));
            m_callWait->setTipInfo(
                tr("After call waiting is enabled, new participants will enter the waiting area"));
        }
        if (QWidget *main = widgetNamed(QStringLiteral("RMainWindow")))
            Wendrill::moveWidgetCenter(m_callWait, main);
        m_callWait->show();
        reportShown(m_callWait);
        Wendrill::SetWindowTopMost(m_callWait);
        break;
    }
    case eLock:
        emit signal_btnmoderatorManageRoomLockClicked(m_lockState);
        break;
    case eRecord:
        m_pendingConfirm = eRecord;
        showConfirm(m_recordState
                        ? tr("Conference recording is coming to an end, please click to confirm")
                        : tr("Conference recording is about to begin, please click to confirm"));
        break;
    case eLive:
        emit signal_onLiveClicked(m_liveState);
        break;
    case eLiveLink:
        emit signal_onLiveLinkClicked();
        break;
    case eChairModel:
        emit signal_onRoomModelClicked(1);
        break;
    case eFreeModel:
        emit signal_onRoomModelClicked(0);
        break;
    case eSubTitle:
        emit signal_SubtitleClicked();
        break;
    case eAllowVisitorApplyToGuest:
        emit signal_setAudientToRoomEnable(true);
        break;
    case eCancelVisitorApplyToGuest:
        emit signal_setAudientToRoomEnable(false);
        break;
    }
}

void RModeratorManageMoreMenu::slot_onCallWidgetTipWidget()
{
    const bool allow = m_callWait && m_callWait->selectButtonOtherWidget() == 0;
    emit signal_btnCallWaitClicked(!m_callWaitState, allow);
}

// The confirmation is a window of its own, not a nested event loop: its
// acceptance carries on with what it asked about.
void RModeratorManageMoreMenu::showConfirm(const QString &text)
{
    m_confirm->setTipInfo(text);
    if (QWidget *main = widgetNamed(QStringLiteral("RMainWindow")))
        Wendrill::moveWidgetCenter(m_confirm, main);
    m_confirm->show();
    reportShown(m_confirm);
}

void RModeratorManageMoreMenu::slot_onConfirmAccepted()
{
    const int pending = m_pendingConfirm;
    if (m_confirm)
        m_confirm->hide();
    switch (pending) {
    case eRecord:
        emit signal_btnmoderatorManageRoomRecordClicked(m_recordState);
        break;
    case eChairModel:
        emit signal_RoomMode(0);
        break;
    case eFreeModel:
        emit signal_RoomMode(1);
        break;
    default:
        break;
    }
}

void RModeratorManageMoreMenu::confirmFreeMode()
{
    m_pendingConfirm = eChairModel;
    showConfirm(tr("After the conference opens Free Mode, all participants can adjust the video "
                   "layout according to their own needs!"));
}

void RModeratorManageMoreMenu::confirmChairMode()
{
    m_pendingConfirm = eFreeModel;
    showConfirm(tr("After Chairman mode is enabled, all participants' video layout mode is the "
                   "same as that of the moderator, and participants cannot change it! "));
}

// ---- tips and notices ------------------------------------------------------------

void RModeratorManageMoreMenu::showCloseLayoutWindowTip()
{
    showTip(tr("Please close the layout window before operating"));
}

void RModeratorManageMoreMenu::showTip(const QString &text)
{
    if (m_tip && !m_tip->isVisible()) {
        delete m_tip.data();
        m_tip = nullptr;
    }
    if (!m_tip) {
        m_tip = new RTipDialog(this, 0);
        m_tip->setLevel(3);
        m_tip->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                              Qt::WindowMinimizeButtonHint | Qt::Tool);
    }
    m_tip->setTipMessage(text);
    centreOverMainWindow(m_tip);
    m_tip->show();
    reportShown(m_tip);
    m_tipTimer->start(3000);
}

void RModeratorManageMoreMenu::slot_onHideTipWidget()
{
    // The tip's own timer only: a recording notice counting down meanwhile
    // keeps counting.
    if (m_tip && m_tip->isVisible())
        m_tip->hide();
}

void RModeratorManageMoreMenu::showResultError(rudvane::RResult result)
{
    if (!result.bSuccess && !result.strErrorReason.empty())
        showTip(QString::fromStdString(result.strErrorReason));
}

void RModeratorManageMoreMenu::showRecordingNotice()
{
    showCountdownNotice(tr("The host has started recording the meeting. If you remain in the "
                           "meeting, you agree to the recording"));
}

void RModeratorManageMoreMenu::setNoticeButtonText()
{
    if (m_notice)
        m_notice->setBtnText(tr("Got it") + tr("( %1s)").arg(m_countdown));
}

void RModeratorManageMoreMenu::showCountdownNotice(const QString &message)
{
    if (m_notice && !m_notice->isVisible()) {
        delete m_notice.data();
        m_notice = nullptr;
    }
    if (!m_notice) {
        m_notice = new RTipLiveDialog(this);
        m_notice->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowMinimizeButtonHint | Qt::Tool);
        connect(m_notice, &RTipLiveDialog::signal_close, this,
                &RModeratorManageMoreMenu::slot_onTipLiveDialogClose);
    }
    m_countdown = 3;
    m_notice->setTipMessage(message);
    setNoticeButtonText();
    centreOverMainWindow(m_notice);
    m_notice->show();
    reportShown(m_notice);
    m_countTimer.start();
}

void RModeratorManageMoreMenu::slot_onTipLiveDialogClose()
{
    m_countTimer.stop();
}

void RModeratorManageMoreMenu::slot_OnTimeNumRunning()
{
    setNoticeButtonText();
    if (m_countdown == 0) {
        m_countTimer.stop();
        if (m_notice)
            m_notice->closeWidget();
    }
    --m_countdown;
}

namespace {
RModeratorManageMoreMenu::LiveDialogRunner &defaultLiveDialogRunner()
{
    static RModeratorManageMoreMenu::LiveDialogRunner runner;
    return runner;
}
} // namespace

void RModeratorManageMoreMenu::setDefaultLiveDialogRunner(LiveDialogRunner runner)
{
    defaultLiveDialogRunner() = std::move(runner);
}

bool RModeratorManageMoreMenu::showLiveDialog(const std::string &subject, const std::string &owner,
                                              rudvane::RLiveInfo &info)
{
    // A copy: the dialog's nested loop may replace either runner while this
    // one still runs.
    const LiveDialogRunner run = m_liveDialog ? m_liveDialog : defaultLiveDialogRunner();
    if (!run)
        return true;
    rudvane::RLiveInfo filled = info;
    if (!run(subject, owner, filled))
        return true;
    info = filled;
    return false;
}

} // namespace Zq::RDaveVOView

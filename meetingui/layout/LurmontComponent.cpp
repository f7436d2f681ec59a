/*
 * Stands between the rest of the program and the layout window: what the user does in the window
 * leaves as this component's signals, and calls from outside are passed down to the window. The
 * window is made on first need by layoutWindow(). Some methods create it that way, while others do
 * nothing or use a fallback when there is none. The layout list and the share state are also
 * stored here, so a window made later starts with them. A click on the home page button passes
 * several checks and then only emits a signal; the window is opened by showLayoutWidget().
 */
#include "meetingui/layout/LurmontComponent.h"

#include "meetingui/layout/LayoutDisplayMember.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>

namespace Zq::RDaveVOView {

namespace {

// The object is converted to RReflectBase by way of RILayoutView, so the pointer handed out is the
// base belonging to that interface. Nothing here deletes the object.
RReflectBase *createLurmontComponent()
{
    return static_cast<RILayoutView *>(new LurmontComponent);
}

// Built during static initialisation, so the name and the factory are handed over without any call
// from this code.
const Reflector g_reflector("LurmontComponent", &createLurmontComponent);

// winId() creates a native window if the widget has none yet. Code that must not cause this has to
// check first, as eventFilter() does.
HWND windowHandle(QWidget *widget)
{
    return reinterpret_cast<HWND>(widget->winId());
}

} // namespace

LurmontComponent::LurmontComponent(QObject *parent)
    : IComponent(parent)
{
    m_scale = Wendrill::displayRadio();
}

// The one place that creates the window. Later calls return early, so the filter and the
// connections are set up once and no signal is delivered twice.
MeetLayoutWidget *LurmontComponent::layoutWindow()
{
    if (m_window)
        return m_window;
    m_window = new MeetLayoutWidget;
    // A hidden window goes back into the shared picture's reckoning.
    m_window->installEventFilter(this);
    connect(m_window, &MeetLayoutWidget::signal_layoutClicked, this,
            &LurmontComponent::slot_layoutChanged);
    connect(m_window, &MeetLayoutWidget::signal_participantLayout, this,
            &LurmontComponent::slot_participantLayout);
    connect(m_window, &MeetLayoutWidget::signal_selectItem, this,
            &LurmontComponent::slot_onSelectItem);
    connect(m_window, &MeetLayoutWidget::signal_cancleLayoutChange, this,
            &LurmontComponent::slot_cancleLayoutChange);
    connect(m_window, &MeetLayoutWidget::signal_filte, this, &LurmontComponent::slot_filteClicked);
    connect(m_window, &MeetLayoutWidget::signal_hostModel, this,
            &LurmontComponent::slot_hostClicked);
    connect(m_window, &MeetLayoutWidget::signal_sysModel, this, &LurmontComponent::slot_sysClicked);
    // Replays what arrived before the window existed. For example, updateShareArea(true, "Ann")
    // without a window only fills the pending fields, and the sharer reaches the window here.
    m_window->updateLayoutList(m_pendingLayouts);
    m_window->setShareState(m_pendingSharing, m_pendingSharer);
    return m_window;
}

LurmontComponent::~LurmontComponent()
{
    // The tip and the window were made without a Qt parent and must be deleted by hand. The button
    // is left to the parent given to getHomePageButton().
    delete m_tip;
    delete m_window;
}

QWidget *LurmontComponent::getHomePageButton(QWidget *parent)
{
    // One button per component: a second call returns the first button and ignores its parent
    // argument.
    if (m_button)
        return m_button;
    m_buttonParent = parent;
    m_button = new RGraphicButton(parent);
    m_button->setObjectName(QStringLiteral("btnLayout"));
    m_button->setAccessibleName(QStringLiteral("m_btnLayout"));
    m_button->setProperty("CurStyle", 0);
    m_button->setAttribute(Qt::WA_StyledBackground);
    m_button->setStyle(QApplication::style());
    m_button->setStretchList({33, 20});
    m_button->setOrientation(Qt::Vertical);
    // Only the top and bottom margins follow the display scale: at scale 2 they are 8, and the
    // sides stay 0.
    m_button->setLayoutMargins(
        QMargins(0, static_cast<int>(4 * m_scale), 0, static_cast<int>(4 * m_scale)));
    m_button->setTextAndAutoResize(tr("Layout"));
    connect(m_button, &RGraphicButton::signal_clicked, this, &LurmontComponent::slot_layoutClickd);
    return m_button;
}

bool LurmontComponent::eventFilter(QObject *watched, QEvent *event)
{
    // Counterpart of the "true" sent by showLayoutWidget(), whichever way the window gets hidden.
    // The attribute check keeps winId() from creating a native window just to report it. The event
    // is not consumed here; the base class decides.
    if (watched == m_window && event->type() == QEvent::Hide &&
        m_window->testAttribute(Qt::WA_WState_Created))
        signal_excludedWindowListChanged(windowHandle(m_window), false);
    return IComponent::eventFilter(watched, event);
}

QWidget *LurmontComponent::getHomePageWidget()
{
    return layoutWindow();
}

void LurmontComponent::slot_layoutClickd()
{
    // The room state: 1 while it is being entered, 8 while reconnecting.
    rudvane::RRoomInfo room;
    // The signal serves as a question: the receiver fills the local variable, which is read on the
    // next line. The answer therefore has to come before the emit returns, as with a direct
    // connection.
    signal_getRoomInfo(room);
    if (room.roomState == 1) {
        signal_showReconnectWidget();
        return;
    }
    if (room.roomState == 8)
        return;
    // A window already on screen is only brought to the front. The checks below are skipped and
    // signal_layoutClicked is not sent again.
    if (m_window && m_window->isVisible()) {
        Wendrill::SetWindowTopMost(m_window);
        m_window->raise();
        return;
    }
    bool rollCall = false;
    signal_getRollCallState(rollCall);
    if (rollCall) {
        showShowTipWidget(tr("Roll call,please wait"));
        return;
    }
    rudvane::RRoomDetailInfo detail;
    // Start values for the case that nobody answers: mode 0 lets the click through, while chair
    // stays false. With mode 1, a chair goes on to the signal and anyone else gets the tip.
    detail.roomMode = 0;
    signal_getRoomDetailInfo(detail);
    bool chair = false;
    signal_getIsChair(chair);
    if (detail.roomMode == 1 && !chair) {
        showShowTipWidget(tr("host enabled chairman mode,cannot be modified!"));
        return;
    }
    signal_layoutClicked();
}

void LurmontComponent::showShowTipWidget(const QString &text)
{
    // A tip still on screen is reused with the new text; one that has been closed is replaced. Its
    // handle must be reported before the delete, while the widget still exists.
    if (m_tip && !m_tip->isVisible()) {
        signal_excludedWindowListChanged(windowHandle(m_tip), false);
        delete m_tip;
        m_tip = nullptr;
    }
    if (!m_tip) {
        // No Qt parent: the component alone deletes it.
        m_tip = new RTipDialog(nullptr, 0);
        m_tip->setLevel(3);
        // Set before show(), because changing the flags of a shown widget hides it and may give it
        // another native window. The handle reported below is thus the final one.
        m_tip->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowStaysOnTopHint);
    }
    m_tip->setTipMessage(text);
    m_tip->show();
    m_tip->activateWindow();
    signal_excludedWindowListChanged(windowHandle(m_tip), true);
}

void LurmontComponent::slot_layoutChanged(int, int model, rudvane::RCurrentLayoutInfo layoutinfo_t)
{
    // The layout goes out first, so receivers of the second signal are told after the change has
    // been announced. The first argument is not used.
    signal_layoutChanged(model, layoutinfo_t);
    signal_viewContentChanged();
}

void LurmontComponent::slot_participantLayout(int rectid, int model)
{
    signal_participantLayout(rectid, model);
}

void LurmontComponent::slot_onSelectItem(int suid, int videoId, QString nickname, int rectType,
                                         int contentType)
{
    // The name leaves Qt here as UTF-8 text.
    signal_selectItem(suid, videoId, nickname.toStdString(), rectType, contentType);
}

void LurmontComponent::slot_cancleLayoutChange(int defaultType)
{
    signal_cancleLayoutChange(defaultType);
}

void LurmontComponent::slot_filteClicked(int nFilte)
{
    signal_filteClicked(nFilte);
}

void LurmontComponent::slot_hostClicked()
{
    signal_hostClicked();
}

void LurmontComponent::slot_sysClicked()
{
    signal_sysClicked();
}

// Creates the window if needed, so the mode is kept even when it is set before the first opening.
void LurmontComponent::setSyncLayoutActive(bool active)
{
    layoutWindow()->setSyncMode(active);
}

void LurmontComponent::setHostLayoutActive(bool active)
{
    layoutWindow()->setHostMode(active);
}

void LurmontComponent::showLayoutWidget(bool filterNoVideo)
{
    // Called only to make sure that m_window is set for the lines below.
    layoutWindow();
    m_window->showWindow(filterNoVideo);
    Wendrill::moveWidgetCenter(m_window, getMainWidget());
    Wendrill::SetWindowTopMost(m_window);
    // Sent on each opening; eventFilter() takes it back when the window hides.
    signal_excludedWindowListChanged(windowHandle(m_window), true);
    m_window->raise();
}

void LurmontComponent::resetLayoutActive()
{
    layoutWindow()->clearModes();
}

void LurmontComponent::refreshLayoutOptionTab()
{
    layoutWindow()->showModeTab();
}

void LurmontComponent::setFixLayout(rudvane::RRtcLayoutInfo &fixLayout)
{
    layoutWindow()->showPollingLayout(fixLayout);
}

void LurmontComponent::setAllLayouts(std::vector<rudvane::RRtcLayoutInfo> &layouts)
{
    // Stored even when a window exists, and without creating one just for the list.
    m_pendingLayouts = layouts;
    if (m_window)
        m_window->updateLayoutList(layouts);
}

void LurmontComponent::setCurrentLayout(const rudvane::RCurrentLayoutInfo &layout, bool keepPage)
{
    layoutWindow()->setCurrentLayout(layout, keepPage);
}

void LurmontComponent::setLayoutEnabled(bool enabled)
{
    layoutWindow()->setButtonsEnabled(enabled);
}

// The members are not stored in this component, so the window is created to receive them.
// updateTerm(), changeTermName() and removeTerm() drop their change when there is no window.
void LurmontComponent::showParticipantLayout(std::list<rudvane::RUserInfo> &users,
                                             std::vector<rudvane::RPollInfo> &polls)
{
    layoutWindow()->setMemberList(users, polls);
}

int LurmontComponent::getDefaultType()
{
    // A mere query does not create the window; without one the answer comes from the configured
    // entries (3, 6 or 1).
    return m_window ? m_window->defaultType() : LayoutDisplayMember::configuredDefaultType();
}

void LurmontComponent::updateShareArea(bool sharing, const std::string &sharerName)
{
    m_pendingSharing = sharing;
    m_pendingSharer = QString::fromStdString(sharerName);
    if (m_window)
        m_window->setShareState(sharing, m_pendingSharer);
}

void LurmontComponent::updateTerm(const rudvane::RUserInfo &user)
{
    if (m_window)
        m_window->updateMember(user);
}

void LurmontComponent::changeTermName(int userId, std::string name)
{
    if (m_window)
        m_window->renameMember(userId, name);
}

void LurmontComponent::removeTerm(int userId)
{
    if (m_window)
        m_window->removeMember(userId);
}

void LurmontComponent::hideLayoutWidget()
{
    if (m_window)
        m_window->hide();
}

void LurmontComponent::setLayoutWidgetOpen(bool open)
{
    // The flag lives in the window. Without one, setLayoutWidgetOpen(true) is lost and
    // isLayoutWidgetOpen() still returns false.
    if (m_window)
        m_window->setShownFlag(open);
}

void LurmontComponent::resetLayoutWidgetOpen()
{
    if (m_window)
        m_window->setShownFlag(false);
}

bool LurmontComponent::isLayoutWidgetOpen()
{
    return m_window && m_window->shownFlag();
}

// Asks Qt for the real visibility, whereas isLayoutWidgetOpen() reads the flag set by the caller;
// the two can differ.
bool LurmontComponent::isLayoutWidgetVisible()
{
    return m_window && m_window->isVisible();
}

void LurmontComponent::updateFixLayout(rudvane::RRtcLayoutInfo &fixLayout)
{
    // Without a window there is nothing shown to update: opening fills it.
    if (m_window)
        m_window->updatePollingLayout(fixLayout);
}

// Unlike updateFixLayout(), this creates the window, so a filter set early is not lost.
void LurmontComponent::setFilterNoVideo(bool filter)
{
    layoutWindow()->setFilterState(filter);
}

void LurmontComponent::updateLayout(const rudvane::RCurrentLayoutInfo &layout,
                                    rudvane::RRtcLayoutInfo &fixLayout)
{
    if (m_window)
        m_window->setLayoutInfo(layout, fixLayout);
}

// Lets outside code raise the signal that slot_layoutChanged() sends after a layout choice.
void LurmontComponent::notifyViewContentChanged()
{
    signal_viewContentChanged();
}

} // namespace Zq::RDaveVOView

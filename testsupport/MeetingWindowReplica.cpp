/*
 * Builds the meeting window and its panels, menus and dialogs without putting them on the screen,
 * and reads from their widgets where a button lies, how large a window is and what its title says.
 * The outer class installs the program's translations and forwards to Replica, which owns the
 * components and keeps most secondary windows once they are made. A position counts from a corner
 * of the window that holds the part, so it belongs with that window's size or title. A part that
 * is not found gives an empty target or the point (-1, -1) in most answers.
 */
#include "testsupport/MeetingWindowReplica.h"

#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/invite/RInviteComponent.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/layout/RItemLayoutWidget.h"
#include "meetingui/mainwindow/RHandupComponent.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "meetingui/mainwindow/RRecordComponent.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/participants/RWaitListWidget.h"
#include "meetingui/participants/RparticipantDelegate.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RPanelRecvStreamInfo.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "meetingui/settings/SystemSettingGraphicButton.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "meetingui/sharing/PlatformCaps.h"
#include "meetingui/sharing/RApplyShareWidget.h"
#include "meetingui/sharing/RShareComponent.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RHorizontalButtonGroup.h"
#include "platform/guikit/RPublicTitleBarWidget.h"
#include "platform/guikit/RTipTitleBar.h"
#include "platform/system/RXcbWindowSource.h"
#include "programs/meeting/MeetingFacts.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>
#include <QWidget>

#include <boost/signals2/connection.hpp>

#include <algorithm>
#include <vector>

namespace testsupport {

// The meeting window as Jolvern makes it (the layout component, the
// tool-bar components, then the window by name), on its main page but never
// mapped on the screen: its widget tree says where the buttons of the
// program's own window lie, at the display's ratio.
class MeetingWindowReplica::Replica
{
public:
    // Members are initialised in the order they are declared, whatever this list says: m_layout,
    // then the components, then m_fed through feedFacts(), and m_window after them. Moving a
    // declaration therefore changes what the window finds when it is made.
    explicit Replica(const QString &program)
        : m_program(program)
        , m_layout(RReflectFactory::getInstance().getObject("LurmontComponent"))
        , m_window(RReflectFactory::getInstance().getObject("RMainWindow"))
    {
        // The factory returns an RReflectBase, so the view interface and the widget are reached by
        // casts across the object's bases. If either is null the constructor stops before it shows
        // a page, and ready() stays false.
        m_view = dynamic_cast<RIMainWindowView *>(m_window.get());
        m_widget = dynamic_cast<QWidget *>(m_window.get());
        feedSignRecordFacts(m_sign);
        if (!m_view || !m_widget)
            return;
        // Set ahead of the page calls below, so that what they show of this window gets its layout
        // without appearing on the display.
        m_widget->setAttribute(Qt::WA_DontShowOnScreen);
        // The company's settings the program's service answers offer the
        // captions: the bar has its Captions button, as the program's.
        m_captions = m_view->signal_getTranscription.connect([](int &state) { state = 1; });
        // The captions slot is already connected here, so a question about their state raised
        // while the pages are set up is answered with 1.
        m_view->showTransitionPage(RIMainWindowView::ePage_Main, rudvane::eRoomState(2));
        m_view->showMainPage(std::string(), std::string(), false);
    }
    // A widget with WA_DontShowOnScreen still counts as visible once it was shown, so isVisible()
    // tells that the constructor got through its page calls.
    bool ready() const { return m_fed && m_widget && m_widget->isVisible(); }
    // Needs ready() to be true, since m_widget is used unchecked here and in the look-ups below.
    QSize size() const { return m_widget->size(); }
    // A button of the window.
    WindowTarget areaOf(QWidget *button) const
    {
        // mapTo() adds up the offsets through the parents, so the button has to be a descendant of
        // the window: a button at (10, 5) in a bar at (0, 600) gives (10, 605). A null button
        // gives an empty target, which lets callers pass on a failed findChild() directly.
        return button
                   ? WindowTarget{QRect(button->mapTo(m_widget, QPoint(0, 0)), button->size()), {}}
                   : WindowTarget();
    }
    // This and the next getters take the button from the component that made it, not by its object
    // name. The window must have placed it among its children by then, or areaOf() has no path to
    // map it through.
    WindowTarget videoButton() const { return areaOf(m_video.cameraButton()); }
    WindowTarget chatButton() const { return areaOf(m_chat.button()); }
    WindowTarget participantsButton() const { return areaOf(m_participants.button()); }
    WindowTarget microphoneButton() const { return areaOf(m_audio.muteButton()); }
    WindowTarget shareButton() const { return areaOf(m_share.shareButton()); }
    WindowTarget captionsButton() const
    {
        // findChild() searches the whole tree below the window and gives null when no widget has
        // the name, so a window without captions yields an empty target.
        return areaOf(m_widget->findChild<QWidget *>(QStringLiteral("btnSubTitle")));
    }
    WindowTarget moreButton() const
    {
        // The target is given also while the button is hidden, as showAsChair(false) leaves it.
        return areaOf(m_widget->findChild<QWidget *>(QStringLiteral("btnModeratorManage")));
    }
    // The participants panel as the chair or another user has it, shown
    // off the screen; its parts from its top left.
    MeetingWindowReplica::ParticipantsPanel participantsPanel(bool chair, bool waitingRoom)
    {
        using Zq::RDaveVOView::RPanelAttendeesManage;
        // The panel belongs to the component and is used again by each call, and handBox() and
        // forcedSilenceBox() change its state too. That is why the whole state is set afresh here
        // instead of being taken as found.
        RPanelAttendeesManage *panel = m_participants.panel();
        panel->setAttribute(Qt::WA_DontShowOnScreen);
        Zq::RDaveVOView::RPanelConfState state;
        state.bMaster = chair;
        state.bWaitAreaEnable = waitingRoom;
        // Another user's panel as the chair's forced silence leaves it, his
        // microphone shut: the panel offers him the raised hand only then.
        state.bForceMute = !chair;
        state.iAudioState = chair ? 0 : 2;
        // State and tab are set before show(), so the parts are measured in the arrangement that
        // goes with this role.
        panel->setConfState(state);
        panel->selectTab(RPanelAttendeesManage::eTab_Attendee);
        panel->show();
        // isVisibleTo() asks whether the part would be visible if the panel were, so a part hidden
        // for this role comes out as an empty target and not as a stale rectangle.
        const auto in = [panel](QWidget *part) {
            return part && part->isVisibleTo(panel)
                       ? WindowTarget{QRect(part->mapTo(panel, QPoint(0, 0)), part->size()), {}}
                       : WindowTarget();
        };
        // The waiting room's members of the result are filled for a chair with a waiting room; in
        // other cases they keep their initial values.
        MeetingWindowReplica::ParticipantsPanel out;
        out.size = panel->size();
        out.search = in(static_cast<QWidget *>(panel->searchEdit()));
        const float ratio = Wendrill::displayRadio();
        // Each product is cut down to a whole number by itself, and the points below depend on
        // that rounding. At ratio 1.5 and a row 400 wide, rowMute is x = 400 - 192 + 67 / 2 = 241
        // and y = 22 + 36 / 2 = 40, and rowMore is x = 400 - 93 + 60 / 2 = 337 with the same y.
        const int rowHeight = int(Zq::RDaveVOView::RparticipantDelegate::kDesignHeight * ratio);
        QWidget *rows = panel->participantList()->listView()->viewport();
        // firstRow counts from the panel's top left, while rowMute and rowMore count from the
        // row's own top left, so a click position is the sum of the two. The rectangle comes from
        // the viewport and is given even when the list is empty.
        out.firstRow = QRect(rows->mapTo(panel, QPoint(0, 0)), QSize(rows->width(), rowHeight));
        // The middle of the row's mute area, as the row's delegate hits it.
        out.rowMute = QPoint(rows->width() - int(128 * ratio) + int(45 * ratio) / 2,
                             int(15 * ratio) + int(24 * ratio) / 2);
        // The middle of the row's More area, as the delegate hits it.
        out.rowMore = QPoint(rows->width() - int(62 * ratio) + int(40 * ratio) / 2,
                             int(15 * ratio) + int(24 * ratio) / 2);
        out.hands = in(panel->findChild<QWidget *>(QStringLiteral("btnHandup")));
        out.forcedSilence = in(panel->findChild<QWidget *>(QStringLiteral("btnUnmuteAll")));
        // Looked up inside the panel's title bar, because btnClose is a name that other windows
        // here use for their close buttons too.
        out.close = in(panel->titleBar()->findChild<QWidget *>(QStringLiteral("btnClose")));
        if (chair && waitingRoom) {
            // The tab button is measured first; then its page is brought to the front, so that the
            // waiting list is the current page when its viewport is read.
            out.waitingTab = in(panel->tabs()->button(RPanelAttendeesManage::eTab_Wait));
            panel->selectTab(RPanelAttendeesManage::eTab_Wait);
            QWidget *waiting = panel->waitList()->listView()->viewport();
            // The waiting row takes the height of a participant row. rowAllow uses plain pixels
            // instead of scaled ones, one set for a ratio of exactly 1.5 and another for all other
            // ratios: in a list 400 wide they give (400 - 97 + 33, 25 + 19) = (336, 44) and (400 -
            // 64 + 23, 15 + 13) = (359, 28).
            out.firstWaitingRow =
                QRect(waiting->mapTo(panel, QPoint(0, 0)), QSize(waiting->width(), rowHeight));
            // The middle of the row's Allow area, as the waiting row's
            // delegate hits it.
            out.rowAllow = ratio == 1.5f ? QPoint(waiting->width() - 97 + 67 / 2, 25 + 38 / 2)
                                         : QPoint(waiting->width() - 64 + 46 / 2, 15 + 26 / 2);
            // Back to the page the panel was shown with, so a waiting list is not left in front
            // for whoever uses the panel next.
            panel->selectTab(RPanelAttendeesManage::eTab_Attendee);
        }
        // Hidden but not destroyed, as the component owns the panel; the result holds copies of
        // the geometry and stays valid.
        panel->hide();
        return out;
    }
    // The share-source chooser, made as the Share button makes it, shown
    // off the screen.
    Zq::RDaveVOView::RApplyShareWidget *shareChooser()
    {
        // Made at the first call and kept, so the title and the start button's position come from
        // the same chooser. It holds a pointer to m_windowSource, which is declared earlier and so
        // outlives it.
        if (!m_chooser) {
            m_chooser = std::make_unique<Zq::RDaveVOView::RApplyShareWidget>(
                &m_windowSource, Zq::RDaveVOView::PlatformCaps::detect());
            m_chooser->setAttribute(Qt::WA_DontShowOnScreen);
            m_chooser->show();
        }
        return m_chooser.get();
    }
    QString shareChooserTitle() { return shareChooser()->windowTitle(); }
    QPoint shareChooserStartFromBottomRight()
    {
        QWidget *chooser = shareChooser();
        auto *start = chooser->findChild<QWidget *>(QStringLiteral("btnShare"));
        if (!start)
            return QPoint(-1, -1);
        // The distances run from the right and the bottom edge to the button's centre: in a
        // chooser of 600 by 400 with the centre at (540, 370) the answer is (60, 30). Both are
        // positive for a button inside, so (-1, -1) cannot be mistaken for a place.
        const QPoint centre = start->mapTo(chooser, start->rect().center());
        return QPoint(chooser->width() - centre.x(), chooser->height() - centre.y());
    }
    // The box a raised hand opens over the chair's window.
    QWidget *handBox()
    {
        Zq::RDaveVOView::RPanelAttendeesManage *panel = m_participants.panel();
        // The panel has no box until a hand is raised, so the first call makes the panel the
        // chair's and feeds it a request from an invented user. As long as the panel keeps that
        // box, later calls leave state and request alone.
        if (!panel->handUpBox()) {
            Zq::RDaveVOView::RPanelConfState state;
            state.bMaster = true;
            panel->setConfState(state);
            panel->showHandUpRequest(2, true, QStringLiteral("Bob"));
        }
        QWidget *box = panel->handUpBox();
        // The panel may still have no box after the request, so callers have to check for null.
        if (box) {
            box->setAttribute(Qt::WA_DontShowOnScreen);
            box->show();
        }
        return box;
    }
    // The forced silence's question, asked as the chair's button asks it.
    QWidget *forcedSilenceBox()
    {
        Zq::RDaveVOView::RPanelAttendeesManage *panel = m_participants.panel();
        // The same pattern as handBox(): the question is opened once, with the panel in the
        // chair's state, by calling the slot directly instead of clicking a button.
        if (!panel->forceMuteConfirm()) {
            Zq::RDaveVOView::RPanelConfState state;
            state.bMaster = true;
            panel->setConfState(state);
            panel->slot_onFocuselMute();
        }
        QWidget *box = panel->forceMuteConfirm();
        // The attribute is set on the box itself, as one set on the panel does not carry over to
        // another top-level window.
        if (box) {
            box->setAttribute(Qt::WA_DontShowOnScreen);
            box->show();
        }
        return box;
    }
    QSize forcedSilenceBoxSize()
    {
        // Opens the question if need be, so the size can be asked for without any earlier call; a
        // missing box gives an invalid QSize.
        QWidget *box = forcedSilenceBox();
        return box ? box->size() : QSize();
    }
    WindowTarget forcedSilenceConfirm()
    {
        QWidget *box = forcedSilenceBox();
        // The accept button's rectangle counts from the top left of the box, not of the meeting
        // window, and so goes together with forcedSilenceBoxSize().
        QWidget *ok = box ? box->findChild<QWidget *>(QStringLiteral("acceptBtn")) : nullptr;
        return ok ? WindowTarget{QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()), {}}
                  : WindowTarget();
    }
    QSize handBoxSize()
    {
        QWidget *box = handBox();
        return box ? box->size() : QSize();
    }
    WindowTarget handBoxAgree()
    {
        QWidget *box = handBox();
        // This box names its button differently from the other questions here, which use
        // acceptBtn. The rectangle counts from the box's top left and belongs with handBoxSize().
        QWidget *ok = box ? box->findChild<QWidget *>(QStringLiteral("confirmBoxOk")) : nullptr;
        return ok ? WindowTarget{QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()), {}}
                  : WindowTarget();
    }
    // The chair's More menu, made as the More button makes it, shown off
    // the screen with the chair's entries.
    Zq::RDaveVOView::RModeratorManageMoreMenu *moreMenu()
    {
        using Menu = Zq::RDaveVOView::RModeratorManageMoreMenu;
        // One menu serves the title, the entries and both confirmations, so they all describe the
        // same object. The call-waiting entry is switched on before show(), because an added entry
        // takes room in the menu and can move others.
        if (!m_moreMenu) {
            m_moreMenu = std::make_unique<Menu>();
            m_moreMenu->setAttribute(Qt::WA_DontShowOnScreen);
            m_moreMenu->setButtonVisible(Menu::eCallWait, true);
            m_moreMenu->show();
        }
        return m_moreMenu.get();
    }
    QString moreMenuTitle() { return moreMenu()->windowTitle(); }
    // The row's action menu with the chair's entries for another user whose
    // camera control is open to the chair, shown off the screen.
    MeetingWindowReplica::AttendeeMenu attendeeMenuForTheChair(const QString &appFolder)
    {
        using namespace Zq::RDaveVOView;
        // The menu reads its settings as it is made: from that folder.
        const QByteArray name = Zq::RApp::appDirEnvName();
        // qgetenv() returns an empty array both for an unset variable and for an empty one, so
        // whether it was set is kept separately; without it an unset variable would come back as
        // an empty one.
        const bool had = qEnvironmentVariableIsSet(name.constData());
        const QByteArray before = qgetenv(name.constData());
        qputenv(name.constData(), QFile::encodeName(appFolder));
        // The menu is a local object made anew at each call, because it reads its settings while
        // it is constructed and the folder may differ from call to call. The variable is put back
        // right after, so nothing made later reads from that folder.
        RPanelAttendeeMenu menu(nullptr, Wendrill::displayRadio());
        if (had)
            qputenv(name.constData(), before);
        else
            qunsetenv(name.constData());
        menu.setAttribute(Qt::WA_DontShowOnScreen);
        // The flags are joined into one set of actions before the menu is shown, so the entry
        // measured below lies among the others of that set.
        menu.setAttendeeActions(eAttendeeAction_SetFocus | eAttendeeAction_SelectVideo |
                                    eAttendeeAction_CtrCamera | eAttendeeAction_SetAsMaster |
                                    eAttendeeAction_SetCoHost | eAttendeeAction_Drop,
                                0, true);
        menu.show();
        QWidget *entry = menu.button(eAttendeeAction_CtrCamera);
        MeetingWindowReplica::AttendeeMenu out;
        out.width = menu.width();
        // An entry that the menu does not offer leaves cameraControl as it was initialised, while
        // the width is still reported.
        if (entry && entry->isVisibleTo(&menu))
            out.cameraControl = QRect(entry->mapTo(&menu, QPoint(0, 0)), entry->size());
        return out;
    }
    MeetingWindowReplica::CameraPanel cameraControlPanel()
    {
        // A local panel, gone when the call returns; the result carries numbers and no pointers
        // into it.
        Zq::RDaveVOView::RVideoCtrPTZWidget panel;
        panel.setAttribute(Qt::WA_DontShowOnScreen);
        panel.show();
        // Comes between show() and the reading below, so that the size and the upper button are
        // taken after the adjustment.
        panel.adjustDirectionButtons();
        MeetingWindowReplica::CameraPanel out;
        out.size = panel.size();
        if (QWidget *up = panel.findChild<QWidget *>(QStringLiteral("pushButton_upper")))
            out.up = QRect(up->mapTo(&panel, QPoint(0, 0)), up->size());
        return out;
    }
    WindowTarget moreMenuCallWait()
    {
        using Menu = Zq::RDaveVOView::RModeratorManageMoreMenu;
        // The rectangle counts from the menu's top left. An entry that exists but is hidden would
        // still give one, which is why moreMenu() makes this entry visible itself.
        Menu *menu = moreMenu();
        QWidget *entry = menu->button(Menu::eCallWait);
        return entry ? WindowTarget{QRect(entry->mapTo(menu, QPoint(0, 0)), entry->size()), {}}
                     : WindowTarget();
    }
    WindowTarget moreMenuRecord()
    {
        using Menu = Zq::RDaveVOView::RModeratorManageMoreMenu;
        Menu *menu = moreMenu();
        // No visibility test here either, and moreMenu() does not switch this entry on: a
        // rectangle says where the entry lies, not that the menu offers it.
        QWidget *entry = menu->button(Menu::eRecord);
        return entry ? WindowTarget{QRect(entry->mapTo(menu, QPoint(0, 0)), entry->size()), {}}
                     : WindowTarget();
    }
    // The recording entry's question, as the menu asks it.
    QWidget *recordConfirm()
    {
        using Menu = Zq::RDaveVOView::RModeratorManageMoreMenu;
        Menu *menu = moreMenu();
        QWidget *dialog = menu->confirmDialog();
        // The dialog is asked for before the entry is triggered, so it is its visibility that
        // tells whether the question is open. Testing it keeps a second call from triggering the
        // entry again.
        if (dialog && !dialog->isVisible()) {
            menu->slot_onMenuButton(Menu::eRecord);
            // The slot has shown the dialog in the ordinary way, and the attribute takes effect
            // when a window is shown. So it is hidden, marked and shown again; this relies on the
            // slot returning while the question is open.
            dialog->hide();
            dialog->setAttribute(Qt::WA_DontShowOnScreen);
            dialog->show();
        }
        return dialog;
    }
    QSize recordConfirmSize()
    {
        QWidget *dialog = recordConfirm();
        return dialog ? dialog->size() : QSize();
    }
    WindowTarget recordConfirmAccept()
    {
        QWidget *dialog = recordConfirm();
        // Counts from the dialog's top left, to be used with recordConfirmSize(). Both go through
        // recordConfirm(), so either can be called first.
        QWidget *ok = dialog ? dialog->findChild<QWidget *>(QStringLiteral("acceptBtn")) : nullptr;
        return ok ? WindowTarget{QRect(ok->mapTo(dialog, QPoint(0, 0)), ok->size()), {}}
                  : WindowTarget();
    }
    // The confirmation of the call-waiting entry, as the menu opens it while
    // the waiting room is off.
    QWidget *callWaitConfirm()
    {
        using Menu = Zq::RDaveVOView::RModeratorManageMoreMenu;
        Menu *menu = moreMenu();
        // Unlike the recording question, this dialog may not exist before the entry is triggered,
        // so its absence is the test here and not its visibility.
        if (!menu->callWaitDialog()) {
            menu->slot_onMenuButton(Menu::eCallWait);
            if (QWidget *dialog = menu->callWaitDialog()) {
                // Hidden first for the same reason as in recordConfirm(): the attribute has to be
                // there when the window is shown.
                dialog->hide();
                dialog->setAttribute(Qt::WA_DontShowOnScreen);
                dialog->show();
            }
        }
        // Asked for again instead of remembered, since the slot above may just have made it; null
        // if it made none.
        return menu->callWaitDialog();
    }
    QString callWaitConfirmTitle()
    {
        QWidget *dialog = callWaitConfirm();
        return dialog ? dialog->windowTitle() : QString();
    }
    QPoint callWaitConfirmAcceptFromBottomRight()
    {
        QWidget *dialog = callWaitConfirm();
        auto *accept = dialog ? dialog->findChild<QWidget *>(QStringLiteral("acceptBtn")) : nullptr;
        if (!accept)
            return QPoint(-1, -1);
        // Distances from the right and bottom edges: an accept button centred at (300, 150) in a
        // dialog of 400 by 180 gives (100, 30).
        const QPoint centre = accept->mapTo(dialog, accept->rect().center());
        return QPoint(dialog->width() - centre.x(), dialog->height() - centre.y());
    }
    // The share bar as the share window sets it up for a screen's share
    // (annotation offered, no whiteboard, the full bar), shown off the
    // screen.
    MeetingWindowReplica::ShareControlBar shareControlBar()
    {
        using Zq::RDaveVOView::PelmarkShareControlBar;
        // Set up once and kept; shareTopBar() and shareMoreMenu() also depend on the bar made
        // here.
        if (!m_shareBar) {
            m_shareBar = std::make_unique<Zq::RDaveVOView::PelmarkShareBarWidget>();
            m_shareBar->setAttribute(Qt::WA_DontShowOnScreen);
            // The attribute holds for one widget at a time, so the bar and its tool bar each get
            // it. The tool bar is the one that is shown and measured.
            m_shareBar->controlToolbar()->setAttribute(Qt::WA_DontShowOnScreen);
            m_shareBar->setMarkVisible(true);
            m_shareBar->setWhiteBoardAllowed(false);
            // Which buttons exist is settled before the tool bar is shown, because every button
            // shown or hidden shifts its neighbours and the height and rectangles below are read
            // straight afterwards.
            m_shareBar->controlToolbar()->setButtonVisible(PelmarkShareControlBar::eWhiteboard,
                                                           false);
            m_shareBar->setShareType(true);
            // Cloud recording's button shows where the settings offer it.
            m_shareBar->controlToolbar()->setRecordVisible(true);
            m_shareBar->controlToolbar()->show();
        }
        // The geometry is read again at every call, although the bar is made once.
        PelmarkShareControlBar *control = m_shareBar->controlToolbar();
        MeetingWindowReplica::ShareControlBar out;
        out.height = control->height();
        for (RGraphicButton *b : control->findChildren<RGraphicButton *>())
            if (b->isVisibleTo(control) && !b->text().isEmpty())
                out.labelledButtons.emplace_back(b->mapTo(control, QPoint(0, 0)), b->size());
        // findChildren() follows the object tree and not the screen, so the rectangles are sorted
        // by their left edge to run from left to right.
        std::sort(out.labelledButtons.begin(), out.labelledButtons.end(),
                  [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        // Mark, chat and more are asked for by their identifiers, without the test for a label or
        // for visibility that the list above applies. One of them can therefore have a rectangle
        // here and none in labelledButtons.
        if (QWidget *mark = control->buttonOf(PelmarkShareControlBar::eMark))
            out.mark = QRect(mark->mapTo(control, QPoint(0, 0)), mark->size());
        if (QWidget *chat = control->buttonOf(PelmarkShareControlBar::eChat))
            out.chat = QRect(chat->mapTo(control, QPoint(0, 0)), chat->size());
        if (QWidget *more = control->buttonOf(PelmarkShareControlBar::eMore))
            out.more = QRect(more->mapTo(control, QPoint(0, 0)), more->size());
        return out;
    }
    MeetingWindowReplica::ShareTopBar shareTopBar()
    {
        // Called for its effect, as m_shareBar is null until the share bar was asked for once. The
        // result is not needed.
        shareControlBar();
        QWidget *top = m_shareBar->topBar();
        MeetingWindowReplica::ShareTopBar out;
        if (!top)
            return out;
        if (!top->isVisible()) {
            top->setAttribute(Qt::WA_DontShowOnScreen);
            top->show();
        }
        out.size = top->size();
        if (auto *stop = top->findChild<QWidget *>(QStringLiteral("stopButton"))) {
            const QPoint centre = stop->mapTo(top, stop->rect().center());
            // x runs from the right edge and y from the top: with a bar 300 wide and the centre at
            // (260, 14) the answer is (40, 14). Without the button the member keeps its initial
            // value, though the size is filled in.
            out.stopFromTopRight = QPoint(top->width() - centre.x(), centre.y());
        }
        return out;
    }
    // The share bar's More menu, as the bar makes it, shown off the screen.
    Zq::RDaveVOView::PelmarkShareMoreBarWidget *shareMoreMenu()
    {
        // Makes the share bar if no call has done so yet, since the menu is obtained from it.
        shareControlBar();
        Zq::RDaveVOView::PelmarkShareMoreBarWidget *menu = m_shareBar->moreWidget();
        // The menu belongs to the bar and may be missing. One already shown is left as it is, so
        // repeated calls measure the same state.
        if (menu && !menu->isVisible()) {
            menu->setAttribute(Qt::WA_DontShowOnScreen);
            menu->show();
        }
        return menu;
    }
    QPoint shareMoreLeaveFromBottomRight()
    {
        Zq::RDaveVOView::PelmarkShareMoreBarWidget *menu = shareMoreMenu();
        auto *leave = menu ? menu->findChild<QWidget *>(QStringLiteral("pBtnEndMeeting")) : nullptr;
        if (!leave)
            return QPoint(-1, -1);
        // Measured to the centre from the right and bottom edges, as for the share chooser, with
        // (-1, -1) for a missing menu or button.
        const QPoint centre = leave->mapTo(menu, leave->rect().center());
        return QPoint(menu->width() - centre.x(), menu->height() - centre.y());
    }
    MeetingWindowReplica::LeavePanel leavePanel(int type, const char *button)
    {
        // One panel is used for all leave types, so everything that depends on the type has to be
        // set again at each call below.
        if (!m_leavePanel) {
            m_leavePanel = std::make_unique<Zq::RDaveVOView::RPanelLeaveMeeting>(nullptr);
            m_leavePanel->setAttribute(Qt::WA_DontShowOnScreen);
        }
        // Clears what an earlier call may have left in the panel before the new type is set, so
        // the size does not depend on the order in which types are asked for.
        m_leavePanel->resetFeedback();
        m_leavePanel->setLeaveType(type);
        m_leavePanel->show();
        // A layout normally catches up when the event loop runs. Activating it here applies the
        // change at once, and without that the size and the button could still be those of the
        // type before.
        if (m_leavePanel->layout())
            m_leavePanel->layout()->activate();
        MeetingWindowReplica::LeavePanel out;
        out.title = m_leavePanel->windowTitle();
        out.size = m_leavePanel->size();
        // The centre of the named button from the panel's top left. If this type of panel has no
        // such button, the member keeps its initial value, and title and size are valid all the
        // same.
        if (auto *b = m_leavePanel->findChild<QWidget *>(QLatin1String(button)))
            out.button = b->mapTo(m_leavePanel.get(), b->rect().center());
        m_leavePanel->hide();
        return out;
    }
    // A button of a page of the window's page stack, with that page shown
    // for the moment.
    WindowTarget onPage(const char *page, const char *button) const
    {
        auto *shown = m_widget->findChild<QWidget *>(QLatin1String(page));
        // A stacked widget is the parent of its pages, so the page's parent is the stack; if it is
        // anything else, the page cannot be brought to the front and the target is empty.
        auto *stack = shown ? qobject_cast<QStackedWidget *>(shown->parentWidget()) : nullptr;
        if (!stack)
            return WindowTarget();
        QWidget *before = stack->currentWidget();
        // A stack gives its geometry to the current page, so a page that was never in front has no
        // useful positions. It is brought forward and its layout activated before its button is
        // measured.
        stack->setCurrentWidget(shown);
        if (shown->layout())
            shown->layout()->activate();
        const WindowTarget out = areaOf(shown->findChild<QWidget *>(QLatin1String(button)));
        // The result is a copy, so the former page can return at once, and the other getters go on
        // finding the window as the constructor left it.
        stack->setCurrentWidget(before);
        return out;
    }
    // The annotation tool bar as the tools' container makes it (all its
    // items), shown off the screen.
    Zq::RDaveVOView::PelmarkShareMarkControlBar *annotationToolBar()
    {
        // Made once, and set up before it is shown; title and stow button are both read from this
        // one bar.
        if (!m_markBar) {
            m_markBar = std::make_unique<Zq::RDaveVOView::PelmarkShareMarkControlBar>();
            m_markBar->setAttribute(Qt::WA_DontShowOnScreen);
            m_markBar->setMode(0);
            // Pins the height the bar has after setMode(), so that showing it cannot give it
            // another one.
            m_markBar->setFixedHeight(m_markBar->height());
            m_markBar->show();
        }
        return m_markBar.get();
    }
    QString annotationToolBarTitle() { return annotationToolBar()->windowTitle(); }
    WindowTarget annotationToolBarStow()
    {
        QWidget *bar = annotationToolBar();
        // The rectangle counts from the tool bar's own top left, not from the meeting window's.
        QWidget *stow = bar->findChild<QWidget *>(QStringLiteral("quitWidget"));
        return stow ? WindowTarget{QRect(stow->mapTo(bar, QPoint(0, 0)), stow->size()), {}}
                    : WindowTarget();
    }
    // The title bar's More button, and the statistics entry of the menu it
    // opens below it (placed as the window places it), from the window's
    // top left.
    WindowTarget titleBarMoreButton() const
    {
        auto *bar = m_widget->findChild<QWidget *>(QStringLiteral("titleBarWidget"));
        // The search is made inside the title bar, so a widget of the same name elsewhere in the
        // window cannot be taken for it.
        return areaOf(bar ? bar->findChild<QWidget *>(QStringLiteral("btnMore")) : nullptr);
    }
    WindowTarget statisticsEntry()
    {
        // Looked up by its type as well as its name, because moreButtonX() is needed below to
        // place the menu.
        auto *bar = m_widget->findChild<Zq::RDaveVOView::RTitleBarWidget *>(
            QStringLiteral("titleBarWidget"));
        QWidget *entry = m_statistics.getHomePageButton(nullptr);
        QWidget *menu = entry ? entry->window() : nullptr;
        // window() climbs to the top-level widget. If that is the entry itself, it was not put
        // into any menu, and there is no place to report.
        if (!bar || !menu || menu == entry)
            return WindowTarget();
        menu->setAttribute(Qt::WA_DontShowOnScreen);
        menu->show();
        // The menu is never moved, its place is worked out: centred on moreButtonX() and two
        // pixels below the bar. With moreButtonX() 500, a menu 120 wide and a bar 40 high its
        // corner is (440, 42), and an entry at (0, 30) in it is reported at (440, 72).
        const QPoint at(bar->moreButtonX() - menu->width() / 2, bar->height() + 2);
        return WindowTarget{QRect(at + entry->mapTo(menu, QPoint(0, 0)), entry->size()), {}};
    }
    // The statistics window the entry opens: its title (by which it is
    // found on the screen) and its close button from its top left.
    QWidget *statisticsWindow()
    {
        // Opened through the component's own slot once, then hidden and shown again with the
        // attribute, as for the menu's dialogs.
        if (!m_statistics.window()) {
            m_statistics.slot_showPanelRecvStreamInfo();
            if (QWidget *window = m_statistics.window()) {
                window->hide();
                window->setAttribute(Qt::WA_DontShowOnScreen);
                window->show();
            }
        }
        return m_statistics.window();
    }
    QString statisticsWindowTitle()
    {
        QWidget *window = statisticsWindow();
        return window ? window->windowTitle() : QString();
    }
    WindowTarget statisticsWindowClose()
    {
        QWidget *window = statisticsWindow();
        // The title bar is found by its type and the close button within it by name, which keeps
        // another btnClose in the window's contents out of the search. Each step passes null on to
        // the next.
        auto *title = window ? window->findChild<RTipTitleBar *>() : nullptr;
        QWidget *close = title ? title->findChild<QWidget *>(QStringLiteral("btnClose")) : nullptr;
        return close ? WindowTarget{QRect(close->mapTo(window, QPoint(0, 0)), close->size()), {}}
                     : WindowTarget();
    }
    MeetingWindowReplica::SettingsDialog settingsDialog()
    {
        // The dialog reads its settings and its own catalogue (which names
        // its title) from the program's folder as it is made; it installs
        // that catalogue while it lives, so it goes once it was measured.
        const QByteArray name = Zq::RApp::appDirEnvName();
        // Both the state and the value are kept, as in attendeeMenuForTheChair(), so that a
        // variable that was not set is unset again.
        const bool had = qEnvironmentVariableIsSet(name.constData());
        const QByteArray before = qgetenv(name.constData());
        qputenv(name.constData(), QFile::encodeName(QFileInfo(m_program).absolutePath()));
        // Constructed while the variable names the program's folder; what the dialog reads later
        // than this no longer sees that folder.
        auto made = std::make_unique<Acquen>();
        if (had)
            qputenv(name.constData(), before);
        else
            qunsetenv(name.constData());
        Acquen *dialog = made.get();
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        dialog->show();
        // Applies the layout now, so that the size and the tabs are final without running the
        // event loop.
        if (dialog->layout())
            dialog->layout()->activate();
        MeetingWindowReplica::SettingsDialog out;
        out.title = dialog->windowTitle();
        out.size = dialog->size();
        // Gives a null rectangle for a missing widget, so each look-up below can be passed in
        // unchecked.
        const auto inside = [dialog](const QWidget *w) {
            return w ? QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()) : QRect();
        };
        for (Acquen::eSettingPageType type :
             {Acquen::ePageGeneral, Acquen::ePageAudio, Acquen::ePageVideo, Acquen::ePageShare})
            if (QWidget *tab = dialog->tabButton(type); tab && tab->isVisibleTo(dialog))
                out.tabs.push_back(inside(tab));
        // Ordered from top to bottom, so an index into tabs is the tab's place on the screen and
        // not the order of the page types.
        std::sort(out.tabs.begin(), out.tabs.end(),
                  [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
        const QRect video = inside(dialog->tabButton(Acquen::ePageVideo));
        // The video tab is recognised by its rectangle, because after sorting the list no longer
        // tells which page an entry belongs to. With tabs at heights 60, 100 and 140 and the video
        // tab at 100 the index is 1; a hidden video tab is not in the list and gives -1.
        const auto videoAt = std::find(out.tabs.begin(), out.tabs.end(), video);
        out.videoTab = videoAt == out.tabs.end() ? -1 : int(videoAt - out.tabs.begin());
        out.pages = inside(dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")));
        auto *title = dialog->findChild<RPublicTitleBarWidget *>();
        out.close = inside(title ? title->closeButton() : nullptr);
        // The dialog is destroyed on return and takes its catalogue with it, so the next call
        // builds a new one.
        return out;
    }
    // The chair's More button shows on the bar; the other users' bar lays
    // its buttons out without it.
    void showAsChair(bool chair)
    {
        // Without the button there is no bar to lay out again, and the call changes nothing.
        auto *more = m_widget->findChild<QWidget *>(QStringLiteral("btnModeratorManage"));
        if (!more)
            return;
        more->setVisible(chair);
        // The invitation button follows the same role, and it has to change before the layout
        // runs, or the others would be placed around its old state.
        m_invite.setInviteButtonVisible(chair);
        // The bar lays its buttons out again at once (the bar itself may be
        // hidden, as the program hides it while the pointer rests).
        if (QWidget *bar = more->parentWidget(); bar && bar->layout()) {
            // invalidate() drops the sizes the layout has remembered, and setGeometry() places the
            // buttons in the bar's present rectangle immediately.
            bar->layout()->invalidate();
            bar->layout()->setGeometry(bar->rect());
        }
    }
    QString chatWindowTitle()
    {
        QWidget *dialog = m_chat.getHomePageWidget();
        return dialog ? dialog->windowTitle() : QString();
    }
    // A part of the chat window by its name, from the chat window's top
    // left.
    WindowTarget inChatWindow(const QString &name)
    {
        // The chat window is the component's and stays shown off the screen after the call.
        QWidget *dialog = m_chat.getHomePageWidget();
        if (!dialog)
            return WindowTarget();
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        dialog->show();
        // The search is by name alone, and visibility is not tested: a part that exists but is
        // hidden gives its rectangle too.
        auto *part = dialog->findChild<QWidget *>(name);
        return part ? WindowTarget{QRect(part->mapTo(dialog, QPoint(0, 0)), part->size()), {}}
                    : WindowTarget();
    }
    WindowTarget layoutButton() const
    {
        // The component was made by name and is held as an RReflectBase, so it has to be cast
        // back. A failed cast gives an empty target.
        auto *layout = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(m_layout.get());
        return areaOf(layout ? layout->layoutButton() : nullptr);
    }
    std::vector<QRect> labelledBarButtons() const
    {
        // The buttons of the row the Microphone button is in.
        std::vector<QRect> out;
        // A button belongs to the row if its vertical centre lies strictly between the Microphone
        // button's top and bottom. With that button at y 600 and 60 high the limits are 600 and
        // 659, so a centre at 630 is in and a title-bar button at 20 is out.
        const QRect row = microphoneButton().area;
        if (row.isEmpty())
            return out;
        for (RGraphicButton *b : m_widget->findChildren<RGraphicButton *>()) {
            const QRect at(b->mapTo(m_widget, QPoint(0, 0)), b->size());
            // Shown by its own choice (the bar itself may be hidden, as the
            // program hides it while the pointer rests).
            if (!b->isHidden() && !b->text().isEmpty() && at.center().y() > row.top() &&
                at.center().y() < row.bottom())
                out.push_back(at);
        }
        // From left to right, since the tree's order says nothing about the place on the bar.
        std::sort(out.begin(), out.end(),
                  [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        return out;
    }
    // On the control bar left of its buttons (in the bar's margin), from the
    // window's top left.
    QPoint besideTheButtons() const
    {
        auto *bar = m_widget->findChild<QWidget *>(QStringLiteral("RMainControlBarWidget"));
        // Three pixels in from the bar's left edge and half way down.
        return bar ? bar->mapTo(m_widget, QPoint(3, bar->height() / 2)) : QPoint(-1, -1);
    }
    // The layout window over the window as the Layout button opens it,
    // offering the layouts the meeting offers (the fixed ones, in the
    // layout presenter's order): its Change and close buttons as it first
    // shows, and the miniature of the layout at the index on the page
    // Change opens, from the window's top left.
    WindowTarget changeButton()
    {
        // Each of these getters opens the layout window afresh with the same offer, so they do not
        // need to be called in any order.
        QWidget *dialog = openLayoutWindow();
        return inDialog(dialog,
                        dialog ? dialog->findChild<QWidget *>("changepushButton") : nullptr);
    }
    WindowTarget closeButton()
    {
        QWidget *dialog = openLayoutWindow();
        return inDialog(dialog, dialog ? dialog->findChild<QWidget *>("btnClose") : nullptr);
    }
    WindowTarget layoutMiniature(int index)
    {
        QWidget *dialog = openLayoutWindow();
        // Without the Change button the page with the miniatures cannot be reached, so there is
        // nothing to measure.
        auto *change = dialog ? dialog->findChild<QAbstractButton *>("changepushButton") : nullptr;
        if (!change)
            return WindowTarget();
        // click() runs the connected slots before it returns, so the page it opens can be searched
        // right away.
        change->click();
        // Miniatures on a page that is not in front are left out, and the index counts the
        // remaining ones in the order findChildren() gives. An index past the end gives an empty
        // target; a negative one is not allowed.
        QList<QWidget *> items;
        for (auto *item : dialog->findChildren<RItemLayoutWidget *>())
            if (item->isVisibleTo(dialog))
                items.append(item);
        return index < items.size() ? inDialog(dialog, items[index]) : WindowTarget();
    }

private:
    // Fills the layout window and shows it again at every call; null if the component is not the
    // expected one.
    QWidget *openLayoutWindow()
    {
        auto *layout = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(m_layout.get());
        if (!layout)
            return nullptr;
        QWidget *dialog = layout->layoutWindow();
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        std::vector<rudvane::RRtcLayoutInfo> offered;
        // The order matters twice: miniatures are chosen by index, and the second entry, 104, is
        // used below as the current layout. Changing the front of this list means changing
        // offered[1] as well.
        for (int type : {0, 104, 1, 2, 3, 4, 1001, 6, 7, 8, 9, 10, 30, 13, 16}) {
            rudvane::RRtcLayoutInfo info;
            info.layoutStyle = type;
            rudvane::RRtcLayoutRect cell;
            cell.width = 94;
            cell.height = 56;
            cell.fwidth = cell.fheight = 1;
            info.rects.push_back(cell);
            offered.push_back(info);
        }
        layout->setAllLayouts(offered);
        // The layout shown now (the library's lecture layout): its preview
        // takes the window's middle.
        rudvane::RCurrentLayoutInfo current;
        current.layoutType = 104;
        // The type in current and the entry handed over with it must name the same layout;
        // offered[1] is the one with style 104.
        layout->updateLayout(current, offered[1]);
        layout->showLayoutWidget(false);
        return dialog;
    }
    // Runs as the initialiser of m_fed, after the components and before the window. It returns
    // true so that it can stand there, and the members it uses have to be declared above m_fed.
    bool feedFacts()
    {
        // Which tool-bar buttons exist follows the program's own settings
        // file beside it: the replica reads that one, so its buttons lie
        // where the program's do.
        const QString programSettings =
            QFileInfo(m_program).dir().filePath(QStringLiteral("config/davevo.ini"));
        // The settings file is named first for every component that takes one, and the facts
        // follow, so the facts are never fed to a component that still has its default file.
        m_chat.setSettingsFile(programSettings);
        m_sign.setSettingsFile(programSettings);
        m_vote.setSettingsFile(programSettings);
        m_subtitle.setSettingsFile(programSettings);
        feedMeetingFacts(m_handup);
        feedMeetingFacts(m_chat);
        feedMeetingFacts(m_share);
        feedMeetingFacts(m_sign);
        feedMeetingFacts(m_vote);
        feedMeetingFacts(m_subtitle);
        feedMeetingFacts(m_invite);
        feedMeetingFacts(m_moderator);
        feedMeetingFacts(m_audience);
        return true;
    }
    // The dialog is centred over the window.
    WindowTarget inDialog(QWidget *dialog, QWidget *child) const
    {
        if (!dialog || !child)
            return WindowTarget();
        // The child's place in the dialog plus the dialog's offset from the window: with the
        // window at (100, 50), the dialog at (300, 150) and the child at (30, 40) in it, the
        // result is (230, 140).
        const QPoint inside = child->mapTo(dialog, QPoint(0, 0));
        // Targets in the layout window carry a picture of the child as well, rendered by grab()
        // from the dialog; the other targets made here leave the picture empty.
        return WindowTarget{QRect(inside + dialog->pos() - m_widget->pos(), child->size()),
                            dialog->grab(QRect(inside, child->size())).toImage()};
    }

    // Declared ahead of m_fed because feedFacts() derives the settings file from it.
    QString m_program;
    std::unique_ptr<RReflectBase> m_layout;
    Zq::RDaveVOView::RAudioComponent m_audio;
    Zq::RDaveVOView::RHandupComponent m_handup;
    Zq::RDaveVOView::RVideoComponent m_video;
    Zq::RDaveVOView::RChatComponent m_chat;
    // Every component Jolvern makes, in its order: each one the window
    // places moves the buttons after it.
    Zq::RDaveVOView::RParticipantComponent m_participants;
    // Stands before m_share and m_chooser, which are given its address, so it is constructed
    // before them and destroyed after them.
    Zq::RXcbWindowSource m_windowSource;
    Zq::RDaveVOView::RShareComponent m_share{&m_windowSource};
    Zq::RDaveVOView::RSignComponent m_sign;
    Zq::RDaveVOView::RVoteComponent m_vote;
    Zq::RDaveVOView::RRealtimesubtitleComponent m_subtitle;
    // Shown to the chair and co-hosts only (showAsChair).
    Zq::RDaveVOView::RInviteComponent m_invite;
    Zq::RDaveVOView::RDeviceSettingComponent m_deviceSetting;
    Zq::RDaveVOView::RStaticspageComponent m_statistics;
    Zq::RDaveVOView::RModeratorManageComponent m_moderator;
    Zq::RDaveVOView::RRecordComponent m_record;
    // Its button stays hidden outside the audience page.
    Zq::RDaveVOView::RAudientComponent m_audience;
    // These windows start out null and are made when first asked for. Being declared after the
    // components, they are destroyed before them.
    std::unique_ptr<Zq::RDaveVOView::RApplyShareWidget> m_chooser;
    std::unique_ptr<Zq::RDaveVOView::RModeratorManageMoreMenu> m_moreMenu;
    std::unique_ptr<Zq::RDaveVOView::PelmarkShareBarWidget> m_shareBar;
    std::unique_ptr<Zq::RDaveVOView::RPanelLeaveMeeting> m_leavePanel;
    std::unique_ptr<Zq::RDaveVOView::PelmarkShareMarkControlBar> m_markBar;
    // As Jolvern, the components ask the meeting context before the window
    // is made.
    bool m_fed = feedFacts();
    // Owns the object that m_view and m_widget point into. Its place after the components means it
    // is also destroyed before them, while the makers of its buttons still exist.
    std::unique_ptr<RReflectBase> m_window;
    // Borrowed from m_window, as is m_widget, and never deleted through these pointers.
    RIMainWindowView *m_view = nullptr;
    QWidget *m_widget = nullptr;
    // Last, so the slot is disconnected before the window that holds the signal is destroyed.
    boost::signals2::scoped_connection m_captions;
};

namespace {

// The program's catalogue of texts in the language its settings name, from
// beside it.
std::unique_ptr<QTranslator> programTexts(const QString &program, bool *loaded)
{
    const QDir folder = QFileInfo(program).dir();
    // Any value that contains zh, such as zh_CN, selects the Chinese catalogue. Any other value,
    // and a missing file or key, falls to English.
    const QString language =
        QSettings(folder.filePath(QStringLiteral("config/davevo.ini")), QSettings::IniFormat)
                .value(QStringLiteral("/Language/currentLanguage"))
                .toString()
                .contains(QLatin1String("zh"))
            ? QStringLiteral("zh")
            : QStringLiteral("en");
    auto texts = std::make_unique<QTranslator>();
    const bool ok =
        texts->load(folder.filePath(QStringLiteral("translations/Mivarex_%1.qm").arg(language)));
    // The caller may pass null if it does not want to know; a failed load is not an error here,
    // and the widgets then keep their source texts.
    if (loaded)
        *loaded = ok;
    if (ok)
        QCoreApplication::installTranslator(texts.get());
    // Returned even when nothing was loaded, so the destructor has an object to pass to
    // removeTranslator(), which does nothing for one that was not installed.
    return texts;
}

} // namespace

// The texts have to be installed before the replica is built, because a widget that translates its
// labels while it is constructed uses the translators present at that moment, and label widths
// decide where buttons lie.
MeetingWindowReplica::MeetingWindowReplica(const QString &program, bool *loaded)
    : m_texts(programTexts(program, loaded))
    , m_replica(std::make_unique<Replica>(program))
{}

MeetingWindowReplica::~MeetingWindowReplica()
{
    // The widgets go first. Removing a translator sends a language change to the application, and
    // a replica still alive would translate and lay itself out once more.
    m_replica.reset();
    QCoreApplication::removeTranslator(m_texts.get());
}

// To be asked before the other calls, since many of them use the window without checking that it
// was made.
bool MeetingWindowReplica::ready() const
{
    return m_replica->ready();
}
QSize MeetingWindowReplica::size() const
{
    return m_replica->size();
}
WindowTarget MeetingWindowReplica::videoButton() const
{
    return m_replica->videoButton();
}
WindowTarget MeetingWindowReplica::layoutButton() const
{
    return m_replica->layoutButton();
}
WindowTarget MeetingWindowReplica::chatButton() const
{
    return m_replica->chatButton();
}
WindowTarget MeetingWindowReplica::participantsButton() const
{
    return m_replica->participantsButton();
}
// Buttons that are hidden or have no text are left out, so the list follows the role set by
// showAsChair().
std::vector<QRect> MeetingWindowReplica::labelledBarButtons() const
{
    return m_replica->labelledBarButtons();
}
QPoint MeetingWindowReplica::besideTheButtons() const
{
    return m_replica->besideTheButtons();
}
WindowTarget MeetingWindowReplica::changeButton()
{
    return m_replica->changeButton();
}
WindowTarget MeetingWindowReplica::closeButton()
{
    return m_replica->closeButton();
}
WindowTarget MeetingWindowReplica::layoutMiniature(int index)
{
    return m_replica->layoutMiniature(index);
}
// The target counts from the chat window's top left, so it is combined with the place of the
// window that chatWindowTitle() names.
WindowTarget MeetingWindowReplica::chatInput()
{
    return m_replica->inChatWindow(QStringLiteral("contentTextEdit"));
}
// Lays the tool bar out again, so button positions read before this call do not hold after it.
void MeetingWindowReplica::showAsChair(bool chair)
{
    m_replica->showAsChair(chair);
}
WindowTarget MeetingWindowReplica::microphoneButton() const
{
    return m_replica->microphoneButton();
}
WindowTarget MeetingWindowReplica::shareButton() const
{
    return m_replica->shareButton();
}
WindowTarget MeetingWindowReplica::captionsButton() const
{
    return m_replica->captionsButton();
}
WindowTarget MeetingWindowReplica::moreButton() const
{
    return m_replica->moreButton();
}
QString MeetingWindowReplica::moreMenuTitle()
{
    return m_replica->moreMenuTitle();
}
WindowTarget MeetingWindowReplica::moreMenuCallWait()
{
    return m_replica->moreMenuCallWait();
}
MeetingWindowReplica::AttendeeMenu
MeetingWindowReplica::attendeeMenuForTheChair(const QString &appFolder)
{
    return m_replica->attendeeMenuForTheChair(appFolder);
}
MeetingWindowReplica::CameraPanel MeetingWindowReplica::cameraControlPanel()
{
    return m_replica->cameraControlPanel();
}
MeetingWindowReplica::ShareControlBar MeetingWindowReplica::shareControlBar()
{
    return m_replica->shareControlBar();
}
MeetingWindowReplica::ShareTopBar MeetingWindowReplica::shareTopBar()
{
    return m_replica->shareTopBar();
}
QString MeetingWindowReplica::shareMoreMenuTitle()
{
    auto *menu = m_replica->shareMoreMenu();
    return menu ? menu->windowTitle() : QString();
}
QPoint MeetingWindowReplica::shareMoreLeaveFromBottomRight()
{
    return m_replica->shareMoreLeaveFromBottomRight();
}
// The type is passed on as a number and the button by its object name; both are settled by the
// caller.
MeetingWindowReplica::LeavePanel MeetingWindowReplica::leavePanel(int type, const char *button)
{
    return m_replica->leavePanel(type, button);
}
QString MeetingWindowReplica::annotationCanvasTitle()
{
    // The canvas names its window itself.
    Zq::RDaveVOView::RGraphicsMark canvas;
    return canvas.windowTitle();
}
WindowTarget MeetingWindowReplica::waitingPageCancel() const
{
    // The window stands on its main page, so the button is measured through onPage(), which brings
    // the waiting page forward for the moment.
    return m_replica->onPage("RWaitTransitionWidget", "cancelButton");
}
WindowTarget MeetingWindowReplica::joiningPageCancel() const
{
    // The object name has to match the page's own spelling to the letter, or the target comes back
    // empty.
    return m_replica->onPage("RTransitionWidget", "pushButton_cannel");
}
QString MeetingWindowReplica::annotationToolBarTitle()
{
    return m_replica->annotationToolBarTitle();
}
WindowTarget MeetingWindowReplica::annotationToolBarStow()
{
    return m_replica->annotationToolBarStow();
}
WindowTarget MeetingWindowReplica::titleBarMoreButton() const
{
    return m_replica->titleBarMoreButton();
}
WindowTarget MeetingWindowReplica::statisticsEntry()
{
    return m_replica->statisticsEntry();
}
QString MeetingWindowReplica::statisticsWindowTitle()
{
    return m_replica->statisticsWindowTitle();
}
WindowTarget MeetingWindowReplica::statisticsWindowClose()
{
    return m_replica->statisticsWindowClose();
}
MeetingWindowReplica::SettingsDialog MeetingWindowReplica::settingsDialog()
{
    return m_replica->settingsDialog();
}
QString MeetingWindowReplica::callWaitConfirmTitle()
{
    return m_replica->callWaitConfirmTitle();
}
QPoint MeetingWindowReplica::callWaitConfirmAcceptFromBottomRight()
{
    return m_replica->callWaitConfirmAcceptFromBottomRight();
}
MeetingWindowReplica::ParticipantsPanel MeetingWindowReplica::participantsPanel(bool chair,
                                                                                bool waitingRoom)
{
    // The waiting room's part of the answer needs both arguments to be true.
    return m_replica->participantsPanel(chair, waitingRoom);
}
QSize MeetingWindowReplica::handBoxSize()
{
    return m_replica->handBoxSize();
}
WindowTarget MeetingWindowReplica::handBoxAgree()
{
    return m_replica->handBoxAgree();
}
QSize MeetingWindowReplica::forcedSilenceBoxSize()
{
    return m_replica->forcedSilenceBoxSize();
}
WindowTarget MeetingWindowReplica::forcedSilenceConfirm()
{
    return m_replica->forcedSilenceConfirm();
}
WindowTarget MeetingWindowReplica::moreMenuRecord()
{
    return m_replica->moreMenuRecord();
}
QSize MeetingWindowReplica::recordConfirmSize()
{
    return m_replica->recordConfirmSize();
}
WindowTarget MeetingWindowReplica::recordConfirmAccept()
{
    return m_replica->recordConfirmAccept();
}
QString MeetingWindowReplica::shareChooserTitle()
{
    return m_replica->shareChooserTitle();
}
QPoint MeetingWindowReplica::shareChooserStartFromBottomRight()
{
    return m_replica->shareChooserStartFromBottomRight();
}
QString MeetingWindowReplica::chatWindowTitle()
{
    return m_replica->chatWindowTitle();
}
WindowTarget MeetingWindowReplica::chatMessages()
{
    // Measured from the chat window's top left like chatInput(), so the two can be compared
    // directly.
    return m_replica->inChatWindow(QStringLiteral("chatMainWidget"));
}

} // namespace testsupport

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "rtcrecords/RFacadeRecords.h"

#include "mivarexsharewindow_export.h"

namespace Zq::RDaveVOView {

class PelmarkShareControlBar;
class PelmarkShareInviteBarWidget;
class PelmarkShareMoreBarWidget;
class PelmarkShareTopBarWidget;

// The floating share bar: keeps the control bar, the status strip under it
// and the more and invite menus together at the edge of the shared screen,
// shows the control bar while the pointer is near and hides it 5 seconds
// after it left (only at the top edge of the main shared screen), applies
// the drags the pieces report within the bar's own screen, and announces
// every piece it shows so the capture leaves it out.
//
// Screens are taken in virtual coordinates: a screen whose top is not 0 (a
// second screen below the first) has its own top and bottom edges.
// Excluded windows are a set: a piece is announced once when it is shown
// and taken back when it is hidden or the bar goes.
//
// Where no compositing manager runs, the transparent parts of the bar
// window would show as an opaque rectangle over the shared screen: there
// the window is masked to the places of its visible pieces.
class MIVAREXSHAREWINDOW_EXPORT PelmarkShareBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PelmarkShareBarWidget(QWidget *parent = nullptr);
    ~PelmarkShareBarWidget() override;

    // What the bar asks of the meeting; each defaults to the meeting
    // context's answer.
    struct Meeting
    {
        std::function<bool()> isReconnecting;
        std::function<int()> localUserId;
        // 0 none, 1 sharing, 2 sharing paused.
        std::function<int()> shareState;
        std::function<bool(rudvane::RRoomDetailInfo &)> roomDetail;
    };
    void setMeeting(Meeting meeting);
    // The meeting's reconnection state; no menu opens while it holds. None
    // given keeps the meeting context's answer.
    void setIsReconnecting(std::function<bool()> reconnecting);
    // Whether the bar window is masked to its pieces (where no compositing
    // manager runs); the X display is asked at construction.
    void setOpaqueWindows(bool opaque);
    bool opaqueWindows() const { return m_opaque; }
    // The screens' geometries in virtual coordinates, the main screen first
    // (the desktop's unless given).
    void setScreens(std::function<QList<QRect>()> screens);
    static QList<QRect> desktopScreens();

    PelmarkShareControlBar *controlToolbar() const { return m_control; }
    PelmarkShareTopBarWidget *topBar() const { return m_top; }
    PelmarkShareMoreBarWidget *moreWidget() const { return m_more; }
    PelmarkShareInviteBarWidget *inviteBarWidget() const { return m_invite; }

    void hideAll();
    void setTopBarSize(float scale);
    void setShareType(bool full);
    void setMarkVisible(bool allowed);
    void setMarkAllowed(const bool &allowed) { m_markAllowed = allowed; }
    void setWhiteBoardAllowed(const bool &allowed) { m_whiteboardAllowed = allowed; }
    void setIsShareMainScreen(bool main) { m_shareMainScreen = main; }
    void setDockedTop(bool docked);
    bool isDockedTop() const { return m_dockedTop; }
    // True while the user drags the bar (the bar window, its control bar or
    // its strip): from the first reported move to the release.
    bool isDragging() const { return m_dragging; }
    int barsHeight() const;
    void moveWidget();
    void moveTopBarUp();
    void openMoreMenu();
    bool isShareing() const;
    int pauseState() const;
    void pauseSuccess();
    void recoverSuccess();
    void stopShare();
    void resetMeetingState();
    void setChangeMeetSkin();
    void setWebsocketErrorVisible(bool visible);
    // The status strip once the meeting's connection comes back: 0 while it
    // is restored, 1 once restored (our own share paused or running, or
    // another participant's share).
    void updateRoomReConnectConfirm(int state);

    int controlBarHeight() const { return m_controlHeight; }
    int topBarHeight() const { return m_topHeight; }
    QTimer *autoHideTimer() { return &m_autoHide; }
    QSet<WId> excludedWindows() const { return m_excluded; }

Q_SIGNALS:
    void signal_excludedWindowListChanged(WId wid, bool add);
    void signal_showMoreMenu();
    void signal_hideMoreWidget();

public Q_SLOTS:
    void slot_onHideControlBar();
    void slot_onHideMoreBar();
    void slot_onHideInviteBar();
    void slot_moreEnter();
    void slot_moreLeave();
    void slot_InviteEnter();
    void slot_InviteLeave();
    void slot_shareControlBarMoveEvent(int nPosX, int nPosY, bool bMove);
    void slot_shareTopBarMoveEvent(int nPosX, int nPosY, bool bMove);
    void slot_enterEvent();
    void slot_leaveEvent();

protected:
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void widenControlToItsButtons();
    // The full bar's own width for the buttons it offers (0: the small bar).
    int m_fullWidth = 0;
    QRect screenOf(const QWidget *widget) const;
    void moveTopUnderControl();
    void startLeaveTimer();
    void openMenu(QWidget *menu, QPoint anchor);
    void announce(QWidget *piece, bool shown);
    QPoint boundedDrag(QPoint to) const;
    void updateMask();
    int scaled(int length) const { return int(length * m_ratio); }

    QPoint m_dragStart;
    QPoint m_barStart;
    bool m_dockedTop = true;
    bool m_pointerInside = false;
    // The strip stays at the top edge under the pointer that brought the
    // control bar back, and the bar shows under it, until the bar hides or
    // is placed anew.
    bool m_topHeldUp = false;
    bool m_dragging = false;
    bool m_shareMainScreen = true;
    PelmarkShareMoreBarWidget *m_more = nullptr;
    PelmarkShareControlBar *m_control = nullptr;
    PelmarkShareTopBarWidget *m_top = nullptr;
    PelmarkShareInviteBarWidget *m_invite = nullptr;
    float m_ratio = 1.0f;
    int m_controlHeight = 56;
    int m_topHeight = 24;
    bool m_markAllowed = true;
    bool m_chatAllowed = true;
    bool m_whiteboardAllowed = false;
    bool m_signConfigured = false;
    int m_recordConfigured = 0;
    QTimer m_autoHide;
    QSet<WId> m_excluded;
    Meeting m_meeting;
    std::function<QList<QRect>()> m_screens = &PelmarkShareBarWidget::desktopScreens;
    bool m_opaque = false;
};

} // namespace Zq::RDaveVOView

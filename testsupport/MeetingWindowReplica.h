#pragma once

// The meeting window as the meeting program makes it, in the test's own
// process and never shown on a screen: its widget tree says where the
// buttons of the program's own window lie, so that a test clicks them there
// with real input (XTestInput).
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace testsupport {

// A place a test clicks, from the window's top left: a widget's area (its
// centre is clicked) and, where the test needs it, the picture the replica
// draws there.
struct WindowTarget
{
    QRect area;
    QImage picture;
    QPoint centre() const { return area.isValid() ? area.center() : QPoint(-1, -1); }
};

class MeetingWindowReplica
{
public:
    // `program`: the built meeting program, whose settings file beside it
    // says which tool-bar buttons exist and in which language it draws its
    // texts: the replica installs the same catalogue from beside the program
    // while it lives, so that its buttons and miniatures have the program's
    // widths. `loaded` (when given) says whether that catalogue loaded.
    explicit MeetingWindowReplica(const QString &program, bool *loaded = nullptr);
    ~MeetingWindowReplica();
    MeetingWindowReplica(const MeetingWindowReplica &) = delete;
    MeetingWindowReplica &operator=(const MeetingWindowReplica &) = delete;

    bool ready() const;
    // The bar as the chair sees it (with the More button, as it is made) or
    // as another user does (without).
    void showAsChair(bool chair);
    QSize size() const;
    // The control bar's buttons.
    WindowTarget videoButton() const;
    WindowTarget layoutButton() const;
    WindowTarget chatButton() const;
    WindowTarget participantsButton() const;
    WindowTarget microphoneButton() const;
    WindowTarget shareButton() const;
    WindowTarget captionsButton() const;
    // The chair's More button (it shows on the chair's bar only).
    WindowTarget moreButton() const;
    // The control bar's buttons that show a label (not their arrows), left
    // to right, from the window's top left: where a button is in this order
    // tells it on a screen whose labels are wider or narrower than the
    // replica's (another font).
    std::vector<QRect> labelledBarButtons() const;
    // On the control bar left of its buttons (in the bar's margin), from the
    // window's top left: a pointer there brings the hidden bar back and
    // hovers no button.
    QPoint besideTheButtons() const;
    // The layout window over the window as the Layout button opens it: its
    // Change and close buttons as it first shows, and the miniature of the
    // layout at the index on the page Change opens.
    WindowTarget changeButton();
    WindowTarget closeButton();
    WindowTarget layoutMiniature(int index);
    // The chat window's text field and the list of its lines above it, from
    // the chat window's top left.
    WindowTarget chatInput();
    WindowTarget chatMessages();
    // The chat window's title, by which it is found on the screen.
    QString chatWindowTitle();

    // The participants panel as it opens for the chair (`chair`) or for
    // another user, with the waiting room on or off (the chair's panel then
    // has a tab for it): its size, and its parts from its top left. The panel
    // may show shorter than it is made (it keeps above the window's control
    // bar): its bottom buttons are the same distance from its bottom edge.
    struct ParticipantsPanel
    {
        QSize size;
        WindowTarget search;
        // The list's first row.
        QRect firstRow;
        // In a row: where the row's mute button shows while the row is
        // hovered (for a row whose microphone is on), from the row's top
        // left.
        QPoint rowMute;
        // In a row: the middle of the More button the row shows while it is
        // hovered, from the row's top left.
        QPoint rowMore;
        // The others' hand button at the bottom.
        WindowTarget hands;
        // For the chair: the forced silence button at the bottom.
        WindowTarget forcedSilence;
        // The close button of its title strip.
        WindowTarget close;
        // With the waiting room on, for the chair: the waiting tab's button,
        // the waiting list's first row (on that tab), and in a waiting row
        // the middle of its Allow area, from the row's top left.
        WindowTarget waitingTab;
        QRect firstWaitingRow;
        QPoint rowAllow;
    };
    ParticipantsPanel participantsPanel(bool chair, bool waitingRoom = false);
    // The question the chair's forced silence asks over the meeting
    // window: its size (it opens in the window's middle) and its Confirm
    // button, from the question's top left.
    QSize forcedSilenceBoxSize();
    WindowTarget forcedSilenceConfirm();
    // The action menu a row's More button opens, as it opens for the chair
    // on another user's row (the user's camera on, its control open to the
    // chair, nobody focused or selected), with the settings of the program
    // folder `appFolder` (which say whether camera control is offered): its
    // width (by which its window is found on the screen) and its
    // camera-control entry, from the menu's top left (the entries below it
    // may be more or fewer); an empty entry when the settings offer none.
    struct AttendeeMenu
    {
        int width = 0;
        QRect cameraControl;
    };
    AttendeeMenu attendeeMenuForTheChair(const QString &appFolder);
    // The camera-control panel the camera control opens over the window:
    // its size (by which its window is found on the screen) and its tilt-up
    // button, from the panel's top left.
    struct CameraPanel
    {
        QSize size;
        QRect up;
    };
    CameraPanel cameraControlPanel();
    // The share-source chooser the Share button opens: its title (by which
    // it is found on the screen) and its Share button, from the chooser's
    // bottom right corner (the sources above may be fewer or more).
    QString shareChooserTitle();
    QPoint shareChooserStartFromBottomRight();
    // The box a raised hand opens over the chair's window: its size and its
    // agree button, from the box's top left.
    QSize handBoxSize();
    WindowTarget handBoxAgree();
    // The chair's More menu as the More button opens it: its title (by which
    // it is found on the screen) and its call-waiting entry, from the menu's
    // top left.
    QString moreMenuTitle();
    WindowTarget moreMenuCallWait();
    // The chair's More menu's recording entry, and the question it asks
    // (opened in the meeting window's middle): its size and its Confirm
    // button from its top left.
    WindowTarget moreMenuRecord();
    QSize recordConfirmSize();
    WindowTarget recordConfirmAccept();
    // The confirmation the call-waiting entry opens while the waiting room
    // is off: its title and its accept button, from its bottom right corner
    // (its text may take more or fewer lines).
    QString callWaitConfirmTitle();
    QPoint callWaitConfirmAcceptFromBottomRight();
    // The share bar's control bar over a shared screen, as a screen's share
    // sets it up: its height, the buttons that show a label (left to right,
    // from the control bar's top left: where a button is in this order
    // tells it among the labels of the program's screen) and its Mark
    // button, which opens the annotation tools.
    struct ShareControlBar
    {
        int height = 0;
        std::vector<QRect> labelledButtons;
        QRect mark;
        // Its Chat and More buttons.
        QRect chat;
        QRect more;
    };
    ShareControlBar shareControlBar();
    // The More menu the share bar's More button opens: its title (by which
    // it is found on the screen) and its Leave entry, the last, from the
    // menu's bottom right (the entries above it are the host's or not).
    QString shareMoreMenuTitle();
    QPoint shareMoreLeaveFromBottomRight();
    // The leave panel in one of its faces (2 leave, 3 leave or end, 4 the
    // connection lost): its title and size (by which it is found on the
    // screen) and the centre of one of its buttons ("leavemeeting",
    // "endmeeting", "rejoinmeeting", "leavemeeting2"), from its top left.
    struct LeavePanel
    {
        QString title;
        QSize size;
        QPoint button;
    };
    LeavePanel leavePanel(int type, const char *button);
    // The waiting page's Cancel Waiting button and the joining page's
    // Cancel button, from the window's top left: which one shows tells the
    // pages apart.
    WindowTarget waitingPageCancel() const;
    WindowTarget joiningPageCancel() const;
    // The strip at the top of the screen while the user shares: its size (its
    // height finds its window at the screen's top; the program's texts may
    // make it wider or narrower) and the centre of its Stop sharing button,
    // the strip's last, from the strip's top right corner (x leftwards).
    struct ShareTopBar
    {
        QSize size;
        QPoint stopFromTopRight;
    };
    ShareTopBar shareTopBar();
    // The annotation canvas's title (by which its window is found).
    static QString annotationCanvasTitle();
    // The annotation tool bar as the Mark button opens it: its title (by
    // which its window is found) and its button that puts the tools away,
    // from the bar's top left.
    QString annotationToolBarTitle();
    WindowTarget annotationToolBarStow();
    // The title bar's More button and the statistics entry of the menu it
    // opens, from the window's top left; the statistics window that entry
    // opens: its title (by which it is found) and its close button, from
    // its top left.
    WindowTarget titleBarMoreButton() const;
    WindowTarget statisticsEntry();
    QString statisticsWindowTitle();
    WindowTarget statisticsWindowClose();
    // The meeting settings dialog as the host's request shows it (centred
    // over the rectangle the request names): its title (by which it is
    // found on the screen), its size, and from its top left its page tabs
    // that show, top to bottom (the first page shows first), which of them
    // is the video page's (its preview shows the own camera; -1 without),
    // the area where the pages show, and its close button.
    struct SettingsDialog
    {
        QString title;
        QSize size;
        std::vector<QRect> tabs;
        int videoTab = -1;
        QRect pages;
        QRect close;
    };
    SettingsDialog settingsDialog();

private:
    class Replica;
    std::unique_ptr<QTranslator> m_texts;
    std::unique_ptr<Replica> m_replica;
};

} // namespace testsupport

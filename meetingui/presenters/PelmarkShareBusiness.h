#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "qtcore/views/RIView.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "mivarex_export.h"

class QImage;
class QRect;
class RIMeetingShareControlView;
class RIMeetingShareView;
namespace Zq {
class PelmarkCaptureV2;
}
namespace slothjson {
struct PelmarkShareReq_t;
}
namespace rudvane {
struct RAnnotationInfo;
struct RScreenConfig;
struct RtcRect;
enum eShareState : int;
} // namespace rudvane

namespace Zq::RDaveVOPresenter {

// What the user asked to share: a screen (by id), an application window
// ("ShareApp"), the whiteboard ("WhiteBoard") or a media file ("video").
struct RShareRequest
{
    // 10001, 10002, 10003: the first, second and third screen; any other
    // value the first screen without the main-screen mark.
    int screenId = 1;
    std::string shareName;
    std::uint64_t window = 0;
    int avType = 1;
    int sharedAudio = 0;
};

// The local share: starts and stops it through the facade's share manager,
// captures the shared screen or window with the capture controller it owns,
// shows the share window on the shared screen and hands the frames (captured
// or a media file's) to the facade.
//
// Threads: the capture controller calls onCapturedImage and
// onCapturedPicture on its capturing thread, the media player
// slot_playOneFrameYuv on its own. Those paths read only atomics set on the
// GUI thread (share running, in the meeting, local user, frame count,
// applied window) and the facade root (taken at init); everything else runs
// on the GUI thread.
class MIVAREX_EXPORT PelmarkShareBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    // A channel value at or below this counts as black: capture of a
    // covered or blanked window gives near-black noise, not exact zeros.
    static constexpr int kBlackThreshold = 16;

    explicit PelmarkShareBusiness(QObject *parent = nullptr);
    ~PelmarkShareBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    // The screen index and main-screen mark of a screen id; false for a
    // screen the machine does not have.
    static bool screenFor(int screenId, int screens, int &index, bool &mainScreen);
    // True when every pixel of the 32-bit ARGB image has all of red, green
    // and blue at or below the threshold; an empty image is black.
    static bool isBlack(const unsigned char *argb, int width, int height,
                        int threshold = kBlackThreshold);

    // Any thread: one captured 32-bit ARGB frame of size bytes.
    void onCapturedImage(const unsigned char *argb, int width, int height, int size);
    // The capture thread (the GUI thread for the timer-driven back-ends): one
    // captured picture, handed on whole as 32-bit pixels.
    void onCapturedPicture(const QImage &image);
    // The screen capture of a running share; made on the first share, so that
    // a meeting that never shares opens neither the display nor its settings.
    Zq::PelmarkCaptureV2 *capture();
    // Another controller (tests: other back-ends and settings).
    void setCapture(std::unique_ptr<Zq::PelmarkCaptureV2> controller);

    std::uint64_t frameCount() const { return m_frameCount.load(); }
    std::uint64_t appliedWindow() const { return m_appliedWindow.load(); }
    bool isSharing() const { return m_sharing.load(); }
    RShareRequest currentRequest() const { return m_request; }
    // How many screens the machine has; by default the application's.
    void setScreenCount(int count) { m_screenCount = count; }

public Q_SLOTS:
    void slot_startShare(Zq::RDaveVOPresenter::RShareRequest request);
    void slot_ScreenShareStartConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_stopShare();
    void slot_updateHandle(quint64 handle);
    void slot_RoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult result,
                              Zq::RDaveVOPresenter::RFacadeRoomInfo room);
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);

    // The share view's requests and questions (the Share button's side).
    static RShareRequest requestOf(const slothjson::PelmarkShareReq_t &request);

    // A view's window to be left out of (true) or put back into the shared
    // screen's capture.
    void slot_excludedWindowListChanged(HWND window, bool excluded);
    // The share window's pause and resume (the bars' pause button).
    void slot_pauseShare();
    void slot_recoverShare();
    // The media player's thread: one decoded frame of a shared media file,
    // three tightly packed I420 planes one after another.
    void slot_playOneFrameYuv(unsigned char *y, unsigned char *u, unsigned char *v,
                              unsigned int width, unsigned int height);
    // The shared application window's size changed.
    void slot_CaptureResolutionChange();
    // Another participant asks to share: the share window asks the user,
    // whose answer (slot_AgreeShare) goes back to the share manager; a yes
    // ends our own share first.
    void slot_UserScreenShareApplyConfirm(int userId);
    void slot_AgreeShare(bool agree, const std::string &reason);
    // The chair ended our share.
    void slot_onStopScreenByChair();
    // Another participant's share started (1), paused (2), resumed (1) or
    // stopped (0): the chair's and a co-host's share-limit panel shows it.
    void slot_OtherShareStateChanged(int userId, int state);
    // The room's share permissions changed: the share view's limit panel
    // shows them.
    void slot_ScreenShareConfigConfirm(const rudvane::RScreenConfig &config);

    // Marks on a shared screen (PelmarkShareBusinessMarks.cpp): the share
    // window's finished marks go to the share manager, and the marks another
    // participant drew come back to the share window.
    void slot_sendMarkInfo(const rudvane::RAnnotationInfo &info);
    void slot_AnnotationConfirm(const rudvane::RAnnotationInfo &info);
    // The meeting window's annotation over a received share: begun over a
    // rectangle, moved, ended; and the sharer's permission changing.
    void slot_beginMark(const rudvane::RtcRect &rect);
    void slot_updateMark(const rudvane::RtcRect &rect, bool stop);
    void slot_markStopped();
    void slot_annotationAllowed(bool allowed);
    // The sharer's allowance of the others' marks goes to the room.
    void slot_allowAttendeeMark(bool allow);
    // The media-file player's window was shown (visible) or hidden, or
    // closed (closeW false): the share window's frame follows
    // (PelmarkShareBusinessMedia.cpp).
    void slot_boolVisbleShareWidget(bool visible, bool closeW);
    // A share's end (the bar's stop, the media player's): a projecting
    // terminal leaves the room with it (PelmarkShareBusinessBar.cpp).
    void slot_stopShareProScreenLeaveRoom();
    // A cascaded room's share as an audience member sees it: 1 running,
    // 0 ended, 2 paused.
    void slot_CasRecvScreenShareStateChanged(const std::string &userName,
                                             rudvane::eShareState state);

private:
    // The share bar's other buttons and questions, the other views' excluded
    // windows, the chat's unread mark and the cascaded share
    // (PelmarkShareBusinessBar.cpp).
    void connectShareBar(RIMeetingShareControlView *window);
    void connectShareMediaView(RIMeetingShareView *view);
    void connectShareView(RIMeetingShareView *view);
    // The share window's requests (PelmarkShareBusinessWindow.cpp).
    void connectShareWindow(RIMeetingShareControlView *window);
    // The room's states the share window's "More" bar and menu show
    // (PelmarkShareBusinessWindow.cpp).
    void connectRoomStates();
    void connectShareMarks(RIMeetingShareControlView *window);
    // A confirmed share shows the share window on the shared screen.
    void showShareWindow(const QRect &screen, bool mainScreen);
    std::vector<boost::signals2::scoped_connection> m_viewConnections;
    // The share manager's reports, which arrive on its own thread and are
    // handed to the GUI thread; released (and unregistered) first when the
    // presenter goes.
    class ShareReports;
    ShareReports *m_reports = nullptr;
    void connectShareReports();
    void releaseShareReports();
    // The engine's share adapter, when the record has one: its signals lead
    // here and it stays on the share manager for the other presenters.
    void connectShareAdapter(RRtcScreenShareCallBack *adapter);
    // A confirmed media-file share: the file starts playing in its window;
    // false (the share stopped) when it does not.
    bool startMediaShare();

    void dumpFrame(const unsigned char *argb, int width, int height, std::uint64_t count);
    // A confirmed share of a screen or a window starts capturing it; false
    // (the share stopped, the user told) when nothing can be captured.
    bool startCapture(int screenIndex);
    void stopCapture();
    void onCaptureFailed();
    void handOver(const unsigned char *argb, int width, int height);
    std::unique_ptr<Zq::PelmarkCaptureV2> m_capture;

    RShareRequest m_request;
    // GUI thread: the current request's start has been confirmed.
    bool m_requestConfirmed = false;
    // A start the screen-share manager took and has not answered yet.
    bool m_requestPending = false;
    // GUI thread: the meeting window was hidden for the running share and
    // comes back when it stops.
    bool m_mainWindowHidden = false;
    int m_screenCount = -1;
    std::atomic<bool> m_sharing{false};
    std::atomic<bool> m_inMeeting{false};
    std::atomic<std::int64_t> m_localUserId{0};
    std::atomic<std::uint64_t> m_frameCount{0};
    // The frames left out (short or black), counted for their log lines.
    std::atomic<std::uint64_t> m_skippedFrames{0};
    std::atomic<std::uint64_t> m_appliedWindow{0};
    std::atomic<rudvane::RRazUvodaEngine *> m_root{nullptr};
    // GUI thread: who asked to share last.
    int m_applyUserId = 0;
};

} // namespace Zq::RDaveVOPresenter

Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RShareRequest)

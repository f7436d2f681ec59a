#pragma once

// What the signal tables share: a row names a signal (of a view interface
// or of one of the engine's adapters of the library's reports), the
// presenters that hear it with the handler and the effect each is to have,
// and how the test makes the signal arrive; a row without hearers says why
// nobody is to hear it. The rig is Jolvern as main() sets it up, joined to
// the loopback meeting, with a tap in front of each of the library's
// managers that notes the requests the presenters make.
#include "meetingui/meetingcore/Param.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/RAudientBusiness.h"
#include "meetingui/presenters/RAudioBusiness.h"
#include "meetingui/presenters/RChatBusiness.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RModeratorManageBusiness.h"
#include "meetingui/presenters/RParticipantBusiness.h"
#include "meetingui/presenters/RRecordSubtitleBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/RScreenControlBusiness.h"
#include "meetingui/presenters/RSignVoteBusiness.h"
#include "meetingui/presenters/RSmallVideoBusiness.h"
#include "meetingui/presenters/RStaticsPageBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "programs/meeting/tests/FacadeTaps.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "programs/meeting/tests/ViewTaps.h"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVideoView.h"
#include "qtcore/views/RIVoteView.h"
#include "testsupport/GtestWait.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace meetingtest {

class Rig;

// One hearer of a signal: the presenter (by its class name), the handler
// that hears it, the effect the design gives it, and the check that the
// effect showed after the signal arrived.
struct Hearer
{
    std::string presenter;
    std::string slot;
    std::string effect;
    std::function<bool(Rig &)> seen;
};

// One row: the signal's source (its interface, or the adapter class), the
// signal, a variant where one signal carries several reports (the
// participant event's kinds), its hearers or the reason nobody hears it,
// how the test makes it arrive, and (views) how many slots the real view
// holds for it.
struct Row
{
    std::string source;
    std::string signal;
    std::string variant;
    std::vector<Hearer> hearers;
    std::string why;
    std::function<void(Rig &)> fire;
    std::function<std::size_t(Rig &)> slotsHeld;
    // A question (it changes nothing: its rows share one meeting).
    bool question = false;

    std::string name() const
    {
        return source + "::" + signal + (variant.empty() ? "" : " (" + variant + ")");
    }
};

inline Hearer hear(std::string presenter, std::string slot, std::string effect,
                   std::function<bool(Rig &)> seen)
{
    return Hearer{std::move(presenter), std::move(slot), std::move(effect), std::move(seen)};
}

// The tap of the tiles' layout: notes what the render presenter asks it.
class TapLayoutSource final : public Zq::RDaveVOPresenter::RMeetingLayoutSource
{
public:
    TapLayoutSource(Zq::RDaveVOPresenter::RMeetingLayoutSource *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    std::vector<int> showModes() override
    {
        m_log.add("RMeetingLayoutSource::showModes");
        return m_real->showModes();
    }
    std::vector<Zq::RDaveVOPresenter::RMeetingRect> modeRects(int mode) override
    {
        m_log.add("RMeetingLayoutSource::modeRects" + describe(mode));
        return m_real->modeRects(mode);
    }
    bool layoutFilter() override { return m_real->layoutFilter(); }

private:
    Zq::RDaveVOPresenter::RMeetingLayoutSource *const m_real;
    TapLog &m_log;
};

// The tap of the facade's root: its managers are the managers' taps, so a
// presenter that asks the root for one reaches the library through a tap.
class TapRoot final : public TapRazUvodaEngine
{
public:
    TapRoot(RRazUvodaEngine *real, TapLog &log, RRoomControlMgr *room, RRScreenShareMgr *share,
            RAudioDeviceMgr *audio, RVideoDeviceMgr *video, RVideoStreamMgr *streams,
            LurmontMgr *layout)
        : TapRazUvodaEngine(real, log)
        , m_room(room)
        , m_share(share)
        , m_audio(audio)
        , m_video(video)
        , m_streams(streams)
        , m_layout(layout)
    {}
    RRoomControlMgr *getRoomControlMgr() override { return m_room; }
    RRScreenShareMgr *getScreenShareMgr() override { return m_share; }
    RAudioDeviceMgr *getAudioDeviceMgr() override { return m_audio; }
    RVideoDeviceMgr *getVideoDeviceMgr() override { return m_video; }
    RVideoStreamMgr *getVideoStreamMgr() override { return m_streams; }
    LurmontMgr *getLayoutMgr() override { return m_layout; }

private:
    RRoomControlMgr *const m_room;
    RRScreenShareMgr *const m_share;
    RAudioDeviceMgr *const m_audio;
    RVideoDeviceMgr *const m_video;
    RVideoStreamMgr *const m_streams;
    LurmontMgr *const m_layout;
};

// The tap of each view interface.
template <class I> struct TapOf;
#define MEETINGTEST_TAP(I, T)                                                                      \
    template <> struct TapOf<I>                                                                    \
    {                                                                                              \
        using type = T;                                                                            \
    };
MEETINGTEST_TAP(RIMainWindowView, TapMainWindowView)
MEETINGTEST_TAP(RIMeetingShareControlView, TapMeetingShareControlView)
MEETINGTEST_TAP(RIMeetingShareView, TapMeetingShareView)
MEETINGTEST_TAP(RILayoutView, TapLayoutView)
MEETINGTEST_TAP(RIRecordView, TapRecordView)
MEETINGTEST_TAP(RIInviteView, TapInviteView)
MEETINGTEST_TAP(RIParticipantView, TapParticipantView)
MEETINGTEST_TAP(RIAudioView, TapAudioView)
MEETINGTEST_TAP(RIAudioSwitchView, TapAudioSwitchView)
MEETINGTEST_TAP(RIHnadupView, TapHnadupView)
MEETINGTEST_TAP(RIVideoView, TapVideoView)
MEETINGTEST_TAP(RIChatView, TapChatView)
MEETINGTEST_TAP(RIRealtimesubtitleView, TapRealtimesubtitleView)
MEETINGTEST_TAP(RISignView, TapSignView)
MEETINGTEST_TAP(RIVoteView, TapVoteView)
MEETINGTEST_TAP(RIStaticspageView, TapStaticspageView)
MEETINGTEST_TAP(RIModeratorManageView, TapModeratorManageView)
MEETINGTEST_TAP(RIAudientView, TapAudientView)
MEETINGTEST_TAP(RIDeviceSettingView, TapDeviceSettingView)
MEETINGTEST_TAP(RISmallVideoView, TapSmallVideoView)
#undef MEETINGTEST_TAP

// The program joined, with the taps in front of the library's managers and
// of the views in the presenters' shared record while the rig lives (the
// views' signals stay the program's views'). Call join() through
// ASSERT_NO_FATAL_FAILURE.
class Rig
{
public:
    Rig() = default;
    ~Rig() { untap(); }
    Rig(const Rig &) = delete;
    Rig &operator=(const Rig &) = delete;

    void join()
    {
        ASSERT_NO_FATAL_FAILURE(m.join());
        param = m.engine->param().get();
        ASSERT_NE(param, nullptr);
        tap();
    }

    JoinedMeeting m;
    Zq::RDaveVOPresenter::Param *param = nullptr;
    TapLog log;
    // What a row's firing leaves for its checks.
    void *note = nullptr;

    // The requests and view calls since the last mark.
    void mark()
    {
        log.clear();
        answered = false;
    }
    // A question's hearer answered it (the two answers read back agree).
    bool answered = false;
    std::vector<std::string> requests() const { return log.requests(); }
    // A request made since the mark, as the tap wrote it ("name arg arg").
    bool asked(const std::string &request) const
    {
        const std::vector<std::string> all = log.requests();
        return std::find(all.begin(), all.end(), request) != all.end();
    }
    // A request of that name since the mark, whatever its arguments.
    bool askedFor(const std::string &name) const
    {
        for (const std::string &r : log.requests())
            if (r == name || r.rfind(name + " ", 0) == 0)
                return true;
        return false;
    }
    // A request or view call since the mark that starts so ("name", or
    // "name arg ..." with its first arguments).
    bool saw(const std::string &start) const
    {
        for (const std::string &r : log.requests())
            if (r == start || r.rfind(start + " ", 0) == 0 || r.rfind(start, 0) == 0)
                return true;
        return false;
    }
    bool sawSoon(const std::string &start) const
    {
        return soon([&] { return saw(start); });
    }
    // The condition comes true while events are handled (the adapters hand
    // their reports over through the event loop), within a generous bound.
    // The bound only turns a hang into a failure: under the sanitizers on a
    // loaded machine an effect may take a good part of it.
    static bool soon(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(condition, testsupport::kWaitLimitMs);
    }
    // Events handled until nothing more is posted at once: what a queued
    // report leaves behind has run.
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    Zq::RDaveVOPresenter::RMeetingPresenters *presenters() const { return m.engine->presenters(); }

    // The presenters (and the engine's render relay) by the names the rows
    // give them.
    QObject *presenter(const std::string &name) const;

    // The program's views (not their taps), by their interface.
    template <class I> I *view() const
    {
        for (RIView *v : allViews())
            if (auto *i = dynamic_cast<I *>(v))
                return i;
        return nullptr;
    }
    std::vector<RIView *> allViews() const;
    // The program's own record, as the set-up filled it.
    const Zq::RDaveVOPresenter::Param &programRecord() const { return m_real; }

private:
    void tap()
    {
        Zq::RDaveVOPresenter::Param &p = *param;
        m_real = p;
        if (p.roomControlMgr)
            m_room = std::make_unique<TapRoomControlMgr>(p.roomControlMgr, log);
        if (p.audioDeviceMgr)
            m_audio = std::make_unique<TapAudioDeviceMgr>(p.audioDeviceMgr, log);
        if (p.videoDeviceMgr)
            m_video = std::make_unique<TapVideoDeviceMgr>(p.videoDeviceMgr, log);
        if (p.videoStreamMgr)
            m_streams = std::make_unique<TapVideoStreamMgr>(p.videoStreamMgr, log);
        if (p.screenShareMgr)
            m_share = std::make_unique<TapScreenShareMgr>(p.screenShareMgr, log);
        if (p.rtcRoot && p.rtcRoot->getLayoutMgr())
            m_layoutMgr = std::make_unique<TapLayoutMgr>(p.rtcRoot->getLayoutMgr(), log);
        if (p.rtcRoot)
            m_root = std::make_unique<TapRoot>(p.rtcRoot, log, m_room.get(), m_share.get(),
                                               m_audio.get(), m_video.get(), m_streams.get(),
                                               m_layoutMgr.get());
        p.rtcRoot = m_root.get();
        p.roomControlMgr = m_room.get();
        p.audioDeviceMgr = m_audio.get();
        p.videoDeviceMgr = m_video.get();
        p.videoStreamMgr = m_streams.get();
        p.screenShareMgr = m_share.get();
        if (p.layoutSource) {
            m_layout = std::make_unique<TapLayoutSource>(p.layoutSource, log);
            p.layoutSource = m_layout.get();
        }
        tapView(p.mainWindowView);
        tapView(p.shareControlView);
        tapView(p.meetingShareView);
        tapView(p.layoutView);
        tapView(p.recordView);
        tapView(p.inviteView);
        tapView(p.participantView);
        tapView(p.audioView);
        tapView(p.audioSwitchView);
        tapView(p.handupView);
        tapView(p.videoView);
        tapView(p.chatView);
        tapView(p.subtitleView);
        tapView(p.signView);
        tapView(p.voteView);
        tapView(p.staticsPageView);
        tapView(p.moderatorView);
        tapView(p.audientView);
        tapView(p.deviceSettingView);
        tapView(p.smallVideoView);
    }
    template <class I> void tapView(I *&slot)
    {
        if (!slot)
            return;
        auto tap = std::make_unique<typename TapOf<I>::type>(slot, log);
        slot = tap.get();
        m_viewTaps.push_back(std::shared_ptr<RIView>(std::move(tap)));
    }
    void untap()
    {
        if (!param)
            return;
        param->rtcRoot = m_real.rtcRoot;
        param->roomControlMgr = m_real.roomControlMgr;
        param->audioDeviceMgr = m_real.audioDeviceMgr;
        param->videoDeviceMgr = m_real.videoDeviceMgr;
        param->videoStreamMgr = m_real.videoStreamMgr;
        param->screenShareMgr = m_real.screenShareMgr;
        param->layoutSource = m_real.layoutSource;
        const Zq::RDaveVOPresenter::Param views = m_real;
        param->mainWindowView = views.mainWindowView;
        param->shareControlView = views.shareControlView;
        param->meetingShareView = views.meetingShareView;
        param->layoutView = views.layoutView;
        param->recordView = views.recordView;
        param->inviteView = views.inviteView;
        param->participantView = views.participantView;
        param->audioView = views.audioView;
        param->audioSwitchView = views.audioSwitchView;
        param->handupView = views.handupView;
        param->videoView = views.videoView;
        param->chatView = views.chatView;
        param->subtitleView = views.subtitleView;
        param->signView = views.signView;
        param->voteView = views.voteView;
        param->staticsPageView = views.staticsPageView;
        param->moderatorView = views.moderatorView;
        param->audientView = views.audientView;
        param->deviceSettingView = views.deviceSettingView;
        param->smallVideoView = views.smallVideoView;
    }

    Zq::RDaveVOPresenter::Param m_real;
    std::unique_ptr<TapRoomControlMgr> m_room;
    std::unique_ptr<TapAudioDeviceMgr> m_audio;
    std::unique_ptr<TapVideoDeviceMgr> m_video;
    std::unique_ptr<TapVideoStreamMgr> m_streams;
    std::unique_ptr<TapScreenShareMgr> m_share;
    std::unique_ptr<TapLayoutMgr> m_layoutMgr;
    std::unique_ptr<TapRoot> m_root;
    std::vector<std::shared_ptr<RIView>> m_viewTaps;
    std::unique_ptr<TapLayoutSource> m_layout;
};

// Runs the rows' signals one by one and lists every hearer whose effect did
// not show (nothing when all did).
inline std::vector<std::string> effectsNotSeen(Rig &rig, const std::vector<Row> &rows)
{
    std::vector<std::string> missing;
    for (const Row &row : rows) {
        if (row.hearers.empty() || !row.fire)
            continue;
        // What the row before left posted runs before this row's mark.
        Rig::settle();
        rig.mark();
        row.fire(rig);
        if (qEnvironmentVariableIsSet("QUENLOR_SIGNAL_TABLE_TRACE")) {
            Rig::settle();
            std::string seen;
            for (const std::string &r : rig.requests())
                seen += "\n    " + r;
            std::printf("%s:%s\n", row.name().c_str(), seen.c_str());
        }
        for (const Hearer &h : row.hearers) {
            if (h.seen(rig))
                continue;
            std::ostringstream line;
            line << row.name() << " heard by " << h.presenter << "::" << h.slot << ": \""
                 << h.effect << "\" did not show";
            const std::vector<std::string> asked = rig.requests();
            if (!asked.empty()) {
                line << " (the library was asked:";
                for (std::size_t i = 0; i < asked.size() && i < 8; ++i)
                    line << " [" << asked[i] << "]";
                line << (asked.size() > 8 ? " ...)" : ")");
            }
            missing.push_back(line.str());
        }
    }
    return missing;
}

inline QObject *Rig::presenter(const std::string &name) const
{
    Zq::RDaveVOPresenter::RMeetingPresenters *p = presenters();
    const std::map<std::string, QObject *> byName = {
        {"RMainScreenBusiness", static_cast<QObject *>(p->mainScreen())},
        {"RRenderBusiness", static_cast<QObject *>(p->render())},
        {"RScreenControlBusiness", static_cast<QObject *>(p->screens())},
        {"RAudioBusiness", static_cast<QObject *>(p->audio())},
        {"RAudioSwitchBusiness", static_cast<QObject *>(p->audioSwitch())},
        {"RVideoBusiness", static_cast<QObject *>(p->video())},
        {"RChatBusiness", static_cast<QObject *>(p->chat())},
        {"RAudientBusiness", static_cast<QObject *>(p->audience())},
        {"RDeviceSettingBusiness", static_cast<QObject *>(p->deviceSetting())},
        {"RSignBusiness", static_cast<QObject *>(p->sign())},
        {"RVoteBusiness", static_cast<QObject *>(p->vote())},
        {"RRcordBusiness", static_cast<QObject *>(p->record())},
        {"RRealTimeSubTitleBusiness", static_cast<QObject *>(p->subtitle())},
        {"RStaticsPageBusiness", static_cast<QObject *>(p->statistics())},
        {"RParticipantBusiness", static_cast<QObject *>(p->participants())},
        {"PelmarkShareBusiness", static_cast<QObject *>(p->share())},
        {"RModeratorManageBusiness", static_cast<QObject *>(p->moderator())},
        {"LurmontBusiness", static_cast<QObject *>(m.engine->layoutBusiness())},
        {"RSmallVideoBusiness", static_cast<QObject *>(m.engine->smallVideoBusiness())},
        // The main-screen presenter's relay of the shared content's sound
        // hears the share adapter on the adapter's own thread: the adapter
        // itself is its receiving object.
        {"RShareAudioRelay", static_cast<QObject *>(param->shareCallBack)},
    };
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

inline std::vector<RIView *> Rig::allViews() const
{
    const Zq::RDaveVOPresenter::Param &p = m_real;
    return {p.mainWindowView, p.shareControlView,  p.meetingShareView, p.layoutView,
            p.recordView,     p.participantView,   p.audioView,        p.audioSwitchView,
            p.handupView,     p.videoView,         p.chatView,         p.subtitleView,
            p.signView,       p.voteView,          p.staticsPageView,  p.moderatorView,
            p.audientView,    p.deviceSettingView, p.smallVideoView,   p.inviteView};
}

inline std::string lines(const std::vector<std::string> &all)
{
    std::string out;
    for (const std::string &l : all)
        out += "\n  " + l;
    return out;
}

} // namespace meetingtest

// Every signal of every view interface, who hears it once Jolvern is set
// up as main() sets it up (the program's views, the real engine over the
// library's facade, its presenters) and joined to a loopback meeting, and
// what each hearer does with it. The signals are read from the interfaces'
// own headers and from the size reports' meta-object, so a signal added
// without its row, or a row left for a signal that went, fails here. A
// signal its row says nobody hears must hold no slot on the real view; a
// heard one holds one slot for each hearer its row names, and each named
// hearer's effect must show when the view emits the signal as the user's
// press makes it emit (the requests the library receives and the view
// calls the presenters make are seen through taps, the answers to a
// question in what the view reads back).
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "messages/PelmarkShareReq_t.h"
#include "programs/meeting/tests/SignalTable.h"
#include "qtcore/views/QZuvidScreenSignals.h"
#include "qtcore/views/RIInviteView.h"
#include "render/RAbstractRenderCallback.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "screencapture/PelmarkCaptureV2.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace meetingtest;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    // The LeakSanitizer runtime looks this function up by its name when it starts, which is why it
    // needs C linkage and default visibility. Each line of the returned text is one rule, and
    // "leak:" followed by a pattern drops the leaks whose stack passes through a matching module,
    // function or file. In a build without the sanitizer nothing calls it.
    return "leak:libqoffscreen.so\n";
}

namespace {

// The interface's name, the signal's name and the signal.
#define SIG(I, S) #I, #S, &I::S

auto never = [](Rig &) { return false; };

// A question's two first answers, with the answer written before the
// emission a different value each time: a hearer that answers writes the
// same both times.
template <class T> T sentinel(int k)
{
    // Gives the value written into an answer before each of the two emissions askScalar makes. For
    // a bool that is true, then false. If no hearer writes, the two results differ, true against
    // false, and the question counts as unanswered. If a hearer answers true both times, the
    // results agree. The last branch casts 12345 and 54321, so it suits number types wide enough
    // for both, such as the int and unsigned int used below.
    if constexpr (std::is_same_v<T, bool>)
        return k == 0;
    else if constexpr (std::is_same_v<T, std::string>)
        return k == 0 ? std::string("\x01") : std::string("\x02");
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(k == 0 ? 97 : 98);
    else
        return static_cast<T>(k == 0 ? 12345 : 54321);
}

// A signal the user's press emits, heard by the hearers named.
template <class I, class Sig, class Fire>
Row action(const char *iface, const char *signal, Sig I::*member, Fire fire,
           std::vector<Hearer> hearers)
{
    // The view is looked up when the row is fired or its slots are counted, not when the table is
    // built. A row therefore holds no pointer into a meeting, and the same table can be built
    // before any Rig exists and used with a new one each time. The member pointer serves the slot
    // count, while the emission is left to the caller's lambda because each signal takes other
    // arguments. The question flag is left out, so these rows are run by EachHearerHasItsEffect.
    return Row{iface,
               signal,
               "",
               std::move(hearers),
               "",
               [fire](Rig &r) { fire(r, *r.view<I>()); },
               [member](Rig &r) { return (r.view<I>()->*member).num_slots(); }};
}

// A question with a plain answer: the hearer answers it (the view reads the
// same answer whatever it wrote first), besides what its row says.
template <class T, class I, class Sig, class Ask>
Row askScalar(const char *iface, const char *signal, Sig I::*member, Ask ask,
              std::vector<Hearer> hearers)
{
    // Each hearer's check is wrapped, not replaced: what the row asked for must still show, and
    // the answer must have been written as well. The hearers were taken by value, so the changes
    // stay inside this row.
    for (Hearer &h : hearers) {
        // Copied before h.seen is overwritten. A lambda that reached back through h would end up
        // calling itself.
        std::function<bool(Rig &)> seen = h.seen;
        // The words show up in a failure message. An effect "from the room" becomes "answers the
        // question: from the room", and an empty one stays without the colon.
        h.effect = "answers the question" + (h.effect.empty() ? "" : ": " + h.effect);
        // The answer is tested first, so an unanswered question fails at once, without waiting for
        // the rest of the effect to show.
        h.seen = [seen](Rig &r) { return r.answered && seen(r); };
    }
    return Row{iface,
               signal,
               "",
               std::move(hearers),
               "",
               [ask](Rig &r) {
                   // Emits the signal twice in a row with a different value preset each time. The
                   // requests the hearer makes are therefore made twice too, which is harmless to
                   // checks that look for at least one. The comparison asks for the same answer
                   // both times, so a question whose true answer may change between two immediate
                   // reads belongs in askRecord.
                   I &v = *r.view<I>();
                   T first = sentinel<T>(0);
                   ask(r, v, first);
                   T second = sentinel<T>(1);
                   ask(r, v, second);
                   // The result is left in the rig because the hearers' checks receive nothing
                   // else. It speaks for the question as a whole: with several hearers it does not
                   // tell which of them wrote.
                   r.answered = first == second;
               },
               [member](Rig &r) { return (r.view<I>()->*member).num_slots(); },
               true};
}

// A question whose answer is a record: what the hearer fills it from.
template <class T, class I, class Sig, class Ask>
Row askRecord(const char *iface, const char *signal, Sig I::*member, Ask ask,
              std::vector<Hearer> hearers)
{
    // For answers that cannot be compared simply, such as rooms, users and lists, and for values
    // that may move between two reads. Here the proof rests wholly on each hearer's own check,
    // usually a request that reached the library. Nothing is said about the content of the record.
    // The last field marks the row as a question, so it is run with the others in one shared
    // meeting.
    return Row{iface,
               signal,
               "",
               std::move(hearers),
               "",
               [ask](Rig &r) {
                   // The record starts value-initialised, with numbers at zero, lists empty and
                   // flags false. The parameter can carry input as well: the row for
                   // signal_setPollTime writes 30 into it before emitting, and the one for
                   // signal_meetingRemindJoin writes the conference id.
                   T answer{};
                   ask(r, *r.view<I>(), answer);
               },
               [member](Rig &r) { return (r.view<I>()->*member).num_slots(); },
               true};
}

// For a signal that is declared but that nobody is to hear. The reason is a required part of the
// row: the first test fails when it is empty, so a silent signal cannot be added without saying
// why.
template <class I, class Sig>
Row unheard(const char *iface, const char *signal, Sig I::*member, std::string why)
{
    // The hearers and the emission are both empty. Calling an empty std::function throws, so code
    // that fires rows has to pass over those without hearers, as EachHearerHasItsEffect does. What
    // remains to check is the slot count, which must be zero.
    return Row{iface, signal, "", {}, std::move(why), {}, [member](Rig &r) {
                   return (r.view<I>()->*member).num_slots();
               }};
}

std::function<bool(Rig &)> saw(std::string start)
{
    // Waits for an entry instead of looking once, since a request may reach its tap only after the
    // emission has returned. In the table, a text without a class name, such as "muteScreen", is a
    // request the library receives, and one such as "RIChatView::showChatWindow" is a call on a
    // view. Arguments may follow the name: "muteAudio 9001" asks for Ada's microphone in
    // particular. The text is captured by value because the closure outlives the call.
    return [start](Rig &r) { return r.sawSoon(start); };
}

// Names used for the hearers of the inherited signals in baseRows, so that the table spells each
// presenter the same way in all of those rows.
constexpr const char *kMain = "RMainScreenBusiness";
constexpr const char *kShare = "PelmarkShareBusiness";

std::function<bool(Rig &)> sawAll(std::vector<std::string> starts)
{
    // All the texts must have been seen by the same look, but in no particular order, so a row
    // that lists a request and the view's answer does not prove which came first. The outer lambda
    // owns its copy of the list. The inner one may refer to it because soon() is done with it
    // before returning. An empty list would be satisfied at once.
    return [starts](Rig &r) {
        return Rig::soon([&] {
            return std::all_of(starts.begin(), starts.end(),
                               [&](const std::string &s) { return r.saw(s); });
        });
    };
}

// The rows whose hearer's effect this table does not bring about, with the
// reason (the hearer acts only in a state the loopback meeting does not
// reach, or through a view or manager it took at its start, which no tap
// stands in for): listed by the effects' test, each named in the issue's
// note, and not counted as shown.
std::vector<std::string> &unprovenRows()
{
    // One list for the whole process, created on first use. The tests that run the table clear it
    // first, otherwise the reasons gathered by one would be counted again by the next.
    static std::vector<std::string> rows;
    return rows;
}
std::function<bool(Rig &)> unproven(std::string why)
{
    // Returns true so that the row is not reported as missing, and leaves its reason in the list
    // so that it is not taken for proved either. The entry is made when the check is called, so it
    // appears for rows that were really fired. Such a row is still held to its exact slot count by
    // the first test. Replacing this by a saw() is all it takes once a tap can show the effect.
    return [why](Rig &) {
        unprovenRows().push_back(why);
        return true;
    };
}

// The camera the library uses now.
std::string currentCamera(Rig &r)
{
    // Asks the device manager and returns what it wrote, or an empty text when it wrote nothing.
    // The camera rows send this id back through the signals, so they choose the camera already in
    // use: the requests are made as for a real choice, while the device stays the same.
    std::string id;
    r.programRecord().videoDeviceMgr->getCurrentDevice(id);
    return id;
}

// The user shares the whiteboard from the share chooser.
void startWhiteboard(Rig &r)
{
    // Goes through the share view's own slot, the way the chooser does, and not through the
    // presenter. The share has to run before signal_connectTimeOut is emitted, because that row
    // expects a running share to be stopped.
    r.m.ui->share.slot_onApplyShare(5, false, false, QString(), 0, QString());
    // The share starts in its own time, so the helper waits for it, lets the remaining work settle
    // and then sets the mark. Without that order a late call from the start of the share could be
    // taken for the effect of the signal emitted next.
    Rig::soon([&] { return r.presenters()->share()->isSharing(); });
    Rig::settle();
    r.mark();
}

// A preview window's frame sink, and the frames it was handed.
class CountingSink : public Zq::RAbstractRenderCallback
{
public:
    // The comma expression counts the frame and then returns 0, whatever the new count is. All
    // three overloads count alike, so the test need not know which form the render presenter
    // delivers. The frame itself is neither read nor kept.
    int renderFrame(Zq::RRenderFrame *) override { return ++frames, 0; }
    int renderFrame(const unsigned char *, const unsigned char *, const unsigned char *, int,
                    int) override
    {
        return ++frames, 0;
    }
    int renderFrame(Zq::RRenderFrame &) override { return ++frames, 0; }
    // Atomic, so a frame may be counted on one thread while the test polls the number from
    // another.
    std::atomic<int> frames{0};
};
CountingSink &sinkOf(Rig &r)
{
    // One per meeting: the render presenter forgets it with the meeting.
    static std::map<Rig *, std::unique_ptr<CountingSink>> sinks;
    // The subscript creates an empty entry on the first request, and the sink is made then.
    // Entries are not erased, so a sink outlives its meeting and a presenter going down cannot be
    // left with a dangling pointer. A later Rig at the same address would find the earlier sink
    // with its count. The row for signal_removeRenderCallback copes with that by comparing against
    // a count taken just before, not against zero.
    auto &sink = sinks[&r];
    if (!sink)
        sink = std::make_unique<CountingSink>();
    // The reference stays valid while the map grows, because the sink is a heap object and the map
    // holds only the pointer to it.
    return *sink;
}
// Gives the same pointer for each call with one rig. Adding and removing a preview sink needs
// that, as the presenter can only recognise the one to remove by its address.
Zq::RAbstractRenderCallback *previewSink(Rig &r)
{
    return &sinkOf(r);
}
int previewFrames(Rig &r)
{
    // Reads the count without waiting. A caller that expects frames has to poll it, and one that
    // expects none has to let the meeting settle first.
    return sinkOf(r).frames.load();
}
// A frame of the local camera's preview, as the library delivers it.
void deliverPreviewFrame(Rig &r)
{
    // The smallest picture with whole colour planes: 2 by 2 pixels need four bytes of brightness,
    // and with colour at half size in both directions one byte each for u and v. The sizes in the
    // call below must match these arrays. They live on the stack, so they are valid only during
    // the call. The frame goes straight into the render presenter, so no camera has to deliver
    // one.
    const unsigned char y[4] = {}, u[1] = {}, v[1] = {};
    r.presenters()->render()->onUserVideoStream(0, 0, 3, y, u, v, 2, 2);
}

// The signals of the interfaces' own.
std::vector<Row> ownRows()
{
    // Each row pairs one emission with the hearers it must reach. Where the value does not matter,
    // arguments are written as {}, that is zero, false or empty, and the expected request follows
    // from that: signal_setLockFocusVideo with false must lead to "unlockFocusVideo", not to a
    // lock. Where the value tells one user or mode from another it is spelled out, as 9001 for
    // Ada. A row with several hearers has one check for each, and all must show. A new signal
    // needs its row here, in the form that fits it: action, askScalar, askRecord or unheard.
    return {
        action(SIG(RIMainWindowView, signal_leaveMeet),
               [](Rig &, RIMainWindowView &v) { v.signal_leaveMeet(); },
               {hear("RMeetingWindowDriver", "the leave hook", "the engine leaves the room: the host is told the meeting was left", [](Rig &r) { return Rig::soon([&] { return r.m.meeting.answers.left > 0; }); }), hear("RModeratorManageBusiness", "slot_LeaveMeet", "the host's menu forgets the entry it expected", [](Rig &r) { return Rig::soon([&] { return !r.presenters()->moderator()->joinPending(); }); }), hear("RSmallVideoBusiness", "slot_LeaveMeet", "the small-video window closes", [](Rig &r) { return Rig::soon([&] { QWidget *w = r.m.ui->smallVideo.window(); return !w || !w->isVisible(); }); })}),
        action(SIG(RIMainWindowView, signal_endMeet),
               [](Rig &, RIMainWindowView &v) { v.signal_endMeet(); },
               {hear("RMeetingWindowDriver", "the end hook", "the engine ends the meeting: the host is told it ended", [](Rig &r) { return Rig::soon([&] { return r.m.meeting.answers.ended > 0; }); }), hear("RModeratorManageBusiness", "slot_EndMeet", "the host's menu forgets the entry it expected", [](Rig &r) { return Rig::soon([&] { return !r.presenters()->moderator()->joinPending(); }); }), hear("RRealTimeSubTitleBusiness", "the end's handler", "the subtitle window closes", saw("RIRealtimesubtitleView::closeSubTitle")), hear("RSmallVideoBusiness", "slot_EndMeet", "the small-video window closes", [](Rig &r) { return Rig::soon([&] { QWidget *w = r.m.ui->smallVideo.window(); return !w || !w->isVisible(); }); })}),
        action(SIG(RIMainWindowView, signal_connectTimeOut),
               [](Rig &r, RIMainWindowView &v) { startWhiteboard(r); v.signal_connectTimeOut(); },
               {hear("RMainScreenBusiness", "stopLocalShare", "the user's own share stops", saw("RIMeetingShareControlView::slot_stop_share"))}),
        action(SIG(RIMainWindowView, signal_changeLayoutModel),
               [](Rig &, RIMainWindowView &v) { v.signal_changeLayoutModel(true); },
               {hear("ZQPaasEngineImpl", "the layout choice", "the library lays the meeting out in the speaker layout (mode 100)", [](Rig &r) { return Rig::soon([&] { std::list<rudvane::RCurrentLayoutInfo> l; r.programRecord().rtcRoot->getLayoutMgr()->getCurrentLayout(std::string(), l); return !l.empty() && l.front().layoutType == 100; }); }), hear("LurmontBusiness", "onMainWindowLayoutPreview", "the layout window previews the speaker layout", unproven("the layout window is held by the presenter from its start"))}),
        action(SIG(RIMainWindowView, signal_smallVideoShow),
               [](Rig &, RIMainWindowView &v) { v.signal_smallVideoShow(); },
               {hear("RSmallVideoBusiness", "slot_show", "the small-video window shows", unproven("the small-video window shows only while it holds a tile"))}),
        action(SIG(RIMainWindowView, signal_smallVideoHide),
               [](Rig &r, RIMainWindowView &v) { r.m.ui->smallVideo.window()->show(); v.signal_smallVideoHide(); },
               {hear("RSmallVideoBusiness", "slot_hide", "the small-video window hides", [](Rig &r) { return Rig::soon([&] { return !r.m.ui->smallVideo.window()->isVisible(); }); })}),
        action(SIG(RIMainWindowView, signal_plugHide),
               [](Rig &r, RIMainWindowView &v) { r.m.ui->moderator.menu()->show(); v.signal_plugHide(); },
               {hear("PelmarkShareBusiness", "slot_plugHide", "the share settings menu goes", saw("RIMeetingShareView::hideShareSettingsMenu")), hear("RModeratorManageBusiness", "slot_plugHide", "the host's menu closes", [](Rig &r) { return Rig::soon([&] { return !r.m.ui->moderator.menu()->isVisible(); }); }), hear("RRealTimeSubTitleBusiness", "the window's hide", "the subtitle permission menu goes", saw("RIRealtimesubtitleView::hideRealtimesubtitleMenu"))}),
        action(SIG(RIMainWindowView, signal_plugMove),
               [](Rig &, RIMainWindowView &v) { v.signal_plugMove({}, {}); },
               {hear("RRealTimeSubTitleBusiness", "the window's move", "the subtitle window follows the meeting window", saw("RIRealtimesubtitleView::moveWithMainWindow"))}),
        action(SIG(RIMainWindowView, signal_rejoinMeeting),
               [](Rig &, RIMainWindowView &v) { v.signal_rejoinMeeting(); },
               {hear("RMainScreenBusiness", "rejoinMeeting", "the meeting is joined again with the last entry's data: the host is told the join", [](Rig &r) { const int before = r.m.meeting.answers.answered; (void)before; return Rig::soon([&] { return r.m.meeting.answers.answered > 1; }); })}),
        action(SIG(RIMainWindowView, signal_reconnect),
               [](Rig &, RIMainWindowView &v) { v.signal_reconnect(); },
               {hear("RMainScreenBusiness", "reconnect", "the room tries again", saw("GotoReConnect"))}),
        action(SIG(RIMainWindowView, signal_beginMark),
               [](Rig &, RIMainWindowView &v) { v.signal_beginMark({}); },
               {hear("PelmarkShareBusiness", "slot_beginMark", "the share bar begins a mark", saw("RIMeetingShareControlView::beginMark"))}),
        action(SIG(RIMainWindowView, signal_updateMarkRect),
               [](Rig &, RIMainWindowView &v) { v.signal_updateMarkRect({}, {}); },
               {hear("PelmarkShareBusiness", "slot_updateMark", "the share bar moves the mark", saw("RIMeetingShareControlView::updateMarkRect"))}),
        action(SIG(RIMainWindowView, signal_leaveWaitGroup),
               [](Rig &, RIMainWindowView &v) { v.signal_leaveWaitGroup(); },
               {hear("RMainScreenBusiness", "leave the waiting room", "the room is asked to let the user out of the waiting room", saw("ExitWaitArea"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getIsChair),
                        [](Rig &, RIMainWindowView &v, bool &a) { v.signal_getIsChair(a); },
                        {hear("RMainScreenBusiness", "the chair query", "from the room", saw("getIsChair"))}),
        action(SIG(RIMainWindowView, signal_showStaticspageWidget),
               [](Rig &, RIMainWindowView &v) { v.signal_showStaticspageWidget(); },
               {hear("RStaticsPageBusiness", "slot_showStaticspageWidget", "the statistics window opens", saw("RIStaticspageView::showStaticspageWidget"))}),
        action(SIG(RIMainWindowView, signal_showContextMenu),
               [](Rig &, RIMainWindowView &v) { v.signal_showContextMenu({}, {}); },
               {hear("RMainScreenBusiness", "the context menu", "the library is asked what lies under the point", saw("getLayoutPoint"))}),
        askRecord<rudvane::RUserInfo>(
            SIG(RIMainWindowView, signal_getUserInfo),
            [](Rig &, RIMainWindowView &v, rudvane::RUserInfo &a) { v.signal_getUserInfo(a, {}); },
            {hear("RMainScreenBusiness", "the user query", "from the room", saw("getUserInfo"))}),
        action(SIG(RIMainWindowView, signal_changeAudioState),
               [](Rig &, RIMainWindowView &v) { v.signal_changeAudioState(9001, zqview::Mic_Mute); },
               {hear("RAudioBusiness", "slot_changeAudioStateBySuid", "the room is asked to mute Ada", saw("muteAudio 9001"))}),
        action(SIG(RIMainWindowView, signal_renameUser),
               [](Rig &, RIMainWindowView &v) { v.signal_renameUser("Me Too", 5001); },
               {hear("RMainScreenBusiness", "the rename", "the room is asked to rename the user", saw("changeUserName Me Too"))}),
        action(SIG(RIMainWindowView, signal_setLockFocusVideo),
               [](Rig &, RIMainWindowView &v) { v.signal_setLockFocusVideo({}, {}); },
               {hear("RMainScreenBusiness", "slot_setLockFocusVideo", "the room is asked to unlock the focus video", saw("unlockFocusVideo"))}),
        action(SIG(RIMainWindowView, signal_selectUserVideo),
               [](Rig &, RIMainWindowView &v) { v.signal_selectUserVideo({}, {}); },
               {hear("RMainScreenBusiness", "select a user's video", "the library is asked to show the user's video", saw("selectUserVideo"))}),
        action(SIG(RIMainWindowView, signal_cancelUserVideo),
               [](Rig &, RIMainWindowView &v) { v.signal_cancelUserVideo({}, {}); },
               {hear("RMainScreenBusiness", "cancel a user's video", "the library is asked to stop showing it", saw("cancelUserVideo"))}),
        action(SIG(RIMainWindowView, signal_transferMasterTo),
               [](Rig &, RIMainWindowView &v) { v.signal_transferMasterTo({}); },
               {hear("RMainScreenBusiness", "slot_transferMaster", "the room is asked to hand the chair over", saw("chairTransfter"))}),
        action(SIG(RIMainWindowView, signal_dropUser),
               [](Rig &, RIMainWindowView &v) { v.signal_dropUser({}); },
               {hear("RMainScreenBusiness", "slot_dropUser", "the room is asked to remove the participant", saw("dropUser"))}),
        action(SIG(RIMainWindowView, signal_upToGuestRsp),
               [](Rig &, RIMainWindowView &v) { v.signal_upToGuestRsp({}, {}); },
               {hear("RMainScreenBusiness", "the audience answer", "the room is told the chair's answer", saw("AgreeUserAudientToRoom"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getRollCallState),
                        [](Rig &, RIMainWindowView &v, bool &a) { v.signal_getRollCallState(a); },
                        {hear("RMainScreenBusiness", "the roll-call query", "from the room", saw("getIsRollCallIng"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getOwnIsRollCall),
                        [](Rig &, RIMainWindowView &v, bool &a) { v.signal_getOwnIsRollCall(a); },
                        {hear("RMainScreenBusiness", "the own roll-call query", "from the room", saw("getOwnIsRollCall"))}),
        action(SIG(RIMainWindowView, signal_startSubtitle),
               [](Rig &, RIMainWindowView &v) { v.signal_startSubtitle({}); },
               {hear("RMainScreenBusiness", "start subtitles", "the room is asked to start the caption", saw("startSubtitle"))}),
        action(SIG(RIMainWindowView, signal_stopSubtitle),
               [](Rig &, RIMainWindowView &v) { v.signal_stopSubtitle(); },
               {hear("RMainScreenBusiness", "stop subtitles", "the room is asked to stop the caption", saw("stopSubtitle"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getIsLectureMode),
                        [](Rig &, RIMainWindowView &v, bool &a) { v.signal_getIsLectureMode(a); },
                        {hear("RMainScreenBusiness", "the lecture query", "from the library's current layout", saw("getCurrentLayout"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getIsSharing),
                        [](Rig &, RIMainWindowView &v, bool &a) {
                            // The signal has a second output that this row does not judge. It
                            // starts at zero for each emission, and only the flag is compared
                            // between the two.
                            int x1{};
                            // Sharing is not started for this row, so the flag is the answer for a
                            // meeting at rest. The request "getShareState" shows that it came from
                            // the share manager and was not made up by the presenter.
                            v.signal_getIsSharing(a, x1);
                        },
                        {hear("RMainScreenBusiness", "slot_getIsSharing", "from the share manager", saw("getShareState"))}),
        askRecord<bool>(
            SIG(RIMainWindowView, signal_setWatermarkCbVisible),
            [](Rig &, RIMainWindowView &v, bool &a) { v.signal_setWatermarkCbVisible(a); },
            {hear("RMainScreenBusiness", "the watermark box", "the share view shows or hides its watermark box", saw("RIMeetingShareView::setWaterMarkBoxVisible"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getShareWaterMark),
                        [](Rig &, RIMainWindowView &v, bool &a) {
                            // As with signal_getIsSharing, the second output is needed to emit the
                            // signal but is left out of the comparison.
                            int x1{};
                            // Both share questions are answered through "getShareState", so that
                            // request alone would not tell them apart. What separates them is that
                            // each is emitted in its own step and must write its own flag.
                            v.signal_getShareWaterMark(a, x1);
                        },
                        {hear("RMainScreenBusiness", "slot_getShareWaterMark", "from the share manager", saw("getShareState"))}),
        askRecord<rudvane::RRoomInfo>(
            SIG(RIMainWindowView, signal_getRoomInfo),
            [](Rig &, RIMainWindowView &v, rudvane::RRoomInfo &a) { v.signal_getRoomInfo(a); },
            {hear("RMainScreenBusiness", "the room query", "from the room", saw("getRoomInfo"))}),
        askRecord<rudvane::RLoginInfo>(
            SIG(RIMainWindowView, signal_getLoginInfo),
            [](Rig &, RIMainWindowView &v, rudvane::RLoginInfo &a) { v.signal_getLoginInfo(a); },
            {hear("RMainScreenBusiness", "the login query", "from the room", saw("getRLoginInfo"))}),
        askScalar<std::string>(SIG(RIMainWindowView, signal_getConfInviteTemplate),
                               [](Rig &, RIMainWindowView &v, std::string &a) {
                                   // The first argument is input, left at its default, and the
                                   // second takes the text. Before the two emissions the text
                                   // holds one control character each time, a different one, so a
                                   // hearer that leaves it alone is noticed, while an empty
                                   // template written both times still counts as an answer.
                                   v.signal_getConfInviteTemplate({}, a);
                               },
                               {hear("RMainScreenBusiness", "the invitation template", "from the room", saw("getConfInviteTemplate"))}),
        askScalar<int>(SIG(RIMainWindowView, signal_getTranscription),
                       [](Rig &, RIMainWindowView &v, int &a) { v.signal_getTranscription(a); },
                       {hear("RMainScreenBusiness", "the transcription query", "from the room", saw("gettranscription"))}),
        action(SIG(RIMainWindowView, signal_callWaitStateUpdate),
               [](Rig &, RIMainWindowView &v) { v.signal_callWaitStateUpdate({}, {}); },
               {hear("RModeratorManageBusiness", "slot_callWaitStateUpdate", "the room is asked to switch the waiting room", saw("SetWaitAreaEnable"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getLayoutFilter),
                        [](Rig &, RIMainWindowView &v, bool &a) { v.signal_getLayoutFilter(a); },
                        {hear("RMainScreenBusiness", "the layout filter", "from the library's layout", saw("getLayoutFilter"))}),
        action(SIG(RIMainWindowView, signal_enterPwdConfirm),
               [](Rig &, RIMainWindowView &v) { v.signal_enterPwdConfirm({}); },
               {hear("RMainScreenBusiness", "slot_enterPwdConfirm", "the join waiting for the password goes on with it", unproven("only while a join waits for the meeting's password"))}),
        action(SIG(RIMainWindowView, signal_enterPwdCancel),
               [](Rig &, RIMainWindowView &v) { v.signal_enterPwdCancel(); },
               {hear("RMainScreenBusiness", "slot_enterPwdCancel", "the join waiting for the password ends", unproven("only while a join waits for the meeting's password"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getIsProjector),
                        [](Rig &, RIMainWindowView &v, bool &a) { v.signal_getIsProjector(a); },
                        {hear("RMainScreenBusiness", "the projector query", "from the meeting's entry", [](Rig &) { return true; })}),
        askScalar<rudvane::LurmontConfigType>(
            SIG(RIMainWindowView, signal_getLayoutConfigType),
            [](Rig &, RIMainWindowView &v, rudvane::LurmontConfigType &a) {
                // Two things must hold: the mode is the same after both emissions although a
                // different value was preset, and the library was asked for its current layout. An
                // answer from a value the presenter had kept would pass the first and fail the
                // second.
                v.signal_getLayoutConfigType(a);
            },
            {hear("RMainScreenBusiness", "the layout-mode query", "from the library's current layout", saw("getCurrentLayout"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getIsProScreenUser),
                        [](Rig &, RIMainWindowView &v, bool &a) { v.signal_getIsProScreenUser(a); },
                        {hear("RMainScreenBusiness", "the pro-screen query", "from the room", saw("getIsProScreenUser"))}),
        action(SIG(RIMainWindowView, signal_casRecvScreenShare),
               [](Rig &, RIMainWindowView &v) { v.signal_casRecvScreenShare({}, {}); },
               {hear("PelmarkShareBusiness", "slot_CasRecvScreenShareStateChanged", "the audience's picture shows the cascaded share's state", saw("RIMainWindowView::setAudienceDisplay"))}),
        action(SIG(RIMainWindowView, signal_audienceSizeChanged),
               [](Rig &, RIMainWindowView &v) { v.signal_audienceSizeChanged({}, {}, {}); },
               {hear("RScreenControlBusiness", "slot_audienceSizeChanged", "the layout engine is given the audience picture's size", saw("setGeometry"))}),
        askRecord<bool>(SIG(RIMainWindowView, signal_cancelWaitToRoom),
                        [](Rig &, RIMainWindowView &v, bool &a) { a = true; v.signal_cancelWaitToRoom(a); },
                        {hear("RMeetingWindowDriver", "the join's cancel", "the engine leaves the room being entered", [](Rig &r) { return Rig::soon([&] { return r.m.meeting.answers.left > 0; }); })}),
        action(SIG(RIMainWindowView, signal_leaveRoom),
               [](Rig &, RIMainWindowView &v) { v.signal_leaveRoom(); },
               {hear("RMainScreenBusiness", "slot_LeaveRoom", "the engine leaves the room: the host is told the meeting was left", [](Rig &r) { return Rig::soon([&] { return r.m.meeting.answers.left > 0; }); }), hear("RModeratorManageBusiness", "slot_LeaveRoom", "the host's menu forgets the entry", [](Rig &r) { return Rig::soon([&] { return !r.presenters()->moderator()->joinPending(); }); })}),
        action(SIG(RIMainWindowView, signal_cancelAppQuit),
               [](Rig &, RIMainWindowView &v) { v.signal_cancelAppQuit(); },
               {hear("RMainScreenBusiness", "cancel quitting", "the host is told the quit was cancelled", [](Rig &r) { return Rig::soon([&] { return r.m.meeting.answers.quitCancelled > 0; }); })}),
        action(SIG(RIMainWindowView, signal_mainWindowShow),
               [](Rig &, RIMainWindowView &v) { v.signal_mainWindowShow(); },
               // The last layouts decide which: the small-video window hidden when
               // none of them wants it, else the window shown with it (the
               // library's first layouts may come before or after this).
               {hear("RRenderBusiness", "slot_LayoutOptionsChanged", "the tiles are laid out for the window shown", [](Rig &r) { return Rig::soon([&] { return r.saw("RISmallVideoView::hideSmallVideoWidget") || r.saw("RIMainWindowView::rShow"); }); })}),
        action(SIG(RIMainWindowView, signal_masterChanged),
               [](Rig &, RIMainWindowView &v) { v.signal_masterChanged(); },
               {hear("RMainScreenBusiness", "the chair's change", "the participants' dialog closes", saw("RIParticipantView::closeAttendeeDialog"))}),
        askRecord<rudvane::PelmarkRemindInfo>(
            SIG(RIMainWindowView, signal_meetingRemindJoin),
            [](Rig &, RIMainWindowView &v, rudvane::PelmarkRemindInfo &a) { a.conferenceId = "8002"; v.signal_meetingRemindJoin(a); },
            {hear("RMainScreenBusiness", "join from a reminder", "the meeting of the reminder is joined after this one is left", unproven("the reminded meeting's join needs a second room of the service"))}),
        action(SIG(RIMainWindowView, signal_getVideoWaterMarkInfo),
               [](Rig &, RIMainWindowView &v) { v.signal_getVideoWaterMarkInfo(); },
               {hear("RMainScreenBusiness", "the watermark information", "the window is given the room's video watermark", saw("RIMainWindowView::updateVideoWaterMarkInfo"))}),
        action(SIG(RIMainWindowView, signal_closeCameraControl),
               [](Rig &, RIMainWindowView &v) { v.signal_closeCameraControl({}); },
               {hear("RMainScreenBusiness", "the camera control's end", "the participants panel ends the camera control", unproven("the participants panel is held by the presenter from its start"))}),
        action(SIG(RIMainWindowView, signal_reqVideoControl),
               [](Rig &, RIMainWindowView &v) { v.signal_reqVideoControl({}, {}, {}); },
               {hear("RMainScreenBusiness", "slot_reqVideoControl", "the room is asked for the camera control", saw("reqVideoControl"))}),
        action(SIG(RIMainWindowView, signal_setVideoControlState),
               [](Rig &, RIMainWindowView &v) { v.signal_setVideoControlState(9001, 1); },
               {hear("RMainScreenBusiness", "the camera-control state", "the participants panel takes the state", unproven("the participants panel is held by the presenter from its start"))}),
        action(SIG(RIMainWindowView, signal_setCoHost),
               [](Rig &, RIMainWindowView &v) { v.signal_setCoHost({}, {}); },
               {hear("RMainScreenBusiness", "the co-host command", "the room is asked to make a co-host", saw("setUserToCoHost"))}),
        askScalar<bool>(SIG(RIMainWindowView, signal_getIsSupPTZ),
                        [](Rig &, RIMainWindowView &v, bool &a) { v.signal_getIsSupPTZ(a); },
                        {hear("RMainScreenBusiness", "the camera-control support query", "from the current camera", saw("getIsSupPTZ"))}),
        action(SIG(RIMainWindowView, signal_changeMeetSkin),
               [](Rig &, RIMainWindowView &v) { v.signal_changeMeetSkin(); },
               {hear("RRenderBusiness", "slot_LayoutChanged", "the tiles are drawn again in the new skin", saw("RMeetingLayoutSource::showModes"))}),
        action(SIG(RIMeetingShareControlView, signal_pauseShare),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_pauseShare(); },
               {hear("PelmarkShareBusiness", "slot_pauseShare", "the library is asked to pause the share", saw("muteScreen"))}),
        action(SIG(RIMeetingShareControlView, signal_recoverShare),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_recoverShare(); },
               {hear("PelmarkShareBusiness", "slot_recoverShare", "the library is asked to resume the share", saw("unmuteScreen"))}),
        action(SIG(RIMeetingShareControlView, signal_stopShare),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_stopShare(); },
               {hear("PelmarkShareBusiness", "slot_stopShare", "the library is asked to stop the share and the window is told", sawAll({"stopScreen", "RIMainWindowView::onReplyStopShare"}))}),
        action(SIG(RIMeetingShareControlView, signal_changeAudioState),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_changeAudioState(zqview::Mic_Mute); },
               {hear("RAudioBusiness", "slot_changeAudioState", "the room is asked to mute the own microphone and the buttons show it", sawAll({"muteAudio", "RIAudioView::updateMicState 1"}))}),
        action(SIG(RIMeetingShareControlView, signal_changeVideoState),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_changeVideoState(zqview::eCamera_Off); },
               {hear("RVideoBusiness", "slot_changeVideoState", "the library is asked to stop the own video and the camera button shows it", sawAll({"muteVideo 0", "RIVideoView::setCameraState 1"}))}),
        action(SIG(RIMeetingShareControlView, signal_showAttendeeWidget),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showAttendeeWidget(); },
               {hear("PelmarkShareBusiness", "slot_showAttendeeWidget", "the participants panel opens", saw("RIParticipantView::showAttendeeWidget"))}),
        action(SIG(RIMeetingShareControlView, signal_showLeaveWidget),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showLeaveWidget(); },
               {hear("PelmarkShareBusiness", "slot_showLeaveWidget", "the window's leave panel opens", saw("RIMainWindowView::showLeaveWidget 0"))}),
        action(SIG(RIMeetingShareControlView, signal_allowAttendeeMark),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_allowAttendeeMark({}); },
               {hear("PelmarkShareBusiness", "slot_allowAttendeeMark", "the library is asked whether others may mark", saw("setIsAllowMark"))}),
        action(SIG(RIMeetingShareControlView, signal_sendMarkInfo),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_sendMarkInfo({}); },
               {hear("PelmarkShareBusiness", "slot_sendMarkInfo", "the mark goes to the library", saw("sendAnnotation"))}),
        action(SIG(RIMeetingShareControlView, signal_stopWatchMark),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_stopWatchMark(); },
               {hear("RMainScreenBusiness", "the watermark-stop forwarder", "the window stops the watermark", saw("RIMainWindowView::stopWatchMark"))}),
        action(SIG(RIMeetingShareControlView, signal_showChatWidget),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showChatWidget(); },
               {hear("PelmarkShareBusiness", "slot_showChatWidget", "the chat window opens", saw("RIChatView::showChatWindow"))}),
        action(SIG(RIMeetingShareControlView, signal_agreeShare),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_agreeShare({}, {}); },
               {hear("PelmarkShareBusiness", "slot_AgreeShare", "the library is told the answer to the request to share", saw("rspUserScreenApply"))}),
        askRecord<rudvane::RRoomInfo>(SIG(RIMeetingShareControlView, signal_getRoomInfo),
                                      [](Rig &, RIMeetingShareControlView &v,
                                         rudvane::RRoomInfo &a) { v.signal_getRoomInfo(a); },
                                      {hear("PelmarkShareBusiness", "slot_getRoomInfo", "from the room", saw("getRoomInfo"))}),
        action(SIG(RIMeetingShareControlView, signal_showStaticspageWidget),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showStaticspageWidget(); },
               {hear("RStaticsPageBusiness", "slot_showStaticspageWidget", "the statistics window opens", saw("RIStaticspageView::showStaticspageWidget"))}),
        askScalar<bool>(
            SIG(RIMeetingShareControlView, signal_isSpecialType),
            [](Rig &, RIMeetingShareControlView &v, bool &a) { v.signal_isSpecialType(a); },
            {hear("PelmarkShareBusiness", "slot_IsSpecialType", "this client is no projection terminal", [](Rig &) { return true; })}),
        action(SIG(RIMeetingShareControlView, signal_handup),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_handup(); },
               {hear("RAudioBusiness", "slot_handup", "the room is asked to raise the hand and the bar shows it", sawAll({"handUp", "RIMeetingShareControlView::updateHnadupStyle 2"}))}),
        action(SIG(RIMeetingShareControlView, signal_handDown),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_handDown(); },
               {hear("RAudioBusiness", "slot_handDown", "the room is asked to lower the hand and the bar shows it", sawAll({"handDown", "RIMeetingShareControlView::updateHnadupStyle 1"}))}),
        action(SIG(RIMeetingShareControlView, signal_setSmallVideoWidgetRect),
               [](Rig &, RIMeetingShareControlView &v) {
                   // Four default values make an empty rectangle. The row is about the forwarding
                   // and not the place: the window must be given the rectangle, and the chat view
                   // must be told to stay on top. Both are asked for because one handler does the
                   // two things, and dropping the second would leave the panels under the small
                   // video.
                   v.signal_setSmallVideoWidgetRect({}, {}, {}, {});
               },
               {hear("RMainScreenBusiness", "the small-video rectangle", "the window moves the small video and the panels stay above it", sawAll({"RIMainWindowView::setSmallVideoWidgetRect", "RIChatView::setDisplayedWidgetTop"}))}),
        action(SIG(RIMeetingShareControlView, signal_noticeNoOutPutDeviceAudio),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_noticeNoOutPutDeviceAudio(); },
               {hear("PelmarkShareBusiness", "slot_noticeNoOutPutDeviceAudio", "the share view tells there is no speaker", saw("RIMeetingShareView::noticeNoOutPutDeviceAudio"))}),
        action(SIG(RIMeetingShareControlView, signal_captureResolutionChange),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_captureResolutionChange(); },
               {hear("PelmarkShareBusiness", "slot_CaptureResolutionChange", "a shared program's window is captured anew", unproven("only while a program's window is shared"))}),
        action(SIG(RIMeetingShareControlView, signal_showMinShareApp),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showMinShareApp(); },
               {hear("PelmarkShareBusiness", "slot_showMinShareApp", "the shared program comes forward", saw("RIMeetingShareView::showShareMinApp"))}),
        action(SIG(RIMeetingShareControlView, signal_meetingShareControlState),
               [](Rig &r, RIMeetingShareControlView &v) { r.m.ui->moderator.menu()->show(); v.signal_meetingShareControlState(RIMeetingShareControlView::eMeetingShareControlViewState(6)); },
               {hear("RModeratorManageBusiness", "slot_meetingShareControlState", "the host's menu acts on the entry (the room's lock)", [](Rig &r) { return Rig::soon([&] { return r.askedFor("lockRoom") || r.askedFor("unLockRoom") || r.m.ui->moderator.menu()->confirmDialog(); }); })}),
        askRecord<rudvane::RRoomDetailInfo>(
            SIG(RIMeetingShareControlView, signal_getRoomDetailInfo),
            [](Rig &, RIMeetingShareControlView &v, rudvane::RRoomDetailInfo &a) {
                // The record is filled by the hearer through the reference. Its fields are not
                // compared; the request "getRoomDetailInfo" stands as proof that it was taken from
                // the room.
                v.signal_getRoomDetailInfo(a);
            },
            {hear("PelmarkShareBusiness", "slot_RRoomDetailInfo", "from the room", saw("getRoomDetailInfo"))}),
        askScalar<bool>(
            SIG(RIMeetingShareControlView, signal_getIsChair),
            [](Rig &, RIMeetingShareControlView &v, bool &a) { v.signal_getIsChair(a); },
            {hear("PelmarkShareBusiness", "slot_getIsChair", "from the room", saw("getIsChair"))}),
        askScalar<bool>(
            SIG(RIMeetingShareControlView, signal_audientToRoomIsEnable),
            [](Rig &, RIMeetingShareControlView &v, bool &a) { v.signal_audientToRoomIsEnable(a); },
            {hear("PelmarkShareBusiness", "slot_AudientToRoomIsEnable", "from the room", saw("getAudientToRoomIsEnable"))}),
        action(SIG(RIMeetingShareControlView, signal_stopShareProScreenLeaveRoom),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_stopShareProScreenLeaveRoom(); },
               {hear("PelmarkShareBusiness", "slot_stopShareProScreenLeaveRoom", "a projection terminal leaves the room with its share", unproven("only on a projection terminal"))}),
        action(SIG(RIMeetingShareControlView, signal_hideMark),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_hideMark(); },
               {hear("PelmarkShareBusiness", "slot_hideMark", "the marks of the share hide", unproven("only while marking a share"))}),
        action(SIG(RIMeetingShareControlView, signal_showConnectAudioWidget),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showConnectAudioWidget(); },
               {hear("RAudioBusiness", "slot_showConnectAudioWidget", "the connect-audio menu opens", saw("RIAudioSwitchView::clickAudioSwitch"))}),
        action(SIG(RIMeetingShareControlView, signal_showSignWidget),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showSignWidget(); },
               {hear("PelmarkShareBusiness", "slot_showSignWidget", "the sign-in window opens", saw("RISignView::showSignWidget"))}),
        action(SIG(RIMeetingShareControlView, signal_showAudioDeviceMenu),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showAudioDeviceMenu({}); },
               {hear("RAudioBusiness", "slot_showAudioDeviceMenu", "the microphone's device menu opens", saw("RIAudioView::showAudioDeviceMenu"))}),
        action(SIG(RIMeetingShareControlView, signal_showVideoDeviceMenu),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_showVideoDeviceMenu({}); },
               {hear("RVideoBusiness", "slot_showVideoDeviceMenu", "the camera menu opens under the bar's arrow", saw("RIVideoView::showVideoTip"))}),
        action(SIG(RIMeetingShareControlView, signal_hideMoreWidget),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_hideMoreWidget(); },
               {hear("RMainScreenBusiness", "the tip-hiding handler", "the device menus close", sawAll({"RIAudioView::closeAudioDeviceMenu", "RIVideoView::hideVideoTip"}))}),
        action(SIG(RIMeetingShareControlView, signal_selectInviteType),
               [](Rig &, RIMeetingShareControlView &v) { v.signal_selectInviteType({}); },
               {hear("RMainScreenBusiness", "the participant view forwarder", "the participants panel opens its invitation menu", saw("RIParticipantView::showInviteMenu"))}),
        askScalar<bool>(
            SIG(RIMeetingShareControlView, signal_getIsCallWaitOpen),
            [](Rig &, RIMeetingShareControlView &v, bool &a) { v.signal_getIsCallWaitOpen(a); },
            {hear("PelmarkShareBusiness", "slot_getIsCallWaitOpen", "from the room", saw("getEnableWaitArea"))}),
        action(SIG(RIMeetingShareView, signal_startShare),
               [](Rig &, RIMeetingShareView &v) { v.signal_startShare({}); },
               {hear("PelmarkShareBusiness", "slot_startShare", "the library is asked to start sharing", saw("startScreen"))}),
        action(SIG(RIMeetingShareView, signal_joinMeetingByProScreen),
               [](Rig &, RIMeetingShareView &v) { v.signal_joinMeetingByProScreen({}); },
               {hear("RMainScreenBusiness", "slot_joinMeetingByProScreen", "a projection terminal joins for its share", unproven("only on a projection terminal"))}),
        action(SIG(RIMeetingShareView, signal_setScreenSharePower),
               [](Rig &, RIMeetingShareView &v) { v.signal_setScreenSharePower({}); },
               {hear("PelmarkShareBusiness", "slot_setScreenSharePower", "the library is told who may share", saw("setScreenSharePower"))}),
        action(SIG(RIMeetingShareView, signal_setScreenShareLimitTimes),
               [](Rig &, RIMeetingShareView &v) { v.signal_setScreenShareLimitTimes({}); },
               {hear("PelmarkShareBusiness", "slot_setScreenShareLimitTimes", "the library is told the share's time limit", saw("setScreenShareLimitTimes"))}),
        action(SIG(RIMeetingShareView, signal_setScreenShareWaterMark),
               [](Rig &, RIMeetingShareView &v) { v.signal_setScreenShareWaterMark({}); },
               {hear("PelmarkShareBusiness", "slot_setScreenShareWaterMark", "the library is told the share's watermark", saw("setScreenShareWaterMark"))}),
        askScalar<bool>(SIG(RIMeetingShareView, signal_getIsChair),
                        [](Rig &, RIMeetingShareView &v, bool &a) { v.signal_getIsChair(a); },
                        {hear("PelmarkShareBusiness", "slot_getIsChair", "from the room", saw("getIsChair"))}),
        askScalar<bool>(SIG(RIMeetingShareView, signal_getRollCallState),
                        [](Rig &, RIMeetingShareView &v, bool &a) { v.signal_getRollCallState(a); },
                        {hear("PelmarkShareBusiness", "slot_getRollCallState", "from the room", saw("getIsRollCallIng"))}),
        askRecord<rudvane::RScreenConfig>(
            SIG(RIMeetingShareView, signal_getScreenConfig),
            [](Rig &, RIMeetingShareView &v, rudvane::RScreenConfig &a) {
                // Emitted while nothing is shared. The row asks only that the share manager is
                // consulted, so it does not depend on what the configuration holds at that moment.
                v.signal_getScreenConfig(a);
            },
            {hear("PelmarkShareBusiness", "slot_getScreenConfig", "from the share manager", saw("getScreenConfig"))}),
        askScalar<bool>(SIG(RIMeetingShareView, signal_getShareStateAndUserId),
                        [](Rig &, RIMeetingShareView &v, bool &a) {
                            // Holds the user's id that comes with the share's state. It is not
                            // examined, and starting it at zero keeps the two emissions alike in
                            // all but the preset flag.
                            int x1{};
                            // The order of the outputs matters here: the compared answer is the
                            // first one, the state. Swapping the two would make the test judge an
                            // id against a bool.
                            v.signal_getShareStateAndUserId(a, x1);
                        },
                        {hear("PelmarkShareBusiness", "slot_getShareStateAndUserId", "from the share manager", saw("getShareState"))}),
        askScalar<bool>(
            SIG(RIMeetingShareView, signal_getShareOutputDev),
            [](Rig &, RIMeetingShareView &v, bool &a) { v.signal_getShareOutputDev(a); },
            {hear("PelmarkShareBusiness", "slot_getShareOutputDev", "from the speakers the library lists", saw("getPlayDevList"))}),
        action(SIG(RIMeetingShareView, signal_playOneFrameYuv),
               [](Rig &, RIMeetingShareView &v) {
                   // The three planes are null and both sizes zero, which is enough for the slot
                   // to be entered. No media file is shared in this meeting, so the frame is not
                   // expected to reach the library, and the row is listed through unproven. What
                   // it does show is that a frame arriving outside a media share does no harm.
                   v.signal_playOneFrameYuv(nullptr, nullptr, nullptr, {}, {});
               },
               {hear("PelmarkShareBusiness", "slot_playOneFrameYuv", "a media file's frame goes to the library", unproven("only while a media file is shared"))}),
        action(SIG(RIMeetingShareView, signal_stopShare),
               [](Rig &, RIMeetingShareView &v) { v.signal_stopShare(); },
               {hear("PelmarkShareBusiness", "slot_stopShare", "the library is asked to stop the share", saw("stopScreen"))}),
        action(SIG(RIMeetingShareView, signal_pauseShareVideo),
               [](Rig &, RIMeetingShareView &v) { v.signal_pauseShareVideo(); },
               {hear("PelmarkShareBusiness", "slot_pauseShareVideo", "the library is asked to pause the share", saw("muteScreen"))}),
        askRecord<bool>(SIG(RIMeetingShareView, signal_boolVisbleShareWidget),
                        [](Rig &, RIMeetingShareView &v, bool &a) {
                            // The second flag is an output like the first, and neither is judged.
                            bool x1{};
                            // This is an askRecord row although the answer is a bool: the flags
                            // are not compared between emissions, and the proof is the call that
                            // closes the menus of the share bar. Turning it into askScalar would
                            // add the demand that the hearer writes the first flag.
                            v.signal_boolVisbleShareWidget(a, x1);
                        },
                        {hear("PelmarkShareBusiness", "slot_boolVisbleShareWidget", "the share bar's menus close", saw("RIMeetingShareControlView::closeShareWidget"))}),
        action(SIG(RIMeetingShareView, signal_stopScreenByChair),
               [](Rig &, RIMeetingShareView &v) { v.signal_stopScreenByChair(); },
               {hear("PelmarkShareBusiness", "slot_stopScreenByChair", "the library is asked to stop the participant's share", saw("stopScreenByChair"))}),
        action(SIG(RIMeetingShareView, signal_stopShareProScreenLeaveRoom),
               [](Rig &, RIMeetingShareView &v) { v.signal_stopShareProScreenLeaveRoom(); },
               {hear("PelmarkShareBusiness", "slot_stopShareProScreenLeaveRoom", "a projection terminal leaves the room with its share", unproven("only on a projection terminal"))}),
        action(SIG(RILayoutView, signal_layoutClicked),
               [](Rig &, RILayoutView &v) { v.signal_layoutClicked(); },
               {hear("LurmontBusiness", "openLayoutDialog", "the layout window opens", [](Rig &r) { return Rig::soon([&] { return r.view<RILayoutView>()->isLayoutWidgetVisible(); }); })}),
        action(SIG(RILayoutView, signal_layoutChanged),
               [](Rig &, RILayoutView &v) { v.signal_layoutChanged({}, {}); },
               {hear("LurmontBusiness", "the layout chosen", "the layout being edited takes the choice", unproven("the layout presenter keeps the edit to itself until it is applied"))}),
        action(SIG(RILayoutView, signal_participantLayout),
               [](Rig &, RILayoutView &v) { v.signal_participantLayout({}, {}); },
               {hear("LurmontBusiness", "a rectangle chosen", "the participant chooser opens for the rectangle", unproven("the layout presenter keeps the edit to itself until it is applied"))}),
        action(SIG(RILayoutView, signal_selectItem),
               [](Rig &, RILayoutView &v) { v.signal_selectItem({}, {}, {}, {}, {}); },
               {hear("LurmontBusiness", "a participant chosen", "the rectangle shows the participant", unproven("the layout presenter keeps the edit to itself until it is applied"))}),
        action(SIG(RILayoutView, signal_cancleLayoutChange),
               [](Rig &, RILayoutView &v) { v.signal_cancleLayoutChange({}); },
               {hear("LurmontBusiness", "the change cancelled", "the edit goes back", unproven("the layout presenter keeps the edit to itself until it is applied"))}),
        action(SIG(RILayoutView, signal_filteClicked),
               [](Rig &, RILayoutView &v) { v.signal_filteClicked({}); },
               {hear("LurmontBusiness", "onFilterClicked", "the no-video filter is told to the library", unproven("the layout manager is held by the presenter from its start"))}),
        askScalar<bool>(SIG(RILayoutView, signal_getRollCallState),
                        [](Rig &, RILayoutView &v, bool &a) { v.signal_getRollCallState(a); },
                        {hear("RMainScreenBusiness", "the roll-call query", "from the room", saw("getIsRollCallIng"))}),
        askRecord<rudvane::RRoomInfo>(
            SIG(RILayoutView, signal_getRoomInfo),
            [](Rig &, RILayoutView &v, rudvane::RRoomInfo &a) { v.signal_getRoomInfo(a); },
            {hear("LurmontBusiness", "the room query", "from the room", saw("getRoomInfo"))}),
        askRecord<rudvane::RRoomDetailInfo>(
            SIG(RILayoutView, signal_getRoomDetailInfo),
            [](Rig &, RILayoutView &v, rudvane::RRoomDetailInfo &a) {
                // The same request serves this question on the layout, share, audio, participant
                // and moderator views. Each has a row of its own because each view holds its own
                // signal with its own connection, and one of them can be lost without the others.
                v.signal_getRoomDetailInfo(a);
            },
            {hear("LurmontBusiness", "the room detail query", "from the room", saw("getRoomDetailInfo"))}),
        askScalar<bool>(SIG(RILayoutView, signal_getIsChair),
                        [](Rig &, RILayoutView &v, bool &a) { v.signal_getIsChair(a); },
                        {hear("LurmontBusiness", "the chair query", "from the room", saw("getIsChair"))}),
        action(SIG(RILayoutView, signal_hostClicked),
               [](Rig &, RILayoutView &v) { v.signal_hostClicked(); },
               {hear("LurmontBusiness", "the host display chosen", "the host display is marked chosen", unproven("the layout window's marks are the presenter's own"))}),
        action(SIG(RILayoutView, signal_sysClicked),
               [](Rig &, RILayoutView &v) { v.signal_sysClicked(); },
               {hear("LurmontBusiness", "onSecondDisplayChosen", "the second display is marked chosen", unproven("the layout window's marks are the presenter's own"))}),
        action(SIG(RILayoutView, signal_viewContentChanged),
               [](Rig &, RILayoutView &v) { v.signal_viewContentChanged(); },
               {hear("RMainScreenBusiness", "the camera-control notice 5", "the window tells that the layout changed the camera control", saw("RIMainWindowView::showCtrPTZAbnormalTip 5 0"))}),
        action(SIG(RIInviteView, signal_inviteItemClicked),
               [](Rig &, RIInviteView &v) { v.signal_inviteItemClicked(0); },
               {hear("RMainScreenBusiness", "the participant view forwarder", "the participants panel runs the invitation menu's entry", saw("RIParticipantView::showInviteMenu 0"))}),
        unheard(
            SIG(RIRecordView, signal_recordState),
            "declared; no view of the program shows or emits it, and no presenter is to hear it"),
        unheard(
            SIG(RIRecordView, signal_getIsChair),
            "declared; no view of the program shows or emits it, and no presenter is to hear it"),
        unheard(
            SIG(RIRecordView, signal_getRoomInfo),
            "declared; no view of the program shows or emits it, and no presenter is to hear it"),
        action(SIG(RIRecordView, signal_recordClicked),
               [](Rig &, RIRecordView &v) { v.signal_recordClicked(); },
               {hear("RModeratorManageBusiness", "slot_RecordClick", "the host's record entry acts: the library is asked to record or a confirmation shows", unproven("the record entry asks through the host's menu the presenter holds from its start"))}),
        action(SIG(RIParticipantView, signal_getUserList),
               [](Rig &, RIParticipantView &v) { v.signal_getUserList(); },
               {hear("RParticipantBusiness", "slot_getUserList", "the panel lists the room's users", sawAll({"getUserList", "RIParticipantView::setUserList"}))}),
        askRecord<std::list<rudvane::RUserInfo>>(
            SIG(RIParticipantView, signal_getOnlineUserList),
            [](Rig &, RIParticipantView &v, std::list<rudvane::RUserInfo> &a) {
                // The list starts empty and is filled by the hearer. Its length is not checked.
                // The neighbouring row for signal_getUserList differs in kind: there the presenter
                // hands the list back through a call on the view, here through the argument.
                v.signal_getOnlineUserList(a);
            },
            {hear("RParticipantBusiness", "the online list", "from the room", saw("getUserList"))}),
        action(SIG(RIParticipantView, signal_changeAudioState),
               [](Rig &, RIParticipantView &v) { v.signal_changeAudioState(9001, zqview::Mic_Mute); },
               {hear("RAudioBusiness", "slot_changeAudioStateBySuid", "the room is asked to mute Ada and the panel shows it", sawAll({"muteAudio 9001", "RIParticipantView::updateUserAudioState 9001 2"}))}),
        action(SIG(RIParticipantView, signal_allMuteAudio),
               [](Rig &, RIParticipantView &v) { v.signal_allMuteAudio(); },
               {hear("RAudioBusiness", "slot_AllMuteAudio", "the room is asked to mute all and the panel shows the answer", sawAll({"allMuteAudio", "RIParticipantView::onAllMuteAudioResult"}))}),
        action(SIG(RIParticipantView, signal_forceMuteAudio),
               [](Rig &, RIParticipantView &v) { v.signal_forceMuteAudio(); },
               {hear("RAudioBusiness", "slot_forceMuteAudio", "the room is asked to force the mute", sawAll({"forceMuteAudio", "RIParticipantView::onForceMuteAudioResult"}))}),
        action(SIG(RIParticipantView, signal_forceUnMuteAudio),
               [](Rig &, RIParticipantView &v) { v.signal_forceUnMuteAudio(); },
               {hear("RAudioBusiness", "slot_forceUnMuteAudio", "the room is asked to lift the forced mute", sawAll({"forceUnMuteAudio", "RIParticipantView::onForceUnMuteAudioResult"}))}),
        action(SIG(RIParticipantView, signal_Rename),
               [](Rig &, RIParticipantView &v) { v.signal_Rename({}); },
               {hear("RParticipantBusiness", "the rename", "the room is asked to rename the user and the panel shows it", sawAll({"changeUserName", "RIParticipantView::onUserNameChanged"}))}),
        askScalar<bool>(SIG(RIParticipantView, signal_getIsChair),
                        [](Rig &, RIParticipantView &v, bool &a) { v.signal_getIsChair(a); },
                        {hear("RParticipantBusiness", "the chair query", "from the room", saw("getIsChair"))}),
        askScalar<int>(SIG(RIParticipantView, signal_getUserId),
                       [](Rig &, RIParticipantView &v, int &a) { v.signal_getUserId(a); },
                       {hear("RParticipantBusiness", "the user-id query", "from the room", saw("getUserId"))}),
        askRecord<rudvane::RUserInfo>(
            SIG(RIParticipantView, signal_getUserInfo),
            [](Rig &, RIParticipantView &v, rudvane::RUserInfo &a) { v.signal_getUserInfo(a); },
            {hear("RParticipantBusiness", "the user query", "from the room", saw("getUserInfo"))}),
        askRecord<rudvane::RRoomInfo>(
            SIG(RIParticipantView, signal_getRoomInfo),
            [](Rig &, RIParticipantView &v, rudvane::RRoomInfo &a) { v.signal_getRoomInfo(a); },
            {hear("RParticipantBusiness", "the room query", "from the room", saw("getRoomInfo"))}),
        askRecord<rudvane::RRoomDetailInfo>(
            SIG(RIParticipantView, signal_getRoomDetailInfo),
            [](Rig &, RIParticipantView &v, rudvane::RRoomDetailInfo &a) {
                // Answered by the participants' presenter and not by the main one, which is what
                // the hearer's name in this row records. The name itself is not checked by the
                // slot count, so it has to be kept right by hand when a connection moves.
                v.signal_getRoomDetailInfo(a);
            },
            {hear("RParticipantBusiness", "the room detail query", "from the room", saw("getRoomDetailInfo"))}),
        action(SIG(RIParticipantView, signal_setLockFocusVideo),
               [](Rig &, RIParticipantView &v) { v.signal_setLockFocusVideo({}, {}); },
               {hear("RParticipantBusiness", "lock the focus video", "the room is asked to unlock the focus video", saw("unlockFocusVideo"))}),
        action(SIG(RIParticipantView, signal_selectUserVideo),
               [](Rig &, RIParticipantView &v) { v.signal_selectUserVideo({}, {}, {}); },
               {hear("RParticipantBusiness", "select a user's video", "the library is asked to stop showing the user's video", saw("cancelUserVideo"))}),
        action(SIG(RIParticipantView, signal_handup),
               [](Rig &, RIParticipantView &v) { v.signal_handup(); },
               {hear("RAudioBusiness", "slot_handup", "the room is asked to raise the hand", sawAll({"handUp", "RIParticipantView::onHandUpResult"}))}),
        action(SIG(RIParticipantView, signal_handDown),
               [](Rig &, RIParticipantView &v) { v.signal_handDown(); },
               {hear("RAudioBusiness", "slot_handDown", "the room is asked to lower the hand", sawAll({"handDown", "RIParticipantView::onHandDownResult"}))}),
        action(SIG(RIParticipantView, signal_replyHandup),
               [](Rig &, RIParticipantView &v) { v.signal_replyHandup({}, {}); },
               {hear("RAudioBusiness", "slot_replyHandUp", "the room is told the chair's answer to the hand", sawAll({"replyHandUp", "RIParticipantView::onReplyHandUpResult"}))}),
        askScalar<int>(SIG(RIParticipantView, signal_getSelectUserId),
                       [](Rig &, RIParticipantView &v, int &a) { v.signal_getSelectUserId(a); },
                       {hear("RParticipantBusiness", "the chosen user query", "the user chosen in the panel", [](Rig &) { return true; })}),
        action(SIG(RIParticipantView, signal_agreeUsersFromCallWaitToRoom),
               [](Rig &, RIParticipantView &v) { v.signal_agreeUsersFromCallWaitToRoom({}, {}); },
               {hear("RParticipantBusiness", "the admission", "the room is asked to let the waiting users in", saw("AgreeUserWaitAreaToRoom"))}),
        action(SIG(RIParticipantView, signal_dropUser),
               [](Rig &, RIParticipantView &v) { v.signal_dropUser({}, {}); },
               {hear("RParticipantBusiness", "the removal", "the room is asked to remove the participant", saw("dropUser"))}),
        action(SIG(RIParticipantView, signal_moveUserToCallWait),
               [](Rig &, RIParticipantView &v) { v.signal_moveUserToCallWait({}); },
               {hear("RParticipantBusiness", "to the waiting room", "the room is asked to move the participant to the waiting room", saw("MoveUserRoomToWaitArea"))}),
        action(SIG(RIParticipantView, signal_inviteUser),
               [](Rig &, RIParticipantView &v) { v.signal_inviteUser({}, {}, {}); },
               {hear("RParticipantBusiness", "the invitation", "the room is asked to invite", saw("inviteUser"))}),
        askScalar<int>(SIG(RIParticipantView, signal_getAttendeeCountByType),
                       [](Rig &, RIParticipantView &v, int &a) {
                           // The signal gives four counts for one kind of attendee. The first goes
                           // into the compared answer and the other three into these locals, which
                           // are not judged.
                           int x2{};
                           int x3{};
                           int x4{};
                           // For the first count the preset is 12345 and then 54321. A hearer that
                           // counts three users writes 3 both times, the two results agree, and
                           // the question is answered. The first argument is the kind of attendee,
                           // left at its default. The request "getUserListCount" shows that the
                           // room's lists were really consulted.
                           v.signal_getAttendeeCountByType({}, a, x2, x3, x4);
                       },
                       {hear("RParticipantBusiness", "the counts query", "from the room's lists", saw("getUserListCount"))}),
        action(SIG(RIParticipantView, signal_transferMasterTo),
               [](Rig &, RIParticipantView &v) { v.signal_transferMasterTo({}); },
               {hear("RMainScreenBusiness", "slot_transferMaster", "the room is asked to hand the chair over", saw("chairTransfter"))}),
        action(SIG(RIParticipantView, signal_getAudientList),
               [](Rig &, RIParticipantView &v) { v.signal_getAudientList(); },
               {hear("RParticipantBusiness", "slot_getAudientList", "from the room where it has an audience", saw("getRoomInfo"))}),
        action(SIG(RIParticipantView, signal_upToGuestRsp),
               [](Rig &, RIParticipantView &v) { v.signal_upToGuestRsp({}, {}); },
               {hear("RParticipantBusiness", "the audience answer", "the room is told the chair's answer", saw("AgreeUserAudientToRoom"))}),
        action(SIG(RIParticipantView, signal_upToRoomRsp),
               [](Rig &, RIParticipantView &v) { v.signal_upToRoomRsp({}); },
               {hear("RParticipantBusiness", "the audience's move", "the room is asked to move the audience member in", saw("moveUserAudientToRoom"))}),
        askScalar<bool>(SIG(RIParticipantView, signal_getRollCallState),
                        [](Rig &, RIParticipantView &v, bool &a) { v.signal_getRollCallState(a); },
                        {hear("RMainScreenBusiness", "the roll-call query", "from the room", saw("getIsRollCallIng"))}),
        askScalar<bool>(SIG(RIParticipantView, signal_getIsShareing),
                        [](Rig &, RIParticipantView &v, bool &a) { v.signal_getIsShareing(a); },
                        {hear("RParticipantBusiness", "the share query", "from the share manager", saw("getShareState"))}),
        askRecord<std::list<int>>(
            SIG(RIParticipantView, signal_getStreamInfo),
            [](Rig &, RIParticipantView &v, std::list<int> &a) { v.signal_getStreamInfo({}, a); },
            {hear("RParticipantBusiness", "the stream query", "from the room", saw("getStreamInfo"))}),
        action(SIG(RIParticipantView, signal_showInviteWgt),
               [](Rig &, RIParticipantView &v) { v.signal_showInviteWgt({}, {}, {}, {}, {}); },
               {hear("RParticipantBusiness", "the invitation window", "the invitation window opens for the user", saw("getUserInfo"))}),
        action(SIG(RIParticipantView, signal_hideInviteWgt),
               [](Rig &, RIParticipantView &v) { v.signal_hideInviteWgt(); },
               {hear("RParticipantBusiness", "the invitation window's end", "the invitation window closes", saw("getUserInfo"))}),
        action(SIG(RIParticipantView, signal_initeCallOn),
               [](Rig &, RIParticipantView &v) { v.signal_initeCallOn({}); },
               {hear("RParticipantBusiness", "the dial-out", "the room is asked to dial out", saw("dialInviteUser"))}),
        askRecord<rudvane::RDialUpInvitedCapabilitysInfo>(
            SIG(RIParticipantView, signal_getDialUpInvitedInfo),
            [](Rig &, RIParticipantView &v, rudvane::RDialUpInvitedCapabilitysInfo &a) {
                // This question comes from the participants panel but is heard by the main-screen
                // presenter, unlike most of its neighbours in the table. The record is judged only
                // by the request made for it.
                v.signal_getDialUpInvitedInfo(a);
            },
            {hear("RMainScreenBusiness", "slot_getDialUpInvitedCapabilitysInfo", "from the room", saw("getDialUpInvitedCapabilitys"))}),
        action(SIG(RIParticipantView, signal_inviteOnLine),
               [](Rig &, RIParticipantView &v) { v.signal_inviteOnLine({}, {}, {}); },
               {hear("RParticipantBusiness", "the online invitation", "the room is asked to invite", saw("inviteUser"))}),
        askRecord<std::list<rudvane::RGateWayInfo>>(
            SIG(RIParticipantView, signal_inviteGateWayData),
            [](Rig &, RIParticipantView &v, std::list<rudvane::RGateWayInfo> &a) {
                // An empty list is a fair answer for a room without gateways, so the row does not
                // look at the result. It asks that the room was consulted.
                v.signal_inviteGateWayData(a);
            },
            {hear("RParticipantBusiness", "the gateways", "from the room", saw("getDialGatEWayListInfo"))}),
        askScalar<bool>(
            SIG(RIParticipantView, signal_getGateWayIsEnable),
            [](Rig &, RIParticipantView &v, bool &a) { v.signal_getGateWayIsEnable(a); },
            {hear("RParticipantBusiness", "the gateway query", "from the room", saw("getGateWayIsEnable"))}),
        askRecord<rudvane::RDictionaryInfoList>(
            SIG(RIParticipantView, signal_sendDictionaryInfo),
            [](Rig &, RIParticipantView &v, rudvane::RDictionaryInfoList &a) {
                // Here the record travels from the view to the room. It is sent empty, and the row
                // is a question only in form, because the parameter is a reference. The effect is
                // the request "sendDictionaryInfo".
                v.signal_sendDictionaryInfo(a);
            },
            {hear("RParticipantBusiness", "the dictionary", "the dial-out dictionary goes to the room", saw("sendDictionaryInfo"))}),
        action(SIG(RIParticipantView, signal_reqVideoControl),
               [](Rig &, RIParticipantView &v) { v.signal_reqVideoControl({}, {}, {}); },
               {hear("RMainScreenBusiness", "the camera control request", "the room is asked for the camera control", saw("reqVideoControl"))}),
        action(SIG(RIParticipantView, signal_sendLayoutChanged),
               [](Rig &, RIParticipantView &v) { v.signal_sendLayoutChanged(); },
               {hear("RMainScreenBusiness", "the participant layout change", "the library lays out the participant's change", unproven("the layout manager is held by the presenter from its start"))}),
        action(SIG(RIParticipantView, signal_setCtrPTZCarmeraVisible),
               [](Rig &, RIParticipantView &v) { v.signal_setCtrPTZCarmeraVisible(9001, true); },
               {hear("RMainScreenBusiness", "the camera-control visibility", "the window shows the camera control of the participant", unproven("the window is held by the presenter from its start"))}),
        action(SIG(RIParticipantView, signal_setCoHost),
               [](Rig &, RIParticipantView &v) { v.signal_setCoHost({}, {}); },
               {hear("RParticipantBusiness", "the co-host command", "the room is asked to make a co-host", saw("setUserToCoHost"))}),
        askScalar<bool>(SIG(RIParticipantView, signal_getIsSupPTZ),
                        [](Rig &, RIParticipantView &v, bool &a) { v.signal_getIsSupPTZ(a); },
                        {hear("RMainScreenBusiness", "the camera-control support query", "from the current camera", saw("getIsSupPTZ"))}),
        askRecord<rudvane::eRDevSate>(SIG(RIParticipantView, signal_userVideoStateUpdate),
                                      [](Rig &, RIParticipantView &v, rudvane::eRDevSate &a) {
                                          // The first argument is the user, left at zero, and the
                                          // second the state, handed over by reference. No user
                                          // steers a camera in this meeting and the window is not
                                          // tapped for this call, so the row is counted as
                                          // unproven. Its connection is still covered by the slot
                                          // count in the first test.
                                          v.signal_userVideoStateUpdate({}, a);
                                      },
                                      {hear("RMainScreenBusiness", "the camera-control end check", "the window checks the camera control of the participant", unproven("the window is held by the presenter from its start"))}),
        action(SIG(RIAudioView, signal_changeAudioState),
               [](Rig &, RIAudioView &v) { v.signal_changeAudioState(zqview::Mic_Mute); },
               {hear("RAudioBusiness", "slot_changeAudioState", "the room is asked to mute the own microphone; the buttons and the roster show it", sawAll({"muteAudio", "RIAudioView::updateMicState 1", "RIParticipantView::updateUserAudioState 5001 2"}))}),
        askRecord<std::list<rudvane::RAudioInfo>>(
            SIG(RIAudioView, signal_getRecordDevList),
            [](Rig &, RIAudioView &v, std::list<rudvane::RAudioInfo> &a) {
                // The microphones are listed afresh from the library for each question. The same
                // slot also serves the device settings view, which has its own row further down.
                v.signal_getRecordDevList(a);
            },
            {hear("RAudioBusiness", "slot_getRecordDevList", "from the library", saw("getRecordDevList"))}),
        askRecord<std::list<rudvane::RAudioInfo>>(
            SIG(RIAudioView, signal_getPlayDevList),
            [](Rig &, RIAudioView &v, std::list<rudvane::RAudioInfo> &a) {
                // The speakers, the counterpart of the row above. Both rely on a request seen at
                // the library, so a presenter that answered from a list it had kept would fail
                // them.
                v.signal_getPlayDevList(a);
            },
            {hear("RAudioBusiness", "slot_getPlayDevList", "from the library", saw("getPlayDevList"))}),
        askScalar<std::string>(
            SIG(RIAudioView, signal_getRecordDevice),
            [](Rig &, RIAudioView &v, std::string &a) { v.signal_getRecordDevice(a); },
            {hear("RAudioBusiness", "slot_getRecordDevice", "from the library", saw("getRecordDevice"))}),
        askScalar<std::string>(
            SIG(RIAudioView, signal_getPlayoutDevice),
            [](Rig &, RIAudioView &v, std::string &a) { v.signal_getPlayoutDevice(a); },
            {hear("RAudioBusiness", "slot_getPlayoutDevice", "from the library", saw("getPlayoutDevice"))}),
        action(SIG(RIAudioView, signal_setRecordDevice),
               [](Rig &, RIAudioView &v) { v.signal_setRecordDevice("mic-desk"); },
               {hear("RAudioBusiness", "slot_setRecordDevice", "the library is asked to take the microphone, keeping the volume", sawAll({"getRecordDeviceVolume", "setRecordDevice mic-desk"}))}),
        action(SIG(RIAudioView, signal_setPlayoutDevice),
               [](Rig &, RIAudioView &v) { v.signal_setPlayoutDevice("spk-desk"); },
               {hear("RAudioBusiness", "slot_setPlayoutDevice", "the library is asked to take the speaker, keeping the volume", sawAll({"getPlayoutDeviceVolume", "setPlayoutDevice spk-desk"}))}),
        askScalar<bool>(SIG(RIAudioView, signal_getIsChair),
                        [](Rig &, RIAudioView &v, bool &a) { v.signal_getIsChair(a); },
                        {hear("RAudioBusiness", "slot_getIsChair", "from the library", saw("getIsChair"))}),
        askScalar<int>(SIG(RIAudioView, signal_getUserId),
                       [](Rig &, RIAudioView &v, int &a) { v.signal_getUserId(a); },
                       {hear("RAudioBusiness", "slot_getUserId", "from the library", saw("getUserId 4"))}),
        askRecord<rudvane::RUserInfo>(
            SIG(RIAudioView, signal_getUserInfo),
            [](Rig &, RIAudioView &v, rudvane::RUserInfo &a) { v.signal_getUserInfo(a); },
            {hear("RAudioBusiness", "slot_getUserInfo", "from the library", saw("getUserInfo"))}),
        askRecord<rudvane::RRoomInfo>(
            SIG(RIAudioView, signal_getRoomInfo),
            [](Rig &, RIAudioView &v, rudvane::RRoomInfo &a) { v.signal_getRoomInfo(a); },
            {hear("RAudioBusiness", "slot_getRoomInfo", "from the library", saw("getRoomInfo"))}),
        askRecord<rudvane::RRoomDetailInfo>(SIG(RIAudioView, signal_getRoomDetailInfo),
                                            [](Rig &, RIAudioView &v, rudvane::RRoomDetailInfo &a) {
                                                // The audio presenter answers this one itself, so
                                                // the audio view does not depend on the connections
                                                // of the main-screen presenter.
                                                v.signal_getRoomDetailInfo(a);
                                            },
                                            {hear("RAudioBusiness", "slot_getRoomDetailInfo", "from the library", saw("getRoomDetailInfo"))}),
        action(SIG(RIAudioView, signal_noOutPutDeviceAudio),
               [](Rig &, RIAudioView &v) { v.signal_noOutPutDeviceAudio(); },
               {hear("RAudioBusiness", "slot_noOutPutDeviceAudio", "the share bar tells there is no speaker", saw("RIMeetingShareControlView::noticeNoOutPutDeviceAudio"))}),
        action(SIG(RIAudioView, signal_disconnectAudio),
               [](Rig &, RIAudioView &v) { v.signal_disconnectAudio(); },
               {hear("RAudioBusiness", "slot_DisconnectAudio", "the room is asked to disconnect the meeting audio; the window is told", sawAll({"disConnectAudio", "RIMainWindowView::onDisconnectAudio"}))}),
        action(SIG(RIAudioSwitchView, signal_connectAudio),
               [](Rig &, RIAudioSwitchView &v) { v.signal_connectAudio({}); },
               {hear("RAudioBusiness", "slot_ConnectAudio", "the room is asked to connect the meeting audio", saw("connectAudio"))}),
        action(SIG(RIHnadupView, signal_handup), [](Rig &, RIHnadupView &v) { v.signal_handup(); },
               {hear("RAudioBusiness", "slot_handup", "the room is asked to raise the hand; the hand-up button shows the answer", sawAll({"handUp", "RIHnadupView::onHandUpResult"}))}),
        action(SIG(RIHnadupView, signal_handDown),
               [](Rig &, RIHnadupView &v) { v.signal_handDown(); },
               {hear("RAudioBusiness", "slot_handDown", "the room is asked to lower the hand; the hand-up button shows the answer", sawAll({"handDown", "RIHnadupView::onHandDownResult"}))}),
        action(SIG(RIHnadupView, signal_showAudioDeviceMenu),
               [](Rig &, RIHnadupView &v) { v.signal_showAudioDeviceMenu({}); },
               {hear("RAudioBusiness", "slot_showAudioDeviceMenu", "the microphone's device menu opens", saw("RIAudioView::showAudioDeviceMenu"))}),
        action(SIG(RIVideoView, signal_changeVideoState),
               [](Rig &, RIVideoView &v) { v.signal_changeVideoState(zqview::eCamera_Off); },
               {hear("RVideoBusiness", "slot_changeVideoState", "the library is asked to stop the own video; the button, the bar and the roster show it", sawAll({"muteVideo 0", "RIVideoView::setCameraState 1", "RIParticipantView::userVideoStateUpdate 5001 2"}))}),
        askRecord<std::list<rudvane::RVideoInfo>>(
            SIG(RIVideoView, signal_getDevList),
            [](Rig &, RIVideoView &v, std::list<rudvane::RVideoInfo> &a) {
                // The cameras are asked for through the same slot as the device settings' list.
                // The content is not compared, since the list depends on the cameras the library
                // offers where the test runs.
                v.signal_getDevList(a);
            },
            {hear("RVideoBusiness", "slot_getDevList", "from the library's cameras", saw("getDevList"))}),
        askScalar<std::string>(
            SIG(RIVideoView, signal_getCurrentDevice),
            [](Rig &, RIVideoView &v, std::string &a) { v.signal_getCurrentDevice(a); },
            {hear("RVideoBusiness", "slot_getCurrentDevice", "from the library's current camera", saw("getCurrentDevice"))}),
        action(SIG(RIVideoView, signal_setCurrentDevice),
               [](Rig &r, RIVideoView &v) { v.signal_setCurrentDevice(currentCamera(r)); },
               {hear("RVideoBusiness", "slot_setCurrentDevice", "the library takes the camera with the mirror settings and the settings show it", sawAll({"setCurrentDevice", "setEnableLocalMirror", "setEnableSendMirror", "RIDeviceSettingView::setCurrentCamera"}))}),
        askScalar<zqview::eCameraState>(
            SIG(RIVideoView, signal_getCameraState),
            [](Rig &, RIVideoView &v, zqview::eCameraState &a) { v.signal_getCameraState(a); },
            {hear("RVideoBusiness", "the camera state's question", "from the room's own camera",
                  saw("getOwnVideoState"))}),
        action(SIG(RIChatView, signal_sendMsg),
               [](Rig &, RIChatView &v) { v.signal_sendMsg({}, {}); },
               {hear("RChatBusiness", "slot_sendMsg", "the message goes to the room and the chat shows the answer", sawAll({"SendIMMessage", "RIChatView::onSendIMMessageResult"}))}),
        action(SIG(RIChatView, signal_chatStyleChanged),
               [](Rig &, RIChatView &v) { v.signal_chatStyleChanged(true); },
               {hear("PelmarkShareBusiness", "slot_updateNotReadMessage", "the share bar marks the chat unread", saw("RIMeetingShareControlView::updateNotReadMessage 1"))}),
        askScalar<bool>(SIG(RIRealtimesubtitleView, signal_getIsChair),
                        [](Rig &, RIRealtimesubtitleView &v, bool &a) { v.signal_getIsChair(a); },
                        {hear("RRealTimeSubTitleBusiness", "the chair query", "from the room", saw("getIsChair"))}),
        action(SIG(RIRealtimesubtitleView, signal_showTip),
               [](Rig &, RIRealtimesubtitleView &v) { v.signal_showTip("captions on"); },
               {hear("RRealTimeSubTitleBusiness", "the tip", "the meeting window shows the tip", saw("RIMainWindowView::showShowTipWidget captions on"))}),
        action(SIG(RIRealtimesubtitleView, signal_setRealTimeSubTitleLimit),
               [](Rig &, RIRealtimesubtitleView &v) { v.signal_setRealTimeSubTitleLimit({}); },
               {hear("RRealTimeSubTitleBusiness", "the permission", "the room is told who may turn captions on", saw("setRealTimeSubTitlePower"))}),
        action(SIG(RIRealtimesubtitleView, signal_setTransEnable),
               [](Rig &, RIRealtimesubtitleView &v) { v.signal_setTransEnable({}); },
               {hear("RRealTimeSubTitleBusiness", "the translation", "the room is asked to switch the translation", saw("setTransEnable"))}),
        askRecord<rudvane::RRSignStartReOptions>(
            SIG(RISignView, signal_getSignStartRequest),
            [](Rig &, RISignView &v, rudvane::RRSignStartReOptions &a) {
                // The options go along by reference and start out empty. The row only requires
                // that the request reaches the room, not that a sign-in really starts.
                v.signal_getSignStartRequest(a);
            },
            {hear("RSignBusiness", "the sign-in request", "the room is asked", saw("getSignStartRequest"))}),
        action(SIG(RISignView, signal_getSignStopRequest),
               [](Rig &, RISignView &v) { v.signal_getSignStopRequest(); },
               {hear("RSignBusiness", "the sign-in request", "the room is asked", saw("getSignStopRequest"))}),
        action(SIG(RISignView, signal_getSignListRequest),
               [](Rig &, RISignView &v) { v.signal_getSignListRequest(); },
               {hear("RSignBusiness", "the sign-in request", "the room is asked", saw("getSignListRequest"))}),
        askRecord<rudvane::RRSignDetailReOptions>(
            SIG(RISignView, signal_getSignDetailRequest),
            [](Rig &, RISignView &v, rudvane::RRSignDetailReOptions &a) {
                // Like the request to start, with the options for one sign-in's details left at
                // their defaults. The sign-in rows without a record are plain actions, so they run
                // in a meeting of their own, while these two share one with the other questions.
                v.signal_getSignDetailRequest(a);
            },
            {hear("RSignBusiness", "the sign-in request", "the room is asked", saw("getSignDetailRequest"))}),
        action(SIG(RISignView, signal_getSignAddRequest),
               [](Rig &, RISignView &v) { v.signal_getSignAddRequest(); },
               {hear("RSignBusiness", "the sign-in request", "the room is asked", saw("getSignAddRequest"))}),
        action(SIG(RISignView, signal_getSignStateRequest),
               [](Rig &, RISignView &v) { v.signal_getSignStateRequest(); },
               {hear("RSignBusiness", "the sign-in request", "the room is asked", saw("getSignStateRequest"))}),
        action(SIG(RISignView, signal_setSignState),
               [](Rig &, RISignView &v) { v.signal_setSignState({}); },
               {hear("RSignBusiness", "the sign-in state", "the share bar shows the sign-in's state", saw("RIMeetingShareControlView::setsignstate"))}),
        action(SIG(RIVoteView, signal_createVoteUrl),
               [](Rig &, RIVoteView &v) { v.signal_createVoteUrl(); },
               {hear("RVoteBusiness", "the vote's page", "the room is asked for the vote's page", saw("getCreateVoteUrl"))}),
        action(SIG(RIVoteView, signal_updateVoteList),
               [](Rig &, RIVoteView &v) { v.signal_updateVoteList(); },
               {hear("RVoteBusiness", "the vote list", "the room is asked for the votes", saw("getVoteList"))}),
        action(SIG(RIStaticspageView, signal_staticsPageState),
               [](Rig &, RIStaticspageView &v) { v.signal_staticsPageState({}); },
               {hear("RStaticsPageBusiness", "slot_staticsPageState", "the room is asked for the media statistics", saw("startMediaStats"))}),
        askRecord<rudvane::RLiveInfo>(
            SIG(RIModeratorManageView, signal_moderatorManageRoomLiveState),
            [](Rig &, RIModeratorManageView &v, rudvane::RLiveInfo &a) {
                // The first argument is the wanted state, left at its default, and that default
                // leads to "startRoomLive". The lock and record rows that follow work the same
                // way: a default state leads to "lockRoom" and to "startRoomRecord". Passing
                // another value here would therefore need another expected request.
                v.signal_moderatorManageRoomLiveState({}, a);
            },
            {hear("RModeratorManageBusiness", "slot_moderatorManageRoomLiveState", "the room is asked to start the live broadcast", saw("startRoomLive"))}),
        action(SIG(RIModeratorManageView, signal_moderatorManageLockRoomState),
               [](Rig &, RIModeratorManageView &v) { v.signal_moderatorManageLockRoomState({}); },
               {hear("RModeratorManageBusiness", "slot_moderatorManageLockRoomState", "the room is asked to lock", saw("lockRoom"))}),
        action(SIG(RIModeratorManageView, signal_moderatorManageRoomRecordState),
               [](Rig &, RIModeratorManageView &v) { v.signal_moderatorManageRoomRecordState({}); },
               {hear("RModeratorManageBusiness", "slot_moderatorManageRoomRecordState", "the room is asked to record", saw("startRoomRecord"))}),
        action(SIG(RIModeratorManageView, signal_btnCallWaitClicked),
               [](Rig &, RIModeratorManageView &v) { v.signal_btnCallWaitClicked({}, {}); },
               {hear("RModeratorManageBusiness", "the call-wait button", "the room is asked to switch the waiting room", saw("SetWaitAreaEnable"))}),
        askScalar<bool>(
            SIG(RIModeratorManageView, signal_getIsCallWaitOpen),
            [](Rig &, RIModeratorManageView &v, bool &a) { v.signal_getIsCallWaitOpen(a); },
            {hear("RModeratorManageBusiness", "slot_getIsCallWaitOpen", "from the room", saw("getEnableWaitArea"))}),
        askRecord<rudvane::eRoomMode>(
            SIG(RIModeratorManageView, signal_RoomMode),
            [](Rig &, RIModeratorManageView &v, rudvane::eRoomMode &a) { v.signal_RoomMode(a); },
            {hear("RModeratorManageBusiness", "slot_onRoomMode", "the room is asked to switch its mode", saw("switchRoomMode"))}),
        askRecord<rudvane::RRoomDetailInfo>(
            SIG(RIModeratorManageView, signal_RRoomDetailInfo),
            [](Rig &, RIModeratorManageView &v, rudvane::RRoomDetailInfo &a) {
                // The signal bears the same name as the record it carries. The host's menu reads
                // the room through it, and the request at the library is the proof, as in the
                // other rows of this kind.
                v.signal_RRoomDetailInfo(a);
            },
            {hear("RModeratorManageBusiness", "slot_RRoomDetailInfo", "from the room", saw("getRoomDetailInfo"))}),
        askScalar<bool>(SIG(RIModeratorManageView, signal_getIsChair),
                        [](Rig &, RIModeratorManageView &v, bool &a) { v.signal_getIsChair(a); },
                        {hear("RModeratorManageBusiness", "slot_getIsChair", "from the room", saw("getIsChair"))}),
        askRecord<rudvane::RRoomInfo>(
            SIG(RIModeratorManageView, signal_getRoomInfo),
            [](Rig &, RIModeratorManageView &v, rudvane::RRoomInfo &a) { v.signal_getRoomInfo(a); },
            {hear("RModeratorManageBusiness", "slot_getRoomInfo", "from the room", saw("getRoomInfo"))}),
        askScalar<bool>(
            SIG(RIModeratorManageView, signal_AudientToRoomIsEnable),
            [](Rig &, RIModeratorManageView &v, bool &a) { v.signal_AudientToRoomIsEnable(a); },
            {hear("RModeratorManageBusiness", "slot_AudientToRoomIsEnable", "from the room", saw("getAudientToRoomIsEnable"))}),
        action(SIG(RIModeratorManageView, signal_setAudientToRoomEnable),
               [](Rig &, RIModeratorManageView &v) { v.signal_setAudientToRoomEnable({}); },
               {hear("RModeratorManageBusiness", "the audience's requests", "the room is asked to allow or forbid them", saw("setEnableAudientToRoom"))}),
        askScalar<bool>(
            SIG(RIModeratorManageView, signal_getRollCallState),
            [](Rig &, RIModeratorManageView &v, bool &a) { v.signal_getRollCallState(a); },
            {hear("RModeratorManageBusiness", "slot_getRollCallState", "from the room", saw("getIsRollCallIng"))}),
        action(SIG(RIModeratorManageView, signal_SubtitleClicked),
               [](Rig &, RIModeratorManageView &v) { v.signal_SubtitleClicked(); },
               {hear("RMainScreenBusiness", "slot_showSubTitleSettingWidget", "the window opens the caption settings", saw("RIMainWindowView::showSubTitleSettingWidget"))}),
        askScalar<bool>(
            SIG(RIModeratorManageView, signal_LayoutWidgetVisible),
            [](Rig &, RIModeratorManageView &v, bool &a) { v.signal_LayoutWidgetVisible(a); },
            {hear("RModeratorManageBusiness", "slot_LayoutWidgetVisible", "whether the layout window shows", [](Rig &) { return true; })}),
        action(SIG(RIAudientView, signal_askForGuest),
               [](Rig &, RIAudientView &v) { v.signal_askForGuest({}); },
               {hear("RAudientBusiness", "the request for a seat", "the room is asked for a guest seat", saw("ReqUserAudientToRoom"))}),
        action(SIG(RIDeviceSettingView, signal_setAudioOutputDeviceLevel),
               [](Rig &, RIDeviceSettingView &v) { v.signal_setAudioOutputDeviceLevel(120); },
               {hear("RDeviceSettingBusiness", "slot_setPlayoutDeviceVolume", "the speaker's volume goes to the library", saw("setPlayoutDeviceVolume 120"))}),
        action(SIG(RIDeviceSettingView, signal_setAudioInputDeviceLevel),
               [](Rig &, RIDeviceSettingView &v) { v.signal_setAudioInputDeviceLevel(130); },
               {hear("RDeviceSettingBusiness", "slot_setRecordDeviceVolume", "the microphone's volume goes to the library", saw("setRecordDeviceVolume 130"))}),
        action(SIG(RIDeviceSettingView, signal_audioCaptureDeviceSelected),
               [](Rig &, RIDeviceSettingView &v) { v.signal_audioCaptureDeviceSelected("mic-desk"); },
               {hear("RAudioBusiness", "slot_setRecordDevice", "the library is asked to take the microphone, keeping the volume", sawAll({"getRecordDeviceVolume", "setRecordDevice mic-desk"}))}),
        action(SIG(RIDeviceSettingView, signal_testAudioOutputDevice),
               [](Rig &, RIDeviceSettingView &v) { v.signal_testAudioOutputDevice("spk-desk", "ring.wav", true); },
               {hear("RAudioBusiness", "slot_testAudioOutputDevice", "the library is asked to test the speaker with the sound file", saw("startPlayoutDeviceTest spk-desk ring.wav"))}),
        askRecord<int>(
            SIG(RIDeviceSettingView, signal_testAudioInputDevice),
            [](Rig &, RIDeviceSettingView &v, int &a) { v.signal_testAudioInputDevice("mic-desk", a, true); },
            {hear("RAudioBusiness", "slot_testAudioInputDevice", "the library is asked to test the microphone", saw("startRecordDeviceTest mic-desk"))}),
        action(SIG(RIDeviceSettingView, signal_audioOutputDeviceSelected),
               [](Rig &, RIDeviceSettingView &v) { v.signal_audioOutputDeviceSelected("spk-desk"); },
               {hear("RAudioBusiness", "slot_setPlayoutDevice", "the library is asked to take the speaker, keeping the volume", sawAll({"getPlayoutDeviceVolume", "setPlayoutDevice spk-desk"}))}),
        unheard(SIG(RIDeviceSettingView, signal_getOutputDeviceVolume),
                "the speaker level display's start and stop need nothing of a presenter"),
        action(SIG(RIDeviceSettingView, signal_audioNsStateChanged),
               [](Rig &, RIDeviceSettingView &v) { v.signal_audioNsStateChanged(2); },
               {hear("RDeviceSettingBusiness", "slot_setAudioNsStatus", "the intelligent noise suppression (mode 3) goes to the library", saw("setAudioNsStatus 3"))}),
        action(SIG(RIDeviceSettingView, signal_changeCurrentCarmers),
               [](Rig &r, RIDeviceSettingView &v) { v.signal_changeCurrentCarmers(currentCamera(r), true); },
               {hear("RVideoBusiness", "slot_setCurrentDevice2", "the library takes the picked camera with the mirror settings, and the settings show it", sawAll({"setCurrentDevice", "setEnableLocalMirror", "setEnableSendMirror", "RIDeviceSettingView::setCurrentCamera"}))}),
        askRecord<std::list<rudvane::RAudioInfo>>(
            SIG(RIDeviceSettingView, signal_getPlayDevList),
            [](Rig &, RIDeviceSettingView &v, std::list<rudvane::RAudioInfo> &a) {
                // Shares its slot with the audio view's question. Since a slot is connected to
                // each view's signal separately, this row fails if only the settings lose their
                // connection.
                v.signal_getPlayDevList(a);
            },
            {hear("RAudioBusiness", "slot_getPlayDevList", "from the library", saw("getPlayDevList"))}),
        askRecord<std::list<rudvane::RAudioInfo>>(
            SIG(RIDeviceSettingView, signal_getRecordDevList),
            [](Rig &, RIDeviceSettingView &v, std::list<rudvane::RAudioInfo> &a) {
                // The microphones, through the same slot as the audio view's list. The test looks
                // for the library's request, not for a device by name.
                v.signal_getRecordDevList(a);
            },
            {hear("RAudioBusiness", "slot_getRecordDevList", "from the library", saw("getRecordDevList"))}),
        askScalar<int>(SIG(RIDeviceSettingView, signal_getAudioNsState),
                       [](Rig &, RIDeviceSettingView &v, int &a) { v.signal_getAudioNsState(a); },
                       {hear("RDeviceSettingBusiness", "slot_getAudioNsStatus", "from the library's noise suppression", saw("getAudioNsStatus"))}),
        askScalar<unsigned int>(SIG(RIDeviceSettingView, signal_getPlayoutDeviceVolume),
                                [](Rig &, RIDeviceSettingView &v, unsigned int &a) {
                                    // The volume is compared over two emissions, which works
                                    // because nothing changes it in between. An answer of 0 would
                                    // count too, as it differs from both presets.
                                    v.signal_getPlayoutDeviceVolume(a);
                                },
                                {hear("RDeviceSettingBusiness", "slot_getPlayoutDeviceVolume", "from the library", saw("getPlayoutDeviceVolume"))}),
        askScalar<unsigned int>(SIG(RIDeviceSettingView, signal_getRecordDeviceVolume),
                                [](Rig &, RIDeviceSettingView &v, unsigned int &a) {
                                    // The microphone's volume is read the same way. The test of
                                    // this question comes without a change of volume, and the rows
                                    // that set volumes are actions with meetings of their own, so
                                    // they cannot disturb it.
                                    v.signal_getRecordDeviceVolume(a);
                                },
                                {hear("RDeviceSettingBusiness", "slot_getRecordDeviceVolume", "from the library", saw("getRecordDeviceVolume"))}),
        askScalar<std::string>(
            SIG(RIDeviceSettingView, signal_getRecordDevice),
            [](Rig &, RIDeviceSettingView &v, std::string &a) { v.signal_getRecordDevice(a); },
            {hear("RAudioBusiness", "slot_getRecordDevice", "from the library", saw("getRecordDevice"))}),
        askScalar<std::string>(
            SIG(RIDeviceSettingView, signal_getPlayoutDevice),
            [](Rig &, RIDeviceSettingView &v, std::string &a) { v.signal_getPlayoutDevice(a); },
            {hear("RAudioBusiness", "slot_getPlayoutDevice", "from the library", saw("getPlayoutDevice"))}),
        askRecord<std::list<rudvane::RVideoInfo>>(
            SIG(RIDeviceSettingView, signal_getVideoDevList),
            [](Rig &, RIDeviceSettingView &v, std::list<rudvane::RVideoInfo> &a) {
                // Lists the cameras for the settings window. An empty list would pass, since the
                // check is the request and not the result.
                v.signal_getVideoDevList(a);
            },
            {hear("RVideoBusiness", "slot_getDevList", "from the library's cameras", saw("getDevList"))}),
        askScalar<std::string>(SIG(RIDeviceSettingView, signal_getCurrentVideoDevice),
                               [](Rig &, RIDeviceSettingView &v, std::string &a) {
                                   // The id must be the same after both emissions, and the library
                                   // must have been asked. The presets are single control
                                   // characters, so they are not mistaken for the id of a camera.
                                   v.signal_getCurrentVideoDevice(a);
                               },
                               {hear("RVideoBusiness", "slot_getCurrentDevice", "from the library's current camera", saw("getCurrentDevice"))}),
        action(SIG(RIDeviceSettingView, signal_setCurrentVideoDevice),
               [](Rig &r, RIDeviceSettingView &v) { v.signal_setCurrentVideoDevice(currentCamera(r)); },
               {hear("RVideoBusiness", "slot_setCurrentDevice", "the library takes the camera with the mirror settings and the settings show it", sawAll({"setCurrentDevice", "setEnableLocalMirror", "setEnableSendMirror", "RIDeviceSettingView::setCurrentCamera"}))}),
        askRecord<unsigned int>(SIG(RIDeviceSettingView, signal_getTestAudioInputDevice),
                                [](Rig &, RIDeviceSettingView &v, unsigned int &a) {
                                    // The level of a running microphone test may change from one
                                    // moment to the next. As an askRecord row this question is
                                    // emitted once and its value is not compared, so a moving
                                    // level does not make the row fail.
                                    v.signal_getTestAudioInputDevice(a);
                                },
                                {hear("RDeviceSettingBusiness", "slot_getTestRecordingVolume", "from the library's microphone test", saw("getTestRecordingVolume"))}),
        askRecord<unsigned int>(SIG(RIDeviceSettingView, signal_getTestAudioOutputDevice),
                                [](Rig &, RIDeviceSettingView &v, unsigned int &a) {
                                    // The speaker's level is treated like the microphone's: one
                                    // emission, no comparison, and the request
                                    // "getTestPlayoutVolume" as proof. No speaker test has to be
                                    // running for that.
                                    v.signal_getTestAudioOutputDevice(a);
                                },
                                {hear("RDeviceSettingBusiness", "slot_getTestPlayoutVolume", "from the library's speaker test", saw("getTestPlayoutVolume"))}),
        askRecord<unsigned int>(
            SIG(RIDeviceSettingView, signal_setPollTime),
            [](Rig &, RIDeviceSettingView &v, unsigned int &a) { a = 30; v.signal_setPollTime(a); },
            {hear("RDeviceSettingBusiness", "slot_setPolldurationTime", "the room is told the video poll time", saw("setPolldurationTime 30"))}),
        action(SIG(RIDeviceSettingView, signal_setFontSize),
               [](Rig &, RIDeviceSettingView &v) { v.signal_setFontSize(18); },
               {hear("RRenderBusiness", "changeVideoFontSize", "the names on the tiles take the size, kept and drawn again", [](Rig &r) { return r.presenters()->render()->settings().nicknameFont.pixelSize() == 18 && r.sawSoon("RMeetingLayoutSource::showModes"); })}),
        action(SIG(RIDeviceSettingView, signal_setNikenameColor),
               [](Rig &, RIDeviceSettingView &v) { v.signal_setNikenameColor(10, 20, 30); },
               {hear("RRenderBusiness", "changeVideoFontColor", "the names on the tiles take the colour, kept and drawn again", [](Rig &r) { return r.presenters()->render()->settings().nicknameColor == QColor(10, 20, 30, 255) && r.sawSoon("RMeetingLayoutSource::showModes"); })}),
        action(SIG(RIDeviceSettingView, signal_setBackgroudColor),
               [](Rig &, RIDeviceSettingView &v) { v.signal_setBackgroudColor(40, 50, 60); },
               {hear("RRenderBusiness", "changeVideoBackgroundColor", "the names' ground takes the colour, kept and drawn again", [](Rig &r) { return r.presenters()->render()->settings().backgroundColor == QColor(40, 50, 60, 255) && r.sawSoon("RMeetingLayoutSource::showModes"); })}),
        action(SIG(RIDeviceSettingView, signal_mirrorFlip),
               [](Rig &, RIDeviceSettingView &v) { v.signal_mirrorFlip(true); },
               {hear("RVideoBusiness", "setCameraMirror", "the current camera's picture is mirrored in the library", saw("setEnableLocalMirror synthetic:pattern 1"))}),
        action(SIG(RIDeviceSettingView, signal_farmirrorFlip),
               [](Rig &, RIDeviceSettingView &v) { v.signal_farmirrorFlip(true); },
               {hear("RVideoBusiness", "setCameraFarMirror", "the sent picture is mirrored in the library", saw("setEnableSendMirror synthetic:pattern 1"))}),
        action(SIG(RIDeviceSettingView, signal_farmirrorEnable),
               [](Rig &, RIDeviceSettingView &v) { v.signal_farmirrorEnable(false); },
               {hear("RVideoBusiness", "the far mirror's offer", "the video presenter keeps that the sent picture may not be mirrored", [](Rig &r) { return !r.presenters()->video()->cameraFarMirrorEnable(); })}),
        askScalar<bool>(SIG(RIDeviceSettingView, signal_getMirrorFlip),
                        [](Rig &, RIDeviceSettingView &v, bool &a) { v.signal_getMirrorFlip(a); },
                        {hear("RVideoBusiness", "the mirror query", "the stored mirror", [](Rig &) { return true; })}),
        askScalar<bool>(
            SIG(RIDeviceSettingView, signal_getFarmirrorFlip),
            [](Rig &, RIDeviceSettingView &v, bool &a) { v.signal_getFarmirrorFlip(a); },
            {hear("RVideoBusiness", "the far mirror query", "the stored far mirror", [](Rig &) { return true; })}),
        askScalar<bool>(
            SIG(RIDeviceSettingView, signal_getFarmirrorEnable),
            [](Rig &, RIDeviceSettingView &v, bool &a) { v.signal_getFarmirrorEnable(a); },
            {hear("RVideoBusiness", "the far mirror offer query", "the stored offer", [](Rig &) { return true; })}),
        askScalar<bool>(
            SIG(RIDeviceSettingView, signal_getPtzCtrAuthority),
            [](Rig &, RIDeviceSettingView &v, bool &a) { v.signal_getPtzCtrAuthority(a); },
            {hear("RVideoBusiness", "the steering offer query", "the stored offer", [](Rig &) { return true; })}),
        action(SIG(RIDeviceSettingView, signal_addRenderCallback),
               [](Rig &r, RIDeviceSettingView &v) { v.signal_addRenderCallback(previewSink(r)); deliverPreviewFrame(r); },
               {hear("RRenderBusiness", "addPreviewRender", "the preview's frames reach the sink", [](Rig &r) { return Rig::soon([&] { return previewFrames(r) > 0; }); })}),
        action(SIG(RIDeviceSettingView, signal_removeRenderCallback),
               [](Rig &r, RIDeviceSettingView &v) {
                   // The sink is put in directly at the presenter and not through the view's
                   // signal, so this row tests the removal alone and does not depend on the
                   // connection for adding.
                   r.presenters()->render()->addPreviewRender(previewSink(r));
                   // Must name the same sink that was added a line earlier. previewSink returns
                   // one address for each rig, which makes that so.
                   v.signal_removeRenderCallback(previewSink(r));
                   // The rig offers a plain pointer as its place for notes, so the count is
                   // carried in it as a number. The check turns it back with the same two casts in
                   // reverse. No memory is pointed to, and the note must not be dereferenced.
                   r.note = reinterpret_cast<void *>(static_cast<std::intptr_t>(previewFrames(r)));
                   // Delivered after the removal, so it must change nothing. If the noted count
                   // was 0, it must still be 0 once the meeting has settled, and 1 would mean that
                   // the sink was still attached. The check settles first because a frame on its
                   // way would otherwise be missed and the row would pass too early.
                   deliverPreviewFrame(r);
               },
               {hear("RRenderBusiness", "removePreviewRender", "the preview's frames no longer reach the sink", [](Rig &r) { Rig::settle(); return previewFrames(r) == static_cast<int>(reinterpret_cast<std::intptr_t>(r.note)); })}),
        action(SIG(RIDeviceSettingView, signal_startVideoPreview),
               [](Rig &r, RIDeviceSettingView &v) { v.signal_startVideoPreview(currentCamera(r)); },
               {hear("RVideoBusiness", "slot_startPreview", "the library previews the camera mirrored as chosen, and a camera that cannot be steered offers no steering", [](Rig &r) {
                   // Taken again in the check, so the expected texts name the camera in use and
                   // not a fixed one. The emission used the same helper, and nothing between the
                   // two changes the camera.
                   const std::string cam = currentCamera(r);
                   // The expected effect depends on the camera: one that can be steered need not
                   // lead to the notice to the settings view, so the check asks the library which
                   // case it has.
                   const bool steerable = r.programRecord().videoDeviceMgr->getIsSupPTZ(cam);
                   // sawAll builds a check, and the second pair of brackets runs it at once. It
                   // waits for the preview and the mirror setting. For a camera that cannot be
                   // steered the settings view must also have been told the value 3, and this is
                   // looked up without a further wait. With a steerable camera that last part is
                   // not asked for.
                   return sawAll({"startPreview " + cam, "setEnableLocalMirror " + cam})(r) && (steerable || r.saw("RIDeviceSettingView::setCameraCtrlPower 3"));
               })}),
        action(SIG(RIDeviceSettingView, signal_stopVideoPreview),
               [](Rig &r, RIDeviceSettingView &v) { v.signal_startVideoPreview(currentCamera(r)); Rig::settle(); r.mark(); v.signal_stopVideoPreview(); },
               {hear("RVideoBusiness", "slot_stopPreview", "the library stops the preview of the camera", saw("stopPreview synthetic:pattern"))}),
        askScalar<bool>(
            SIG(RIDeviceSettingView, signal_isAudioOutputTest),
            [](Rig &, RIDeviceSettingView &v, bool &a) { v.signal_isAudioOutputTest(a); },
            {hear("RAudioBusiness", "slot_isAudioOutputTest", "whether a speaker test runs", [](Rig &) { return true; })}),
        askScalar<bool>(
            SIG(RIDeviceSettingView, signal_isAudioInputTest),
            [](Rig &, RIDeviceSettingView &v, bool &a) { v.signal_isAudioInputTest(a); },
            {hear("RAudioBusiness", "slot_isAudioInputputTest", "whether a microphone test runs", [](Rig &) { return true; })}),
        askRecord<rudvane::RRoomConfiguration>(
            SIG(RIDeviceSettingView, signal_inviteJoinMeetting),
            [](Rig &, RIDeviceSettingView &v, rudvane::RRoomConfiguration &a) {
                // The configuration of the invited meeting is left empty and the second argument
                // at its default. Joining would need another room on the service, so the effect is
                // recorded as unproven, and the row keeps the connection covered.
                v.signal_inviteJoinMeetting(a, {});
            },
            {hear("RMainScreenBusiness", "slot_inviteJoinMeetting", "the invited meeting is joined once this one is left", unproven("the invited meeting's join needs a second room of the service"))}),
        action(SIG(RIDeviceSettingView, signal_inviteLeaveMeeting),
               [](Rig &, RIDeviceSettingView &v) { v.signal_inviteLeaveMeeting(); },
               {hear("RMainScreenBusiness", "slot_inviteLeaveMeetting", "the meeting is left: the host is told", [](Rig &r) { return Rig::soon([&] { return r.m.meeting.answers.left > 0; }); })}),
        action(SIG(RIDeviceSettingView, signal_cameraPtzAuthority),
               [](Rig &, RIDeviceSettingView &v) { v.signal_cameraPtzAuthority(1); },
               {hear("RVideoBusiness", "slot_setCameraCtrPower", "the choice is kept and the room told who may steer the camera", sawAll({"setVideoCtrlPower 1", "RIDeviceSettingView::setCameraCtrlPower 1"}))}),
        action(SIG(RIDeviceSettingView, signal_currentCameraChanged),
               [](Rig &, RIDeviceSettingView &v) { v.signal_currentCameraChanged({}); },
               {hear("RMainScreenBusiness", "the camera-change check", "the window tells the chair steered by himself that the camera went", unproven("only while the chair steers his own camera"))}),
        action(SIG(RIDeviceSettingView, signal_changeMeetSkin),
               [](Rig &, RIDeviceSettingView &v) { v.signal_changeMeetSkin(); },
               {hear("RMainScreenBusiness", "slot_changeMeetSkin", "every view takes the new skin", sawAll({"RIMainWindowView::setChangeMeetSkin", "RIAudioView::changeMeetSkin"})), hear("PelmarkShareBusiness", "slot_changeMeetSkin", "the share window takes the new skin", saw("RIMeetingShareControlView::setChangeMeetSkin"))}),
    };
}

// The two signals every view inherits, on each view of the program. The
// share presenter leaves every view's own windows out of a shared screen;
// the main-screen presenter shows its connecting notice for the views whose
// presses wait for the room.
std::vector<Row> baseRows()
{
    // Builds two rows for each view, one for each signal inherited from the common base. The
    // exclusion signal has a hearer on each of these views. The reconnect signal has one on the
    // views named in the set below and must be silent on the others. These rows need a running
    // share, so they are fired by EveryViewsWindowsStayOutOfASharedScreen and not with the views'
    // own signals.
    std::vector<Row> rows;
    // The eight views whose presses wait for the room. Adding a view here without connecting it
    // makes its row fail, and so does connecting one without adding it: the first test compares
    // the slots held with what the row says.
    const std::set<std::string> reconnectHeard = {
        "RIAudioView",  "RIHnadupView",  "RIParticipantView",  "RIModeratorManageView",
        "RILayoutView", "RIAudientView", "RIMeetingShareView", "RIChatView"};
    // Start of a run of made-up window numbers. Each view takes the next one, from 0x7101 for the
    // first to 0x7113 for the nineteenth, so that a number found in the capture's list can only
    // have come from that view's own signal.
    int window = 0x7100;
    // The pointer parameter carries a type and nothing else. It is null and is not dereferenced: a
    // generic lambda cannot be given a type argument by name as simply as a function template can.
    // The type is recovered from it just below.
    const auto add = [&](auto *tag, const char *iface) {
        using I = std::remove_pointer_t<decltype(tag)>;
        // Kept as a constant and captured by value, because the counter moves on with the next
        // view while the closures are run much later.
        const int id = ++window;
        rows.push_back(
            Row{iface,
                "signal_excludedWindowListChanged",
                "",
                {hear(kShare, "slot_excludedWindowListChanged",
                      "the shared screen's capture leaves the view's window out",
                      [id](Rig &r) {
                          // Polls the capture's list until the number is in it. The capture exists
                          // only while something is shared, and it is dereferenced here without a
                          // check, so the test that fires these rows first makes sure that there
                          // is one.
                          return Rig::soon([&] {
                              // The whole list is read again on each look, so it does not matter
                              // how long the presenter takes to pass the change on.
                              return r.presenters()->share()->capture()->excludedWindows().contains(
                                  static_cast<unsigned int>(id));
                          });
                      })},
                "",
                [id](Rig &r) {
                    // The number is dressed up as a window handle, through an integer type as wide
                    // as a pointer. No such window exists, which is fine because the check only
                    // follows the number into the list. The flag is true, which asks for the
                    // window to be left out.
                    r.view<I>()->signal_excludedWindowListChanged(
                        reinterpret_cast<HWND>(static_cast<std::intptr_t>(id)), true);
                },
                [](Rig &r) { return r.view<I>()->signal_excludedWindowListChanged.num_slots(); }});
        // Both branches make a row for the same signal, since the first test wants one for each
        // view whether it is heard or not. The heard form expects the connecting notice on the
        // meeting window. The silent form gives its reason and no emission, and so expects a slot
        // count of zero.
        if (reconnectHeard.count(iface))
            rows.push_back(
                Row{iface,
                    "signal_showReconnectWidget",
                    "",
                    {hear(kMain, "slot_showReconnectWidget",
                          "the meeting window shows that the room is still being entered",
                          saw("RIMainWindowView::showReconnectWidget"))},
                    "",
                    [](Rig &r) { r.view<I>()->signal_showReconnectWidget(); },
                    [](Rig &r) { return r.view<I>()->signal_showReconnectWidget.num_slots(); }});
        else
            rows.push_back(
                Row{iface,
                    "signal_showReconnectWidget",
                    "",
                    {},
                    "its presses do not wait for the room: nobody is to hear it",
                    {},
                    [](Rig &r) { return r.view<I>()->signal_showReconnectWidget.num_slots(); }});
    };
// Takes the type and the text from the same word, so the view a row looks up and the view it is
// filed under cannot drift apart. The macro is removed again after the list.
#define BASE_ROWS(I) add(static_cast<I *>(nullptr), #I)
    // The order of these lines decides which window number a view gets, nothing else. A view added
    // here also has to be added to viewsMade in the first test, or its rows are reported as having
    // no such signal.
    BASE_ROWS(RIMainWindowView);
    BASE_ROWS(RIMeetingShareControlView);
    BASE_ROWS(RIMeetingShareView);
    BASE_ROWS(RILayoutView);
    // Three of this view's own signals are to be unheard, yet it has its rows here all the same:
    // its windows must stay out of a shared screen like those of any other view in this list.
    BASE_ROWS(RIRecordView);
    BASE_ROWS(RIParticipantView);
    BASE_ROWS(RIAudioView);
    BASE_ROWS(RIAudioSwitchView);
    BASE_ROWS(RIHnadupView);
    BASE_ROWS(RIVideoView);
    BASE_ROWS(RIChatView);
    BASE_ROWS(RIRealtimesubtitleView);
    BASE_ROWS(RISignView);
    BASE_ROWS(RIVoteView);
    BASE_ROWS(RIStaticspageView);
    BASE_ROWS(RIModeratorManageView);
    BASE_ROWS(RIAudientView);
    BASE_ROWS(RIDeviceSettingView);
    // This is the program's small-video view. The window that belongs to it is another object with
    // inherited signals of its own, and smallWindowRows covers that one.
    BASE_ROWS(RISmallVideoView);
#undef BASE_ROWS
    return rows;
}

// The small-video window the component makes (the meeting window takes it
// over): its own Qt signals tell the meeting window of the windows a share
// leaves out; its view signals have no hearer.
std::vector<Row> smallWindowRows()
{
    // Takes a pointer to one of the inherited signals and returns the function that counts its
    // slots. The window is looked up through the component because it is not one of the views that
    // the rig finds by interface.
    const auto heldBy = [](auto member) {
        return [member](Rig &r) {
            // Looked up at each call, since the window may not exist yet when the rows are built.
            RIRenderView *w = r.m.ui->smallVideo.window();
            // Both rows expect zero slots. Returning 0 for a missing window would let them pass
            // with nothing checked, so 99 stands for "no window" and makes the comparison fail
            // visibly.
            return w ? (w->*member).num_slots() : std::size_t(99);
        };
    };
    // Neither row has a hearer, so they are used for the slot count alone and fill in the reason
    // instead. The member pointers name the base interface, and they can be applied to this window
    // because its class derives from it. Should the meeting window start to listen to one of these
    // signals, the row has to be given a hearer.
    return {Row{"RIRenderView",
                "signal_excludedWindowListChanged",
                "",
                {},
                "the meeting window hears the small window's own exclusion signal",
                {},
                heldBy(&RIView::signal_excludedWindowListChanged)},
            Row{"RIRenderView",
                "signal_showReconnectWidget",
                "",
                {},
                "the small window's presses do not wait for the room",
                {},
                heldBy(&RIView::signal_showReconnectWidget)}};
}

std::vector<Row> allRows()
{
    // Starts with the views' own signals and appends the inherited ones. The table is built anew
    // on each call, which is all right because a row holds closures and texts but no state of a
    // meeting.
    std::vector<Row> rows = ownRows();
    // The braces make a temporary list of the two tables that lives for the whole loop, so the
    // references into it stay valid. The rows are copied out of it.
    for (const auto &more : {baseRows(), smallWindowRows()})
        rows.insert(rows.end(), more.begin(), more.end());
    // The first test calls this twice, once to compare names with the headers and once to count
    // slots, and gets equal tables in the same order.
    return rows;
}

// The interfaces the program makes no view of: nothing emits their
// signals, and one made later must have its rows here.
const std::set<std::string> kNotMade = {"RIApplicationView"};

// The size reports of a render view: who hears each of its Qt signals.
struct SizeRow
{
    // One line of expectations for a Qt signal of a render window. The window is named in words,
    // which must match the keys of the reporters map in the first test exactly, as they are looked
    // up with at(), which throws for an unknown key. An empty heardBy means that the signal is to
    // have no receiver.
    const char *view;
    const char *signal;
    const char *heardBy;
};
// Lists the same four signals for both windows, as both report through the same class. The texts
// are in Qt's normalised form, without spaces and with the types only, since they are compared
// with methodSignature() and passed to indexOfSignal(). Written as "signal_sizeChanged(int, int)",
// the row would match neither.
const std::vector<SizeRow> kSizeReports = {
    {"the meeting window", "signal_sizeChanged(int,int)", "RScreenControlBusiness"},
    {"the meeting window", "signal_closeBtnClicked()", ""},
    {"the meeting window", "signal_itemFixedSize(int,int)", ""},
    {"the meeting window", "signal_setWidgetVisble(bool)", ""},
    {"the small-video window", "signal_sizeChanged(int,int)", "RScreenControlBusiness"},
    {"the small-video window", "signal_closeBtnClicked()", ""},
    {"the small-video window", "signal_itemFixedSize(int,int)", ""},
    {"the small-video window", "signal_setWidgetVisble(bool)", ""},
};

// The signals each interface header declares, by interface.
std::map<std::string, std::vector<std::string>> declaredSignals()
{
    // Reads the interface headers as text and collects the signals by class. The table can then be
    // compared with what is declared, so a new signal is noticed even if nobody thinks of the
    // test. The result maps an interface to its signals in the order of declaration.
    std::map<std::string, std::vector<std::string>> out;
    // The folder is compiled in by the build, so the headers have to be present where the test
    // runs.
    const QDir folder(QStringLiteral(QUENLOR_VIEW_HEADERS));
    // Only headers whose names begin with RI are read. An interface declared elsewhere would not
    // be missed by the comparison, so new view interfaces need to keep to that naming.
    const QStringList headers = folder.entryList({QStringLiteral("RI*.h")}, QDir::Files);
    // Guards against a wrong folder. Without it an empty result would first show as a confusing
    // failure further on, where RIView is looked up.
    EXPECT_FALSE(headers.isEmpty()) << "no interface headers in " << QUENLOR_VIEW_HEADERS;
    // Strips line comments before anything is searched, so a signal that was commented out in that
    // way does not ask for a row.
    const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    // A class is recognised by its export macro. An interface declared without it would not be
    // seen as a new class, and its signals would be counted for the one before it in the same
    // header.
    const QRegularExpression classes(QStringLiteral("class\\s+WENDRILL_EXPORT\\s+(\\w+)"));
    // Finds the name between the closing bracket of the type and the semicolon:
    // "signals2::signal<void(bool &)> signal_getIsChair;" gives signal_getIsChair. The part inside
    // the brackets may hold anything but a semicolon, line breaks included, so a declaration over
    // several lines is found too. Two names in one declaration would not match, so each signal
    // needs its own.
    const QRegularExpression signal(QStringLiteral("signals2::signal<[^;]*>\\s*(\\w+)\\s*;"));
    for (const QString &name : headers) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QString text = QString::fromUtf8(file.readAll());
        // Must come before the two searches below. They record positions in this text and compare
        // them with each other, so both have to run on the same, already shortened version.
        text.remove(comment);
        std::vector<std::pair<int, QString>> starts;
        // First pass: notes where each class begins. The matches come in the order of the text, so
        // the positions rise.
        for (auto it = classes.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            starts.emplace_back(m.capturedStart(), m.captured(1));
            // The bare subscript creates an empty entry. An interface without signals of its own
            // is thereby still known as declared, which the check on kNotMade relies on.
            out[m.captured(1).toStdString()];
        }
        // Second pass: each signal is given to a class by its position, because the pattern for
        // signals does not see which class it is in.
        for (auto it = signal.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString owner;
            // Keeps the last class that begins before the signal. With classes at 100 and 900, a
            // signal at 950 is first given to the one at 100 and then to the one at 900, where it
            // stays. A signal at 500 stops at the first.
            for (const auto &[at, cls] : starts)
                if (at < m.capturedStart())
                    owner = cls;
            // A signal ahead of the first recognised class has no owner. That points to a class
            // the pattern did not recognise, so it is reported with the header's name.
            EXPECT_FALSE(owner.isEmpty()) << name.toStdString() << ": a signal outside a class";
            out[owner.toStdString()].push_back(m.captured(1).toStdString());
        }
    }
    return out;
}

// QObject's protected connection query, through a member pointer of the
// base (the derived name only grants the access).
struct SignalPeek : QObject
{
    using IsConnected = bool (QObject::*)(const QMetaMethod &) const;
    // No SignalPeek object is ever made. The expression names the member through the derived
    // class, yet its type is a pointer to a member of QObject, so it can be applied to a reporter
    // that knows nothing of this struct.
    static constexpr IsConnected isConnected = &SignalPeek::isSignalConnected;
};

} // namespace

// Compares three things in turn: the table with the headers, the slots held with the hearers
// named, and the render windows' Qt signals with kSizeReports. No view signal is emitted here. The
// test shows that the connections are there in the right number, and the tests after it show that
// they lead to the right place.
TEST(ViewSignalTable, EverySignalHasItsRowAndHoldsASlotForEachNamedHearerAlone)
{
    // The whole program is set up as the rig does it, because the slots are connected by the
    // presenters and not by the views.
    Rig r;
    // A fatal failure inside join() only leaves join() itself. The macro turns it into the end of
    // this test, which would otherwise count slots in a program that is not set up.
    ASSERT_NO_FATAL_FAILURE(r.join());
    // Every declared signal has its row, and every row a declared signal.
    const auto declared = declaredSignals();
    // The views that inherit the two common signals. The list must agree with baseRows and
    // smallWindowRows together: nineteen views from the first and RIRenderView, the small window,
    // from the second. A view missing here shows up as a row without a signal, and one too many as
    // a signal without a row.
    const std::set<std::string> viewsMade = {"RIMainWindowView",   "RIMeetingShareControlView",
                                             "RIMeetingShareView", "RILayoutView",
                                             "RIRecordView",       "RIParticipantView",
                                             "RIAudioView",        "RIAudioSwitchView",
                                             "RIHnadupView",       "RIVideoView",
                                             "RIChatView",         "RIRealtimesubtitleView",
                                             "RISignView",         "RIVoteView",
                                             "RIStaticspageView",  "RIModeratorManageView",
                                             "RIAudientView",      "RIDeviceSettingView",
                                             "RISmallVideoView",   "RIRenderView"};
    // Pairs of interface and signal, because the same signal name, such as signal_getIsChair,
    // occurs in many interfaces. A name alone would let one row cover them all.
    std::set<std::pair<std::string, std::string>> wanted;
    for (const auto &[cls, names] : declared) {
        // The signals of RIView itself are left out here because they are wanted once for each
        // view that inherits them, a few lines further on. Interfaces the program makes no view of
        // have nothing to look at.
        if (cls == "RIView" || kNotMade.count(cls))
            continue;
        for (const std::string &s : names)
            wanted.emplace(cls, s);
    }
    // at() throws when the headers declare no RIView, which ends the test. The inherited signals
    // are read from the header too, so a third one added to the base would at once be wanted for
    // each view.
    for (const std::string &view : viewsMade)
        for (const std::string &s : declared.at("RIView"))
            wanted.emplace(view, s);
    std::set<std::pair<std::string, std::string>> rows;
    for (const Row &row : allRows()) {
        // emplace reports through its second value whether the pair was new. A second row for the
        // same signal is refused, since it would hide which of the two describes the hearers.
        EXPECT_TRUE(rows.emplace(row.source, row.signal).second) << row.name() << " has two rows";
        // A row for a signal that was removed or renamed. Signals named through SIG would already
        // fail to compile, but the inherited ones are written as texts and are caught here.
        EXPECT_TRUE(wanted.count({row.source, row.signal}))
            << row.name() << " has a row but no such signal";
    }
    // The other direction: something declared that the table does not mention. Together the two
    // checks make the sets equal.
    for (const auto &w : wanted)
        EXPECT_TRUE(rows.count(w)) << w.first << "::" << w.second << " has no row";
    // Keeps the list of exceptions honest. When such an interface is gone from the headers, its
    // entry has to go as well.
    for (const std::string &cls : kNotMade)
        EXPECT_TRUE(declared.count(cls)) << cls << " is no longer declared: drop it here";

    // Each signal holds exactly one slot for each hearer its row names: none
    // for a signal nobody is to hear, none more for a hearer no row names.
    for (const Row &row : allRows()) {
        // Counted while the meeting is joined and before anything is emitted, so it shows the
        // connections the program makes at its start and on joining.
        const std::size_t held = row.slotsHeld(r);
        if (row.hearers.empty()) {
            // An unheard signal has to explain itself. The reason is text for the reader, and only
            // its presence can be checked.
            EXPECT_FALSE(row.why.empty()) << row.name() << " names nobody and says not why";
            EXPECT_EQ(held, 0u) << row.name() << " is to be unheard, yet holds " << held
                                << " slots";
            // The comparison below would hold for zero hearers too, but its message is about named
            // hearers and would say nothing useful here.
            continue;
        }
        // Collected only for the message, so that a failure shows at a glance whose connection may
        // be missing.
        std::string named;
        for (const Hearer &h : row.hearers)
            named += " " + h.presenter + "::" + h.slot;
        // The numbers must be equal, not merely large enough. signal_leaveMeet names three
        // hearers, so two slots mean that one was lost, and four that someone unnamed listens or
        // that a hearer was connected twice. A count cannot tell who holds the slots: one lost and
        // one stranger gained would still make three. The effects checked in the later tests cover
        // that case.
        EXPECT_EQ(held, row.hearers.size()) << row.name() << " holds " << held << " slots for its "
                                            << row.hearers.size() << " named hearers:" << named;
    }

    // The render views' size reports, read from their meta-object: each
    // heard one is heard (its effect is checked below), each other unheard.
    const std::map<std::string, QObject *> reporters = {
        {"the meeting window", r.m.ui->meetingWindow()->screenSignals()},
        {"the small-video window", r.m.ui->smallVideo.window()->screenSignals()},
    };
    // Built as a set so that each signal found in the meta-object can be looked up by window and
    // signature.
    std::set<std::pair<std::string, std::string>> sizeRows;
    for (const SizeRow &s : kSizeReports)
        sizeRows.emplace(s.view, s.signal);
    // The signals are read from the class's own meta-object, so one added to QZuvidScreenSignals
    // appears here without any change to the test.
    const QMetaObject &meta = QZuvidScreenSignals::staticMetaObject;
    for (const auto &[name, reporter] : reporters) {
        // Fatal, because the reporter is dereferenced further down through the same map.
        ASSERT_NE(reporter, nullptr) << name << " reports no sizes";
        // Starting at methodOffset() leaves out what the class inherits, such as QObject's
        // destroyed signal, for which no row is wanted.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            // The meta-object lists slots and invokable methods alongside the signals, and those
            // need no row.
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // Qt returns the normalised signature, which is the form used in kSizeReports.
            const std::string signature = method.methodSignature().toStdString();
            EXPECT_TRUE(sizeRows.count({name, signature}))
                << name << " " << signature << " has no row";
        }
    }
    for (const SizeRow &s : kSizeReports) {
        // Gives -1 when no signal has this signature. The check is fatal because the index is used
        // on the next line to fetch the method.
        const int index = meta.indexOfSignal(s.signal);
        ASSERT_GE(index, 0) << s.signal << " has a row but no such signal";
        // Asks Qt whether anything is connected to the signal. The answer is a plain yes or no:
        // unlike the slot counts above, it tells neither how many receivers there are nor who they
        // are. The name in heardBy is therefore documentation as far as this test goes, and the
        // effect is checked by TheWindowsSizeReportsReachTheLayoutEngine.
        const bool heard = (reporters.at(s.view)->*SignalPeek::isConnected)(meta.method(index));
        // Works both ways: a signal with a named hearer must be connected, and one without must
        // not be.
        EXPECT_EQ(heard, std::string(s.heardBy) != "")
            << s.view << " " << s.signal
            << (heard ? " is heard by someone its row does not name" : " is not heard by ")
            << s.heardBy;
    }
}

// The views' questions, asked one after the other in one meeting.
TEST(ViewSignalTable, EachQuestionsHearerAnswersIt)
{
    // Takes the rows that askScalar and askRecord marked. The inherited signals are not among
    // them, since none of those is a question.
    std::vector<Row> questions;
    for (const Row &row : ownRows())
        if (row.question)
            questions.push_back(row);
    // One meeting serves all the questions, which saves a join for each. The rows keep the order
    // of the table, and that can matter: signal_cancelWaitToRoom is a question by its form, yet it
    // makes the engine leave the room, so a question placed after it is asked in what that leaves
    // behind.
    Rig r;
    ASSERT_NO_FATAL_FAILURE(r.join());
    // The list is shared by the tests of this process, so what an earlier one gathered is dropped
    // first.
    unprovenRows().clear();
    // Returns one line for each effect that did not show. Collecting them all before judging makes
    // one run name every gap instead of stopping at the first.
    const std::vector<std::string> missing = effectsNotSeen(r, questions);
    EXPECT_TRUE(missing.empty()) << missing.size() << " effects did not show:" << lines(missing);
}

// The views' other signals, each emitted as the user's press emits it, in
// a meeting of its own (a leave, an end, a share or a rejoin would change
// what the next one finds).
TEST(ViewSignalTable, EachHearerHasItsEffect)
{
    // Gathered over all the meetings and judged once at the end, so a row that fails does not keep
    // the later ones from being tried.
    std::vector<std::string> missing;
    unprovenRows().clear();
    for (const Row &row : ownRows()) {
        // Questions have had their turn in the test above, and rows without hearers have neither
        // an emission nor an effect to look for.
        if (row.question || row.hearers.empty())
            continue;
        // Made inside the loop, so each row starts with a freshly joined meeting and the rig of
        // the one before is already destroyed. Checks such as "the host was told a leave" count
        // from zero for that reason. It also makes this the slowest of the tests, one join for
        // each row.
        Rig r;
        // A join that fails ends the whole test and not just this row. The name tells which row's
        // meeting it was.
        ASSERT_NO_FATAL_FAILURE(r.join()) << row.name();
        for (const std::string &line : effectsNotSeen(r, {row}))
            missing.push_back(line);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " effects did not show:" << lines(missing);
    // Printed even when the test passes. The rows marked unproven count as shown for the check
    // above, and without this line their number could grow unnoticed. The unproven questions are
    // not in it, because the list was cleared at the start of this test.
    std::printf("%zu hearers' effects are not brought about here:%s\n", unprovenRows().size(),
                lines(unprovenRows()).c_str());
}

// The views' windows left out of a shared screen, and the connecting notice.
TEST(ViewSignalTable, EveryViewsWindowsStayOutOfASharedScreen)
{
    // The views' windows are all checked in one meeting under one share. That is possible because
    // each view reports a number of its own, so an entry left by one cannot pass for another's.
    Rig r;
    ASSERT_NO_FATAL_FAILURE(r.join());
    // The user shares the whiteboard (the whiteboard, like a screen, is a
    // picture of the desktop that the meeting's own windows stay out of).
    r.m.ui->share.slot_onApplyShare(5, false, false, QString(), 0, QString());
    // Asks for the capture as well as for the sharing state, because the rows read the capture's
    // list without checking the pointer. It is fatal for the same reason: without a running
    // capture the rows could not be fired.
    ASSERT_TRUE(Rig::soon([&] {
        return r.presenters()->share()->isSharing() && r.presenters()->share()->capture();
    })) << "the whiteboard's share never started";
    // The rows for the connecting notice run here too. They do not need the share, but they belong
    // to the same table and are not disturbed by it.
    const std::vector<std::string> missing = effectsNotSeen(r, baseRows());
    EXPECT_TRUE(missing.empty()) << missing.size() << " effects did not show:" << lines(missing);
}

// The small video window's audience picture: its size, reported as the
// small window reports it, reaches the layout engine through the meeting
// window.
TEST(ViewSignalTable, TheSmallWindowsAudiencePictureSizeReachesTheLayoutEngine)
{
    Rig r;
    ASSERT_NO_FATAL_FAILURE(r.join());
    // The concrete window type is needed, since the signal emitted below is declared there and not
    // in the view interface.
    Zq::RDaveVOView::RSmallVideoWidget *strip = r.m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr);
    // Joining may itself give the layout engine a size. Settling lets such calls arrive, and the
    // mark then sets them aside, so that a "setGeometry" seen afterwards belongs to the emission
    // below.
    Rig::settle();
    r.mark();
    // This signal has four arguments and belongs to the window itself. It is a different one from
    // the signal with two arguments on its screenSignals object, which the next test emits, and it
    // takes another way to the layout engine. The row in the table for signal_audienceSizeChanged
    // covers the last part of that way, and this test the part before it.
    emit strip->signal_sizeChanged(640, 360, 1, false);
    EXPECT_TRUE(r.sawSoon("setGeometry"))
        << "the small window's audience picture size did not reach the layout engine";
}

// The window's size reports reach the layout engine.
TEST(ViewSignalTable, TheWindowsSizeReportsReachTheLayoutEngine)
{
    // The counterpart of the connection check in the first test: there the two signals had to be
    // connected, and here the size has to arrive.
    Rig r;
    ASSERT_NO_FATAL_FAILURE(r.join());
    const std::map<std::string, QZuvidScreenSignals *> reporters = {
        {"the meeting window", r.m.ui->meetingWindow()->screenSignals()},
        {"the small-video window", r.m.ui->smallVideo.window()->screenSignals()},
    };
    // Both windows are tried in one meeting, and the trace adds the window's name to any failure.
    for (const auto &[name, reporter] : reporters) {
        SCOPED_TRACE(name);
        Rig::settle();
        // Set anew for each window. Otherwise the "setGeometry" caused by the first window would
        // satisfy the check for the second.
        r.mark();
        // Emitted on the reporter and without resizing the window, so the result does not depend
        // on what the platform makes of a resize. Only the request is looked for. The row does not
        // check that 1100 and 700 arrive unchanged.
        emit reporter->signal_sizeChanged(1100, 700);
        EXPECT_TRUE(r.sawSoon("setGeometry"))
            << "RScreenControlBusiness did not give the layout engine the new size";
    }
}

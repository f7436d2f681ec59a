#pragma once

#include "corvend_export.h"
#include "messages/RScreens_t.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zq::RRtc {

// The older, self-contained form of the video mode manager. It does the
// version-3 manager's work with that manager's code, and differs where its
// own behaviour does: a new manager counts one screen; a conference's end
// keeps the layout objects and the modes' rectangles in the cache; a share
// on the one screen shows the lecture until a layout is chosen during it;
// during a roll call on one screen the main mode ends at style 1 whatever
// the thumbnail; its conference events decide per screen whether a layout
// pass is needed; it hands the chair's layout to the engine itself, with the
// sharer in the shared content and its own poll step; every change of the
// vertical list's window count is pushed to the user interface; a thumbnail
// request always succeeds; a share change drops a local focus; the master
// (not the chair or a co-host) gets the menu of actions on others, with no
// co-host limits; a mode's geometry is not written to the cache, nor are the
// reported minimum sizes used; a local layout's terminals get their suids
// and names from the cache; the gateway's content and speaker rectangles
// carry the sharer's and speaker's ids and suids. Nothing in the library
// makes one: the master control makes the version-3 manager.
class CORVEND_EXPORT RModeMgrBusiness : public RModeMgrBusinessV3
{
public:
    explicit RModeMgrBusiness(RRtcBusinessConfig config);

    void start() override;
    void reset() override;
    // The local layout of a mode, the engine's composition forgotten: a
    // chosen one (not a focus, keepFlags) ends the share lecture, resets
    // the thumbnail on a new style and drops a local focus. A shown mode
    // takes it now (a repeated automatic one keeps the selections shown), a
    // mode not shown yet when it shows. The screens are laid out again and
    // the no-video filter state sent.
    void setLocalLayout(int mode, int style, const Rects &rects, bool keepFlags) override;
    // The focus on one terminal through this manager's own conference or
    // local layout.
    bool setLocalFocus(int mode, int style, const Rects &rects, int termId) override;
    // Drops the focus, the engine's composition forgotten; the lecture shown
    // goes back to its default places through this manager's own layouts.
    bool cancelLocalFouse(bool restoreLayout, bool notify) override;
    // The conference layout of a mode: a chosen one (markChanged) ends the
    // share lecture; a new style resets the thumbnail where asked; one that
    // is no focus drops a local focus (with its notice). A shown mode takes
    // it now (a repeated automatic one keeps the selections shown), a mode
    // not shown yet when it shows. The screens are laid out again and the
    // no-video filter state sent.
    void setMasterLayout(int mode, int style, const Rects &rects, bool markChanged,
                         bool resetThumbnail, bool focusCall) override;
    // Whether a share shows as the lecture on the one local screen: a
    // terminal shares and no layout was chosen during the share (the first
    // form also needs another terminal to share, and accepts a chosen layout
    // where the conference does not allow changing it).
    bool getIsShowLecture_V2();
    bool getIsShowLecture();
    // The style of the main mode's layout object, -1 without one.
    int getMode1Style() { return selectLayoutStyle(10001); }
    // Stores a new state and lays the screens out again (recompute) or
    // announces the main mode's rectangles; true always.
    bool setLayoutThumbnail(int state, bool recompute) override;
    // A share began or ended: a local focus is dropped (with its notice),
    // else the screens are laid out again, every mode as changed when
    // nobody shares on one screen.
    void updateShareState(const std::string &text, bool fromStatus) override;
    // The poll step of a chair's layout for the engine: the layout's
    // rectangles less the fixed ones showing ordinary terminals, plus the
    // further screens, less the places of special terminals (this one, the
    // sharer, the speaker, the locked one; idle ones with the no-video
    // filter), at least 1. True when it differs from the last step, which it
    // then replaces (and the cache's poll step); false for the automatic
    // style, untouched. `step` receives the step computed.
    bool getSyncLayoutStep_V2(int style, const Rects &rects, int &step);
    // The first form of the poll step: the sharer always takes a place, only
    // the fixed rectangles of type 1 showing ordinary terminals are left out,
    // and the automatic style counts too: the rectangles of the main mode's
    // gallery (or of one laid out for the purpose when the main mode shows
    // none), at least the terminals it shows, at most 25, and a step above
    // 20 polls 25. True when it differs from the last step, which it then
    // replaces (and the cache's poll step); `step` receives the step computed.
    bool getSyncLayoutStep(int style, const Rects &rects, int &step);
    // The render rectangles of the main mode's gallery as last calculated; 0
    // while the main mode shows another layout.
    int getAutoRectCount();
    // Hands the layout to the engine on the master of a chair-mode
    // conference: the shared content completed with the sharer, the step
    // counted as above; nothing when neither the step, the style nor any
    // rectangle changed since the layout the engine last took. True when
    // the engine took it (it becomes the master sync layout and style).
    bool setMasterSyncLayout(const slothjson::RRtcLayoutInfo_t &info);
    // A layout kept under an integer key, one per priority: the one of the
    // same priority replaced, else appended. Only the manager keeps it.
    void updateGeometryByModeV3(int key, const slothjson::Lurmont_t &layout);
    // What updateGeometryByModeV3 kept under the key; empty without.
    slothjson::Lurmonts_t geometryByPriority(int key);
    // Pushes the new count to the user interface at every change.
    void sendVerticalLayoutCountChanged(int count) override;

    // ---- the named steps of the layout computation ------------------------
    // Back to a new manager's layouts: the chosen, pending and conference
    // layouts and the changed modes go, one screen counted, the next pass
    // treats every mode as changed, no thumbnail, no share lecture and no
    // layout chosen during a share; the screens set up again. The layout
    // objects and the modes' geometries stay.
    void initModeMgr();
    // A new layout object of the style for the mode, its selections made;
    // null for a style no layout object is made for.
    std::unique_ptr<RAbstractLayoutMode> createModeV2(int mode, int style);
    // The mode's layout object made anew when its style differs (or it has
    // none); true when it was.
    bool updateModeV2(int mode, int style);
    // Lays a layout object out for the mode with the given item count: one
    // calculator takes at least the lecture's highest fixed place (the list
    // style's second one tells the user interface its count); several take
    // the count each, the lecture's list what the others left of it. True
    // when a calculator's items changed; false for no object.
    bool updateLayoutCalculate(int mode, int count, RAbstractLayoutMode *object);
    // The style and selections a layout asks of a shown mode: the local or
    // conference layout of a mode with a layout object (as the cache shows
    // the local one or not), else the one pending for it. The share lecture
    // turns the style into the lecture (unless places are kept for departed
    // users and one is requested without its terminal); the lecture's
    // figures and the no-video fixed count are taken from the selections.
    // False for a mode not shown or without such a layout.
    bool getLayoutStyle2RectSelects_inShowModeV2(int mode, int &style,
                                                 std::list<RRtcRectSelectBean> &selects);
    // Kept for callers of the older interface: a mode's rectangle is written
    // with its layout object's, not one by one.
    void updateVideoModeBeanV2(int mode, const RRect &rect);
    // The hidden screens leave the list, and their modes lose their layout
    // objects and their rectangles in the cache.
    void removeAllHiddenModeV3(slothjson::RScreens_t &screens);
    // The mode's layout object goes, with its rectangles in the cache.
    void removeHiddenModeV2(int mode);
    // The modes of the list's shown screens (only the main one, and the
    // second of three, while this terminal projects on several), in order,
    // become the cache's shown modes.
    void updateShowModeV3(const slothjson::RScreens_t &screens);

    // ---- the chair's layout and the engine's reports ---------------------
    // Back to the local layout: the focus goes too, the conference layout is
    // kept (for the engine and a later return), the engine's template
    // applied once, the no-video filter state sent.
    void cancelMasterLayout(int mode) override;
    // The engine's layout for the master: kept and handed back to the engine
    // while the local layout shows, else set as the conference layout.
    void setSdkMasterLayout(const slothjson::RRtcLayoutInfo_t &info, bool markChanged) override;
    // The engine's composed layout; true when its mode or panes changed, or
    // its style is not the chosen conference layout's while nobody shares.
    bool setSdkLayoutData(const slothjson::RRtcSDKZQLayoutInfo_t &data) override;
    // The engine's first template becomes the local layout once; as a
    // chosen layout it ends the share lecture.
    void useZQTemplateLayouts() override;

    // ---- conference events: each decides what the change needs -----------
    // Per shown screen with a layout object: a fixed layout (neither the
    // automatic style nor the lecture, not extensible, this terminal not
    // sharing) needs at most the chair's layout offered to the engine
    // again; the lecture, or any layout while this terminal shares, needs a
    // layout pass; the automatic style needs a pass while it can still
    // place every terminal (fewer than the screens + 25). A pass wins over
    // the engine hand-over.
    // A terminal's video or the speaker changed.
    void terminalVideoStateChanged(int terminal) override;
    void updateSpeakerStateChanged(const std::string &text) override;
    // A fixed layout recomputes only where places are kept for departed
    // users.
    void terminalJoin(const std::string &terminal) override;
    // The focused terminal leaving only drops the focus. A fixed layout that
    // showed the leaver frees its rectangle (a fixed one becomes free, a
    // chosen one the default state), stores and announces it without a
    // pass, unless places are kept for departed users.
    void terminalLeave(std::uint32_t terminal) override;
    // With the no-video filter the locked terminal may change what shows: a
    // pass; else the chair's layout goes to the engine again (also when
    // there is none, which the engine hand-over refuses).
    void updateLockVideoState(const std::string &text) override;

    // ---- the chair's layout as the engine takes it ------------------------
    // Mode 10001's master layout as a layout info for the engine (layout 2,
    // current display when the conference layout is shown); the lecture
    // styles read as 100. While the lecture shows the conference layout and
    // the chosen one is no lecture, the main mode's current selections are
    // taken, and a sharing terminal's extensible lecture gets the shared
    // content in front. False without a master layout for mode 10001.
    bool getMasterLayout(slothjson::RRtcLayoutInfo_t &info);

protected:
    // A share on the one screen shows the lecture (unless places are kept
    // for departed users and the requested share place is one of them);
    // then the thumbnail's rule, the roll call's after it: a roll call on
    // one screen shows the main mode in style 1 whatever the thumbnail says.
    void applyStyleRules(slothjson::RMode_t &mode) ZQ_REQUIRES(m_lock) override;
    // The pass starts without a thumbnail change of the main mode's style.
    void layoutPassStarting() ZQ_REQUIRES(m_lock) override;
    // The share lecture of the pass, settled once: a terminal shares on the
    // one screen and no layout was changed during the share (this terminal
    // projecting too).
    bool getLocalIsShowLecture() ZQ_REQUIRES(m_lock) override;
    // Such a place ends the lecture of this pass only: the stored flag keeps
    // what the share gives, for readers between passes and the next pass.
    void keptSharePlaceWithoutSharer() ZQ_REQUIRES(m_lock) override { m_passLecture = false; }
    bool passShowsShareLecture() const ZQ_REQUIRES(m_lock) override { return m_passLecture; }
    // A mode that asks no layout keeps its own selections as they are, with
    // no lecture figures.
    void ownSelectionsBeforeLayout(int, int) ZQ_REQUIRES(m_lock) override {}
    void adjustOwnSelections(int, int, std::list<RRtcRectSelectBean> &) ZQ_REQUIRES(m_lock) override
    {}
    // The speaking places of a requested layout stay speaking places in the
    // share lecture: the selection binds the speaker there.
    bool freesSpeakingPlacesInShareLecture() const override { return false; }
    // A mode is announced for a new style or layout (or after a share's
    // end); new selections alone reach the user interface with the pass's
    // changed layouts at its end.
    bool announcesNewSelections() const override { return false; }
    // This terminal's own share of an extensible lecture frees places of it
    // (see adjustRequestedSelections) instead of showing the list alone.
    bool updateListLayout(int) ZQ_REQUIRES(m_lock) override { return false; }
    // What the main mode's requested layout leaves free: during the share
    // lecture the terminal fixed in the first rectangle (the lecture shows
    // the share there), during a roll call on one screen every fixed
    // terminal; on the sharing terminal's extensible lecture the share place
    // and the first fixed place, the other fixed places moving up by one.
    void adjustRequestedSelections(int mode, int style, std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock) override;
    MenuRules menuRules(RRazUvodaCache &cache) override;
    // A terminal's suid, and its nick name where the request gave none, come
    // from the cache.
    void completeLocalSelections(std::list<RRtcRectSelectBean> &selects) override;
    // The rectangle carries the terminal's id and suid too.
    void completeGatewayRect(slothjson::RRtcLayoutInfoRect_t &rect, uint32_t terminal) override;
    // The geometry stays with the manager.
    bool keepsGeometryInCache() const override { return false; }
    // Logs how the mode's geometry took the layout.
    void geometryKept(int mode, const slothjson::Lurmont_t &layout, GeometryKept how) override;
    // Layout objects keep their calculators' own minimum sizes.
    bool usesMinimumRectSizes() const override { return false; }
    // A layout's item count is the terminals' (and the share's) alone.
    bool countsRequestedPlaces() const override { return false; }
    // The requested fixed and speaker places whose terminal's video is not
    // open: the no-video filter leaves them out of the open videos, yet they
    // take places.
    int keptPlacesWithoutVideo(int mode) ZQ_REQUIRES(m_lock) override;
    // The list of an extensible lecture gets what the main part leaves of
    // the count, at least the places its requested layout fixes in the
    // list; the user interface learns how many of them the list shows.
    int calculatedItemCount(int mode, int key, int count, RAbstractLayoutMode &object)
        ZQ_REQUIRES(m_lock) override;
    // The chair's layout goes to the engine through this manager's own
    // hand-over; not when a terminal other than this one shares and the
    // pass just took the main mode out of the lecture for the thumbnail.
    void handOverMasterLayout() ZQ_REQUIRES(m_lock) override;
    // The main mode's own layout object keeps the count of its gallery's
    // rectangles (0 for any other style).
    void layoutCalculated(int mode, RAbstractLayoutMode &object) ZQ_REQUIRES(m_lock) override;
    // The style rules here restyle a side screen for the share lecture.
    bool leavesSettledSideScreens() const override { return false; }
    // A pass's lines in this manager's words: its start and end at the
    // information level, whether it lays anything out or not.
    const PassLines &passLines() const override;

private:
    // What an event needs: nothing, the engine hand-over, a layout pass.
    enum Decision { None = 0, HandOver = 1, Pass = 2 };
    // A shown screen with a layout object, as the events see it.
    struct DecidingScreen
    {
        int mode = 0;
        int style = 0;
        bool fixed = false;
    };
    std::vector<DecidingScreen> decidingScreens() ZQ_REQUIRES(m_lock);
    // The automatic style's need on a join or a leave.
    Decision automaticNeed() ZQ_REQUIRES(m_lock);
    // The open-video sources, this terminal's primary video when none.
    std::list<RTermSrcId> openVideoSources() ZQ_REQUIRES(m_lock);
    // After a video or speaker change.
    void handleLayout() ZQ_REQUIRES(m_lock);
    // The chair's layout to the engine, on the master of a chair-mode
    // conference that has a master layout.
    bool needsHandOver() ZQ_REQUIRES(m_lock);
    // The log lines of one hand-over: before the layout is read, after it,
    // after the engine got it (none where null).
    struct HandOverLines
    {
        const char *beforeRead = nullptr;
        const char *afterRead = nullptr;
        const char *afterHandOver = nullptr;
        int afterReadLevel = 2;
    };
    // getMasterLayout and setMasterSyncLayout when needsHandOver holds.
    void handOver(const HandOverLines &lines) ZQ_REQUIRES(m_lock);
    // Whether a layout for the mode applies now (the mode shown, with its
    // layout object); else it is kept as the mode's pending layout. A
    // repeated automatic layout does not apply.
    bool offerLayout(int mode, int style, const std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock);
    // The places the mode's requested extensible lecture fixes in its list
    // (lectureTopPlace of its selections); -1 for any other layout.
    int lectureListPlaces(int mode, RAbstractLayoutMode &object) ZQ_REQUIRES(m_lock);
    // The highest place an extensible lecture's selections fix in its list:
    // the highest rect id of a fixed, speaker, share or speaking place
    // outside the main one, one more where the main window comes last (the
    // list then starts at rect id 0); 0 with only the main place fixed, -1
    // with none.
    static int lectureTopPlace(const std::list<RRtcRectSelectBean> &selects, bool lectureLast,
                               bool projector);
    void beansToRects_V2(slothjson::RRtcLayoutInfo_t &info,
                         const std::list<RRtcRectSelectBean> &selects);
    // The style and selections of one mode's layouts (its first style),
    // with the share lecture's style and the lecture's figures.
    bool handleLectureEntry(RRazUvodaCache &c, const StyleBeans &entry, int &style,
                            std::list<RRtcRectSelectBean> &selects) ZQ_REQUIRES(m_lock);

    // What both forms of the poll step count.
    struct StepCount
    {
        uint32_t own = 0;
        uint32_t sharer = 0;
        uint32_t speaker = 0;
        uint32_t lockId = 0;
        // The layout's places less the fixed ones showing ordinary terminals.
        int real = 0;
        // The places special terminals take, and what the no-video filter
        // leaves of them.
        int special = 0;
        int icount = 0;
    };
    enum class StepForm { First, Second };
    StepCount countSyncLayoutStep(RRazUvodaCache &c, StepForm form, int style, const Rects &rects)
        ZQ_REQUIRES(m_lock);
    // The step stored (and handed to the cache) when it changed; logged then.
    bool takeSyncLayoutStep(RRazUvodaCache &c, const StepCount &n, int step) ZQ_REQUIRES(m_lock);

    bool m_layoutChangedInSharing ZQ_GUARDED_BY(m_lock) = false;
    int m_autoRectCount ZQ_GUARDED_BY(m_lock) = 0;
    std::map<int, slothjson::Lurmonts_t> m_geometryByPri ZQ_GUARDED_BY(m_lock);
    // The pass's thumbnail rule changed the main mode's style.
    bool m_thumbChanged ZQ_GUARDED_BY(m_lock) = false;
    // The share lecture of the pass under way: set with the stored flag at
    // the pass's start, cleared by a kept share place without its sharer.
    bool m_passLecture ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq::RRtc

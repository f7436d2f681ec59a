#pragma once

#include "corvend_export.h"
#include "messages/LurmontSize_t.h"
#include "messages/Lurmont_t.h"
#include "messages/RMessage_t.h"
#include "messages/RMode_t.h"
#include "messages/RRtcLayoutAllData_t.h"
#include "messages/RRtcLayoutInfo_t.h"
#include "messages/RRtcLayoutInfos_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "messages/RRtcSDKZQTemplateLayouts_t.h"
#include "messages/RScreen_t.h"
#include "messages/RUId2ModeIds_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/meeting/videomode/RLayoutInfosWriter.h"
#include "rtcbusiness/meeting/videomode/RModeMgrParam.h"
#include "rtcbusiness/meeting/videomode/RModeStepLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/layout/RAbstractLayoutMode.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"
#include "rtcbusiness/shared/tables/LurmontTable.h"

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Zq::RRtc {

// The version-3 video mode manager: for every shown display mode it settles
// the layout style, keeps one layout object that computes the rectangles,
// writes the mode's rectangles and first selections into the cache and
// announces the changed current layouts to the meeting user interface, one
// push per change. Every operation runs under one re-entrant lock; the
// running flag is atomic.
class CORVEND_EXPORT RModeMgrBusinessV3 : public RRtcBusiness, public RRtcModeManagerSeam
{
    // The older manager's named layout steps are this manager's own.
    friend class RModeMgrBusiness;

public:
    explicit RModeMgrBusinessV3(RRtcBusinessConfig config);
    ~RModeMgrBusinessV3() override;

    // ---- screens (the extender manager's and the layout topics') ----------
    bool isScreenExist(const std::string &ip) override;
    slothjson::RScreen_t updateScreen(const std::string &ip, int width, int height) override;
    bool addScreen(const slothjson::RScreen_t &screen) override;
    int removeScreen(int modeId) override;
    void removeScreenFinished() override;
    // The user interface finished the screens of these modes: they are
    // shown, counted and laid out. A mode id outside 0 to 11000 refuses the
    // whole list, storing nothing.
    void screenFinished(const std::vector<int> &modeIds) override;
    // Network screens exchanged their modes: the layouts are made again and
    // each exchanged mode's layout goes to the user interface.
    void exchangedScreen(const slothjson::RUId2ModeIds_t &pairs) override;
    slothjson::RScreen_t selectScreenById(int id) override;
    void storeScreen(const slothjson::RScreen_t &screen) override;
    int selectModeStyle(int modeId) override;
    void updateModeStyleByModeId(int modeId, int style) override;
    // The screen list reported by the user interface; an undecodable list
    // is refused and changes nothing.
    void screenCountChanged(const std::string &text) override;
    // A mode's area; an undecodable layout or a negative size is refused.
    void updateGeometry(const std::string &text) override;
    void updateRectMinSize(const std::string &text) override;

    // ---- lifecycle --------------------------------------------------------
    // Every layout object goes, its mode's layout style in the cache unset.
    void releaseCurrentLayout();
    bool isRunning() override { return m_running.load(); }
    void start() override { m_running.store(true); }
    void stop() { m_running.store(false); }
    // The end of a conference: layouts and layout objects go, stopped again.
    void reset() override;

    // ---- layouts ----------------------------------------------------------
    void modeLayoutProcess() override;
    void setLocalLayout(int mode, int style, const Rects &rects, bool keepFlags) override;
    // The focus on one terminal: the conference layout when this terminal
    // chairs a chair-mode conference, else the local layout.
    bool setLocalFocus(int mode, int style, const Rects &rects, int termId) override;
    // Drops the focus; false when no terminal is selected.
    bool cancelLocalFouse(bool restoreLayout, bool notify) override;
    void setMasterStyle(int style) override;
    int getMasterStyle() override;
    void setMasterLayout(int mode, int style, const Rects &rects, bool markChanged,
                         bool resetThumbnail, bool focusCall) override;
    void cancelMasterLayout(int mode) override;
    bool isChangedMasterLayout(int mode, int style, const Rects &rects) override;
    // A master layout reported by the engine: saved and handed back to the
    // engine while the local layout is shown, else shown.
    void setSdkMasterLayout(const slothjson::RRtcLayoutInfo_t &info, bool markChanged) override;
    // The engine's composed layout; true when it changed what matters.
    bool setSdkLayoutData(const slothjson::RRtcSDKZQLayoutInfo_t &data) override;
    void setSdkTemplateLayout(const slothjson::RRtcSDKZQTemplateLayouts_t &templates) override;
    // The engine's first template becomes the local layout, once.
    void useZQTemplateLayouts() override;
    bool setLayoutThumbnail(int state, bool recompute) override;
    int getLayoutThumbnail() override;

    // ---- conference events: each lays the screens out again ---------------
    void updateVideos() override;
    void terminalListChanged() override;
    void updateLayoutFilterState() override;
    // A new chair: the engine's layout is offered afresh.
    void updateMaster(std::uint32_t from, std::uint32_t to) override;
    // A new speaker moves tiles only where a layout still places every
    // terminal; else the engine is offered the chair's layout again.
    void updateSpeakerStateChanged(const std::string &text) override;
    // With the no-video filter the locked terminal may change what shows: a
    // pass; else the chair's layout goes to the engine again.
    void updateLockVideoState(const std::string &text) override;
    // A roll call started on one screen shows the local layout of one
    // automatic place, unless the main screen shows that style already.
    void updateRollCallState(bool started) override;
    // The call server the connection was made again to holds no layout of
    // this terminal: the next pass hands the chair's layout to it even when
    // the layout is the one it took before (a restarted server numbers the
    // terminals afresh, and equal numbers would make it look unchanged).
    void forgetMasterSyncLayout() override;

    // ---- queries ----------------------------------------------------------
    std::string getScreenInfo() override;
    std::string getScreenInfoByScreenId(int id) override;
    std::string getAllModeRects() override;
    std::string getAllmodeData_V2() override;
    std::string getmodeDataByMode_V2(int mode) override;
    std::string getSelectVideos() override;
    // The default layouts of the asked styles (100 as 104), or of every
    // style 1 to 16 and the lecture when none is asked.
    std::string getlayouts(const LayoutIds &ids) override;
    std::string getlayouts_V2(const LayoutIds &ids) override;
    std::string getLayoutByMode(int mode) override;
    bool getCurrentlayouts(const LayoutIds &ids, slothjson::RRtcLayoutInfos_t &out) override;
    slothjson::RRtcLayoutInfo_t getlayout(const std::string &style) override;
    slothjson::RRtcLayoutInfo_t getCurrentDisplaylayouts() override;

    // ---- what the layout computation decides (tests read these) ----------
    static bool checkLayoutStyleLegal(int style);
    int getDefaultStyle(int mode);
    int selectLayoutStyle(int mode);
    int getScreenCount() const { return m_screenCount.load(); }
    // The item count the mode's layout places.
    int itemCount(int mode);
    RRect selectGeometry(int mode, int index);

    // A mode no longer shown loses its layout object, its mode record and
    // rectangle selections in the cache, and what the passes kept of it.
    void removeHiddenMode(int mode);
    // Every mode with a layout object that is not among the shown ones (the
    // modes of hidden screens, and those a projecting terminal's further
    // screens do not show) goes as removeHiddenMode says.
    virtual void removeAllHiddenMode(const std::list<int> &shown);

    // Off, every layout pass reads the cache's selections afresh each time
    // and compares them whole instead of taking the copies it kept and
    // skipping what did not change (the same results, more slowly; tests
    // compare the two).
    void setPassShortcuts(bool on)
    {
        Zq::RRecursiveMutexLocker hold(m_lock);
        m_passShortcuts = on;
    }
    // The one place the meeting library makes this manager: the master
    // control asks for it through the maker installed at load.
    static std::unique_ptr<RRtcModeManagerSeam> make(const RRtcBusinessConfig &config);

    // ---- messages ---------------------------------------------------------
    // The number of windows of the vertical list, on the bus; a change
    // between two counts of 5 or more is kept silently.
    virtual void sendVerticalLayoutCountChanged(int count);
    // The rectangles of one mode, pushed every time; nothing for a mode out
    // of range.
    void sendLayoutChanged_V2(int mode);
    void sendFilterNoVideoChanged();

    // The rectangles of the default layout of a style (type 3, big flag).
    static void getDefaultRectSelectBeans(int style, Rects &out);

    // ---- what is shown at a point of the main screen -----------------------
    // The terminal whose rectangle of the main screen holds the point (the
    // largest such rectangle, by its smaller side) and the actions the user
    // may take on it, as JSON text; the empty text when none is shown there.
    std::string getTermInfoByPoint(const slothjson::RPriPoint_t &point) override;

    // ---- layout data and the last pass's changes ----------------------------
    // The layout data of every shown network screen's mode, as JSON text.
    std::string getAllmodeData() override;
    // One mode's style, selections and window with its render rectangles.
    slothjson::RRtcLayoutAllData_t getModeDataByMode(int mode);
    std::string getmodeDataByMode(int mode) override;
    // The selections the last layout pass changed, per mode; taking them
    // clears them.
    std::map<int, RModeMgrParam> getResult();
    // Logs the selections of every shown mode (debug level); the end of
    // every layout pass.
    virtual void print_select_result();

    // ---- the chair's layout towards the engine ----------------------------
    // The last layout the engine accepted from this terminal.
    slothjson::RRtcLayoutInfo_t masterSyncLayout();
    int syncLayoutStep();
    // After a hand-over: the engine's result 0 makes the layout and its
    // rects the master sync layout; anything else keeps the last one.
    void resetSysLayout(int result, const slothjson::RRtcLayoutInfo_t &info, const Rects &rects);

protected:
    // ---- what a variant of this manager adapts --------------------------------
    // The style a shown mode takes in a layout pass: the layout found for it,
    // then the fixed rule of the list screen and the style rules; written
    // back to the cache when it changed.
    void handleLayoutStyle(slothjson::RMode_t &mode, int &style, bool found) ZQ_REQUIRES(m_lock);
    // The roll call's rule (one screen: the main mode in style 1), then the
    // thumbnail's (style 1 and the lecture swapped on the main mode).
    virtual void applyStyleRules(slothjson::RMode_t &mode) ZQ_REQUIRES(m_lock);
    void applyRollCallRule(slothjson::RMode_t &mode) ZQ_REQUIRES(m_lock);
    void applyThumbnailRule(slothjson::RMode_t &mode) ZQ_REQUIRES(m_lock);
    // The end of a conference; the layout objects (and the modes' tables in
    // the cache) go unless kept.
    void resetState(bool keepLayoutObjects) ZQ_REQUIRES(m_lock);
    void modeLayoutProcessLocked() ZQ_REQUIRES(m_lock);
    // The cache as the running pass took it at its start, so that the
    // pass's steps do not each go through the master control's three calls
    // for it; outside a pass the control's, as cache() gives it.
    RRazUvodaCache *passCache() ZQ_REQUIRES(m_lock) { return m_passCache ? m_passCache : cache(); }
    void setScreenCount(int count) { m_screenCount.store(count); }
    void setSyncLayoutStep(int step) ZQ_REQUIRES(m_lock) { m_syncLayoutStep = step; }
    // The engine's composed layout as last reported.
    slothjson::RRtcSDKZQLayoutInfo_t engineLayoutData() const ZQ_REQUIRES(m_lock)
    {
        return m_engineLayoutData;
    }
    // The next pass treats every mode as changed.
    void markResetPending() ZQ_REQUIRES(m_lock) { m_resetPending = true; }
    // Who may act on others in the menu of a shown terminal: this terminal
    // when it chairs or co-hosts (with the co-host limits), or, in the older
    // form, when it is the master.
    struct MenuRules
    {
        bool privileged = false;
        bool coHostLimits = true;
        // Set master only on a terminal other than type 9, from the master.
        bool masterNeedsTermType = true;
    };
    virtual MenuRules menuRules(RRazUvodaCache &cache);
    // A shared-content or speaker rectangle of the gateway's layout, for the
    // terminal it shows (the sharer's or the speaker's), after its name.
    virtual void completeGatewayRect(slothjson::RRtcLayoutInfoRect_t &, uint32_t /*terminal*/) {}
    // The selections of a local layout the user set, before they are kept.
    virtual void completeLocalSelections(std::list<RRtcRectSelectBean> &) {}
    // Whether a mode's geometry is also written to the cache's layout table.
    virtual bool keepsGeometryInCache() const { return true; }
    // How a mode's geometry took a layout: its element of the same priority
    // replaced, the layout appended to it, or the mode's first layout.
    enum class GeometryKept { Replaced, Appended, NewMode };
    virtual void geometryKept(int /*mode*/, const slothjson::Lurmont_t & /*layout*/, GeometryKept)
    {}

    // ---- for the older manager (RModeMgrBusiness) --------------------------
    // The trace lines of a layout pass, each with its level; none where the
    // text is null. The older manager writes its own.
    struct PassLine
    {
        const char *text = nullptr;
        int level = 1;
    };
    struct PassLines
    {
        // Before the running flag is looked at, and when it is clear.
        PassLine begin;
        PassLine stopped;
        // Running: the pass begins.
        PassLine started;
        PassLine lockEnd;
        // The validity check: its start, the terminals read, each refusal,
        // its end; then the pass's word on the outcome.
        PassLine checkStart;
        PassLine onlineRead;
        PassLine noActivity;
        PassLine noOnline;
        PassLine noScreen;
        PassLine checkEnd;
        PassLine invalid;
        PassLine valid;
        // The screens laid out, the messages sent, the end.
        PassLine process;
        PassLine sendStart;
        PassLine sendEnd;
        PassLine end;
    };
    virtual const PassLines &passLines() const;
    static void writePassLine(const PassLine &line);
    using ModeSelections = std::map<int, std::list<RRtcRectSelectBean>>;
    // The end of a layout pass towards the engine: here the version-3
    // hand-over of the chair's layout.
    virtual void handOverMasterLayout() ZQ_REQUIRES(m_lock) { handleSDKLayout(); }
    // The selections of every shown mode, as the cache holds them now.
    ModeSelections shownModeSelections() ZQ_REQUIRES(m_lock) { return shownSelections(); }
    bool hasMasterLayouts() const ZQ_REQUIRES(m_lock) { return !m_masterLayouts.empty(); }
    // The first (style, selections) of a mode's master layout; false
    // without one.
    bool masterLayoutOf(int mode, int &style, std::list<RRtcRectSelectBean> &selects) const
        ZQ_REQUIRES(m_lock);
    void setLayoutDirty(bool dirty) ZQ_REQUIRES(m_lock) { m_layoutDirty = dirty; }
    // A mode's master (or, for a mode not shown yet, pending) layout
    // replaced; the next pass applies its selections afresh.
    void keepMasterLayout(int mode, int style, const std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock)
    {
        m_masterLayouts[mode] = {{style, selects}};
        m_appliedSelections.erase(mode);
    }
    void keepLocalLayout(int mode, int style, const std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock)
    {
        m_localLayouts[mode] = {{style, selects}};
        m_appliedSelections.erase(mode);
    }
    // The style of a mode's local layout, -1 without one.
    int localLayoutStyle(int mode) const ZQ_REQUIRES(m_lock)
    {
        const auto it = m_localLayouts.find(mode);
        return it == m_localLayouts.end() || it->second.empty() ? -1 : it->second.begin()->first;
    }
    void keepPendingLayout(int mode, int style, const std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock)
    {
        m_pendingLayouts[mode] = {{style, selects}};
    }
    bool hasLayoutObject(int mode) const ZQ_REQUIRES(m_lock) { return m_layouts.count(mode) != 0; }
    // The user interface learns that the terminal is (no longer) focused.
    void pushSelectedNotice(const RTermSrcId &source, bool selected) ZQ_REQUIRES(m_lock)
    {
        pushMessage_localFouse(source, selected);
    }
    // A mode's selections stored with their big-rectangle flags.
    void storeSelections(int mode, std::list<RRtcRectSelectBean> &selects) ZQ_REQUIRES(m_lock)
    {
        updateRectSelectBeans(mode, selects);
    }
    // The mode's local and master layouts released from departed terminals.
    bool releaseDepartedInLayouts(int mode, std::list<RTermSrcId> valid) ZQ_REQUIRES(m_lock)
    {
        ValidSources sources(std::move(valid));
        return updateLocalFixedRectV2(mode, sources);
    }
    // A mode's master layout stored without a pass (style 100 as 104, an
    // illegal style refused); the conference and local layouts announced.
    void saveMasterLayout(int mode, int style, const Rects &rects) ZQ_REQUIRES(m_lock);
    void clearMasterSyncLayout() ZQ_REQUIRES(m_lock)
    {
        m_masterSyncLayout = slothjson::RRtcLayoutInfo_t();
    }
    void clearLastLayouts() ZQ_REQUIRES(m_lock) { m_lastLayoutsSent = false; }
    void setForceLayoutMessage(bool on) ZQ_REQUIRES(m_lock) { m_forceLayoutMessage = on; }
    void storeEngineLayoutData(const slothjson::RRtcSDKZQLayoutInfo_t &data) ZQ_REQUIRES(m_lock)
    {
        m_engineLayoutData = data;
    }
    bool templateLayoutsUsed() const ZQ_REQUIRES(m_lock) { return m_templateLayoutsUsed; }
    bool hasTemplateLayouts() const ZQ_REQUIRES(m_lock)
    {
        return !m_templateLayouts.templatelayouts.empty();
    }
    // Whether a new layout object takes the minimum rectangle sizes the
    // user interface reported.
    virtual bool usesMinimumRectSizes() const { return true; }
    // Whether a layout's item count adds the places its selections keep
    // (an empty share place, the extra speaker place).
    virtual bool countsRequestedPlaces() const { return true; }
    // With the no-video filter: the places a mode's requested layout keeps
    // for terminals that show no video, counted beside the open videos.
    // Here the lecture's fixed and speaker places of that kind (its figures
    // of the pass); no other layout of this manager keeps such places.
    virtual int keptPlacesWithoutVideo(int mode) ZQ_REQUIRES(m_lock);
    // The items one calculator of a mode's layout object places, of the
    // `count` the layout places; the calculators run in key order.
    // Here the list of an extensible lecture gets what the lecture's fixed
    // and share places ask (the user interface learns how many).
    virtual int calculatedItemCount(int mode, int key, int count, RAbstractLayoutMode &object)
        ZQ_REQUIRES(m_lock);
    // A layout pass begins (the manager running, the cache there).
    virtual void layoutPassStarting() ZQ_REQUIRES(m_lock) {}
    // Whether a pass may leave a side screen whose layout is settled as it
    // is (settledSideScreen): the hooks a side screen's pass calls change
    // nothing of it here. A manager whose hooks do says no.
    virtual bool leavesSettledSideScreens() const { return true; }
    // The selections a layout asks of a shown mode, before the pass binds
    // them; `style` is the style the mode takes. Here the roll call's and
    // the share lecture's freed places and the lecture's figures.
    virtual void adjustRequestedSelections(int mode, int style,
                                           std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock)
    {
        handleLayoutSelectBeans(mode, style, selects);
    }
    // A shown mode that asks no layout of its own: before the pass lays it
    // out (here the lecture's figures from the cache's selections), and its
    // own selections after (here as a requested layout's).
    virtual void ownSelectionsBeforeLayout(int mode, int style) ZQ_REQUIRES(m_lock);
    virtual void adjustOwnSelections(int mode, int style, std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock)
    {
        handleLayoutSelectBeans(mode, style, selects);
    }
    // A mode's layout object, null without one.
    RAbstractLayoutMode *layoutObject(int mode) const ZQ_REQUIRES(m_lock)
    {
        const auto it = m_layouts.find(mode);
        return it == m_layouts.end() ? nullptr : it->second.get();
    }
    // Lays a layout object out for a mode as the mode's own one would be (its
    // item count, geometry and calculators); true when a calculator's items
    // changed. The object may be one the manager does not keep.
    bool layOutObject(int mode, RAbstractLayoutMode &object) ZQ_REQUIRES(m_lock)
    {
        return updateLayout(mode, object);
    }
    // A layout object's calculators were laid out for a mode.
    virtual void layoutCalculated(int /*mode*/, RAbstractLayoutMode & /*object*/)
        ZQ_REQUIRES(m_lock)
    {}
    // The style and selections a layout asks of a shown mode; false without.
    bool requestedSelections(int mode, int &style, std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock)
    {
        return getLayoutStyle2RectSelects_inShowMode(mode, style, selects);
    }

    mutable Zq::RRecursiveMutex m_lock;
    int m_thumbnail ZQ_GUARDED_BY(m_lock) = 0;
    int m_verticalLayoutCount ZQ_GUARDED_BY(m_lock) = 0;

    // ---- the share lecture, the lecture figures and key frames -------------
public:
    // A share began or ended: on one screen a share shows as the lecture
    // until a layout is chosen; a focus is dropped, else the screens are laid
    // out again.
    void updateShareState(const std::string &text, bool fromStatus) override;
    bool isLocalShowShareLecture();
    bool isShareRepalyFixed();
    bool isMySelfStartShare();
    bool getIsChangeLayout();
    bool getMasterIsChangeLayout();
    // What the lecture layout's selections say: the highest of its places
    // (-1 without one), its share places and its fixed places.
    int maxLectureFixRectId();
    std::list<int> shareRectIds();
    int lectureRectCount();
    int noVideoFixedCount();
    // The style of the list shown instead of the main mode's layout (2000),
    // -1 when none is.
    int listLayoutStyle();
    // Asks the engine for a key frame of every stream of the request (JSON
    // "terms" of "termid" and "videoid"): -1 for a request that does not
    // decode (nothing asked), else 0, or the first engine's refusal.
    int requestIFrame(const std::string &text) override;
    // The step log the layouts handed to the engine are written to, or none;
    // borrowed: set back to none before the sink goes.
    void setStepLog(RModeStepLogSink *sink);
    void setSysFilePtr(RModeStepLogSink *sink) override { setStepLog(sink); }
    // One step log line: "h:m:s:ms", tab, the layout mode, step and result.
    static std::string setScreenZQLayoutLine(int layoutMode, int step, int result);
    // A terminal joined, left or changed its video: the screens whose
    // rectangles it can move are laid out again; otherwise the chair's layout
    // is offered to the engine again (a leaver's fixed place released and
    // announced first).
    void terminalJoin(const std::string &terminal) override;
    void terminalLeave(std::uint32_t terminal) override;
    void terminalVideoStateChanged(int terminal) override;

protected:
    // Whether the one local screen shows the share as the lecture: a
    // terminal shares and neither the local nor the conference layout shown
    // was chosen during the share, or this terminal projects. Stored.
    virtual bool getLocalIsShowLecture() ZQ_REQUIRES(m_lock);
    // A share place kept for a departed user, with nobody in it, ends the
    // share lecture: here the stored flag, which readers see between passes.
    virtual void keptSharePlaceWithoutSharer() ZQ_REQUIRES(m_lock)
    {
        m_localShowsShareLecture = false;
    }
    // Whether the pass under way shows the share lecture.
    virtual bool passShowsShareLecture() const ZQ_REQUIRES(m_lock)
    {
        return m_localShowsShareLecture;
    }
    // Whether the share lecture frees the speaking places (state 10) a
    // requested layout holds, turning them into free ones (8).
    virtual bool freesSpeakingPlacesInShareLecture() const { return true; }
    // Whether a pass announces a mode whose requested selections alone
    // changed (its style and layout as they were).
    virtual bool announcesNewSelections() const { return true; }
    // The main mode's adjustments of a non-gallery layout (the roll call's,
    // else the share lecture's) and, for the lecture, its figures.
    void handleLayoutSelectBeans(int mode, int style, std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock);
    bool handleMode1RollLayoutBeans(std::list<RRtcRectSelectBean> &selects) ZQ_REQUIRES(m_lock);
    virtual bool handleMode1ShareLayoutBeans(std::list<RRtcRectSelectBean> &selects)
        ZQ_REQUIRES(m_lock);
    void handleLecture(const std::list<RRtcRectSelectBean> &selects) ZQ_REQUIRES(m_lock);
    // The items the list of an extensible lecture layout takes.
    int lectureListCount(int count, int placed) ZQ_REQUIRES(m_lock);
    // The chair's layout while a share shows as the lecture: the lecture
    // (reported 100) with the main mode's places freed, at least four.
    void shareLectureMasterLayout(slothjson::RRtcLayoutInfo_t &info) ZQ_REQUIRES(m_lock);
    void resetShareLecture() ZQ_REQUIRES(m_lock);
    // The special places of a layout for the engine: the shared content
    // names the sharer; while the main mode's places are freed for a share
    // or a roll call the lecture's first place is an automatic one.
    void handleSpeicalRect(int style, Rects &rects) ZQ_REQUIRES(m_lock);
    void writeSetScreenZQLayoutLog(int layoutMode, int step, int result);
    // Makes or drops the list shown on the main mode while this terminal
    // shares into an extensible lecture on one screen; true when it did.
    virtual bool updateListLayout(int mode) ZQ_REQUIRES(m_lock);

    // What an event asks for: nothing, the chair's layout for the engine
    // again, or a whole layout pass (the largest of the screens' answers).
    enum class Decision { None = 0, EngineOnly = 1, Relayout = 2 };
    // How a shown mode's layout takes a change of the terminals: a fixed
    // layout keeps its rectangles, the gallery counts, the lecture (or any
    // layout of this terminal's share) is laid out again.
    enum class ScreenKind { None, Fixed, Gallery, Relaid };
    ScreenKind screenKind(int mode) ZQ_REQUIRES(m_lock);
    std::size_t openVideoSources() ZQ_REQUIRES(m_lock);
    Decision galleryDecision() ZQ_REQUIRES(m_lock);
    void runDecision(Decision decision) ZQ_REQUIRES(m_lock);
    // After a video state or speaker change.
    void handleLayout() ZQ_REQUIRES(m_lock);
    // Whether a pass has anything to lay out: a conference, a terminal to
    // show and a screen.
    bool handleCheckValid(RRazUvodaCache &c) ZQ_REQUIRES(m_lock);
    // The changes against the selections before, and the current layouts
    // announced when the main mode changed or a message is forced.
    void handleLayoutSendMsg(const std::map<int, std::list<RRtcRectSelectBean>> &before)
        ZQ_REQUIRES(m_lock);
    // Whether two selection lists differ: in length, or in a selection of
    // the second missing from the first or different there (by rect id).
    static bool isChangedRectSelectBeans(const std::list<RRtcRectSelectBean> &a,
                                         const std::list<RRtcRectSelectBean> &b);
    // The main mode's layout as it is shown, marked the current display.
    slothjson::RRtcLayoutInfo_t currentDisplayInfo() ZQ_REQUIRES(m_lock);

    bool m_localShowsShareLecture ZQ_GUARDED_BY(m_lock) = false;
    bool m_shareRelayFixed ZQ_GUARDED_BY(m_lock) = false;
    bool m_localLayoutChanged ZQ_GUARDED_BY(m_lock) = false;
    bool m_masterLayoutChanged ZQ_GUARDED_BY(m_lock) = false;
    bool m_mySelfStartShare ZQ_GUARDED_BY(m_lock) = false;
    int m_maxLectureFixRectId ZQ_GUARDED_BY(m_lock) = -1;
    int m_noVideoFixedCount ZQ_GUARDED_BY(m_lock) = 0;
    std::list<int> m_shareRectIds ZQ_GUARDED_BY(m_lock);
    int m_lectureRectCount ZQ_GUARDED_BY(m_lock) = 0;
    std::unique_ptr<RAbstractLayoutMode> m_listLayout ZQ_GUARDED_BY(m_lock);
    std::atomic<RModeStepLogSink *> m_stepLog{nullptr};
    // ---- end of the share lecture ------------------------------------------

private:
    using Beans = std::list<RRtcRectSelectBean>;
    using StyleBeans = std::map<int, Beans>;

    // The terminal sources a fixed rectangle may show: a given list, or the
    // cache's, read the first time a rectangle asks and kept for the rest of
    // the pass (a gallery's rotating rectangles never ask, and the cache's
    // ordering of every source is the dearest read of a pass).
    class ValidSources
    {
    public:
        explicit ValidSources(RRazUvodaCache *cache)
            : m_cache(cache)
        {}
        explicit ValidSources(std::list<RTermSrcId> sources)
            : m_sources(std::move(sources))
        {}
        const std::list<RTermSrcId> &get();

    private:
        RRazUvodaCache *m_cache = nullptr;
        std::optional<std::list<RTermSrcId>> m_sources;
    };
    // The pass's work on each shown mode, in order: its record and style,
    // its layout object and selections (a kept share place without its
    // sharer ends the share lecture), then its fixed, share and local
    // places against the terminals that may show. Part of a pass only.
    virtual void handleAllModeLayout(const std::list<int> &shown, int placeHolder,
                                     ValidSources &valid) ZQ_REQUIRES(m_lock);

    // Storage a pass fills again each time, taken from its member for the
    // pass and handed back after, so that steady passes allocate nothing
    // for it; a pass started inside another (a subscriber answering a push)
    // finds the member empty and fills a list of its own.
    template <class T> class Scratch
    {
    public:
        explicit Scratch(T &home)
            : m_home(home)
        {
            std::swap(m_value, home);
        }
        ~Scratch() { std::swap(m_home, m_value); }
        Scratch(const Scratch &) = delete;
        Scratch &operator=(const Scratch &) = delete;
        T &operator*() { return m_value; }
        T *operator->() { return &m_value; }

    private:
        T &m_home;
        T m_value;
    };

    void initScreen() ZQ_REQUIRES(m_lock);
    // The end of a conference: every network screen hidden until the user
    // interface reports it again, and every mode back to its default style
    // (the main screen's as the layout store configures it, 1 for the
    // others), so that the next conference starts as the first did.
    void resetScreen() ZQ_REQUIRES(m_lock);
    bool getLayoutStyle2RectSelects_inShowMode(int mode, int &style, Beans &selects)
        ZQ_REQUIRES(m_lock);
    bool getLayoutStyle2RectSelects_inShowMode(int mode, bool isShow, int &style, Beans &selects)
        ZQ_REQUIRES(m_lock);
    // A mode's selections as the cache holds them, into the given list.
    void readSelections(int mode, Beans &into) ZQ_REQUIRES(m_lock);
    // A copy of a mode's selections and the revision of the cache's
    // selections it was taken at.
    struct SelectionsCopy
    {
        std::uint64_t revision = LurmontTable::kNoRevision;
        Beans beans;
    };
    // Brings the copy up to the cache's selections of the mode, copying
    // only when they changed since it was taken; true when they had.
    bool refreshSelections(int mode, SelectionsCopy &copy) ZQ_REQUIRES(m_lock);
    // A mode's selections as the cache holds them now, from the copy kept
    // of them (valid until the next call for the mode).
    const Beans &currentSelections(int mode) ZQ_REQUIRES(m_lock);
    // The end of an outermost pass: what changed since its start, from the
    // copies taken then (modes shown then), then the message.
    // shownAtStart: the modes shown at the pass's start, in order without
    // repeats, read at the screen table's revision screensAtStart.
    void handlePassSendMsg(const std::list<int> &shownBefore, const std::list<int> &shownAtStart,
                           std::uint64_t screensAtStart) ZQ_REQUIRES(m_lock);
    // Whether this terminal shares on two or more shown screens: a pass then
    // lays out only the main screen's mode, and on three screens the second
    // one's too (keepProjectedModes leaves those of a list).
    bool projectsOnScreens(RRazUvodaCache &c) const;
    void keepProjectedModes(std::list<int> &modes) const;
    // The message of the current layouts when the main mode's selections
    // changed (or one is due anyway).
    void sendLayoutIfChanged() ZQ_REQUIRES(m_lock);
    // What changed between a mode's selections before and after, added to
    // the changes of the pass.
    // Empties m_changedRectSelects, keeping its entries for the next ones.
    void clearChangedRectSelects() ZQ_REQUIRES(m_lock);
    // The entry of mode in m_changedRectSelects, a new one (its value as
    // last held, to be assigned) when it had none.
    RModeMgrParam &changedRectSelects(int mode) ZQ_REQUIRES(m_lock);
    void recordSelectionChanges(int mode, const Beans &before, const Beans &after)
        ZQ_REQUIRES(m_lock);
    // The selections of the given modes, into the map (other modes erased).
    void readShownSelections(const std::list<int> &modes, std::map<int, Beans> &into)
        ZQ_REQUIRES(m_lock);
    bool updateMode(int mode, int style) ZQ_REQUIRES(m_lock);
    bool updateLayout(int mode, RAbstractLayoutMode &object) ZQ_REQUIRES(m_lock);
    int itemCountLocked(int mode) ZQ_REQUIRES(m_lock);
    // What a mode's item count is made of besides the mode's own places.
    struct CountInputs
    {
        int sources = 0;
        bool filter = false;
        int openVideos = 0;
        uint32_t sharer = 0;
        uint32_t own = 0;
        int idlePlaces = 0;
        bool is4K = false;
        // The terminals the layouts' pages count (with the pass shortcuts).
        std::optional<int> pagingTerminals;
    };
    CountInputs readCountInputs(RRazUvodaCache &c) ZQ_REQUIRES(m_lock);
    // With the no-video filter on several screens: the places the speaker
    // and this terminal keep without an open video (the further screens
    // show them), as far as the sharer and the locked terminal leave them.
    int idleSpecialPlaces(RRazUvodaCache &c, uint32_t sharer, uint32_t own) ZQ_REQUIRES(m_lock);
    // Writes the mode's rectangles; when it wrote the layout's own places
    // into the selections too, the answer is their revision just after
    // (kNoRevision otherwise, or without the pass shortcuts).
    std::uint64_t updateVideoModeBeanV3(int mode, RAbstractLayoutMode &object) ZQ_REQUIRES(m_lock);
    // A requested layout's selections bound over the layout's own places,
    // once per request; ownPlaces is the revision at which the object's own
    // places were last written, so that they are not written again while the
    // selections are still those.
    void applySelections(int mode, RAbstractLayoutMode &object, const Beans &selects,
                         std::uint64_t ownPlaces) ZQ_REQUIRES(m_lock);
    void sendLayoutChanged(const LayoutIds &ids) ZQ_REQUIRES(m_lock);
    void setLocalLayoutLocked(int mode, int style, const Rects &rects, bool keepFlags)
        ZQ_REQUIRES(m_lock);
    // The conference layout of a mode: compared with the one kept (the
    // result kept as the layout's dirtiness), applied when the mode is the
    // one shown now, else left pending for it with the mode's current
    // selections kept meanwhile; laid out, with the no-video filter told.
    void setMasterLayoutLocked(int mode, int style, const Rects &rects, bool markChanged = false,
                               bool resetThumbnail = false) ZQ_REQUIRES(m_lock);
    // Whether a layout for a mode applies now: the mode is shown and laid
    // out (not when it stays in style 0); otherwise it is kept pending for
    // the mode, false.
    bool setLayoutByMode(int mode, int style, const Beans &selects) ZQ_REQUIRES(m_lock);
    bool cancelLocalFouseLocked(bool restoreLayout, bool notify) ZQ_REQUIRES(m_lock);
    void pushMessage_localFouse(const RTermSrcId &source, bool selected) ZQ_REQUIRES(m_lock);
    bool isChangedMasterLayoutLocked(int mode, int style, const Rects &rects) ZQ_REQUIRES(m_lock);
    void useZQTemplateLayoutsLocked() ZQ_REQUIRES(m_lock);
    // The current layouts of the ids into out's entries from used on (the
    // ones there written over, those after dropped).
    void currentLayouts(const LayoutIds &ids, slothjson::RRtcLayoutInfos_t &out, std::size_t used)
        ZQ_REQUIRES(m_lock);
    // Whether a mode's selections or its saved layouts hold a place the
    // pass binds or frees again (fixed, share, speaker or extra ones).
    bool hasFixedPlaces(int mode, const Beans &selects) const ZQ_REQUIRES(m_lock);
    // The same for the mode's selections as the cache holds them now, read
    // where they are kept unless the pass's start copy still holds them.
    bool hasFixedPlacesNow(int mode) ZQ_REQUIRES(m_lock);
    // What the pass looks for in a mode's selections as the cache holds
    // them: whether one is in a state the pass binds again, and the place
    // holders and extra places the item count adds. Worked out once per
    // revision of them (read before them: a change made meanwhile has them
    // worked out again next time).
    struct SelectionsSummary
    {
        std::uint64_t revision = LurmontTable::kNoRevision;
        bool fixed = false;
        int requested = 0;
    };
    const SelectionsSummary &selectionsSummary(int mode) ZQ_REQUIRES(m_lock);
    // Whether the mode's saved layouts hold a place the pass frees again.
    bool hasSavedFixedPlaces(int mode) const ZQ_REQUIRES(m_lock);
    // The text of currentLayouts(ids) written into text straight from the
    // main mode's selections, when the ids ask only the main mode's layouts
    // ("1", "2") and the one shown is among them (every layout then shows
    // the same rectangles): whether text changed (RSharedRectsText::write,
    // holdsLast as there). None otherwise, or without the pass shortcuts,
    // text untouched.
    std::optional<bool> writeMainLayouts(const LayoutIds &ids, std::string &text, bool holdsLast)
        ZQ_REQUIRES(m_lock);
    // The envelope's text goes out as the current layouts.
    void deliverLayouts() ZQ_REQUIRES(m_lock);
    // The main mode's layout of the id into info (emptied before).
    void layoutInfoOf(int mode, const std::string &id, slothjson::RRtcLayoutInfo_t &info)
        ZQ_REQUIRES(m_lock);
    // The gateway's layout as the user interface reads it ("toSet" 3).
    slothjson::RRtcLayoutInfo_t gatewayLayoutInfo() ZQ_REQUIRES(m_lock);
    RRect selectGeometryLocked(int mode, int index) ZQ_REQUIRES(m_lock);
    RSize selectRectMinSize(int mode, int index) ZQ_REQUIRES(m_lock);
    void updateGeometryByModeV2(int mode, const slothjson::Lurmont_t &layout) ZQ_REQUIRES(m_lock);
    // The mode's views take the rectangle, as its geometry.
    void viewsToGeometry(int mode, const slothjson::RRect_t &geo) ZQ_REQUIRES(m_lock);
    std::map<int, Beans> shownSelections() ZQ_REQUIRES(m_lock);
    static Beans beansOf(const Rects &rects);
    // The special and fixed rectangles after a conference change: speaker
    // and share places, departed terminals released (or kept as place
    // holders), video ids resolved.
    void updateFixedRectV2(Beans &selects, ValidSources &valid) ZQ_REQUIRES(m_lock);
    // Stores a mode's selections with the big-rectangle flags the cache
    // holds for their rectangles; only those that differ from the cache's
    // (`stored`, when the caller has just read them) are written, in one
    // call, so that an unchanged pass leaves the cache's selections (and
    // what the selection thread bound meanwhile) alone.
    void updateRectSelectBeans(int mode, Beans &selects, const Beans *stored = nullptr)
        ZQ_REQUIRES(m_lock);
    bool updateLocalFixedRectV2(int mode, ValidSources &valid) ZQ_REQUIRES(m_lock);
    // The selections as the rectangles of info (its list written over).
    void beansToRects(slothjson::RRtcLayoutInfo_t &info, const Beans &selects);
    bool isNeedHandleSysLayout() ZQ_REQUIRES(m_lock);
    void handleSDKLayout() ZQ_REQUIRES(m_lock);
    slothjson::RRtcLayoutInfo_t getMasterLayout() ZQ_REQUIRES(m_lock);
    bool setMasterSyncLayout(const slothjson::RRtcLayoutInfo_t &info) ZQ_REQUIRES(m_lock);
    void handleAutoPanes(slothjson::RRtcLayoutInfo_t &info) ZQ_REQUIRES(m_lock);
    bool getSyncLayoutStep(int style, const Rects &rects, int &count) ZQ_REQUIRES(m_lock);
    bool updateSyncLayoutStep(int special, int rectCount) ZQ_REQUIRES(m_lock);
    bool isSysLayoutOrStepIsChanged(bool stepChanged, int style, const Rects &rects)
        ZQ_REQUIRES(m_lock);

    // Stores what changed between the selections before and after a pass;
    // true when anything did.
    bool handleRectSelectBeanChangd(const std::map<int, Beans> &before,
                                    const std::map<int, Beans> &after) ZQ_REQUIRES(m_lock);

    std::atomic<bool> m_running{false};
    std::atomic<int> m_screenCount{0};
    std::map<int, std::unique_ptr<RAbstractLayoutMode>> m_layouts ZQ_GUARDED_BY(m_lock);
    std::map<int, StyleBeans> m_pendingLayouts ZQ_GUARDED_BY(m_lock);
    std::map<int, StyleBeans> m_localLayouts ZQ_GUARDED_BY(m_lock);
    std::map<int, StyleBeans> m_masterLayouts ZQ_GUARDED_BY(m_lock);
    std::map<int, slothjson::Lurmonts_t> m_geometry ZQ_GUARDED_BY(m_lock);
    // The requested selections last applied to each mode's rectangles (none
    // while not applied: a mode laid out again each pass keeps its entry
    // and the storage of its list).
    struct AppliedSelections
    {
        bool applied = false;
        Beans selects;
    };
    std::map<int, AppliedSelections> m_appliedSelections ZQ_GUARDED_BY(m_lock);
    // What the last pass changed, per mode.
    std::map<int, RModeMgrParam> m_changedRectSelects ZQ_GUARDED_BY(m_lock);
    // Entries m_changedRectSelects held before it was last emptied, kept to
    // hold the next ones: a pass records its changes without allocating.
    std::vector<std::map<int, RModeMgrParam>::node_type> m_spareChanges ZQ_GUARDED_BY(m_lock);
    // The storage of the pass's reads of the cache's selections (Scratch).
    std::map<int, Beans> m_selectionsBefore ZQ_GUARDED_BY(m_lock);
    std::map<int, Beans> m_selectionsAfter ZQ_GUARDED_BY(m_lock);
    // The cache's selections of each shown mode as last read, and as the
    // outermost pass found them at its start (SelectionsCopy).
    std::map<int, SelectionsCopy> m_selectionsSeen ZQ_GUARDED_BY(m_lock);
    std::map<int, SelectionsCopy> m_selectionsAtStart ZQ_GUARDED_BY(m_lock);
    // Each shown mode's selections summed up (selectionsSummary).
    std::map<int, SelectionsSummary> m_selectionsSummaries ZQ_GUARDED_BY(m_lock);
    // Passes running, a pass started inside another counted too.
    int m_passDepth ZQ_GUARDED_BY(m_lock) = 0;
    // The cache of the pass running (passCache), none between passes.
    RRazUvodaCache *m_passCache ZQ_GUARDED_BY(m_lock) = nullptr;
    // The count inputs of the pass running, read once at its start.
    std::optional<CountInputs> m_passCounts ZQ_GUARDED_BY(m_lock);
    // The count inputs that change seldom as the last pass read them, and
    // the revisions of the tables they come from, read before them (a
    // change made meanwhile has them read again next time).
    struct SeldomCountInputs
    {
        std::uint64_t info = LurmontTable::kNoRevision;
        std::uint64_t product = LurmontTable::kNoRevision;
        std::uint64_t options = LurmontTable::kNoRevision;
        bool showLocal = false;
        bool filter = false;
        uint32_t sharer = 0;
        uint32_t own = 0;
        bool is4K = false;
        // The conference status's place holder state and conference mode.
        int placeHolder = 0;
        int confMode = 0;
    };
    SeldomCountInputs m_seldomCounts ZQ_GUARDED_BY(m_lock);
    // The seldom count inputs brought up to the tables they come from (with
    // the pass shortcuts).
    const SeldomCountInputs &seldomCountInputs(RRazUvodaCache &c) ZQ_REQUIRES(m_lock);
    // The conference status's place holder state and conference mode, as
    // kept while the information table is unchanged (with the shortcuts).
    int placeHolderState(RRazUvodaCache &c) ZQ_REQUIRES(m_lock);
    int conferenceMode(RRazUvodaCache &c) ZQ_REQUIRES(m_lock);
    bool m_passShortcuts ZQ_GUARDED_BY(m_lock) = true;
    std::map<int, Beans> m_currentScratch ZQ_GUARDED_BY(m_lock);
    // Each shown mode's record as the pass last read it from the screen
    // table, and the table's revision then (kNoRevision: read it again).
    struct ModeRecord
    {
        std::uint64_t revision = LurmontTable::kNoRevision;
        std::optional<slothjson::RMode_t> mode;
        // The revision of the record when a pass last laid the mode out in
        // full from it (its style rules applied to it then).
        std::uint64_t laidOutAt = LurmontTable::kNoRevision;
    };
    std::map<int, ModeRecord> m_modeRecords ZQ_GUARDED_BY(m_lock);
    // A side screen whose pass would change nothing but its page: the mode
    // record is the one its last full pass used (screens: the screen
    // table's revision now), no layout is asked of it, saved or pending,
    // its selections hold no place the pass binds, and its layout's
    // calculators are settled on their geometries whatever the item count
    // (a fixed layout: the count of terminals changes nothing of it). Then
    // only its page follows the terminals, as the full pass would do it,
    // and the answer is true; otherwise nothing is done.
    bool settledSideScreen(int id, const ModeRecord &record, std::uint64_t screens)
        ZQ_REQUIRES(m_lock);
    // The shown modes a pass reads at its start and at its end (Scratch);
    // the screen table's revision read before the outermost pass's read
    // into m_shownScratch, none when it holds another.
    std::list<int> m_shownScratch ZQ_GUARDED_BY(m_lock);
    std::optional<std::uint64_t> m_shownScratchRevision ZQ_GUARDED_BY(m_lock);
    std::list<int> m_shownAfterScratch ZQ_GUARDED_BY(m_lock);
    // The shown modes the pass last wrote to the layout table, and the
    // table's revision of them then: not written again while both hold.
    std::list<int> m_shownWritten ZQ_GUARDED_BY(m_lock);
    std::uint64_t m_shownWrittenRevision ZQ_GUARDED_BY(m_lock) = LurmontTable::kNoRevision;
    // Where a pass without the shortcuts reads the cache's selections.
    Beans m_storedScratch ZQ_GUARDED_BY(m_lock);
    // The geometries of the mode record being written, kept so that
    // writing it allocates nothing.
    std::vector<std::pair<int, RRect>> m_geometryScratch ZQ_GUARDED_BY(m_lock);
    std::vector<slothjson::LurmontSize_t> m_minSizes ZQ_GUARDED_BY(m_lock);
    // The writer of current layouts other than the main screen's alone (and
    // of every one without the pass shortcuts).
    RLayoutInfosText m_layoutMessage ZQ_GUARDED_BY(m_lock);
    // Whether the push envelope's data is the text last sent and not
    // forgotten since (by an operation that must announce its layouts even
    // when they are unchanged).
    bool m_lastLayoutsSent ZQ_GUARDED_BY(m_lock) = false;
    // The main screen's layouts written straight from its selections
    // (writeMainLayouts), their layouts' storage and the state each bound
    // terminal is read into.
    RSharedRectsText m_mainLayoutsText ZQ_GUARDED_BY(m_lock);
    // Whether the envelope's data is that writer's last text, as it wrote
    // it (the next text is written over it); else the writer's next text is
    // made here and compared with the envelope's.
    bool m_sentIsMainText ZQ_GUARDED_BY(m_lock) = false;
    std::string m_mainTextScratch ZQ_GUARDED_BY(m_lock);
    slothjson::RRtcLayoutInfos_t m_mainLayoutsScratch ZQ_GUARDED_BY(m_lock);
    Zq::RRazUvodaItemState m_rectStateScratch ZQ_GUARDED_BY(m_lock);
    // The storage the next current layouts are made in (Scratch).
    slothjson::RRtcLayoutInfos_t m_layoutsScratch ZQ_GUARDED_BY(m_lock);
    slothjson::RMessage_t m_layoutPush ZQ_GUARDED_BY(m_lock);
    int m_masterStyle ZQ_GUARDED_BY(m_lock) = -1;
    bool m_resetPending ZQ_GUARDED_BY(m_lock) = true;
    // The modes the last pass laid out anew and announced with their rects.
    std::set<int> m_changedModes ZQ_GUARDED_BY(m_lock);
    bool m_forceLayoutMessage ZQ_GUARDED_BY(m_lock) = false;
    slothjson::RRtcLayoutInfo_t m_masterSyncLayout ZQ_GUARDED_BY(m_lock);
    int m_syncLayoutStep ZQ_GUARDED_BY(m_lock) = 1;
    bool m_layoutDirty ZQ_GUARDED_BY(m_lock) = false;
    slothjson::RRtcSDKZQLayoutInfo_t m_engineLayoutData ZQ_GUARDED_BY(m_lock);
    slothjson::RRtcSDKZQTemplateLayouts_t m_templateLayouts ZQ_GUARDED_BY(m_lock);
    bool m_templateLayoutsUsed ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq::RRtc

#pragma once

#include "corvend_export.h"
#include "rtcbusiness/videomode/RModeMgrBusinessV3.h"

namespace Zq::RRtc {

// The older, self-contained form of the video mode manager. It does the
// version-3 manager's work with that manager's code, and differs where its
// own behaviour does: a new manager counts one screen; a conference's end
// keeps the layout objects and the modes' rectangles in the cache; during a
// roll call on one screen the main mode ends at style 1 whatever the
// thumbnail; every change of the vertical list's window count is pushed to
// the user interface; a thumbnail request always succeeds; a share change drops a local focus; the
// master (not the chair or a co-host) gets the menu of actions on others, with no co-host limits; a
// mode's geometry is not written to the cache; a local layout's terminals get their suids and names
// from the cache; the gateway's content and speaker rectangles carry the sharer's and speaker's ids
// and suids. Nothing in the library makes one: the master control makes the version-3 manager.
class CORVEND_EXPORT RModeMgrBusiness : public RModeMgrBusinessV3
{
public:
    explicit RModeMgrBusiness(RRtcBusinessConfig config);

    void start() override;
    void reset() override;
    // A layout the user chose (not a focus) marks the layout changed in
    // sharing; a conference layout that is no focus drops a local focus
    // (with its notice) first.
    void setLocalLayout(int mode, int style, const Rects &rects, bool keepFlags) override;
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
    // Hands the layout to the engine on the master of a chair-mode
    // conference: the shared content completed with the sharer, the step
    // counted as above; nothing when neither the step, the style nor any
    // rectangle changed since the layout the engine last took. True when
    // the engine took it (it becomes the master sync layout and style).
    bool setMasterSyncLayout(const slothjson::RRtcLayoutInfo_t &info);
    // Pushes the new count to the user interface at every change.
    void sendVerticalLayoutCountChanged(int count) override;

protected:
    // The thumbnail's rule first, the roll call's after it: a roll call on
    // one screen shows the main mode in style 1 whatever the thumbnail says.
    void applyStyleRules(slothjson::RMode_t &mode) ZQ_REQUIRES(m_lock) override;
    MenuRules menuRules(RRazUvodaCache &cache) override;
    // A terminal's suid, and its nick name where the request gave none, come
    // from the cache.
    void completeLocalSelections(std::list<RRtcRectSelectBean> &selects) override;
    // The rectangle carries the terminal's id and suid too.
    void completeGatewayRect(slothjson::RRtcLayoutInfoRect_t &rect, uint32_t terminal) override;
    // The geometry stays with the manager.
    bool keepsGeometryInCache() const override { return false; }

private:
    bool m_layoutChangedInSharing ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq::RRtc

#pragma once

#include "messages/RScreens_t.h"
#include "rtcbusiness/shared/layout/RRenderRect.h"
#include "rtcbusiness/shared/layout/RRtcModeRenderBean.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <vector>

namespace Zq::RRtc {

class RRazUvodaCache;

// What building a screen's layout copies out of the cache's layout and
// render tables (a mode's rectangle bindings and geometry, its render
// bindings), kept by a caller that builds the layouts cycle after cycle:
// each is copied again only once its table changed since. Only the cache
// reads and writes it; its owner keeps it to one thread at a time.
//
// A layout list built with the same reads into the same list, cycle after
// cycle, is built over the list as the last build left it: a rectangle whose
// inputs (its binding, its terminal's row, the roles, the mode's rectangles)
// are those it was written from stays as it stands. So the list must not be
// changed between two such builds but for the screens' own members (all but
// their rectangles); a caller that changes it otherwise, or builds into it
// without these reads, builds the next time with fresh reads.
class RLayoutReads
{
public:
    // What the last list build did to each screen of the list, in the list's
    // order: `kept` when its rectangles stand where the build before left
    // them (as many, in the same places) and only those at the places in
    // `rewritten` (in order) were written again; otherwise the screen was
    // written whole. A screen's own members are written by every build.
    struct ScreenChange
    {
        bool kept = false;
        std::vector<std::size_t> rewritten;
    };
    const std::vector<ScreenChange> &lastListChanges() const { return m_listChanges; }

private:
    friend class RRazUvodaCache;
    // One rectangle of a screen as a list build wrote it (every rectangle
    // that passed the filter, in the bindings' order): the source shown and
    // the stamp of its terminal's row then, whether it went into the list,
    // whether it is one of the own terminal's, and whether it is written
    // every build (content, the speaker's and the locked terminal's, whose
    // tiles read other tables too).
    struct Row
    {
        std::uint32_t terId = 0;
        int srcId = 0;
        std::uint64_t stamp = 0;
        int rectId = 0;
        bool taken = false;
        bool local = false;
        bool always = false;
    };
    // What a mode's last list build read and where it wrote: the list and
    // the screen's place there, the rules and filter, the change counts of
    // the layout and render tables, the roles, how many rectangles it took.
    struct Built
    {
        bool valid = false;
        const void *list = nullptr;
        std::size_t slot = 0;
        int rules = -1;
        int filter = 0;
        std::uint64_t layoutSeen = 0;
        std::optional<std::uint64_t> renderSeen;
        std::uint32_t own = 0;
        std::uint32_t speaker = 0;
        std::uint32_t lock = 0;
        std::uint32_t sharer = 0;
        bool placeHolder = false;
        std::size_t taken = 0;
        std::vector<Row> rows;
    };
    struct Mode
    {
        std::optional<std::uint64_t> layoutSeen;
        std::list<RRtcRectSelectBean> beans;
        std::list<RRenderRect> renderRects;
        std::optional<std::uint64_t> renderSeen;
        RRtcModeRenderBean binding;
        Built built;
        // The mode's layout style, read at the screen table's change count
        // styleSeen.
        std::optional<std::uint64_t> styleSeen;
        int style = 0;
    };
    // The cache the copies are of: another one's tables count their
    // changes apart.
    const RRazUvodaCache *m_of = nullptr;
    std::map<int, Mode> m_modes;
    // Per place of the list last built: the mode whose screen was written
    // there last (a place whose screen showed nothing is written over by
    // the next screen), and what the build did to it.
    std::vector<int> m_slotModes;
    std::vector<ScreenChange> m_listChanges;
    // The screen table's screens, copied at its change count m_screenListSeen.
    std::optional<std::uint64_t> m_screenListSeen;
    slothjson::RScreens_t m_screenList;
    // The terminals of a screen's rows and their stamps, kept for their
    // storage.
    std::vector<std::uint32_t> m_terIds;
    std::vector<std::uint64_t> m_stamps;
};

} // namespace Zq::RRtc

#pragma once

#include "rtcshared_export.h"

#include "messages/RModes_t.h"
#include "messages/RRtcPadScreenInfos_t.h"
#include "messages/RScreens_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"

#include <list>
#include <string>

namespace Zq::RRtc {

// The screen configuration the client can show: the screens with their
// modes, the display modes with their priorities, styles and views, and the
// pad screen infos. Searches take the first match; lists keep insertion
// order. The table keeps its content from one meeting to the next.
class RTCSHARED_EXPORT RScreenTable
{
public:
    // The number of changes of the table's content so far.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }
    RScreenTable();
    RScreenTable(const RScreenTable &other);
    RScreenTable &operator=(const RScreenTable &other);

    slothjson::RScreens_t selectScreens() const;
    slothjson::RScreens_t selectAllNetScreens() const { return selectScreens(); }
    slothjson::RModes_t selectModes() const;
    slothjson::RRtcPadScreenInfos_t selectScreenInfos() const;
    int selectScreenCount() const;
    slothjson::RScreen_t selectScreenById(int id) const;
    slothjson::RScreen_t selectScreenByModeId(int modeId) const;
    slothjson::RMode_t selectModeByModeId(int modeId) const;
    // The modes of the screens not hidden, in the screens' order, into the
    // caller's list (its nodes written over, so that a reader that keeps it
    // allocates nothing).
    void readShownModes(std::list<int> &into) const;
    slothjson::RMode_t selectModeByPri(int pri) const;
    slothjson::RViewOptions_t selectViewByModeAndPri(int modeId, int pri) const;
    std::string selectScreensStr() const;
    int removeScreen(int modeId);
    void updateAllScreens(const slothjson::RScreens_t &screens);
    void updateAllModes(const slothjson::RModes_t &modes);
    void updateScreenInfos(const slothjson::RRtcPadScreenInfos_t &infos);
    void updateScreen(const slothjson::RScreen_t &screen);
    void updateModeByPri(int pri, const slothjson::RMode_t &mode);
    void updateModeStyleByModeId(int modeId, Zq::eRtcLayoutStyle style);
    // The screen configuration outlives a meeting: nothing to clear.
    void clear() {}

private:
    // The mode managers, the extender manager and the layout readers reach
    // the table from their own threads.
    mutable Zq::RMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    slothjson::RRtcPadScreenInfos_t m_screenInfos ZQ_GUARDED_BY(m_lock);
    slothjson::RScreens_t m_screens ZQ_GUARDED_BY(m_lock);
    slothjson::RModes_t m_modes ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc

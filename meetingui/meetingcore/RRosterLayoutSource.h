#pragma once

#include "meetingui/presenters/RMeetingLayoutSource.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The layout of the primary screen while the RTC library hands out none of
// its own: one rectangle per participant of the meeting, the local user
// first, then the others in the order they came, each showing the user's
// camera (stream 0) in render view 0. Gallery: an even grid. Lecture: the
// first participant large on the left, the others in a column on the right.
// GUI thread only.
class MIVAREX_EXPORT RRosterLayoutSource final : public RMeetingLayoutSource
{
public:
    struct Member
    {
        std::int64_t userId = 0;
        std::string name;
    };
    // members: who is in the meeting now (the local user first).
    explicit RRosterLayoutSource(std::function<std::vector<Member>()> members);

    std::vector<int> showModes() override;
    std::vector<RMeetingRect> modeRects(int mode) override;

    void setLecture(bool lecture) { m_lecture = lecture; }
    bool lecture() const { return m_lecture; }

    static constexpr int kPrimaryMode = 10001;

private:
    std::function<std::vector<Member>()> m_members;
    bool m_lecture = false;
};

} // namespace Zq::RDaveVOPresenter

#include "meetingui/meetingcore/RRosterLayoutSource.h"

#include <cmath>

namespace Zq::RDaveVOPresenter {

RRosterLayoutSource::RRosterLayoutSource(std::function<std::vector<Member>()> members)
    : m_members(std::move(members))
{}

std::vector<int> RRosterLayoutSource::showModes()
{
    return {kPrimaryMode};
}

std::vector<RMeetingRect> RRosterLayoutSource::modeRects(int mode)
{
    std::vector<RMeetingRect> rects;
    if (mode != kPrimaryMode || !m_members)
        return rects;
    const std::vector<Member> members = m_members();
    const int n = static_cast<int>(members.size());
    if (n == 0)
        return rects;
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int rows = (n + cols - 1) / cols;
    for (int i = 0; i < n; ++i) {
        RRectF f;
        if (m_lecture && n > 1) {
            const double side = 1.0 / (n - 1);
            f = i == 0 ? RRectF(0, 0, 0.75, 1) : RRectF(0.75, (i - 1) * side, 0.25, side);
        } else {
            f = RRectF(double(i % cols) / cols, double(i / cols) / rows, 1.0 / cols, 1.0 / rows);
        }
        RMeetingRect r;
        // Rectangle ids from 1, as the layout engine numbers them.
        r.rectId = i + 1;
        r.renderIndex = 0;
        r.userId = members[static_cast<std::size_t>(i)].userId;
        r.videoId = 0;
        r.userName = members[static_cast<std::size_t>(i)].name;
        r.rect = RRenderRect(r.rectId, f);
        rects.push_back(r);
    }
    return rects;
}

} // namespace Zq::RDaveVOPresenter

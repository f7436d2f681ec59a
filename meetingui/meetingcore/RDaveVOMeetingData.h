#pragma once

#include "meetingui/meetingcore/Param.h"
#include "messages/PelmarkShareReq_t.h"
#include "messages/RModes_t.h"
#include "messages/RScreens_t.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "mivarex_export.h"

namespace Zq {
class RRazUvodaRenderChannel;
}

namespace Zq::RDaveVOPresenter {

// The meeting's process-wide data record shared by presenters and views:
// the screens and display modes the facade's layout side reports (asked
// once per initialisation), the current share request and the applied
// window, the user id of the last start or join, the number of screens, and
// the render channels of each screen (kept here, owned by the presenters
// that make them). GUI thread only.
class MIVAREX_EXPORT RDaveVOMeetingData
{
public:
    // Render channels: outer key the screen index (display mode id minus
    // 10001), inner key the channel index.
    using RenderTable = std::map<int, std::map<int, Zq::RRazUvodaRenderChannel *>>;

    static RDaveVOMeetingData *instance();

    // Keeps the record, then asks the facade for the screens and the modes.
    void setParam(std::shared_ptr<Param> param);
    std::shared_ptr<Param> param() const { return m_param; }
    // Drops the record without asking anything (its facade is going).
    void forgetParam() { m_param.reset(); }
    // One layout request on the facade's bus; the answer receives its reply
    // (empty without a facade root).
    void sendLayoutRequest(const std::string &endpoint, const std::string &data, int action,
                           std::string &answer);

    const slothjson::RScreens_t &screens() const { return m_screens; }
    const slothjson::RModes_t &modes() const { return m_modes; }
    int screenCount() const { return m_screenCount; }
    void setScreenCount(int count) { m_screenCount = count; }
    void setUserId(std::uint64_t userId);
    std::uint64_t userId() const;
    void setAppliedWindow(std::uint32_t high, std::uint32_t low);
    std::uint64_t appliedWindow() const;
    void setShareRequest(const slothjson::PelmarkShareReq_t &request) { m_shareRequest = request; }
    slothjson::PelmarkShareReq_t &shareRequest() { return m_shareRequest; }
    std::string shareName() const { return m_shareRequest.screenname; }
    bool isShareAppRequest() const { return m_shareRequest.screenname == "ShareApp"; }
    bool isWhiteBoardRequest() const { return m_shareRequest.screenname == "WhiteBoard"; }

    RenderTable &renderTable() { return m_renderTable; }
    Zq::RRazUvodaRenderChannel *findInner(int outer, int inner) const;
    int innerCount(int outer) const;

    // Back to a fresh record (tests).
    void reset();

private:
    RDaveVOMeetingData() = default;
    template <typename T> void loadLayoutValue(const char *endpoint, T &value);

    RenderTable m_renderTable;
    std::shared_ptr<Param> m_param;
    slothjson::RScreens_t m_screens;
    slothjson::RModes_t m_modes;
    slothjson::PelmarkShareReq_t m_shareRequest;
    std::uint32_t m_windowHigh = 0;
    std::uint32_t m_windowLow = 0;
    std::uint32_t m_userHigh = 0;
    std::uint32_t m_userLow = 0;
    int m_screenCount = 0;
};

} // namespace Zq::RDaveVOPresenter

/*
 * Keeps the meeting data that presenters and views share in one process-wide object. Setting a
 * Param triggers two layout requests, for screens and then modes, sent as JSON messages through
 * the facade's video stream manager. A failed request leaves the stored value alone. The rest is
 * plain storage: 64-bit ids kept as two halves, and lookups in the render channel table that never
 * add to it.
 */
#include "meetingui/meetingcore/RDaveVOMeetingData.h"

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RDaveVOPresenter {

namespace {} // namespace

RDaveVOMeetingData *RDaveVOMeetingData::instance()
{
    static RDaveVOMeetingData record;
    return &record;
}

// Assigning a fresh object also drops the Param and empties the render table; the channels
// themselves are not deleted.
void RDaveVOMeetingData::reset()
{
    *this = RDaveVOMeetingData();
}

// The Param is stored first because both requests travel through it. With a null Param nothing is
// sent and the earlier screens and modes remain.
void RDaveVOMeetingData::setParam(std::shared_ptr<Param> param)
{
    m_param = std::move(param);
    loadLayoutValue(RTopic::kEpLayoutLayoutsScreens, m_screens);
    loadLayoutValue(RTopic::kEpLayoutLayoutsModes, m_modes);
}

// The reply is decoded twice: the outer message gives a result code and a data string, and that
// string is itself JSON for T. Only code 100 goes on to the second step; any other code is logged
// and value is kept.
template <typename T> void RDaveVOMeetingData::loadLayoutValue(const char *endpoint, T &value)
{
    std::string answer;
    sendLayoutRequest(endpoint, std::string(), 0, answer);
    if (answer.empty())
        return;
    slothjson::RMessageResponse_t response;
    if (!slothjson::load_from_string(answer, response)) {
        rtraceLog(3, "RDaveVOMeetingData: the answer to {0} does not decode", endpoint);
        return;
    }
    if (response.result.code != 100) {
        rtraceLog(3, "RDaveVOMeetingData: {0} answered {1}", endpoint, response.result.code);
        return;
    }
    // Decoded apart first: an answer that does not decode leaves the
    // stored value as it was.
    T decoded;
    if (!slothjson::load_from_string(response.data, decoded)) {
        rtraceLog(3, "RDaveVOMeetingData: the data of {0} does not decode", endpoint);
        return;
    }
    value = decoded;
}

// Without a Param, a facade root or a stream manager the answer is left as the caller passed it,
// so callers start with an empty string to notice this.
void RDaveVOMeetingData::sendLayoutRequest(const std::string &endpoint, const std::string &data,
                                           int action, std::string &answer)
{
    slothjson::RMessage_t message;
    message.header.sign = "davevo";
    message.header.endpoint = endpoint;
    message.header.to = "razuvoda";
    message.header.from = "davevo";
    message.header.action = action;
    message.data = data;
    std::string text;
    slothjson::dump_to_string(message, text);
    if (!m_param || !m_param->rtcRoot)
        return;
    if (rudvane::RVideoStreamMgr *streams = m_param->rtcRoot->getVideoStreamMgr())
        streams->sendLayoutMessage(text, answer);
}

// For example, 4294967301 is stored as high 1 and low 5, and userId() joins them again.
void RDaveVOMeetingData::setUserId(std::uint64_t userId)
{
    m_userHigh = static_cast<std::uint32_t>(userId >> 32);
    m_userLow = static_cast<std::uint32_t>(userId);
}

std::uint64_t RDaveVOMeetingData::userId() const
{
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return (std::uint64_t(m_userHigh) << 32) | m_userLow;
}

void RDaveVOMeetingData::setAppliedWindow(std::uint32_t high, std::uint32_t low)
{
    m_windowHigh = high;
    m_windowLow = low;
}

std::uint64_t RDaveVOMeetingData::appliedWindow() const
{
    return (std::uint64_t(m_windowHigh) << 32) | m_windowLow;
}

// Uses find, as operator[] would insert an empty entry for an unknown screen or channel.
Zq::RRazUvodaRenderChannel *RDaveVOMeetingData::findInner(int outer, int inner) const
{
    const auto o = m_renderTable.find(outer);
    if (o == m_renderTable.end())
        return nullptr;
    const auto i = o->second.find(inner);
    return i == o->second.end() ? nullptr : i->second;
}

int RDaveVOMeetingData::innerCount(int outer) const
{
    const auto o = m_renderTable.find(outer);
    return o == m_renderTable.end() ? 0 : static_cast<int>(o->second.size());
}

} // namespace Zq::RDaveVOPresenter

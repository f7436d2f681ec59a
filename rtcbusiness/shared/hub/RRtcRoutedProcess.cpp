#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"

#include <utility>

namespace Zq {
namespace RRtc {

RRtcRoutedProcess::RRtcRoutedProcess(RRtcMasterControl *ctrl, std::string className)
    : m_ctrl(ctrl)
    , m_className(std::move(className))
{}

RRtcRoutedProcess::~RRtcRoutedProcess() = default;

} // namespace RRtc
} // namespace Zq

#include "programs/meeting/MeetingFactsDetection.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/settings/RDeviceSettingComponent.h"

namespace Zq::RDaveVOView {

void feedDetectionFacts(RDeviceSettingComponent &deviceSetting)
{
    using Zq::RDaveVOPresenter::RDaveVOContext;
    RDeviceSettingComponent::DetectionFacts facts;
    facts.account = [] { return QString::fromStdString(RDaveVOContext::instance().account()); };
    facts.serverInUse = [] {
        return QString::fromStdString(RDaveVOContext::instance().serverAddressInUse());
    };
    facts.serverConfigured = [] {
        return QString::fromStdString(RDaveVOContext::instance().serverAddress());
    };
    deviceSetting.setDetectionFacts(std::move(facts));
}

} // namespace Zq::RDaveVOView

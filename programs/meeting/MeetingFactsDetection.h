#pragma once

namespace Zq::RDaveVOView {
class RDeviceSettingComponent;

// The detection wizard's system page shows the account the host set and
// the service addresses (in use, configured) of the meeting context, asked
// each time the wizard's window is handed out. GUI thread only.
void feedDetectionFacts(RDeviceSettingComponent &deviceSetting);
} // namespace Zq::RDaveVOView

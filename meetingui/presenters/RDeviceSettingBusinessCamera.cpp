// Who may steer the local camera, as the settings file keeps it.
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "qtcore/helpers/RIniSettings.h"

namespace Zq::RDaveVOPresenter {

int RDeviceSettingBusiness::cameraControlPermission(const QString &iniPath)
{
    Wendrill::RIniSettings s(iniPath);
    s.setIniCodec("UTF-8");
    const int stored = s.value(QStringLiteral("/video/cameractrpower"), kDenyCameraControl).toInt();
    // Anything but a known choice denies: nobody drives this camera unless
    // the user said so.
    return stored >= 1 && stored <= kDenyCameraControl ? stored : kDenyCameraControl;
}

} // namespace Zq::RDaveVOPresenter

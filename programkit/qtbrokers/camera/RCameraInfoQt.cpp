/*
 * Answers each question through a new QCameraInfo lookup and converts Qt strings to UTF-8 standard
 * strings, keeping no state between calls.
 */
#include "programkit/qtbrokers/camera/RCameraInfoQt.h"

#include <QCameraInfo>

namespace Zq {

std::string RCameraInfoQt::r_defaultCamera()
{
    return QCameraInfo::defaultCamera().deviceName().toStdString();
}

std::string RCameraInfoQt::r_description()
{
    return QCameraInfo::defaultCamera().description().toStdString();
}

std::string RCameraInfoQt::r_deviceName()
{
    return QCameraInfo::defaultCamera().deviceName().toStdString();
}

bool RCameraInfoQt::r_isAvailable()
{
    // With no default camera the QCameraInfo is null, and r_defaultCamera, r_description and
    // r_deviceName give empty strings.
    return !QCameraInfo::defaultCamera().isNull();
}

int RCameraInfoQt::r_orientation()
{
    return QCameraInfo::defaultCamera().orientation();
}

std::list<std::string> RCameraInfoQt::r_availableCameras()
{
    std::list<std::string> names;
    for (const QCameraInfo &info : QCameraInfo::availableCameras())
        names.push_back(info.deviceName().toStdString());
    return names;
}

} // namespace Zq

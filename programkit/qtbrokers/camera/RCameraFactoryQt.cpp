/*
 * Hands out cameras and keeps each in a locked list until destroyCamera or the destructor
 * schedules its deletion with deleteLater. The camera information object is made on the first
 * request and shared by later ones.
 */
#include "programkit/qtbrokers/camera/RCameraFactoryQt.h"

#include "programkit/qtbrokers/camera/RCameraInfoQt.h"
#include "programkit/qtbrokers/camera/RCameraQt.h"

#include <QDebug>

#include <algorithm>

namespace Zq {

RCameraFactoryQt::RCameraFactoryQt() = default;

RCameraFactoryQt::~RCameraFactoryQt()
{
    RMutexLocker lock(m_lock);
    for (RCameraQt *camera : m_cameras)
        camera->deleteLater();
    m_cameras.clear();
    delete m_info;
    m_info = nullptr;
}

RCameraBroker *RCameraFactoryQt::createCamera(const std::string &device, int)
{
    RMutexLocker lock(m_lock);
    auto *camera = new RCameraQt(device);
    m_cameras.push_back(camera);
    return camera;
}

bool RCameraFactoryQt::destroyCamera(RCameraBroker *broker)
{
    auto *camera = dynamic_cast<RCameraQt *>(broker);
    if (!camera)
        return false;
    RMutexLocker lock(m_lock);
    qDebug() << QString::fromStdString(camera->deviceName());
    const auto it = std::find(m_cameras.begin(), m_cameras.end(), camera);
    if (it != m_cameras.end()) {
        m_cameras.erase(it);
        camera->deleteLater();
    }
    return true;
}

RCameraInfoBroker *RCameraFactoryQt::cameraInfo()
{
    RMutexLocker lock(m_lock);
    // The factory keeps ownership: destroyCameraInfo deletes nothing, and the pointer stays valid
    // until the factory's destructor runs.
    if (!m_info)
        m_info = new RCameraInfoQt();
    return m_info;
}

} // namespace Zq

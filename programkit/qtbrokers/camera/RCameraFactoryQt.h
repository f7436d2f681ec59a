#pragma once

#include "brokers/RCameraFactory.h"
#include "platform/corelib/RMutex.h"
#include "quenlorbrokers_export.h"

#include <QObject>

#include <vector>

namespace Zq {

class RCameraInfoQt;
class RCameraQt;

// The camera broker factory over Qt Multimedia.
class QUENLORBROKERS_EXPORT RCameraFactoryQt : public QObject, public RCameraFactory
{
    Q_OBJECT
public:
    RCameraFactoryQt();
    ~RCameraFactoryQt() override ZQ_EXCLUDES(m_lock);

    RCameraBroker *createCamera(const std::string &device, int unused) override ZQ_EXCLUDES(m_lock);
    // False for null and another kind; a camera of this factory is deleted later, one of
    // another factory is left alone (true).
    bool destroyCamera(RCameraBroker *camera) override ZQ_EXCLUDES(m_lock);
    RCameraInfoBroker *cameraInfo() override ZQ_EXCLUDES(m_lock);
    bool destroyCameraInfo(RCameraInfoBroker *) override { return true; }

private:
    RMutex m_lock;
    std::vector<RCameraQt *> m_cameras ZQ_GUARDED_BY(m_lock);
    RCameraInfoQt *m_info ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace Zq

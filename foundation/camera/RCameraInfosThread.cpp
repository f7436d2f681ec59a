#include "foundation/camera/RCameraInfosThread.h"

#include "platform/corelib/RLog.h"

#include <QCameraInfo>

#include <algorithm>
#include <chrono>

namespace ZQ {

RCameraInfosThread::RCameraInfosThread(QObject *parent, Lister lister, int periodMs)
    : QThread(parent)
    , m_lister(lister ? std::move(lister) : Lister(&RCameraInfosThread::qtCameras))
    , m_periodMs(periodMs)
{}

RCameraInfosThread::~RCameraInfosThread()
{
    stopAndWait();
}

std::vector<RCameraInfosThread::Camera> RCameraInfosThread::qtCameras()
{
    std::vector<Camera> cameras;
    for (const QCameraInfo &info : QCameraInfo::availableCameras())
        cameras.emplace_back(info.description().toStdString(), info.deviceName().toStdString());
    return cameras;
}

void RCameraInfosThread::split(const std::vector<Camera> &cameras, std::list<std::string> &names,
                               std::list<std::string> &ids)
{
    for (const Camera &camera : cameras) {
        if (std::find(ids.begin(), ids.end(), camera.second) != ids.end())
            continue;
        names.push_back(camera.first);
        ids.push_back(camera.second);
    }
}

void RCameraInfosThread::stopAndWait()
{
    {
        Zq::RMutexLocker lock(m_lock);
        m_bStop = true;
    }
    m_wake.notify_all();
    exit(0);
    wait();
}

void RCameraInfosThread::slot_start()
{
    std::list<std::string> names, ids;
    split(m_lister(), names, ids);
    auto name = names.begin();
    for (const std::string &id : ids)
        rtraceLog(2, "ZQVideoCaptureQt::RCameraInfosThread::run::device:{0},name:{1}", id, *name++);
    emit signal_camerasChanged(names, ids);
}

void RCameraInfosThread::run()
{
    while (!m_bStop.load()) {
        const std::vector<Camera> current = m_lister();
        bool changed = current.size() != m_cameras.size();
        for (const Camera &camera : current)
            if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end())
                changed = true;
        if (changed) {
            m_cameras = current;
            std::list<std::string> names, ids;
            split(current, names, ids);
            emit signal_camerasChanged(names, ids);
        }
        Zq::RUniqueLock lock(m_lock);
        lock.wait_for(m_wake, std::chrono::milliseconds(m_periodMs),
                      [this] { return m_bStop.load(); });
    }
}

} // namespace ZQ

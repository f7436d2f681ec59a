#pragma once

#include "lomadex_export.h"
#include "platform/corelib/RMutex.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace ZQ {

// Polls the cameras (every 5000 ms unless told) and emits the display names and device ids
// whenever the set changed, on its own thread. A camera is a (description, device id) pair;
// the lister is Qt Multimedia's unless a test gives one. Stopping wakes the loop at once.
class LOMADEX_EXPORT RCameraInfosThread : public QThread
{
    Q_OBJECT
public:
    using Camera = std::pair<std::string, std::string>; // description, device id
    using Lister = std::function<std::vector<Camera>()>;

    explicit RCameraInfosThread(QObject *parent = nullptr, Lister lister = {}, int periodMs = 5000);
    ~RCameraInfosThread() override;

    // Ends the loop and waits for it.
    void stopAndWait() ZQ_EXCLUDES(m_lock);
    static std::vector<Camera> qtCameras();

signals:
    void signal_camerasChanged(const std::list<std::string> &nameList,
                               const std::list<std::string> &uniqueNameList);

public slots:
    // Emits the current lists once, changed or not.
    void slot_start();

protected:
    void run() override ZQ_EXCLUDES(m_lock);

private:
    static void split(const std::vector<Camera> &cameras, std::list<std::string> &names,
                      std::list<std::string> &ids);

    const Lister m_lister;
    const int m_periodMs;
    std::vector<Camera> m_cameras; // the loop's own
    Zq::RMutex m_lock;
    std::condition_variable m_wake;
    std::atomic<bool> m_bStop{false};
};

} // namespace ZQ

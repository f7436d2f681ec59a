/*
 * Declares a camera object that joins a QCamera, a capture surface and a set of callbacks. The
 * constructor and setDevice create the Qt pair, r_start and r_stop run it, and the slots take in
 * frames and errors. The callback list and the conversion buffer are guarded by m_lock, because
 * registration and frame delivery may come from different threads; the camera pointers and
 * m_started have no lock.
 */
#pragma once

#include "brokers/RCameraBroker.h"
#include "platform/corelib/RMutex.h"
#include "quenlorbrokers_export.h"

#include <QCamera>
#include <QImage>
#include <QObject>

#include <string>
#include <vector>

// Declared outside Zq because the class lives in the global namespace; inside it the name would
// mean another type.
class RCaptureVideoFrame;

namespace Zq {

// One camera over QCamera. Each frame (an ARGB32/RGB32 copy from its surface) is flipped
// vertically, converted to I420 and handed to every registered callback under the lock.
class QUENLORBROKERS_EXPORT RCameraQt : public QObject, public RCameraBroker
{
    Q_OBJECT
public:
    explicit RCameraQt(const std::string &deviceName);
    ~RCameraQt() override;

    std::string deviceName() const { return m_deviceName; }
    // setDevice replaces the surface and has the former one deleted later, so fetch this pointer
    // again after that call.
    RCaptureVideoFrame *surface() const { return m_surface; }

    void setDevice(const std::string &device) override;
    void setid(const int &id) override { m_id = id; }
    int id() const override { return m_id; }
    void addCallback(RVideoCaptureCallBack *callback) override ZQ_EXCLUDES(m_lock);
    void removeCallback(RVideoCaptureCallBack *callback) override ZQ_EXCLUDES(m_lock);
    int r_start(const std::string &description) override;
    int r_stop(const std::string &description) override;
    int unregisterDevice(const std::string &) override { return 0; }
    int registerDevice(const std::string &, const std::string &, int) override { return 0; }
    int reservedA(int, int) override { return 0; }
    int reservedB(int) override { return 0; }
    void r_setCaptureMode(int mode) override;
    int r_maximumFrameRate() override;
    int r_minimumFrameRate() override;
    void r_setMaximumFrameRate(int rate) override;
    void r_setMinimumFrameRate(int rate) override;
    void r_setPixelAspectRatio(int horizontal, int vertical) override;
    void r_setResolution(int width, int height) override;
    void setCaptureEnabled(int) override {}
    std::list<std::string> reservedList() override { return {}; }
    int reservedC(int) override { return 1; }
    void r_setMirror(bool mirror) ZQ_EXCLUDES(m_lock);

public slots:
    void slot_frameAvailable(QImage image) ZQ_EXCLUDES(m_lock);
    // The surface's I420 planes (empty: a frame that could not be read) to the callbacks.
    void slot_i420Available(QByteArray planes, int width, int height) ZQ_EXCLUDES(m_lock);
    void updateCameraState(QCamera::State state);
    void displayCameraError(QCamera::Error error) ZQ_EXCLUDES(m_lock);

private:
    QCamera *m_camera = nullptr;
    RCaptureVideoFrame *m_surface = nullptr;
    std::string m_deviceName;
    bool m_started = false;
    RMutex m_lock;
    // Not owned and without duplicates: addCallback skips a pointer already in the list.
    std::vector<RVideoCaptureCallBack *> m_callbacks ZQ_GUARDED_BY(m_lock);
    bool m_mirror ZQ_GUARDED_BY(m_lock) = true;
    // Output of slot_frameAvailable. Callbacks get pointers into it that hold only during the
    // call, as the next image overwrites or reallocates it.
    std::vector<unsigned char> m_i420 ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq

// The capture manager over V4L2 devices and synthetic cameras.

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "platform/videocapture/IGalmerinManager.h"
#include "platform/videocapture/RSyntheticVideoSource.h"
#include "platform/videocapture/RV4l2Capture.h"
#include "platform/videocapture/RVideoDeviceList.h"

#include <linux/videodev2.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using Zq::RMutex;
using Zq::RMutexLocker;
using Zq::Video::RVideoFormat;
using Zq::Video::RVideoFrameView;

namespace galmerinmodule {

namespace {

// The state behind the static functions of GalmerinSyntheticCameras, shared by all managers and by
// the capture threads of the synthetic cameras. Start reaches this lock while it holds a manager's
// m_lock, so code that holds this lock must not call into a manager: the two would then be taken
// in opposite orders.
struct SyntheticSetup
{
    RMutex lock;
    // Tells set() with an empty list from no set-up at all: list() adds the default camera only
    // while this is false.
    bool scripted ZQ_GUARDED_BY(lock) = false;
    std::vector<SyntheticCamera> cameras ZQ_GUARDED_BY(lock);
    std::string deviceDir ZQ_GUARDED_BY(lock) = "/dev";
    // One entry for each failCapture call; the same id may stand here several times, and
    // takeFailure removes one entry at a time.
    std::vector<std::string> failures ZQ_GUARDED_BY(lock);
    std::map<std::string, std::vector<GalmerinPtzCommand>> ptz ZQ_GUARDED_BY(lock);
    std::map<std::string, int64_t> captured ZQ_GUARDED_BY(lock);
    std::function<void(const std::string &)> startHook ZQ_GUARDED_BY(lock);
};

SyntheticSetup &setup()
{
    // Never destroyed: the capture threads count their frames here until
    // they stop, and an exit() from elsewhere in the program (the web
    // engine's, at a poll page's first view as root) ran the static
    // destructors under a camera still capturing.
    static SyntheticSetup *const s = new SyntheticSetup;
    return *s;
}

SyntheticCamera defaultCamera()
{
    SyntheticCamera c;
    c.id = Zq::Video::RVideoDeviceList::kSyntheticDeviceId;
    c.name = "Synthetic camera";
    c.format = RVideoFormat::YUY2;
    return c;
}

// A signal that interrupts the ioctl makes it fail with EINTR without a verdict from the driver,
// so the call is repeated; other errors go back to the caller with errno untouched.
int xioctl(int fd, unsigned long request, void *arg)
{
    int r;
    do {
        r = ioctl(fd, request, arg);
    } while (r < 0 && errno == EINTR);
    return r;
}

// Opens the node for this one question, so it works whether or not a manager has the device open.
// A control the driver knows but flags as disabled counts as absent, as does a device that cannot
// be opened.
bool queryControl(const std::string &path, __u32 id, v4l2_queryctrl &out)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    out = v4l2_queryctrl{};
    out.id = id;
    const bool ok =
        xioctl(fd, VIDIOC_QUERYCTRL, &out) == 0 && !(out.flags & V4L2_CTRL_FLAG_DISABLED);
    ::close(fd);
    return ok;
}

// Uses a descriptor of its own, apart from the capture's, so a listed camera can be moved without
// having been opened or started here. False covers both a failed open and a value or control the
// driver refuses.
bool setControl(const std::string &path, __u32 id, int value)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    v4l2_control c{};
    c.id = id;
    c.value = value;
    const bool ok = xioctl(fd, VIDIOC_S_CTRL, &c) == 0;
    ::close(fd);
    return ok;
}

// ARGB has no counterpart in GalmerinFormat: it leaves the switch and comes back as -1 with `ok`
// false, which makes onFrame drop the frame.
int32_t galmerinFormat(RVideoFormat f, bool &ok)
{
    ok = true;
    switch (f) {
    case RVideoFormat::I420:
        return kGalmerinI420;
    case RVideoFormat::YUY2:
        return kGalmerinYUY2;
    case RVideoFormat::NV12:
        return kGalmerinNV12;
    case RVideoFormat::MJPG:
        return kGalmerinMJPG;
    case RVideoFormat::RGB24:
        return kGalmerinRGB24;
    case RVideoFormat::ARGB:
        break;
    }
    ok = false;
    return -1;
}

// Copies rows of `rowBytes` from a source of stride `from` to a destination of stride `to`.
void copyRows(const uint8_t *src, int from, uint8_t *dst, int to, int rowBytes, int rows)
{
    for (int r = 0; r < rows; ++r)
        std::memcpy(dst + size_t(r) * to, src + size_t(r) * from, size_t(rowBytes));
}

// The frame in the layout of GalmerinFormat: rows packed. Frames already packed go out as they
// are; others are copied into `scratch`. False for a frame too short for its stride.
bool packFrame(const RVideoFrameView &v, std::vector<uint8_t> &scratch, const uint8_t *&data,
               size_t &length)
{
    // Chroma sizes round up, so an odd picture keeps its last column and row: 5x3 has cw = 3 and
    // ch = 2.
    const int w = v.width, h = v.height, cw = (w + 1) / 2, ch = (h + 1) / 2, s = v.stride;
    data = v.data;
    length = v.size;
    switch (v.format) {
    // A JPEG has no rows to pack, so the stride is not looked at and only an empty picture is
    // refused.
    case RVideoFormat::MJPG:
        return v.size > 0;
    case RVideoFormat::I420: {
        // The chroma stride is taken as half the luma stride, rounded up. For 6x4 with stride 8
        // the source must hold 8*4 + 2*4*2 = 48 bytes, and the packed copy takes 6*4 + 2*3*2 = 36.
        const size_t need = size_t(s) * h + 2 * size_t((s + 1) / 2) * ch;
        if (s < w || v.size < need)
            return false;
        if (s == w)
            return true;
        const int cs = (s + 1) / 2;
        scratch.resize(size_t(w) * h + 2 * size_t(cw) * ch);
        copyRows(v.data, s, scratch.data(), w, w, h);
        // The source planes are found with the source strides (s, cs) and the destination planes
        // with the packed widths (w, cw); mixing the two would shear the chroma.
        const uint8_t *u = v.data + size_t(s) * h;
        copyRows(u, cs, scratch.data() + size_t(w) * h, cw, cw, ch);
        copyRows(u + size_t(cs) * ch, cs, scratch.data() + size_t(w) * h + size_t(cw) * ch, cw, cw,
                 ch);
        break;
    }
    case RVideoFormat::NV12: {
        // A UV row holds cw pairs, which is one byte more than the luma row when the width is odd:
        // at w = 5 it needs 6 bytes, so a stride of 5 is refused.
        if (s < 2 * cw || v.size < size_t(s) * (h + ch))
            return false;
        // Both rows must fill the stride exactly, which only an even width allows. At w = 5 and s
        // = 6 the UV rows are packed but each Y row has a byte of padding, so the frame is copied.
        if (s == w && s == 2 * cw)
            return true;
        scratch.resize(size_t(w) * h + size_t(2 * cw) * ch);
        copyRows(v.data, s, scratch.data(), w, w, h);
        copyRows(v.data + size_t(s) * h, s, scratch.data() + size_t(w) * h, 2 * cw, 2 * cw, ch);
        break;
    }
    case RVideoFormat::YUY2:
    case RVideoFormat::RGB24: {
        // YUY2 stores two pixels in four bytes, so an odd width is rounded up to a whole pair: w =
        // 5 gives 12 bytes a row, against 15 for RGB24.
        const int row = v.format == RVideoFormat::YUY2 ? 4 * cw : 3 * w;
        if (s < row || v.size < size_t(s) * h)
            return false;
        if (s == row)
            return true;
        scratch.resize(size_t(row) * h);
        copyRows(v.data, s, scratch.data(), row, row, h);
        break;
    }
    case RVideoFormat::ARGB:
        return false;
    }
    // Reached only after a copy. The result points into `scratch`, so it holds until the next
    // frame is packed into the same vector.
    data = scratch.data();
    length = scratch.size();
    return true;
}

// CloseGalmerin and reapClosed compare this marker with a device to learn whether they run inside
// that device's own callback, where waiting for the capture thread would be waiting for
// themselves.
struct Device;
// The device whose frame (or failure) this thread is delivering, if any.
thread_local const Device *t_delivering = nullptr;

// One opened device. Its sink and observer are fixed at open; the capture thread reads the
// flags while the manager's callers change them.
struct Device
{
    std::string id;
    bool synthetic = false;
    SyntheticCamera camera;
    GalmerinCapability capability;
    IGalmerinSink *sink = nullptr;
    IGalmerinObserver *observer = nullptr;
    std::atomic<bool> paused{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> started{false};
    // The GalmerinFormat of the last frame delivered (-1: none yet).
    std::atomic<int32_t> lastFormat{-1};
    // Closed from its own capture thread: nothing more is delivered.
    std::atomic<bool> closed{false};
    std::vector<uint8_t> scratch; // owned by the capture thread
    std::unique_ptr<Zq::Video::RSyntheticVideoSource> source;
    std::unique_ptr<Zq::Video::RV4l2Capture> v4l2;

    // Runs on the capture thread for each frame, without m_lock, so the sink may call back into
    // the manager. A frame is counted first, then may be turned into a failure, and only then is
    // checked against the pause, so a paused synthetic camera still counts frames and can still
    // fail.
    void onFrame(const RVideoFrameView &view)
    {
        if (failed.load() || closed.load())
            return;
        // The destructor clears the marker on every way out of the function, early returns
        // included.
        struct Delivering
        {
            explicit Delivering(const Device *d) { t_delivering = d; }
            ~Delivering() { t_delivering = nullptr; }
        } delivering(this);
        if (synthetic)
            GalmerinSyntheticCameras::countFrame(id);
        if (synthetic && GalmerinSyntheticCameras::takeFailure(id)) {
            // reportFailure has a guard of its own that clears t_delivering when it ends, so
            // nothing may be delivered after it in this call: a close from the sink would no
            // longer be recognised as coming from the capture thread.
            reportFailure();
            return;
        }
        if (paused.load() || closed.load())
            return;
        bool known = false;
        const int32_t format = galmerinFormat(view.format, known);
        const uint8_t *data = nullptr;
        size_t length = 0;
        // The frame record carries a 32-bit length, so a picture too large for it is dropped, not
        // truncated.
        if (!known || !packFrame(view, scratch, data, length) || length > 0xffffffffu)
            return;
        GalmerinCapturedFrame frame;
        frame.data = data;
        frame.length = static_cast<uint32_t>(length);
        frame.width = view.width;
        // Only the sign is changed; the rows go out as they were captured. A 480-line picture of a
        // bottom-up camera is announced as -480.
        frame.height = synthetic && camera.bottomUp ? -view.height : view.height;
        frame.format = format;
        // Stored before the sink runs, so a sink that asks GetCurrentCapability gets the format of
        // the frame it is holding.
        lastFormat.store(format);
        sink->OnCapturedFrame(frame);
    }

    // The capture broke off (a synthetic camera told to fail, a V4L2 device that went away):
    // the observer is told once, on the capture thread, and nothing more is delivered.
    void reportFailure()
    {
        // The exchange lets just one caller through, so the observer hears of a failure once even
        // if several are reported. The flag is not cleared again: the device must be closed and
        // opened anew to deliver.
        if (failed.exchange(true) || closed.load())
            return;
        struct Delivering
        {
            explicit Delivering(const Device *d) { t_delivering = d; }
            ~Delivering() { t_delivering = nullptr; }
        } delivering(this);
        rtraceLog(3, "GalmerinManagerImp::onFrame capture on {0} failed", id);
        if (observer)
            observer->OnCaptureError(id);
    }
};

class GalmerinManagerImp : public IGalmerinManager
{
public:
    explicit GalmerinManagerImp(const GalmerinProfile &profile)
        : m_observer(profile.observer)
    {}
    ~GalmerinManagerImp() override
    {
        // The devices are taken out under the lock and stopped after it is released, because a
        // capture thread inside its sink may need m_lock to finish, and stopping waits for that
        // thread.
        std::map<std::string, std::unique_ptr<Device>> devices;
        {
            RMutexLocker lock(m_lock);
            devices.swap(m_devices);
        }
        for (auto &d : devices)
            stopDevice(*d.second);
        reapClosed();
    }

    // The two vectors run in parallel: names[i] belongs to ids[i]. The devices are looked up
    // afresh on each call, so the result may differ from an earlier DeviceCount.
    int Enumerate(std::vector<std::string> &names, std::vector<std::string> &ids) override
    {
        names.clear();
        ids.clear();
        for (const Listed &l : list()) {
            names.push_back(l.name);
            ids.push_back(l.id);
        }
        return 0;
    }
    int DeviceCount() override { return static_cast<int>(list().size()); }

    // Only records what to capture and where to deliver it; the capture itself begins in Start.
    // The id must be listed at this moment, and the sink is kept as a plain pointer, so it has to
    // outlive the opened device.
    int Open(const std::string &id, const GalmerinCapability &capability,
             IGalmerinSink *sink) override
    {
        if (!sink || capability.width <= 0 || capability.height <= 0)
            return -1;
        Listed found;
        bool known = false;
        for (const Listed &l : list())
            if (l.id == id) {
                // The search goes on after a match, so when an id is listed twice the later entry
                // is opened; synthetic cameras come after V4L2 devices.
                found = l;
                known = true;
            }
        if (!known)
            return -1;
        reapClosed(); // a camera closed from its own thread lets its device go first
        auto device = std::make_unique<Device>();
        device->id = id;
        device->synthetic = found.synthetic;
        device->camera = found.camera;
        device->capability = capability;
        device->sink = sink;
        device->observer = m_observer;
        // Taken only now because reapClosed locks m_lock itself and waits for threads that may
        // need it.
        RMutexLocker lock(m_lock);
        if (m_devices.count(id))
            return -1;
        m_devices[id] = std::move(device);
        return 0;
    }

    // Holds m_lock throughout, so a close or a second start of the same device waits until this
    // one is decided. Starting a running device is a success that changes nothing; after a failed
    // start the device stays open and Start may be called again.
    int Start(const std::string &id) override
    {
        RMutexLocker lock(m_lock);
        auto it = m_devices.find(id);
        if (it == m_devices.end())
            return -1;
        Device &d = *it->second;
        if (d.started)
            return 0;
        // Rounds to the nearest whole rate and never asks for less than one frame a second: 29.97
        // becomes 30, and 0.2 becomes 1.
        const int fps = std::max(1, static_cast<int>(d.capability.frameRate + 0.5f));
        // The raw pointer stays good because stopDevice ends the capture before the Device is
        // freed.
        auto deliver = [dev = &d](const RVideoFrameView &v) { dev->onFrame(v); };
        bool ok = false;
        if (d.synthetic) {
            GalmerinSyntheticCameras::runStartHook(id);
            d.source = std::make_unique<Zq::Video::RSyntheticVideoSource>();
            ok = d.source->start(d.camera.format, d.capability.width, d.capability.height, fps,
                                 deliver);
        } else {
            d.v4l2 = std::make_unique<Zq::Video::RV4l2Capture>();
            ok = d.v4l2->start(id, d.capability.width, d.capability.height, fps, deliver,
                               [dev = &d](const std::string &why) {
                                   rtraceLog(3, "GalmerinManagerImp::Start {0}: {1}", dev->id, why);
                                   dev->reportFailure();
                               });
            if (!ok)
                rtraceLog(3, "GalmerinManagerImp::Start {0}", d.v4l2->error());
        }
        d.started = ok;
        return ok ? 0 : -1;
    }

    int Pause(const std::string &id) override { return setPaused(id, true); }
    int Resume(const std::string &id) override { return setPaused(id, false); }

    int CloseGalmerin(const std::string &id) override
    {
        std::unique_ptr<Device> device;
        {
            RMutexLocker lock(m_lock);
            auto it = m_devices.find(id);
            if (it == m_devices.end())
                return -1;
            // Once it is out of the map the id counts as closed, and other calls for it fail even
            // while its thread is still being stopped.
            device = std::move(it->second);
            m_devices.erase(it);
            if (t_delivering == device.get()) {
                // Called from this camera's own capture thread (its observer, told of a
                // failure): that thread cannot wait for itself. It delivers nothing more, ends
                // when the call returns, and is joined by the next call from another thread.
                device->closed = true;
                if (device->source)
                    device->source->requestStop();
                if (device->v4l2)
                    device->v4l2->requestStop();
                // The Device must survive this call, since the capture thread is still executing
                // inside its onFrame or reportFailure; m_closed keeps it until reapClosed runs on
                // another thread.
                m_closed.push_back(std::move(device));
                return 0;
            }
        }
        // Outside the lock: the capture thread may be in the sink, which may call back in.
        stopDevice(*device);
        reapClosed();
        return 0;
    }

    bool IsOpened(const std::string &id) override
    {
        RMutexLocker lock(m_lock);
        return m_devices.count(id) != 0;
    }

    // Reports the size asked for, replaced by the size the V4L2 capture settled on once it has
    // started; the frame rate is always the requested one.
    int GetCurrentCapability(const std::string &id, GalmerinCurrentCapability &out) override
    {
        RMutexLocker lock(m_lock);
        auto it = m_devices.find(id);
        if (it == m_devices.end())
            return -1;
        const Device &d = *it->second;
        out.width = d.capability.width;
        out.height = d.capability.height;
        out.frameRate = d.capability.frameRate;
        out.format = d.lastFormat.load();
        if (d.v4l2 && d.started) {
            out.width = d.v4l2->width();
            out.height = d.v4l2->height();
        }
        // Before its first frame (or with frames the caller takes another
        // way): the format the device was opened to deliver.
        if (out.format < 0) {
            // `known` stays false for a V4L2 device that has not started, and then the format is
            // left at -1.
            bool known = false;
            const int32_t opened =
                d.synthetic ? galmerinFormat(d.camera.format, known)
                            : (d.v4l2 && d.started ? galmerinFormat(d.v4l2->format(), known) : -1);
            if (known)
                out.format = opened;
        }
        return 0;
    }

    IGalmerinObserver *Observer() override { return m_observer; }

    // Needs the device to be listed, not opened. For V4L2 the id doubles as the path of the device
    // node. Only `command` and `direction` are used to drive a real camera; a synthetic one
    // records the whole command and succeeds, whatever its number.
    int PtzControl(const std::string &id, const GalmerinPtzCommand &command) override
    {
        const Listed *l = nullptr;
        // `l` points into this vector, so the list is kept in a local until the function returns.
        const std::vector<Listed> all = list();
        for (const Listed &e : all)
            if (e.id == id)
                l = &e;
        if (!l)
            return -1;
        if (l->synthetic) {
            GalmerinSyntheticCameras::recordPtz(id, command);
            return 0;
        }
        // Cut down to a sign, so a direction of 5 drives the control with 1.
        const int dir = command.direction > 0 ? 1 : command.direction < 0 ? -1 : 0;
        switch (command.command) {
        case 1: {
            bool any = false;
            // setControl stands left of the || so that it is called for each of the three
            // controls; the other way round, the first success would leave the rest moving. One
            // control that accepts the stop is enough for success.
            for (__u32 c : {V4L2_CID_PAN_SPEED, V4L2_CID_TILT_SPEED, V4L2_CID_ZOOM_CONTINUOUS})
                any = setControl(id, c, 0) || any;
            return any ? 0 : -1;
        }
        case 2:
        case 3:
        case 4:
            // The three commands write the same control, so the sense and the stop come from
            // `direction` and not from the command number: 0 halts the pan. Tilt and zoom below
            // work alike.
            return setControl(id, V4L2_CID_PAN_SPEED, dir) ? 0 : -1;
        case 5:
        case 6:
        case 7:
            return setControl(id, V4L2_CID_TILT_SPEED, dir) ? 0 : -1;
        case 8:
        case 9:
        case 10:
            return setControl(id, V4L2_CID_ZOOM_CONTINUOUS, dir) ? 0 : -1;
        default:
            return -1;
        }
    }
    bool IsPanSupported(const std::string &id) override { return supports(id, V4L2_CID_PAN_SPEED); }
    bool IsTiltSupported(const std::string &id) override
    {
        return supports(id, V4L2_CID_TILT_SPEED);
    }
    bool IsZoomSupported(const std::string &id) override
    {
        return supports(id, V4L2_CID_ZOOM_CONTINUOUS);
    }
    int Reserved14() override { return -1; }
    int Reserved15() override { return -1; }

private:
    struct Listed
    {
        std::string id, name;
        bool synthetic = false;
        SyntheticCamera camera;
    };

    // Builds the list anew on each call, which is how a device plugged in or a changed set-up is
    // noticed. V4L2 devices come first, then the set-up's synthetic cameras; the default camera
    // appears only if both gave nothing and set() was not called.
    static std::vector<Listed> list()
    {
        std::vector<Listed> out;
        const std::string dir = GalmerinSyntheticCameras::deviceDirectory();
        if (!dir.empty())
            for (const auto &d : Zq::Video::RVideoDeviceList::enumerate(false, dir))
                if (!d.formats.empty())
                    out.push_back({d.id, d.name, false, {}});
        for (const SyntheticCamera &c : GalmerinSyntheticCameras::cameras())
            out.push_back({c.id, c.name, true, c});
        if (out.empty() && !scripted()) {
            const SyntheticCamera c = defaultCamera();
            out.push_back({c.id, c.name, true, c});
        }
        return out;
    }
    static bool scripted()
    {
        SyntheticSetup &s = setup();
        RMutexLocker lock(s.lock);
        return s.scripted;
    }

    // A synthetic camera has all three movements; a V4L2 device is asked each time, and an id that
    // is not listed supports nothing.
    bool supports(const std::string &id, __u32 control)
    {
        for (const Listed &l : list())
            if (l.id == id) {
                if (l.synthetic)
                    return true;
                v4l2_queryctrl q;
                return queryControl(id, control, q);
            }
        return false;
    }

    // Only sets a flag that onFrame reads: the capture keeps running, so resuming needs no restart
    // and takes effect with the next frame.
    int setPaused(const std::string &id, bool paused)
    {
        RMutexLocker lock(m_lock);
        auto it = m_devices.find(id);
        if (it == m_devices.end())
            return -1;
        it->second->paused = paused;
        return 0;
    }

    // Joins and frees the devices closed from their own capture threads, except one whose
    // thread this is.
    void reapClosed() ZQ_EXCLUDES(m_lock)
    {
        // The devices are moved out under the lock but stopped after it, since their threads may
        // still be waiting for m_lock.
        std::vector<std::unique_ptr<Device>> done;
        {
            RMutexLocker lock(m_lock);
            for (auto it = m_closed.begin(); it != m_closed.end();)
                if (it->get() == t_delivering) {
                    ++it;
                } else {
                    done.push_back(std::move(*it));
                    it = m_closed.erase(it);
                }
        }
        for (auto &d : done)
            stopDevice(*d);
    }

    // Ends the capture, after which no more callbacks reach the device and it may be freed. Call
    // it without m_lock and never from the device's own capture thread. A device that was not
    // started has neither source, and nothing is waited for.
    static void stopDevice(Device &d)
    {
        if (d.source)
            d.source->stop();
        if (d.v4l2)
            d.v4l2->stop();
        d.started = false;
    }

    // Not owned and fixed for the manager's life, so it is read without the lock and must outlive
    // the manager.
    IGalmerinObserver *const m_observer;
    RMutex m_lock;
    std::map<std::string, std::unique_ptr<Device>> m_devices ZQ_GUARDED_BY(m_lock);
    std::vector<std::unique_ptr<Device>> m_closed ZQ_GUARDED_BY(m_lock);
};

} // namespace

// The caller owns the result, which is null when memory runs out. The two unnamed arguments and
// the profile's mode have no effect here.
IGalmerinManager *GalmerinFactory::CreateGalmerinManager(const GalmerinProfile &profile, bool,
                                                         const std::string &)
{
    return new (std::nothrow) GalmerinManagerImp(profile);
}

// Changes what is listed from now on. Devices already open keep the camera they copied in Open,
// and pending failures, recorded commands and frame counts stay.
void GalmerinSyntheticCameras::set(const std::vector<SyntheticCamera> &cameras)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    s.scripted = true;
    s.cameras = cameras;
}

void GalmerinSyntheticCameras::setDeviceDirectory(const std::string &dir)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    s.deviceDir = dir;
}

// Also drops the counts, so a camera that is still running starts again from 1 at its next frame.
void GalmerinSyntheticCameras::reset()
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    s.scripted = false;
    s.cameras.clear();
    s.deviceDir = "/dev";
    s.failures.clear();
    s.ptz.clear();
    s.captured.clear();
    s.startHook = nullptr;
}

void GalmerinSyntheticCameras::setStartHook(std::function<void(const std::string &id)> hook)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    s.startHook = std::move(hook);
}

void GalmerinSyntheticCameras::runStartHook(const std::string &id)
{
    std::function<void(const std::string &)> hook;
    {
        SyntheticSetup &s = setup();
        RMutexLocker lock(s.lock);
        // The hook is copied and then called without the lock, so it may itself use the functions
        // of this class, even replace the hook, without blocking on it.
        hook = s.startHook;
    }
    if (hook)
        hook(id);
}

std::vector<SyntheticCamera> GalmerinSyntheticCameras::cameras()
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    return s.cameras;
}

std::string GalmerinSyntheticCameras::deviceDirectory()
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    return s.deviceDir;
}

// The request waits until a camera of this id captures a frame, so it may be made before the
// camera starts; its first frame then fails.
void GalmerinSyntheticCameras::failCapture(const std::string &id)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    s.failures.push_back(id);
}

// Removes a single request. After two failCapture calls the first is used up by the running
// camera, which then stops asking, and the second waits for the next camera opened under the id,
// or for reset().
bool GalmerinSyntheticCameras::takeFailure(const std::string &id)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    auto it = std::find(s.failures.begin(), s.failures.end(), id);
    if (it == s.failures.end())
        return false;
    s.failures.erase(it);
    return true;
}

int64_t GalmerinSyntheticCameras::framesCaptured(const std::string &id)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    auto it = s.captured.find(id);
    // Looked up with find, so asking about an unknown id gives 0 without adding an entry.
    return it == s.captured.end() ? 0 : it->second;
}

void GalmerinSyntheticCameras::countFrame(const std::string &id)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    ++s.captured[id];
}

std::vector<GalmerinPtzCommand> GalmerinSyntheticCameras::ptzCommands(const std::string &id)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    auto it = s.ptz.find(id);
    return it == s.ptz.end() ? std::vector<GalmerinPtzCommand>() : it->second;
}

void GalmerinSyntheticCameras::recordPtz(const std::string &id, const GalmerinPtzCommand &command)
{
    SyntheticSetup &s = setup();
    RMutexLocker lock(s.lock);
    s.ptz[id].push_back(command);
}

} // namespace galmerinmodule

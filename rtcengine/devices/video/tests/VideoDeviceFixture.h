#pragma once

// An initialised engine over the in-process media SDK, whose camera list a
// test scripts, and a collector of the engine's log lines.

#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/devices/video/ZQVideoCustomDeviceMgrImp.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace videotest {

using namespace VimoroRtc;
namespace fs = std::filesystem;

inline EmvCameraDevice camera(int kind, const std::string &name, const std::string &uid,
                              int index = 0, int srcid = 0, int svc = 0)
{
    EmvCameraDevice d{};
    d.kind = kind;
    d.srcid = srcid;
    d.index = index;
    d.svc = svc;
    std::strncpy(d.name, name.c_str(), sizeof d.name - 1);
    std::strncpy(d.uniqueId, uid.c_str(), sizeof d.uniqueId - 1);
    std::strncpy(d.hwUniqueId, ("hw-" + uid).c_str(), sizeof d.hwUniqueId - 1);
    return d;
}

inline ZQCameraOpenParam openParam(const std::string &name, const std::string &uid, int srcid = 0,
                                   int type = kZQCameraLocal)
{
    ZQCameraOpenParam p;
    p.camera.name = name;
    p.camera.uniqueId = uid;
    p.camera.hw_uniqueid = "hw-" + uid;
    p.camera.srcid = srcid;
    p.camera.type = type;
    return p;
}

// Every engine log line while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        instance() = this;
        tsk_debug_set_info_cb(&LogCapture::sink);
        tsk_debug_set_warn_cb(&LogCapture::sink);
        tsk_debug_set_error_cb(&LogCapture::sink);
    }
    ~LogCapture()
    {
        tsk_debug_set_info_cb(nullptr);
        tsk_debug_set_warn_cb(nullptr);
        tsk_debug_set_error_cb(nullptr);
        instance() = nullptr;
    }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> g(m_);
        return lines_;
    }
    bool contains(const std::string &text)
    {
        for (const auto &l : lines())
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    void clear()
    {
        std::lock_guard<std::mutex> g(m_);
        lines_.clear();
    }

private:
    static LogCapture *&instance()
    {
        static LogCapture *p = nullptr;
        return p;
    }
    static int sink(const void *, const char *fmt, ...)
    {
        char buf[4096];
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
        if (LogCapture *c = instance()) {
            std::lock_guard<std::mutex> g(c->m_);
            c->lines_.emplace_back(buf);
        }
        return 0;
    }
    std::mutex m_;
    std::vector<std::string> lines_;
};

// The engine, initialised with the cameras the test lists first.
class Engine
{
public:
    explicit Engine(const std::vector<EmvCameraDevice> &cameras)
    {
        emvarin::clearCameraDevices();
        emvarin::setCameraDevices(cameras);
        emvarin::setCallLogEnabled(true);
        emvarin::clearCalls();
        dir_ = fs::temp_directory_path() /
               ("zqvideo-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()));
        fs::create_directories(dir_);
        path_ = dir_.string();
        config_.appId = "app";
        config_.logPath = path_.c_str();
        config_.confPath = path_.c_str();
        // The scenes open their own devices: no built-in default camera.
        options_.bUseInsideCaputer = true;
        engine = static_cast<ZQEngineImp *>(createZQEngine());
        ok = engine->initialize(&config_, &options_) == 0;
        if (!ok)
            return;
        wc = engine->getWorkCenter();
        devices = static_cast<ZQVideoCustomDeviceMgrImp *>(engine->getCustomVideoDeviceMgr());
        // No test waits out the open pacing.
        devices->SetClock([] { return int64_t(0); }, [](int) {});
    }
    ~Engine()
    {
        if (engine)
            engine->destroy();
        fs::remove_all(dir_);
        emvarin::setCallLogEnabled(false);
        emvarin::clearCameraDevices();
    }
    const fs::path &dir() const { return dir_; }

    ZQEngineImp *engine = nullptr;
    ShareWorkCenter *wc = nullptr;
    ZQVideoCustomDeviceMgrImp *devices = nullptr;
    bool ok = false;

private:
    static int &counter()
    {
        static int c = 0;
        return c;
    }
    fs::path dir_;
    std::string path_;
    ZentrolConfig config_;
    ZentrolInitOptions options_;
};

} // namespace videotest

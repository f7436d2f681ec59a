#pragma once

#include "netcamera_export.h"
#include "platform/corelib/RMutex.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <thread>

namespace Zq {

// A network camera of our own on one IPv4 address and port, speaking the
// cameras' line protocol (see RNetCameraLink) to any number of sessions:
// it greets with its hardware id, accepts the one user and password it was
// made with, and streams on OPEN until CLOSE or the session ends. It keeps
// counts of what happened so a test can wait for them; it never logs or
// answers the password.
class NETCAMERA_EXPORT RNetCameraStandIn
{
public:
    struct Options
    {
        std::string ip = "127.0.0.1";
        std::uint16_t port = 5556;
        std::string user;
        std::string password;
        std::string hardwareId = "VHD-0001";
    };
    struct Counts
    {
        int sessions = 0;
        int logins = 0;
        int deniedLogins = 0;
        int opens = 0;
        int closes = 0;
        int streaming = 0; // sessions streaming now
        int width = 0;     // of the last OPEN
        int height = 0;
        int fps = 0;
    };

    explicit RNetCameraStandIn(Options options);
    // Ends every session and the listener.
    ~RNetCameraStandIn();
    RNetCameraStandIn(const RNetCameraStandIn &) = delete;
    RNetCameraStandIn &operator=(const RNetCameraStandIn &) = delete;

    // Binds and listens (port 0: one the system picks); false (with the
    // reason) when the address is taken or the camera listens already.
    bool start(std::string *error = nullptr);
    // The port listened on, once started.
    std::uint16_t port() const;
    void stop();

    Counts counts() const;
    // Waits until the counts satisfy `done` or the limit passes.
    bool waitFor(const std::function<bool(const Counts &)> &done,
                 std::chrono::milliseconds limit = std::chrono::seconds(30));
    // Every line the camera received, with login secrets replaced by "*".
    std::list<std::string> received() const;

private:
    void acceptLoop();
    void serve(int fd);
    void note(const std::function<void(Counts &)> &change);

    const Options m_options;
    mutable RMutex m_lock;
    std::condition_variable m_changed;
    Counts m_counts ZQ_GUARDED_BY(m_lock);
    std::list<std::string> m_received ZQ_GUARDED_BY(m_lock);
    std::list<int> m_sessions ZQ_GUARDED_BY(m_lock);
    std::list<std::thread> m_threads ZQ_GUARDED_BY(m_lock);
    bool m_stopping ZQ_GUARDED_BY(m_lock) = false;
    std::uint16_t m_port ZQ_GUARDED_BY(m_lock) = 0;
    int m_listenFd ZQ_GUARDED_BY(m_lock) = -1;
    int m_wakeFd[2] ZQ_GUARDED_BY(m_lock) = {-1, -1};
    std::thread m_acceptThread;
};

} // namespace Zq

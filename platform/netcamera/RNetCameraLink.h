#pragma once

#include "netcamera_export.h"
#include "platform/corelib/RMutex.h"

#include <cstdint>
#include <string>

namespace Zq {

// One session with a network camera over TCP, in the cameras' line
// protocol: on connecting the camera greets with "VHD/1 <hardware id>", the
// client logs in with "LOGIN <user> <password>" (both hex-encoded, so no
// text can break the line) and is answered "OK" or "DENIED"; then "OPEN
// <width> <height> <fps>" is answered "STREAMING" and "CLOSE" "STOPPED".
// The hardware id is printable text without spaces. The password is used
// for the login only: it is neither kept nor logged. Each answer must be
// whole within the time limit; a camera that says anything else, or more
// than a line's worth, ends the session. Calls from several threads take
// turns.
class NETCAMERA_EXPORT RNetCameraLink
{
public:
    enum Result {
        Ok = 0,
        Unreachable = -1, // no connection, or the camera went silent
        NotACamera = -2,  // the peer does not greet as a camera
        Refused = -3,     // the login was denied
        NotLoggedIn = -4,
        BadAnswer = -5,
    };

    RNetCameraLink() = default;
    ~RNetCameraLink();
    RNetCameraLink(const RNetCameraLink &) = delete;
    RNetCameraLink &operator=(const RNetCameraLink &) = delete;

    // Connects to an IPv4 address and logs in.
    int connect(const std::string &ip, std::uint16_t port, const std::string &user,
                const std::string &password, int timeoutMs = 5000);
    int open(int width, int height, int fps);
    int close();
    void disconnect();

    bool loggedIn() const;
    bool streaming() const;
    // The camera's hardware id from its greeting.
    std::string hardwareId() const;

    static std::string hex(const std::string &text);
    // False for text that is not hex of even length.
    static bool unhex(const std::string &text, std::string &out);

private:
    int command(const std::string &line, const std::string &expected) ZQ_REQUIRES(m_lock);
    bool readLine(std::string &line) ZQ_REQUIRES(m_lock);
    bool writeAll(const std::string &text) ZQ_REQUIRES(m_lock);
    void drop() ZQ_REQUIRES(m_lock);

    mutable RMutex m_lock;
    int m_fd ZQ_GUARDED_BY(m_lock) = -1;
    int m_timeoutMs ZQ_GUARDED_BY(m_lock) = 5000;
    bool m_loggedIn ZQ_GUARDED_BY(m_lock) = false;
    bool m_streaming ZQ_GUARDED_BY(m_lock) = false;
    std::string m_hardwareId ZQ_GUARDED_BY(m_lock);
    std::string m_pending ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq

#include "rtcengine/workcentre/RemoveOldLogFile.h"

#include "rtcengine/workcentre/ZQLog.h"

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace VimoroRtc {

namespace {

struct Fields
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

time_t toTime(const Fields &f)
{
    if (f.month > 12 || f.day > 31 || f.hour > 23 || f.minute > 59 || f.second > 59)
        return -1;
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Each pattern is read from the first character of the name; every
// conversion must succeed and the literal text after the last conversion
// must match too (checked through the trailing %n).
time_t parse(const std::string &marker, const std::string &name)
{
    Fields f;
    int x = 0, n = -1;
    unsigned long ul = 0;
    const char *s = name.c_str();
    if (marker == "zqengine_log") {
        if (std::sscanf(s, "zqengine_log-%4d-%d-%d-%d.%d.%d-%d.log%n", &f.year, &f.month, &f.day,
                        &f.hour, &f.minute, &f.second, &x, &n) != 7 ||
            n < 0)
            return -1;
    } else if (marker == "galmerin_log") {
        if (std::sscanf(s, "galmerin_log%4d%2d%2d-%2d%2d%2d.%d%n", &f.year, &f.month, &f.day,
                        &f.hour, &f.minute, &f.second, &x, &n) != 7 ||
            n < 0)
            return -1;
    } else if (marker == "delvoss_") {
        if (std::sscanf(s, "delvoss_%4d-%d-%d_%d.%d.%d.%d.log%n", &f.year, &f.month, &f.day,
                        &f.hour, &f.minute, &f.second, &x, &n) != 7 ||
            n < 0)
            return -1;
    } else if (marker == "transport.log") {
        if (std::sscanf(s, "transport.log-%lu-%4d-%d-%d-%d-%d-%d%n", &ul, &f.year, &f.month, &f.day,
                        &f.hour, &f.minute, &f.second, &n) != 7 ||
            n < 0)
            return -1;
    } else if (marker == "Fostrel.log") {
        if (std::sscanf(s, "Fostrel.log-%d_%d-%d-%d-%4d-%d-%d.log%n", &x, &f.hour, &f.minute,
                        &f.second, &f.year, &f.month, &f.day, &n) != 7 ||
            n < 0)
            return -1;
    } else if (marker == "linux_audio_device_log") {
        if (std::sscanf(s, "linux_audio_device_log-%4d-%d-%d-%d-%d-%d.log%n", &f.year, &f.month,
                        &f.day, &f.hour, &f.minute, &f.second, &n) != 6 ||
            n < 0)
            return -1;
    } else if (marker == "webrtc_sdk_log") {
        if (std::sscanf(s, "webrtc_sdk_log_%4d-%d-%d-%d-%d-%d_%d.log%n", &f.year, &f.month, &f.day,
                        &f.hour, &f.minute, &f.second, &x, &n) != 7 ||
            n < 0)
            return -1;
    } else if (marker == "vhdrtspcamera.log") {
        if (std::sscanf(s, "vhdrtspcamera.log-%4d-%d-%d-%d-%d-%d%n", &f.year, &f.month, &f.day,
                        &f.hour, &f.minute, &f.second, &n) != 6 ||
            n < 0)
            return -1;
    } else {
        return -1;
    }
    return toTime(f);
}

// markerFor answers the marker that dates a name, or an empty text when the
// name belongs to no marker (and is deleted).
void prune(const char *operation, const char *folder, double cutoff,
           const std::function<std::string(const std::string &)> &markerFor)
{
    if (!folder)
        return;
    // The folder itself, never a link in its place (which would take the
    // deletion into the folder it points to); every name is then deleted
    // relative to that one opened folder.
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::string> names;
    while (dirent *e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == ".." || name[0] == '.')
            continue; // hidden entries are never touched
        names.push_back(name);
    }
    for (const auto &name : names) {
        const std::string marker = markerFor(name);
        if (!marker.empty()) {
            time_t t = parse(marker, name);
            if (t != -1 && static_cast<double>(t) >= cutoff)
                continue;
        }
        const std::string path = std::string(folder) + "/" + name;
        if (::unlinkat(::dirfd(dir), name.c_str(), 0) != 0 &&
            tsk_debug_get_level() >= DEBUG_LEVEL_WARN) {
            ZQ_LOG_DISPATCH_(DEBUG_LEVEL_WARN, tsk_debug_get_warn_cb,
                             "**WARN: function: \"%s()\" \nfile: \"%s\" \nline: \"%u\" \nMSG: "
                             "remove %s file failed\n",
                             operation, "filedel\\RemoveOldLogFile", (unsigned)__LINE__,
                             path.c_str());
        }
    }
    ::closedir(dir); // closes fd too
}

std::function<std::string(const std::string &)> single(const std::string &marker)
{
    return [marker](const std::string &name) {
        return name.find(marker) != std::string::npos ? marker : std::string();
    };
}

double cutoffDays(int keepDays)
{
    return static_cast<double>(std::time(nullptr)) - static_cast<double>(keepDays) * 86400.0;
}

} // namespace

time_t LogNameTime(const std::string &marker, const std::string &name)
{
    return parse(marker, name);
}

void RemoveOldZqengineLogFile(const char *folder, int keepDays)
{
    prune("RemoveOldZqengineLogFile", folder, cutoffDays(keepDays), single("zqengine_log"));
}

void RemoveOldVCLogFile(const char *folder, int keepDays)
{
    prune("RemoveOldVCLogFile", folder, cutoffDays(keepDays), [](const std::string &name) {
        if (name.find("galmerin_log") != std::string::npos)
            return std::string("galmerin_log");
        if (name.find("delvoss_") != std::string::npos)
            return std::string("delvoss_");
        return std::string();
    });
}

void RemoveOldTransportLogFile(const char *folder, int keepDays)
{
    prune("RemoveOldTransportLogFile", folder, cutoffDays(keepDays), single("transport.log"));
}

void RemoveOldFostrelFile(const char *folder, int keepDays)
{
    prune("RemoveOldFostrelFile", folder, cutoffDays(keepDays), single("Fostrel.log"));
}

void RemoveOldLinuxAuFile(const char *folder, int keepDays)
{
    prune("RemoveOldLinuxAuFile", folder, cutoffDays(keepDays), single("linux_audio_device_log"));
}

void RemoveOldMediaCoreFile(const char *folder, float keepDays)
{
    // Computed in single precision, as the media SDK's own pruning does; the
    // cutoff is exact only to about two minutes.
    const float now = static_cast<float>(std::time(nullptr));
    const float cutoff = now - keepDays * 86400.0f;
    prune("RemoveOldMediaCoreFile", folder, static_cast<double>(cutoff), single("webrtc_sdk_log"));
}

void RemoveOldVhdLogFile(const char *folder, int keepDays)
{
    prune("RemoveOldVhdLogFile", folder, cutoffDays(keepDays), single("vhdrtspcamera.log"));
}

} // namespace VimoroRtc

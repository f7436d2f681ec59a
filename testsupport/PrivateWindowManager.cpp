/*
 * Connects to the display, spawns openbox with an environment of its own, then polls the root
 * window until a property there names a manager. The constructor runs these steps in order and
 * records the first failure in m_error; an empty m_error at the end is what counts as started.
 * stop() undoes whatever was reached, guided by m_pid and m_configHome, so it can follow a partial
 * start and can run twice.
 */
#include "testsupport/PrivateWindowManager.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace testsupport {

namespace {

// A safety limit for a loaded machine, never a pace: the wait ends as soon
// as the manager names itself or exits.
constexpr auto kStartLimit = std::chrono::seconds(30);

// Whether the root window names the manager that runs there.
bool managerNamed(xcb_connection_t *c, xcb_window_t root, xcb_atom_t check)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    // The length is in bytes: one window id is 4. A failed request gives a null reply, which
    // counts as not named yet.
    const bool named =
        reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) >= 4;
    std::free(reply);
    return named;
}

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    // A nonzero result ends the walk, so entries after a failed removal stay.
    return ::remove(path);
}

} // namespace

PrivateWindowManager::PrivateWindowManager(const std::string &display)
{
    char folder[] = "/tmp/quenlor-wm-XXXXXX";
    if (!mkdtemp(folder)) {
        m_error = std::string("mkdtemp: ") + std::strerror(errno);
        return;
    }
    // Kept from here on, so that the early returns below leave the folder to the destructor.
    m_configHome = folder;

    // The display first: the manager must watch it before anything else.
    xcb_connection_t *c = xcb_connect(display.c_str(), nullptr);
    if (!c || xcb_connection_has_error(c)) {
        m_error = "no connection to " + display;
        if (c)
            xcb_disconnect(c);
        return;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    static const char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    // The 0 lets the server create the atom, so it need not exist before a manager runs. Waiting
    // for this reply also means the event mask sent before it is in effect when openbox starts.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(kCheck) - 1, kCheck), nullptr);
    const xcb_atom_t check = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    xcb_flush(c);

    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        // Matches at the start of the entry: DISPLAY=:0 is dropped, WAYLAND_DISPLAY=... stays.
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("XDG_CONFIG_HOME=" + m_configHome);
    // Taken once env is complete: a later push_back could move the strings and leave these
    // pointers dangling.
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = "openbox";
    std::string session = "--sm-disable";
    char *argv[] = {program.data(), session.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "openbox", &files, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        // posix_spawnp returns the error instead of setting errno, and may leave the pid
        // unspecified; -1 keeps stop() from signalling it.
        m_pid = -1;
        m_error = std::string("openbox (package openbox) could not be started: ") +
                  std::strerror(spawned);
        xcb_disconnect(c);
        return;
    }

    const auto until = std::chrono::steady_clock::now() + kStartLimit;
    while (check != XCB_ATOM_NONE && !managerNamed(c, root, check)) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // Already reaped here, so stop() must not signal or wait for this pid again.
            m_pid = -1;
            m_error = "openbox ended before it managed " + display;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              until - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            m_error = "openbox did not manage " + display + " within the limit";
            break;
        }
        // A property of the root window changed (or the manager exited,
        // which the next round sees): look again. A short slice so that an
        // exit is seen without an event.
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        // With 30000 ms left this waits at most 200, with 50 left at most 50. The slice also
        // covers an event xcb queued while reading a reply, which no longer wakes poll.
        poll(&p, 1, static_cast<int>(std::min<long long>(left, 200)));
        while (xcb_generic_event_t *event = xcb_poll_for_event(c))
            std::free(event);
        if (xcb_connection_has_error(c)) {
            m_error = "the connection to " + display + " broke";
            break;
        }
    }
    if (check == XCB_ATOM_NONE)
        m_error = "the display has no _NET_SUPPORTING_WM_CHECK atom";
    m_started = m_error.empty();
    xcb_disconnect(c);
    if (!m_started)
        stop();
}

PrivateWindowManager::~PrivateWindowManager()
{
    stop();
}

void PrivateWindowManager::stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        // Reaped before the folder goes, so the manager is no longer using it.
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
    if (!m_configHome.empty()) {
        // Depth first, since a folder must be empty to be removed; links are removed, not
        // followed.
        nftw(m_configHome.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
        m_configHome.clear();
    }
    m_started = false;
}

} // namespace testsupport

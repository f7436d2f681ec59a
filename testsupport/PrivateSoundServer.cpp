/*
 * Runs a PulseAudio daemon for one test, with a null sink as speaker and a named pipe as
 * microphone, and points PULSE_SERVER at it until the object is destroyed. One thread copies the
 * daemon's log to a file; another writes a block into the pipe every 10 ms, taken from the signal
 * the play methods set under m_feedLock. Queries and device changes run pactl as a child process
 * and read its exit code or JSON. SoundRecording collects a sink's monitor on PulseAudio's own
 * thread and wakes a waiting test. When a step of the start fails, the constructor returns early
 * with m_error set.
 */
#include "testsupport/PrivateSoundServer.h"

#include "testsupport/SoundSignals.h"

#include <pulse/pulseaudio.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace testsupport {

namespace {

// Safety limits for a machine that hangs, never a pace.
constexpr int kStartLimitMs = 30000;
// feedLoop() adds a fixed 10 ms per block, so another divisor here needs another tick there.
constexpr int kBlock = kSoundRate / 100; // 10 ms

// A child that ends with this process (PR_SET_PDEATHSIG): a test that dies
// leaves no daemon behind. stdout and stderr go to the given descriptors
// (-1: /dev/null). argv and envp are made before the fork: the child only
// calls what is safe between fork and exec.
pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> *env, int out,
            int err)
{
    // The vectors only point into the caller's strings, which must stay unchanged until the fork;
    // exec finds the end of each list by its null pointer.
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    if (env) {
        for (const std::string &e : *env)
            envp.push_back(const_cast<char *>(e.c_str()));
        envp.push_back(nullptr);
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    // The parent gets the child's id, or -1 when the fork failed; everything below runs in the
    // child.
    if (pid != 0)
        return pid;
    // Linux sends this signal when the thread that forked ends, not just the process, so the
    // server has to be built on a thread that outlives it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A parent that died before prctl() took effect sends no signal; the changed parent id shows
    // it, and the child ends itself.
    if (getppid() != parent)
        _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(out >= 0 ? out : null, 1);
    dup2(err >= 0 ? err : null, 2);
    // Only 0, 1 and 2 stay open.
    for (int fd = 3; fd < 1024; ++fd)
        close(fd);
    if (env)
        execvpe(argv[0], argv.data(), envp.data());
    else
        execvp(argv[0], argv.data());
    // Reached only when the exec failed. The parent still got a valid pid, so it notices by this
    // exit code or by the closed pipe.
    _exit(127);
}

// Reaps the child and returns its exit code, or -1 when a signal ended it or waitpid() failed. An
// interrupted wait is started again.
int waitExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void stopChild(pid_t pid)
{
    // kill() takes 0 and -1 as whole groups of processes, so an id that names no child must not
    // reach it.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitExit(pid);
}

// Reads one line from fd (without its newline) within the limit; false at
// the end of the stream or past the limit.
bool readLine(int fd, std::string &line, int limitMs)
{
    line.clear();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        // Worked out again in each round, so that slow bytes and interruptions do not stretch the
        // limit: of 30000 ms with 12000 gone, poll() gets 18000.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              until - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char c;
        // Reading byte by byte leaves everything after the newline in the pipe, where the log
        // thread picks it up later.
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (c == '\n')
            return true;
        line += c;
    }
}

// Gives strings and integers alike as text, so 42 and "42" read the same. A missing key, another
// type or a value that is no object gives an empty string.
std::string jsonText(const rapidjson::Value &v, const char *key)
{
    if (!v.IsObject())
        return std::string();
    auto it = v.FindMember(key);
    if (it == v.MemberEnd())
        return std::string();
    if (it->value.IsString())
        return it->value.GetString();
    if (it->value.IsInt())
        return std::to_string(it->value.GetInt());
    if (it->value.IsUint())
        return std::to_string(it->value.GetUint());
    return std::string();
}

int jsonInt(const rapidjson::Value &v, const char *key)
{
    const std::string t = jsonText(v, key);
    char *end = nullptr;
    const long n = std::strtol(t.c_str(), &end, 10);
    // The whole text must be a number: "17" gives 17, while "17x" and an absent key give -1, which
    // callers take as "unknown".
    return t.empty() || *end ? -1 : static_cast<int>(n);
}

// The pointer leads into the parsed document and is valid only while that document lives
// unchanged.
const rapidjson::Value *member(const rapidjson::Value &v, const char *key)
{
    if (!v.IsObject())
        return nullptr;
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? nullptr : &it->value;
}

// The average of the channels' volumes ("volume": {"front-left":
// {"value_percent": "40%"}, ...}).
int volumePercentOf(const rapidjson::Value &entry)
{
    const rapidjson::Value *volume = member(entry, "volume");
    if (!volume || !volume->IsObject() || volume->MemberCount() == 0)
        return -1;
    int sum = 0, n = 0;
    for (auto it = volume->MemberBegin(); it != volume->MemberEnd(); ++it) {
        const std::string percent = jsonText(it->value, "value_percent");
        if (percent.empty())
            continue;
        // atoi() stops at the percent sign, so "40%" counts as 40.
        sum += std::atoi(percent.c_str());
        ++n;
    }
    // Adding n / 2 rounds to the nearest whole number: 40 and 41 give (81 + 1) / 2 = 41, and 40,
    // 40, 41 give (121 + 1) / 3 = 40. Without a readable channel the result is -1, not a volume of
    // 0.
    return n ? (sum + n / 2) / n : -1;
}

// The single quotes keep a description with spaces together inside the double-quoted property list
// of the module's arguments, so the description must hold no quotes itself.
std::string quoted(const std::string &description)
{
    return "device.description='" + description + "'";
}

} // namespace

// ---- recordings ----

// The recording's connection: a record stream on the sink's monitor, on a
// threaded main loop of its own.
struct SoundRecording::Stream
{
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    // Not owned. recordSink() sets it before start(), because the callbacks use it from the loop's
    // thread as soon as the stream connects.
    SoundRecording *owner = nullptr;

    ~Stream()
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        if (stream) {
            // The callbacks go first: disconnecting changes the state to terminated, which would
            // otherwise call into an owner that is being destroyed.
            pa_stream_set_read_callback(stream, nullptr, nullptr);
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        // pa_threaded_mainloop_stop() waits for the loop's thread, which needs this lock to
        // finish, so the lock must be released before it.
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    static void signal(pa_context *, void *self)
    {
        pa_threaded_mainloop_signal(static_cast<Stream *>(self)->loop, 0);
    }
    static void streamState(pa_stream *s, void *self)
    {
        auto *st = static_cast<Stream *>(self);
        const pa_stream_state_t state = pa_stream_get_state(s);
        // A lost stream marks the recording as ended, so that a test in waitFor() wakes at once
        // instead of using up its limit.
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            st->owner->ended();
        pa_threaded_mainloop_signal(st->loop, 0);
    }
    static void readable(pa_stream *s, size_t, void *self)
    {
        auto *st = static_cast<Stream *>(self);
        for (;;) {
            const void *data = nullptr;
            size_t bytes = 0;
            // No bytes means that the buffer is empty, and nothing may be dropped then. Bytes
            // without data are a hole in the stream, which does have to be dropped.
            if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0)
                break;
            if (data) {
                st->owner->append(static_cast<const int16_t *>(data), bytes / 2);
            } else {
                // A hole becomes silence of the same length, so that a sample's position still
                // tells its time.
                const std::vector<int16_t> hole(bytes / 2, 0);
                st->owner->append(hole.data(), hole.size());
            }
            pa_stream_drop(s);
        }
    }
    static void done(pa_context *, int, void *self)
    {
        pa_threaded_mainloop_signal(static_cast<Stream *>(self)->loop, 0);
    }

    // Waits (lock held) for the operation's end.
    void finish(pa_operation *op)
    {
        if (!op)
            return;
        // The wait gives the lock up while it sleeps, which lets the loop's thread run done(). The
        // context is checked too, since an operation on a broken connection might never be
        // reported as finished.
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING &&
               PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
            pa_threaded_mainloop_wait(loop);
        pa_operation_unref(op);
    }

    bool start(const std::string &server, const std::string &sink)
    {
        loop = pa_threaded_mainloop_new();
        context =
            pa_context_new(pa_threaded_mainloop_get_api(loop), SoundRecording::kRecordingClient);
        pa_context_set_state_callback(context, &Stream::signal, this);
        // Without autospawn an absent server is a failure here, rather than a reason to start a
        // daemon the test knows nothing of.
        if (pa_context_connect(context, server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        // The lock is taken before the thread starts, so no state change can slip in between
        // checking the state and waiting for its signal.
        pa_threaded_mainloop_lock(loop);
        pa_threaded_mainloop_start(loop);
        // The server answers or refuses: either ends the wait.
        while (pa_context_get_state(context) != PA_CONTEXT_READY &&
               PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
            pa_threaded_mainloop_wait(loop);
        bool ok = pa_context_get_state(context) == PA_CONTEXT_READY;
        if (ok) {
            // One channel of 16-bit samples: two bytes are one sample, which the division in
            // readable() relies on.
            const pa_sample_spec spec{PA_SAMPLE_S16LE, kSoundRate, 1};
            stream = pa_stream_new(context, "test recording", &spec, nullptr);
            pa_stream_set_state_callback(stream, &Stream::streamState, this);
            pa_stream_set_read_callback(stream, &Stream::readable, this);
            pa_buffer_attr attr;
            attr.maxlength = attr.tlength = attr.prebuf = attr.minreq = static_cast<uint32_t>(-1);
            // The fragment size is in bytes, so this asks for one block at a time; the fields set
            // to -1 are left to the server.
            attr.fragsize = kBlock * 2;
            const std::string monitor = sink + ".monitor";
            ok = pa_stream_connect_record(stream, monitor.c_str(), &attr,
                                          PA_STREAM_ADJUST_LATENCY) == 0;
            while (ok && pa_stream_get_state(stream) == PA_STREAM_CREATING)
                pa_threaded_mainloop_wait(loop);
            ok = ok && pa_stream_get_state(stream) == PA_STREAM_READY;
        }
        if (ok) {
            // An idle null sink renders in blocks of two seconds and keeps
            // the block it started until that block ends; suspending and
            // resuming it starts it afresh at the recording's latency.
            finish(pa_context_suspend_sink_by_name(context, sink.c_str(), 1, &Stream::done, this));
            finish(pa_context_suspend_sink_by_name(context, sink.c_str(), 0, &Stream::done, this));
        }
        pa_threaded_mainloop_unlock(loop);
        return ok;
    }
};

SoundRecording::SoundRecording() = default;

SoundRecording::~SoundRecording()
{
    // Ends the loop's thread before the samples, the lock and the condition that its callbacks use
    // are destroyed.
    m_stream.reset();
}

// Called on the loop's thread. The lock is released before the notify, so a woken test does not
// run straight into it.
void SoundRecording::append(const int16_t *samples, size_t count)
{
    {
        Zq::RMutexLocker lock(m_lock);
        m_samples.insert(m_samples.end(), samples, samples + count);
    }
    m_more.notify_all();
}

void SoundRecording::ended()
{
    {
        Zq::RMutexLocker lock(m_lock);
        m_ended = true;
    }
    m_more.notify_all();
}

// Waits until `done` accepts the samples, the recording ends or the limit passes. The end of the
// recording only stops the waiting: the result is still what `done` says of the samples collected
// so far. `done` runs with m_lock held, so it must not call samples(), clear() or running().
bool SoundRecording::waitFor(const std::function<bool(const std::vector<int16_t> &)> &done,
                             int limitMs)
{
    Zq::RUniqueLock lock(m_lock);
    return lock.wait_for(m_more, std::chrono::milliseconds(limitMs),
                         [&]()
                             ZQ_NO_THREAD_SAFETY_ANALYSIS { return done(m_samples) || m_ended; }) &&
           done(m_samples);
}

// Returns a copy, because the loop's thread may be growing the vector at the same moment.
std::vector<int16_t> SoundRecording::samples() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_samples;
}

void SoundRecording::clear()
{
    Zq::RMutexLocker lock(m_lock);
    m_samples.clear();
}

bool SoundRecording::running() const
{
    Zq::RMutexLocker lock(m_lock);
    return !m_ended;
}

// ---- the server ----

PrivateSoundServer::PrivateSoundServer(const std::string &folder)
{
    namespace fs = std::filesystem;
    if (folder.empty()) {
        // mkdtemp() replaces the X's in place, so afterwards the pattern is the real path. Only a
        // folder made here is removed by the destructor; one given by the test stays with its log.
        std::string pattern = (fs::temp_directory_path() / "quenlor-sound-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            m_error = std::string("no folder: ") + std::strerror(errno);
            return;
        }
        m_folder = pattern;
        m_ownFolder = true;
    } else {
        m_folder = folder;
        std::error_code ec;
        fs::create_directories(m_folder, ec);
    }
    const std::string runtime = m_folder + "/runtime";
    std::error_code ec;
    fs::create_directories(runtime, ec);
    // create_directories() follows the umask, while a runtime folder has to be open to its owner
    // alone.
    chmod(runtime.c_str(), 0700);
    const std::string socket = m_folder + "/pulse.sock";
    const std::string fifo = m_folder + "/microphone.fifo";
    m_address = "unix:" + socket;

    // The daemon's own folders are the test's: no user's configuration,
    // cookie or state is read or written.
    std::vector<std::string> env;
    // The old entries are left out rather than just followed by new ones, since a lookup usually
    // finds the first of two entries with the same key.
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (key == "HOME" || key.rfind("XDG_", 0) == 0 || key.rfind("PULSE_", 0) == 0 ||
            key == "DBUS_SESSION_BUS_ADDRESS" || key == "DISPLAY")
            continue;
        env.push_back(entry);
    }
    env.push_back("HOME=" + m_folder);
    env.push_back("XDG_RUNTIME_DIR=" + runtime);
    env.push_back("XDG_CONFIG_HOME=" + m_folder + "/config");
    env.push_back("XDG_STATE_HOME=" + m_folder + "/state");
    env.push_back("XDG_CACHE_HOME=" + m_folder + "/cache");
    env.push_back("PULSE_RUNTIME_PATH=" + runtime);
    env.push_back("PULSE_STATE_PATH=" + m_folder + "/state");

    const std::vector<std::string> args = {
        "pulseaudio",
        "-n", // no default script: only the modules below
        "--daemonize=no",
        "--system=no",
        "--exit-idle-time=-1",
        "--disable-shm=yes",
        "--use-pid-file=no",
        "--realtime=no",
        "--high-priority=no",
        "--log-target=stderr",
        "--log-level=info",
        "-L",
        std::string("module-null-sink rate=48000 sink_name=") + kSpeaker + " sink_properties=\"" +
            quoted(kSpeakerDescription) + "\"",
        "-L",
        std::string("module-pipe-source format=s16le rate=48000 channels=1 source_name=") +
            kMicrophone + " file=" + fifo + " source_properties=\"" +
            quoted(kMicrophoneDescription) + "\"",
        "-L",
        "module-native-protocol-unix auth-anonymous=1 socket=" + socket,
    };
    int logPipe[2];
    if (pipe2(logPipe, O_CLOEXEC) != 0) {
        m_error = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    m_pid = spawn(args, &env, -1, logPipe[1]);
    // The parent's copy of the writing end must go, or reading the log would never reach its end
    // after the daemon exits.
    close(logPipe[1]);
    if (m_pid < 0) {
        close(logPipe[0]);
        m_error = "pulseaudio (package pulseaudio) could not be started";
        return;
    }
    // The daemon says when it serves; its log goes on into pulse.log.
    std::string line, log;
    bool ready = false;
    // The limit counts afresh for each line. The loop also ends when the daemon exits early, and
    // `log` then holds its last words for m_error.
    while (readLine(logPipe[0], line, kStartLimitMs)) {
        log += line + "\n";
        if (line.find("Daemon startup complete") != std::string::npos) {
            ready = true;
            break;
        }
    }
    const std::string logFile = m_folder + "/pulse.log";
    const int logFd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (logFd >= 0 && write(logFd, log.data(), log.size()) < 0) {
    }
    const int readFd = logPipe[0];
    // The log must be drained for as long as the daemon runs, or a full pipe would block it. The
    // thread owns both descriptors from here on and ends when the daemon's side closes.
    m_logReader = std::thread([readFd, logFd] {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(readFd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            if (logFd >= 0 && write(logFd, buffer, static_cast<size_t>(n)) < 0)
                break;
        }
        close(readFd);
        if (logFd >= 0)
            close(logFd);
    });
    if (!ready) {
        m_error = "the sound server did not start (see " + logFile + "):\n" + log;
        stop();
        return;
    }

    // The microphone's feed: a small pipe, so that what the test plays is
    // heard within a few blocks.
    m_fifo = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    // Opening a pipe for writing without blocking fails while nobody reads it, so this has to come
    // after the daemon has loaded its pipe source. The same flag keeps the feeder from hanging on
    // a full pipe.
    if (m_fifo < 0) {
        m_error = "the microphone's pipe did not open: " + std::string(std::strerror(errno));
        stop();
        return;
    }
    // 4096 bytes are 2048 samples, about 43 ms at the source's 48000 Hz.
    fcntl(m_fifo, F_SETPIPE_SZ, 4096);
    m_feeder = std::thread([this] { feedLoop(); });

    // The variable changes only as the last step, so a failed start does not send the process's
    // sound clients to a dead address. The old value is kept for the destructor.
    const char *old = std::getenv("PULSE_SERVER");
    m_hadPulseServer = old != nullptr;
    m_oldPulseServer = old ? old : "";
    setenv("PULSE_SERVER", m_address.c_str(), 1);
}

PrivateSoundServer::~PrivateSoundServer()
{
    stop();
    if (m_hadPulseServer)
        setenv("PULSE_SERVER", m_oldPulseServer.c_str(), 1);
    else if (!m_address.empty())
        unsetenv("PULSE_SERVER");
    if (m_ownFolder) {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
}

// Can be called again: each step checks for or resets what it ends, as a failed constructor and
// the destructor may both come here. The order matters: the feeder is joined before the descriptor
// it writes to is closed, and the daemon ends before the log thread is joined, because only its
// exit gives that thread the end of the pipe.
void PrivateSoundServer::stop()
{
    {
        // Setting the flag under the lock keeps the feeder from missing it between its check and
        // its sleep.
        Zq::RMutexLocker lock(m_feedLock);
        m_feedStop = true;
    }
    m_feedWake.notify_all();
    if (m_feeder.joinable())
        m_feeder.join();
    if (m_fifo >= 0) {
        close(m_fifo);
        m_fifo = -1;
    }
    stopChild(m_pid);
    m_pid = -1;
    if (m_logReader.joinable())
        m_logReader.join();
}

void PrivateSoundServer::feedLoop()
{
    // The pace of a sound card: one block every 10 ms of the steady clock.
    // Blocks the server does not take (no one records) are dropped, as a
    // card's are.
    // A microphone removed at run time closes the pipe's reading end: the
    // write then fails instead of ending the test with SIGPIPE.
    sigset_t pipeSignal;
    // The mask belongs to this thread alone, so the rest of the test program keeps its own
    // handling of SIGPIPE.
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    std::vector<int16_t> block(kBlock);
    auto next = std::chrono::steady_clock::now();
    Zq::RUniqueLock lock(m_feedLock);
    for (;;) {
        // The first deadline is already past, so the first block goes out at once. The lock is
        // free during the wait, and that is when the play methods can change the signal.
        if (lock.wait_until(m_feedWake, next,
                            [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_feedStop; }))
            return;
        // Counted from the last deadline, not from now, so delays do not add up: if the block due
        // at 20 ms goes out at 27, the next is still due at 30.
        next += std::chrono::milliseconds(10);
        if (!m_signal.empty()) {
            for (int i = 0; i < kBlock; ++i) {
                // With blocks of 480 samples, a signal of 1000 fills two blocks and 40 samples of
                // the third. The other 440 are zeros, or the signal's start again when it loops.
                // Without a loop m_signalAt stays at the end, so silence follows.
                if (m_signalAt >= m_signal.size()) {
                    if (!m_signalLoops) {
                        block[static_cast<size_t>(i)] = 0;
                        continue;
                    }
                    m_signalAt = 0;
                }
                block[static_cast<size_t>(i)] = m_signal[m_signalAt++];
            }
        } else if (m_toneAmplitude > 0) {
            // m_signalAt counts the tone's samples sent so far, and each block hands it on as its
            // position in the tone.
            block = toneSamples(m_toneHz, m_toneAmplitude, kBlock, m_signalAt);
            m_signalAt += kBlock;
        } else {
            std::fill(block.begin(), block.end(), int16_t(0));
        }
        // A block smaller than PIPE_BUF goes into the pipe whole or not at all, so a drop cannot
        // split a sample.
        if (write(m_fifo, block.data(), block.size() * sizeof(int16_t)) < 0) {
            // Full (no one records) or closed: the block is dropped.
        }
    }
}

void PrivateSoundServer::playSilence()
{
    Zq::RMutexLocker lock(m_feedLock);
    // An empty m_signal and an amplitude of 0 together mean silence, because feedLoop() tries the
    // samples first and then the tone.
    m_signal.clear();
    m_toneAmplitude = 0;
    m_signalAt = 0;
}

void PrivateSoundServer::playTone(double hz, int amplitude)
{
    Zq::RMutexLocker lock(m_feedLock);
    // Samples take precedence over the tone in feedLoop(), so they have to go for the tone to be
    // heard.
    m_signal.clear();
    m_toneHz = hz;
    m_toneAmplitude = amplitude;
    m_signalAt = 0;
}

void PrivateSoundServer::playSamples(const std::vector<int16_t> &samples, bool loop)
{
    // The new signal replaces the old one from the next block on and starts at its first sample.
    Zq::RMutexLocker lock(m_feedLock);
    m_signal = samples;
    m_signalLoops = loop;
    m_toneAmplitude = 0;
    m_signalAt = 0;
}

// Runs pactl to its end and returns whether it exited with 0. `out` gets its standard output even
// when it fails, but stays untouched when pactl could not be started; its error output is
// discarded.
bool PrivateSoundServer::pactl(const std::vector<std::string> &args, std::string *out)
{
    if (!started())
        return false;
    std::vector<std::string> argv = {"pactl", "--server=" + m_address};
    argv.insert(argv.end(), args.begin(), args.end());
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const pid_t pid = spawn(argv, nullptr, fds[1], -1);
    // With this copy open, the read loop below would wait for ever. After a failed fork it leaves
    // the pipe without a writer, so the loop ends at once.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (pid < 0)
        return false;
    // Waiting comes after reading: a long listing could fill the pipe, and pactl would then never
    // exit.
    const int code = waitExit(pid);
    if (out)
        *out = text;
    return code == 0;
}

bool PrivateSoundServer::loadModule(const std::string &name, const std::vector<std::string> &args)
{
    std::vector<std::string> argv = {"load-module"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string out;
    if (!pactl(argv, &out))
        return false;
    // pactl prints the new module's index, such as "23" and a newline, which removeDevice() needs
    // to unload it.
    m_modules[name] = std::atoi(out.c_str());
    return true;
}

bool PrivateSoundServer::addSink(const std::string &name, const std::string &description)
{
    // A second device under a known name would overwrite the first one's module index.
    if (m_modules.count(name))
        return false;
    return loadModule(name, {"module-null-sink", "rate=48000", "sink_name=" + name,
                             "sink_properties=\"" + quoted(description) + "\""});
}

bool PrivateSoundServer::addSource(const std::string &name, const std::string &description)
{
    if (m_modules.count(name))
        return false;
    return loadModule(name, {"module-null-source", "rate=48000", "source_name=" + name,
                             "description=\"" + description + "\""});
}

bool PrivateSoundServer::removeDevice(const std::string &name)
{
    auto it = m_modules.find(name);
    if (it != m_modules.end()) {
        const bool ok = pactl({"unload-module", std::to_string(it->second)});
        // The entry is forgotten even when unloading failed, so another call for this name goes
        // through the server's lists.
        m_modules.erase(it);
        return ok;
    }
    // One the server started with: its module, as the server lists it.
    for (const char *kind : {"sinks", "sources"}) {
        std::string out;
        if (!pactl({"--format=json", "list", kind}, &out))
            continue;
        rapidjson::Document doc;
        if (doc.Parse(out.c_str()).HasParseError() || !doc.IsArray())
            continue;
        for (const rapidjson::Value &entry : doc.GetArray()) {
            if (jsonText(entry, "name") != name)
                continue;
            // A device is removed by unloading the module that made it; an unreadable index gives
            // -1 and counts as failure.
            const int module = jsonInt(entry, "owner_module");
            return module >= 0 && pactl({"unload-module", std::to_string(module)});
        }
    }
    return false;
}

bool PrivateSoundServer::setDefaultSink(const std::string &name)
{
    return pactl({"set-default-sink", name});
}

bool PrivateSoundServer::setDefaultSource(const std::string &name)
{
    return pactl({"set-default-source", name});
}

// `kind` is the list pactl is asked for, "sinks" or "sources". The result is -1 when the query
// fails, the device is absent or its volume cannot be read.
int PrivateSoundServer::deviceVolume(const char *kind, const std::string &name)
{
    std::string out;
    if (!pactl({"--format=json", "list", kind}, &out))
        return -1;
    rapidjson::Document doc;
    if (doc.Parse(out.c_str()).HasParseError() || !doc.IsArray())
        return -1;
    for (const rapidjson::Value &entry : doc.GetArray())
        if (jsonText(entry, "name") == name)
            return volumePercentOf(entry);
    return -1;
}

int PrivateSoundServer::sinkVolume(const std::string &name)
{
    return deviceVolume("sinks", name);
}

int PrivateSoundServer::sourceVolume(const std::string &name)
{
    return deviceVolume("sources", name);
}

// The result is never null: a recording that could not start has running() false and ends waits at
// once. The stream's plain pointer to it stays valid because only the unique_ptr moves, not the
// object.
std::unique_ptr<SoundRecording> PrivateSoundServer::recordSink(const std::string &sink)
{
    std::unique_ptr<SoundRecording> rec(new SoundRecording());
    rec->m_stream = std::make_unique<SoundRecording::Stream>();
    rec->m_stream->owner = rec.get();
    if (!started() || !rec->m_stream->start(m_address, sink))
        rec->ended();
    // Drops what arrived while the sink was being restarted, so the test's samples begin around
    // this call.
    rec->clear();
    return rec;
}

std::vector<SoundClient> PrivateSoundServer::clients()
{
    std::vector<SoundClient> out;
    std::string text;
    // A failed query gives an empty list, the same as a server without clients.
    if (!pactl({"--format=json", "list", "clients"}, &text))
        return out;
    rapidjson::Document doc;
    if (doc.Parse(text.c_str()).HasParseError() || !doc.IsArray())
        return out;
    for (const rapidjson::Value &entry : doc.GetArray()) {
        SoundClient c;
        c.index = jsonInt(entry, "index");
        if (const rapidjson::Value *props = member(entry, "properties")) {
            c.name = jsonText(*props, "application.name");
            c.binary = jsonText(*props, "application.process.binary");
            c.pid = jsonInt(*props, "application.process.id");
        }
        out.push_back(c);
    }
    return out;
}

// Lists the streams of one kind and replaces their numbers by names. An entry whose `deviceKey`
// holds 1 gets the name of the device with index 1 in the second list.
std::vector<SoundStream> PrivateSoundServer::streams(const char *kind, const char *deviceKey)
{
    std::vector<SoundStream> out;
    const bool capture = std::strcmp(kind, "source-outputs") == 0;
    std::string text, devicesText;
    if (!pactl({"--format=json", "list", kind}, &text) ||
        !pactl({"--format=json", "list", capture ? "sources" : "sinks"}, &devicesText))
        return out;
    rapidjson::Document doc, devices;
    if (doc.Parse(text.c_str()).HasParseError() || !doc.IsArray() ||
        devices.Parse(devicesText.c_str()).HasParseError() || !devices.IsArray())
        return out;
    std::map<int, std::string> deviceNames;
    for (const rapidjson::Value &d : devices.GetArray())
        deviceNames[jsonInt(d, "index")] = jsonText(d, "name");
    const std::vector<SoundClient> known = clients();
    for (const rapidjson::Value &entry : doc.GetArray()) {
        SoundStream s;
        s.index = jsonInt(entry, "index");
        s.client = jsonInt(entry, "client");
        // An index missing from the device list, perhaps because the device went between the two
        // queries, gives an empty name.
        s.device = deviceNames[jsonInt(entry, deviceKey)];
        s.volumePercent = volumePercentOf(entry);
        if (const rapidjson::Value *props = member(entry, "properties")) {
            s.name = jsonText(*props, "media.name");
            s.clientName = jsonText(*props, "application.name");
        }
        // The stream's own application name wins; the client's name only fills in when that is
        // empty. This comes before the check below, which needs the final name.
        for (const SoundClient &c : known)
            if (c.index == s.client && s.clientName.empty())
                s.clientName = c.name;
        // This helper's own recordings are not the test's streams.
        if (s.clientName == SoundRecording::kRecordingClient)
            continue;
        out.push_back(s);
    }
    return out;
}

std::vector<SoundStream> PrivateSoundServer::captureStreams()
{
    return streams("source-outputs", "source");
}

std::vector<SoundStream> PrivateSoundServer::playbackStreams()
{
    return streams("sink-inputs", "sink");
}

} // namespace testsupport

// The host IPC's cost, each against a reference in the same run:
// - a 2 KB frame from host to child and back (the child decodes, re-encodes
//   and writes it) against the same bytes echoed raw by cat (goal: at most
//   twice the time);
// - the reassembly scanner over 4 KB reads against QByteArray::indexOf
//   finding the same tags (goal: at most 1.5 times).
#include "platform/ipc/IPCFrameReader.h"
#include "platform/ipc/IPCMessage.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A child on two pipes.
struct Child
{
    pid_t pid = -1;
    int in = -1;  // we write
    int out = -1; // we read

    // A failed pipe or spawn is not reported here: in stays -1, or the pipe has no reader left, so
    // the first write fails and the benchmark stops with an error.
    explicit Child(const char *program)
    {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        // The child must not keep the host's ends: holding toChild[1] itself, it would never see
        // end of file on its input.
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        char *argv[] = {const_cast<char *>(program), nullptr};
        if (posix_spawnp(&pid, program, &actions, nullptr, argv, environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The host drops the child's ends too, so that once the child exits, reading out returns 0
        // instead of blocking.
        close(toChild[0]);
        close(fromChild[1]);
        in = toChild[1];
        out = fromChild[0];
    }
    ~Child()
    {
        // Closing in has to come before waitpid: end of file on its input is what makes cat exit,
        // and waiting first would block forever.
        close(in);
        close(out);
        if (pid > 0)
            waitpid(pid, nullptr, 0);
    }
    // True only if a single call takes all the bytes; a short write counts as a failure, like -1.
    bool write(const QByteArray &bytes) const
    {
        return ::write(in, bytes.constData(), bytes.size()) == bytes.size();
    }
};

const QByteArray &payload2k()
{
    static const QByteArray p(2048 - 29, 'p');
    return p;
}

void BM_FrameRoundTripThroughTheChild(benchmark::State &state)
{
    // Without this, writing to a child that has exited would kill the whole process; ignored, the
    // signal becomes a -1 from write, which leads to SkipWithError.
    std::signal(SIGPIPE, SIG_IGN);
    Child child(ECHO_CHILD);
    const QByteArray frame = IPCMessage::encodeMessage(QString::fromLatin1(payload2k())).toUtf8();
    IPCFrameReader reader;
    char buffer[65536];
    for (auto _ : state) {
        if (!child.write(frame)) {
            state.SkipWithError("write failed");
            break;
        }
        QStringList got;
        // One read may bring only part of a frame, so pieces are fed to the same reader until it
        // yields a message. The next frame is written only after that, which keeps one in flight.
        while (got.isEmpty()) {
            const ssize_t n = ::read(child.out, buffer, sizeof buffer);
            if (n <= 0) {
                state.SkipWithError("child ended");
                return;
            }
            got = reader.feed(buffer, static_cast<std::size_t>(n));
        }
        benchmark::DoNotOptimize(got);
    }
    // The frame counts once although it crosses two pipes; the cat run counts the same way, so the
    // rates compare.
    state.SetBytesProcessed(state.iterations() * frame.size());
}

void BM_RawEchoThroughCat(benchmark::State &state)
{
    std::signal(SIGPIPE, SIG_IGN);
    Child child("cat");
    const QByteArray bytes(2048, 'p');
    char buffer[65536];
    for (auto _ : state) {
        if (!child.write(bytes)) {
            state.SkipWithError("write failed");
            break;
        }
        long have = 0;
        // The 2048 bytes may come back in pieces, say 1500 and then 548, so the lengths are
        // summed.
        while (have < bytes.size()) {
            const ssize_t n = ::read(child.out, buffer, sizeof buffer);
            if (n <= 0) {
                state.SkipWithError("cat ended");
                return;
            }
            have += n;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

QByteArray stream()
{
    QByteArray s;
    // Whole frames are appended until 1 MiB is reached, so the stream never ends inside a frame.
    while (s.size() < (1 << 20))
        s += IPCMessage::encodeMessage(QString::fromLatin1(payload2k())).toUtf8();
    return s;
}

void BM_ReassemblyScannerOn4KBlocks(benchmark::State &state)
{
    const QByteArray s = stream();
    for (auto _ : state) {
        IPCFrameReader reader;
        int frames = 0;
        // The last block is cut to what remains: a stream of 1,050,000 bytes would end with 1,424
        // bytes at offset 1,048,576.
        for (int at = 0; at < s.size(); at += 4096)
            frames += reader.feed(s.constData() + at, std::min(4096, s.size() - at)).size();
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(state.iterations() * s.size());
}

// The reference: finding every opening and closing tag with indexOf over
// the whole stream (no carry-over, no decoding).
void BM_IndexOfTags(benchmark::State &state)
{
    const QByteArray s = stream();
    const QByteArray open(IPCMessage::openTag());
    const QByteArray close(IPCMessage::closeTag());
    for (auto _ : state) {
        int frames = 0;
        int at = 0;
        for (;;) {
            const int o = s.indexOf(open, at);
            if (o < 0)
                break;
            const int c = s.indexOf(close, o + open.size());
            if (c < 0)
                break;
            ++frames;
            // Resuming behind the closing tag keeps the pass linear.
            at = c + close.size();
        }
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(state.iterations() * s.size());
}

BENCHMARK(BM_FrameRoundTripThroughTheChild);
BENCHMARK(BM_RawEchoThroughCat);
BENCHMARK(BM_ReassemblyScannerOn4KBlocks);
BENCHMARK(BM_IndexOfTags);

} // namespace

BENCHMARK_MAIN();

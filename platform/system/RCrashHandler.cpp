#include "platform/system/RCrashHandler.h"

#include "platform/corelib/RLog.h"
#include "platform/system/RModulePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zq {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kPathMax = 1024;

char g_folder[kPathMax];
char g_noteName[64];
// Set at install time; read by the note writer only. Empty until then:
// install takes the executable's name.
char g_program[49] = "";
char g_noteSuffix[25] = "";
long g_utcOffsetSeconds = 0;
RCrashHandler::Filter g_filter = nullptr;
volatile sig_atomic_t g_inHandler = 0;

// Small writers that only touch the stack and write(2).
struct Out
{
    int fd;
    void str(const char *s) const
    {
        if (fd >= 0 && s)
            (void)!::write(fd, s, std::strlen(s));
    }
    void hex(unsigned long long v) const
    {
        char buf[32];
        int n = 0;
        do {
            const int d = int(v & 0xF);
            buf[n++] = char(d < 10 ? '0' + d : 'a' + d - 10);
            v >>= 4;
        } while (v && n < 32);
        char out[33];
        for (int i = 0; i < n; ++i)
            out[i] = buf[n - 1 - i];
        out[n] = '\0';
        str(out);
    }
    void dec(long long v) const
    {
        char buf[32];
        int n = 0;
        bool neg = v < 0;
        unsigned long long u = neg ? 0ULL - (unsigned long long)v : (unsigned long long)v;
        do {
            buf[n++] = char('0' + u % 10);
            u /= 10;
        } while (u && n < 31);
        char out[33];
        int k = 0;
        if (neg)
            out[k++] = '-';
        for (int i = 0; i < n; ++i)
            out[k++] = buf[n - 1 - i];
        out[k] = '\0';
        str(out);
    }
};

void put2(char *&p, int v, int width)
{
    char tmp[4];
    for (int i = width - 1; i >= 0; --i) {
        tmp[i] = char('0' + v % 10);
        v /= 10;
    }
    for (int i = 0; i < width; ++i)
        *p++ = tmp[i];
}

// "hh.mm.ss.zzz" of the local time, from a UTC offset taken at install time
// (localtime() may lock or allocate, so it is not called here).
void makeNoteName(char *out)
{
    struct timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    long long secs = (long long)ts.tv_sec + g_utcOffsetSeconds;
    long long day = secs % 86400;
    if (day < 0)
        day += 86400;
    char *p = out;
    put2(p, int(day / 3600), 2);
    *p++ = '.';
    put2(p, int((day / 60) % 60), 2);
    *p++ = '.';
    put2(p, int(day % 60), 2);
    *p++ = '.';
    put2(p, int(ts.tv_nsec / 1000000), 3);
    const size_t suffix = std::strlen(g_noteSuffix);
    std::memcpy(p, g_noteSuffix, suffix);
    std::memcpy(p + suffix, ".dmp", 5);
}

// Copies text into a fixed buffer of `size` bytes, cut at a whole UTF-8
// character, always terminated.
void copyCut(char *to, size_t size, const QByteArray &text)
{
    size_t n = std::min(size - 1, size_t(text.size()));
    while (n > 0 && n < size_t(text.size()) && (uchar(text[int(n)]) & 0xC0) == 0x80)
        --n;
    std::memcpy(to, text.constData(), n);
    to[n] = '\0';
}

const char *signalName(int signo)
{
    switch (signo) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

// The end of the trace log (at most its last 4 KiB, from the first whole
// line) into the note, so the note holds the lines before the crash.
void copyLogTail(const Out &out)
{
    const char *logPath = RLog::crashLogPath();
    if (!logPath || !*logPath)
        return;
    const int log = ::open(logPath, O_RDONLY | O_CLOEXEC);
    if (log < 0)
        return;
    char tail[4096];
    const off_t size = ::lseek(log, 0, SEEK_END);
    const off_t from = size > off_t(sizeof tail) ? size - off_t(sizeof tail) : 0;
    ssize_t n = -1;
    if (size > 0 && ::lseek(log, from, SEEK_SET) == from)
        n = ::read(log, tail, sizeof tail);
    ::close(log);
    if (n <= 0)
        return;
    ssize_t first = 0;
    if (from > 0) {
        while (first < n && tail[first] != '\n')
            ++first;
        ++first;
    }
    if (first >= n)
        return;
    out.str("last trace lines:\n");
    (void)!::write(out.fd, tail + first, size_t(n - first));
}

void defaultFilter(int signo, siginfo_t *info, void *)
{
    RCrashHandler::writeCrashNote(signo, info);
    RCrashHandler::dieWith(signo);
}

void dispatch(int signo, siginfo_t *info, void *context)
{
    if (g_inHandler) // a fault inside the note writer: give up at once
        RCrashHandler::dieWith(signo);
    g_inHandler = 1;
    if (g_filter)
        g_filter(signo, info, context);
    else
        defaultFilter(signo, info, context);
    RCrashHandler::dieWith(signo);
}

} // namespace

void RCrashHandler::setNoteNaming(const QString &program, const QString &fileSuffix)
{
    copyCut(g_program, sizeof g_program, program.toUtf8());
    // A file name's part: no folder separators.
    QString suffix = fileSuffix;
    suffix.replace(QLatin1Char('/'), QLatin1Char('_'));
    copyCut(g_noteSuffix, sizeof g_noteSuffix, QFile::encodeName(suffix));
}

bool RCrashHandler::install(const QString &folder, Filter filter)
{
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    if (native.isEmpty() || size_t(native.size()) + 20 >= kPathMax)
        return false;
    QDir().mkpath(folder);
    std::memcpy(g_folder, native.constData(), size_t(native.size()) + 1);
    g_filter = filter;
    // The note names the program that crashed: the executable's own name
    // unless the program gave one.
    if (!g_program[0]) {
        const QString executable = QFileInfo(RModulePath::modulePath()).fileName();
        copyCut(g_program, sizeof g_program,
                (executable.isEmpty() ? QStringLiteral("Quenlor") : executable).toUtf8());
    }

    time_t now = ::time(nullptr);
    struct tm local;
    ::localtime_r(&now, &local);
    g_utcOffsetSeconds = local.tm_gmtoff;

    // backtrace() loads its unwinder on first use, which allocates: do that
    // now rather than in a broken process.
    void *frames[4];
    (void)::backtrace(frames, 4);

    static char *altStack = nullptr;
    if (!altStack) {
        const size_t size = 64 * 1024;
        altStack = new char[size];
        stack_t ss;
        std::memset(&ss, 0, sizeof ss);
        ss.ss_sp = altStack;
        ss.ss_size = size;
        ::sigaltstack(&ss, nullptr);
    }

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = &dispatch;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    bool ok = true;
    for (int s : kFatalSignals)
        ok = (::sigaction(s, &sa, nullptr) == 0) && ok;
    return ok;
}

const char *RCrashHandler::writeCrashNote(int signo, const siginfo_t *info)
{
    // What the trace log's writer thread still holds goes to the file first.
    RLog::flushForCrash();
    makeNoteName(g_noteName);
    char path[kPathMax + 64];
    const size_t folderLen = std::strlen(g_folder);
    std::memcpy(path, g_folder, folderLen);
    path[folderLen] = '/';
    std::memcpy(path + folderLen + 1, g_noteName, std::strlen(g_noteName) + 1);

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    const Out out{fd};
    out.str(g_program);
    out.str(" crash\n");
    out.str("signal: ");
    out.dec(signo);
    out.str(" (");
    out.str(signalName(signo));
    out.str(")\n");
    out.str("错误代码：");
    out.hex(info ? (unsigned long long)(unsigned)info->si_code : 0ULL);
    out.str("\n错误地址：");
    // Only a fault the kernel raised has an address: a signal another
    // process sent (kill, a positive si_code being the kernel's) carries the
    // sender's pid and uid where the address would stand.
    const bool faultAddress = info && info->si_code > 0 && signo != SIGABRT;
    out.hex(faultAddress ? (unsigned long long)(uintptr_t)info->si_addr : 0ULL);
    out.str("\npid: ");
    out.dec((long long)::getpid());
    out.str("\nbacktrace:\n");
    void *frames[64];
    const int n = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, n, fd);
    copyLogTail(out);
    ::fsync(fd);
    ::close(fd);
    return g_noteName;
}

void RCrashHandler::dieWith(int signo)
{
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(signo, &sa, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signo);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signo);
    ::_exit(128 + signo);
}

QStringList RCrashHandler::crashNotes(const QString &folder)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    return dir.entryList({QStringLiteral("*.dmp")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
}

QString RCrashHandler::folder()
{
    return QFile::decodeName(g_folder);
}

} // namespace Zq

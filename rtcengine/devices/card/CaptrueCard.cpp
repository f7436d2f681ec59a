/*
 * Switches a capture card between its HDMI and SDI inputs by running an external control tool, and
 * keeps the related settings in the "capture" section of card.ini. Construction reads the tool
 * path and default input from that file and applies the input; later selections and device changes
 * go through runInput and Execute as well. The current input, the default input and the device
 * index are held in the object, while names and addresses are read from the file on each query. In
 * memory 1 is HDMI and 0 is SDI, but the stored signalsource value is the other way round.
 */
#include "rtcengine/devices/card/CaptrueCard.h"

#include "rtcengine/workcentre/EngineUtils.h"
#include "rtcengine/workcentre/ZQLog.h"
#include "rtcengine/workcentre/ZQreaderINI.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VimoroRtc {

namespace {

const char kSection[] = "capture";
// Enough for any answer of the tool; the rest is read and dropped.
const size_t kOutputLimit = 64 * 1024;

// A name card.ini cannot hold: a control character (a line break would add
// keys of its own) or "#", where the file's reader starts a comment, so the
// name would come back cut short.
bool unstorableName(const std::string &text)
{
    // Read as unsigned char so that bytes of UTF-8 text stay above the limit: 0xC3 in a signed
    // char would be -61, below 0x20, and accented names would be refused.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F || c == '#')
            return true;
    return false;
}

// A key with an empty value counts as missing and gives the fallback.
int readInt(const ZQreaderINI &ini, const char *key, int fallback)
{
    std::string text;
    if (ini.getValue(kSection, key, text) != 0 || text.empty())
        return fallback;
    return static_cast<int>(LeadingInt(text));
}

// An empty value gives the fallback here too, so a source stored with an empty display name is
// listed under its built-in one.
std::string readText(const ZQreaderINI &ini, const char *key, const char *fallback)
{
    std::string text;
    if (ini.getValue(kSection, key, text) != 0 || text.empty())
        return fallback;
    return text;
}

} // namespace

std::string intToString(int value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters and a terminator.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

// A variable that is set but empty counts as unset: the program directory then comes from
// GetModulePath() and controlTool keeps the default of Settings.
CaptrueCard::Settings CaptrueCard::Settings::fromEnvironment()
{
    Settings s;
    const char *dir = std::getenv("QUENLOR_ENGINE_PROGRAM_DIR");
    s.programDir = dir && *dir ? dir : GetModulePath();
    if (const char *tool = std::getenv("QUENLOR_MWCAP_CONTROL"); tool && *tool)
        s.controlTool = tool;
    return s;
}

CaptrueCard::CaptrueCard()
    : CaptrueCard(Settings::fromEnvironment())
{}

CaptrueCard::CaptrueCard(const Settings &settings)
    : programDir_(settings.programDir)
    , controlTool_(settings.controlTool)
{
    ZQreaderINI ini;
    // The result is not checked, because each lookup below has its own fallback.
    ini.readINI(configPath());
    // A path in card.ini overrides the one from the settings. This has to come before runInput,
    // which executes controlTool_.
    controlTool_ = readText(ini, "controltool", controlTool_.c_str());
    std::string value;
    // 0 is a real value meaning HDMI, so a missing key is turned into -1. That matches neither
    // branch: no tool is run and no default is set.
    const bool haveSignal = ini.getValue(kSection, "signalsource", value) == 0 && !value.empty();
    const int signal = haveSignal ? static_cast<int>(LeadingInt(value)) : -1;
    // The stored codes are inverted against the input numbers: 0 selects input 1, 1 selects input
    // 0. EditSignalSource writes the same mapping.
    if (signal == 0) {
        captureCard_CurSignal = 1;
        defaultSignal = 1;
        runInput(1);
        ZQ_INFO("cur default signalsource=%d is hdmi...", signal);
    } else if (signal == 1) {
        captureCard_CurSignal = 0;
        defaultSignal = 0;
        runInput(0);
        ZQ_INFO("cur default signalsource=%d is sdi...", signal);
    }
}

std::string CaptrueCard::configPath() const
{
    return programDir_ + "/sdk/card.ini";
}

// An unreadable file gives an empty name, while a readable one without the key gives the built-in
// name, so callers can tell the two apart.
std::string CaptrueCard::cardName() const
{
    ZQreaderINI ini;
    if (ini.readINI(configPath()) != 0)
        return std::string();
    return readText(ini, "cardname", "VIMORO");
}

// Runs the tool with args and returns what it wrote to standard output, blocking until that output
// is closed and the tool has exited. An empty string can mean a failure or a silent tool; the exit
// code is only logged.
std::string CaptrueCard::Execute(const std::vector<std::string> &args)
{
    // Only a fixed, absolute program is run; nothing is looked up in PATH
    // and nothing goes through a shell.
    if (controlTool_.empty() || controlTool_[0] != '/') {
        ZQ_ERROR("control tool (%s) is no absolute path", controlTool_.c_str());
        return std::string();
    }
    // Built before the fork because allocating memory in the child is not async-signal-safe. The
    // entries point into controlTool_ and args, which outlive the exec, and the list must end with
    // a null pointer.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(controlTool_.c_str()));
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    int out[2];
    // Setting close-on-exec at creation keeps a program started by another thread from inheriting
    // the write end, which would delay the end of file awaited below. The dup2 copy on standard
    // output does not carry the flag.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ZQ_WARN("cmd(%s) pipe error:%s", controlTool_.c_str(), std::strerror(errno));
        return std::string();
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        ZQ_WARN("cmd(%s) fork error:%s", controlTool_.c_str(), std::strerror(errno));
        ::close(out[0]);
        ::close(out[1]);
        return std::string();
    }
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec. Everything
        // opened here closes at exec except the two standard descriptors
        // made from it.
        ::dup2(out[1], STDOUT_FILENO);
        // The tool sees an immediate end of input instead of reading what is meant for this
        // program.
        int devnull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (devnull >= 0)
            ::dup2(devnull, STDIN_FILENO);
        ::execvp(argv[0], argv.data());
        // The tool did not start. This copy still holds whatever output of
        // the program was waiting in its buffers; a runtime that flushes them
        // at _exit (the sanitizers' does) would hand that to the caller as
        // the tool's answer, so the pipe is let go first.
        ::close(STDOUT_FILENO);
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent's write end had to be closed first: while it is open, read would never report the
    // end and the loop would hang.
    std::string output;
    char piece[128];
    for (;;) {
        ssize_t n = ::read(out[0], piece, 127);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Checked before appending, so the result can pass the limit by less than one piece: at
        // most 65535 + 127 = 65662 bytes. Reading goes on beyond it, since a full pipe would block
        // the tool.
        if (output.size() < kOutputLimit)
            output.append(piece, static_cast<size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    // Waiting comes after draining, because a tool blocked on a full pipe would never exit. It
    // also reaps the child, and a signal merely restarts it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit code of 127 can come from the child branch above when the exec failed; a tool ended
    // by a signal is logged as -1.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ZQ_INFO("cmd (%s) ret = %d", controlTool_.c_str(), code);
    return output;
}

// Callers pass only 1 or 0. Input 0 with device index 2 runs the tool with "-v sdi /dev/video2".
// Its answer is logged and not evaluated.
void CaptrueCard::runInput(int input)
{
    const std::vector<std::string> args = {"-v", input == 1 ? "hdmi" : "sdi",
                                           "/dev/video" + intToString(m_device_index)};
    const std::string output = Execute(args);
    ZQ_INFO("shell = %s %s %s %s ret = %s", controlTool_.c_str(), args[0].c_str(), args[1].c_str(),
            args[2].c_str(), output.c_str());
}

// Appends to the caller's list without clearing it, with the default input first. EditSignalSource
// reads the order the same way. Without a default only HDMI is listed.
bool CaptrueCard::GetSignalSources(std::list<ZQSignalSource> &sources)
{
    ZQreaderINI ini;
    ini.readINI(configPath());
    ZQSignalSource hdmi;
    hdmi.type = 1;
    hdmi.name = "HDMI";
    hdmi.editname = readText(ini, "cardhdmishowname", "HDMI");
    hdmi.ctrolAddress = readInt(ini, "hdmiaddress", 1);
    hdmi.controlPtzType = readInt(ini, "cardhdmiptztype", 3);
    ZQSignalSource sdi;
    sdi.type = 0;
    sdi.name = "SDI";
    sdi.editname = readText(ini, "cardsdishowname", "SDI");
    sdi.ctrolAddress = readInt(ini, "sdiaddress", 2);
    sdi.controlPtzType = readInt(ini, "cardsdiptztype", 3);
    if (defaultSignal == 1) {
        sources.push_back(hdmi);
        sources.push_back(sdi);
    } else if (defaultSignal == 0) {
        sources.push_back(sdi);
        sources.push_back(hdmi);
    } else {
        sources.push_back(hdmi);
    }
    return true;
}

// The new input is remembered before the tool runs, so repeating a selection does not run it
// again. A type other than 0 or 1 is remembered too, but starts no tool.
bool CaptrueCard::selectInput(const char *function, const ZQSignalSource &source)
{
    ZQ_INFO("%s Start.", function);
    if (source.type == captureCard_CurSignal) {
        ZQ_INFO("captureCard_CurSignal=%d Not Need To change .", captureCard_CurSignal);
        return true;
    }
    captureCard_CurSignal = source.type;
    if (source.type == 1 || source.type == 0)
        runInput(source.type);
    ZQ_INFO("%s End.", function);
    return true;
}

// Opening and changing a source take the same path and differ only in the name that is logged.
bool CaptrueCard::SetOpenSignalSource(const ZQSignalSource &source)
{
    return selectInput("VimoroRtc::CaptrueCard::SetOpenSignalSource", source);
}

bool CaptrueCard::SetChangeSignalSource(const ZQSignalSource &source)
{
    return selectInput("VimoroRtc::CaptrueCard::SetChangeSignalSource", source);
}

// Stores the sources and makes the first one the default. The tool is not run: the card keeps its
// current input, and the stored default is applied when the next object is constructed.
bool CaptrueCard::EditSignalSource(const std::list<ZQSignalSource> &sources)
{
    ZQ_INFO("VimoroRtc::CaptrueCard::EditSignalSource Start.");
    if (sources.empty()) {
        ZQ_ERROR("no signal source to store");
        return false;
    }
    // Refuse the whole edit before anything is changed.
    for (const ZQSignalSource &s : sources) {
        if (unstorableName(s.editname)) {
            ZQ_ERROR("signal source name holds a control character or '#', not stored");
            return false;
        }
    }
    // The existing file is loaded first, so the edit is made on top of the keys already stored.
    ZQreaderINI ini;
    ini.readINI(configPath());
    // The new default input takes effect once it is stored: a failed write
    // leaves the card as the file describes it.
    const ZQSignalSource &first = sources.front();
    int newDefault = defaultSignal;
    if (first.type == 1) {
        newDefault = 1;
        ZQ_INFO(" change to hdmi signalsource 0");
        ini.setValue("signalsource", 0, kSection);
    } else if (first.type == 0) {
        newDefault = 0;
        ZQ_INFO(" change to sdi signalsource 1");
        ini.setValue("signalsource", 1, kSection);
    }
    // An input absent from the list gets no new values, so a list with only SDI sets no HDMI keys.
    for (const ZQSignalSource &s : sources) {
        if (s.type == 1) {
            ZQ_INFO(" change to hdmi controlAddress=%d,signalEditName=%s,controlPtzType=%d ",
                    s.ctrolAddress, s.editname.c_str(), s.controlPtzType);
            ini.setValue("hdmiaddress", s.ctrolAddress, kSection);
            ini.setValue("cardhdmishowname", s.editname, kSection);
            ini.setValue("cardhdmiptztype", s.controlPtzType, kSection);
        } else if (s.type == 0) {
            ZQ_INFO(" change to sdi controlAddress=%d,signalEditName=%s,controlPtzType=%d ",
                    s.ctrolAddress, s.editname.c_str(), s.controlPtzType);
            ini.setValue("sdiaddress", s.ctrolAddress, kSection);
            ini.setValue("cardsdishowname", s.editname, kSection);
            ini.setValue("cardsdiptztype", s.controlPtzType, kSection);
        }
    }
    // Success is 1 here, unlike readINI and getValue, where it is 0.
    const bool written = ini.writeINI() == 1;
    if (written)
        defaultSignal = newDefault;
    else
        ZQ_ERROR("file(%s) can not written", configPath().c_str());
    ZQ_INFO("VimoroRtc::CaptrueCard::EditSignalSource End.");
    return written;
}

void CaptrueCard::SetCardCaptureIndex(int device_index)
{
    ZQ_INFO("VimoroRtc::CaptrueCard::SetCardCaptureIndex Start.");
    if (device_index == m_device_index)
        return;
    ZQ_INFO("m_device_index(%d) != device_index(%d).", m_device_index, device_index);
    // Must be set before runInput, which builds the device path from it. Moving from index 0 to 1
    // with HDMI current runs "-v hdmi /dev/video1", so the new device gets the same input.
    m_device_index = device_index;
    if (captureCard_CurSignal == 1 || captureCard_CurSignal == 0)
        runInput(captureCard_CurSignal);
    ZQ_INFO("VimoroRtc::CaptrueCard::SetCardCaptureIndex End.");
}

} // namespace VimoroRtc

/*
 * Keeps the user's audio choices in memory and mirrors them to the application configuration.
 * load() stores the master control and fills the members from the cache's configuration table; the
 * getters then answer from memory under m_lock. A setter goes the other way through persist() and
 * writeKey(): file, cache table, then member. load() has to come first, because without a master
 * control a setter returns false and the conference queries return 0. soundFile() stands apart and
 * only turns a sound name into a path it accepts.
 */
#include "rtcbusiness/shared/components/RRtcAudioSettings.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAppConfig.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace Zq::RRtc {

// These texts are the keys as they stand in the stored configuration, spelling included; changing
// one leaves the value saved under the old text unread.
const char *RRtcAudioSettings::kCaptureDevice = "currentAudioCaptureDevice";
const char *RRtcAudioSettings::kOutputDevice = "currentAudioOutputDevice";
const char *RRtcAudioSettings::kLocalSaveLevel = "localSaveOutputDeviceLevel";
const char *RRtcAudioSettings::kOutputLevel = "audioOutputDeviceLevel";
const char *RRtcAudioSettings::kCaptureLevel = "audioCaptureDeviceLevel";
const char *RRtcAudioSettings::kUnsupportedIn = "unSupportedInputAudioDevice";
const char *RRtcAudioSettings::kUnsupportedOut = "unSupportedOutputAudioDevice";
const char *RRtcAudioSettings::kDenoiseMode = "curentDenoiseMode";
const char *RRtcAudioSettings::kDenoiseList = "DenoiseModeList";

namespace {

// A decimal integer of the whole text; false for anything else.
bool readInt(const std::string &text, int &out)
{
    if (text.empty())
        return false;
    // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
    // make a good number look bad.
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The end check refuses trailing text: "12a" stops at 'a' and fails, and "abc" stops where it
    // began. The INT bounds matter where long is wider than int. On failure out keeps its old
    // value.
    if (errno != 0 || !end || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

// A stored volume, kept as stored (also 0); kDefaultLevel when none or not
// a volume.
int readLevel(RRtcMasterControl *ctrl, const char *key)
{
    bool found = false;
    int v = 0;
    // readKey sits in the first operand, so found is filled before it is tested. "0" gives 0 and
    // "128" gives 128, while "300", "-1" and "loud" fall through to 255.
    if (readInt(RRtcAudioSettings::readKey(ctrl, key, &found), v) && found && v >= 0 && v <= 255)
        return v;
    return RRtcAudioSettings::kDefaultLevel;
}

} // namespace

const char *RRtcAudioSettings::configName()
{
    return "ui";
}

const char *RRtcAudioSettings::groupName()
{
    return "AppUser";
}

const char *RRtcAudioSettings::moduleName()
{
    return "RAudio";
}

std::string RRtcAudioSettings::soundFile(const std::string &name)
{
    // A NUL inside the name would end it early for calls that take C strings, so the file opened
    // could differ from the name checked here.
    if (name.empty() || name.find('\0') != std::string::npos)
        return std::string();
    if (name.front() == '/') {
        // A whole path is taken only where the program keeps its own sounds:
        // a file of the sounds folder, or the copy of the test sound the
        // audio settings page writes into the configuration folder
        // ("text.wav"). Resolved first, so ".." and links lead nowhere else.
        namespace fs = std::filesystem;
        // With an error code the path calls report failure here instead of throwing; any failure
        // refuses the name.
        std::error_code ec;
        const fs::path file = fs::weakly_canonical(fs::path(name), ec);
        if (ec)
            return std::string();
        const fs::path sounds = fs::weakly_canonical(fs::path(RApp::appDir()) / "sounds", ec);
        if (ec)
            return std::string();
        const fs::path testSound =
            fs::weakly_canonical(fs::path(RApp::appDir()) / "config" / "text.wav", ec);
        if (ec)
            return std::string();
        // Only direct children of the sounds folder match: "sounds/a/b.wav" has the parent
        // "sounds/a" and is refused. The resolved path is returned, not the text that came in, so
        // the caller opens what was compared.
        if (file == testSound || (file.parent_path() == sounds && file.has_filename()))
            return file.string();
        return std::string();
    }
    // Without a separator the name cannot leave the folder it is appended to. Whether the file
    // exists is not looked at, so the caller must expect the opening to fail.
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return std::string();
    return RApp::appDir() + "/sounds/" + name;
}

RRtcAudioSettings *RRtcAudioSettings::instance()
{
    // Built on the first call; the language makes that initialisation run once even when several
    // threads arrive together.
    static RRtcAudioSettings settings;
    return &settings;
}

std::string RRtcAudioSettings::readKey(RRtcMasterControl *ctrl, const std::string &key, bool *found)
{
    // Cleared before the first early return, so a caller sees false on each path that ends without
    // the key.
    if (found)
        *found = false;
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (!cache)
        return std::string();
    // Kept in a local because the iterators and the props reference below point into it and need
    // it alive until the return.
    const slothjson::RAppConfigGroup_Response_t group =
        cache->getGroupConfigById(configName(), groupName());
    const auto module = group.group.modules.find(moduleName());
    if (module == group.group.modules.end())
        return std::string();
    const auto &props = module->second.options.options;
    const auto prop = props.find(key);
    if (prop == props.end())
        return std::string();
    // Set also when the stored text is "null", which lets a caller tell a key with an empty value
    // from a missing one, though both return empty text.
    if (found)
        *found = true;
    // The configuration writes "null" for an empty value.
    return prop->second == "null" ? std::string() : prop->second;
}

bool RRtcAudioSettings::writeKey(RRtcMasterControl *ctrl, const std::string &key,
                                 const std::string &value)
{
    RRtcAppConfig *config = ctrl ? ctrl->appConfig() : nullptr;
    if (!config)
        return false;
    // The file goes first: if it refuses, the return leaves the cache table agreeing with what is
    // still on disk.
    if (!config->updateXmlConfig(configName(), groupName(), moduleName(), key, value)) {
        rtraceLog(3, "RRtcAudioSettings: {0} not written to the configuration", key);
        return false;
    }
    // A missing cache does not fail the write, since the file already holds the value; the result
    // speaks for the file.
    if (RRazUvodaCache *cache = ctrl->cache())
        cache->updateModulePropsById(configName(), groupName(), moduleName(), key, value);
    return true;
}

void RRtcAudioSettings::load(RRtcMasterControl *ctrl)
{
    // Stored before the keys are read; from here on persist() and the conference queries work
    // through this control.
    m_ctrl.store(ctrl);
    // The keys are read into locals first, so m_lock is not held across the cache calls and the
    // members then change together in one short locked block.
    const std::string capture = readKey(ctrl, kCaptureDevice, nullptr);
    const std::string output = readKey(ctrl, kOutputDevice, nullptr);
    // Only the exact text "true" switches this on; "1" or "True" counts as false.
    const bool localSave = readKey(ctrl, kLocalSaveLevel, nullptr) == "true";
    const int captureLevel = readLevel(ctrl, kCaptureLevel);
    const int outputLevel = readLevel(ctrl, kOutputLevel);
    int denoise = 0;
    if (!readInt(readKey(ctrl, kDenoiseMode, nullptr), denoise))
        denoise = 0;
    const std::string in = readKey(ctrl, kUnsupportedIn, nullptr);
    const std::string out = readKey(ctrl, kUnsupportedOut, nullptr);
    RMutexLocker hold(m_lock);
    m_captureDevice = capture;
    m_outputDevice = output;
    m_localSaveLevel = localSave;
    m_captureLevel = captureLevel;
    m_outputLevel = outputLevel;
    m_denoiseMode = denoise;
    m_unsupportedIn = in;
    m_unsupportedOut = out;
}

// Generates getters that return a copy. The copy is made before hold is destroyed, so a concurrent
// load() or setter cannot change a string while it is being copied.
#define AUDIO_SETTING_GET(type, name, member)                                                      \
    type RRtcAudioSettings::name() const                                                           \
    {                                                                                              \
        RMutexLocker hold(m_lock);                                                                 \
        return member;                                                                             \
    }
AUDIO_SETTING_GET(std::string, currentAudioCaptureDevice, m_captureDevice)
AUDIO_SETTING_GET(std::string, currentAudioOutputDevice, m_outputDevice)
AUDIO_SETTING_GET(int, curentDenoiseMode, m_denoiseMode)
AUDIO_SETTING_GET(std::string, unSupportedInputAudioDevice, m_unsupportedIn)
AUDIO_SETTING_GET(std::string, unSupportedOutputAudioDevice, m_unsupportedOut)
AUDIO_SETTING_GET(int, audioCaptureDeviceLevel, m_captureLevel)
AUDIO_SETTING_GET(int, audioOutputDeviceLevel, m_outputLevel)
AUDIO_SETTING_GET(bool, localSaveOutputDeviceLevel, m_localSaveLevel)
#undef AUDIO_SETTING_GET

bool RRtcAudioSettings::persist(const char *key, const std::string &value)
{
    return writeKey(m_ctrl.load(), key, value);
}

bool RRtcAudioSettings::setCurrentAudioCaptureDevice(const std::string &name)
{
    // The write runs before m_lock is taken, so getters do not wait for the file. The other
    // setters follow the same order.
    if (!persist(kCaptureDevice, name))
        return false;
    RMutexLocker hold(m_lock);
    m_captureDevice = name;
    return true;
}

bool RRtcAudioSettings::setCurrentAudioOutputDevice(const std::string &name)
{
    if (!persist(kOutputDevice, name))
        return false;
    RMutexLocker hold(m_lock);
    m_outputDevice = name;
    return true;
}

bool RRtcAudioSettings::setAudioCaptureDeviceLevel(int level)
{
    // Stored as decimal text, 128 as "128". readLevel takes it back on the next load only if it
    // lies in 0 to 255; otherwise the default level is used.
    if (!persist(kCaptureLevel, std::to_string(level)))
        return false;
    RMutexLocker hold(m_lock);
    m_captureLevel = level;
    return true;
}

bool RRtcAudioSettings::setAudioOutputDeviceLevel(int level)
{
    if (!persist(kOutputLevel, std::to_string(level)))
        return false;
    RMutexLocker hold(m_lock);
    m_outputLevel = level;
    return true;
}

bool RRtcAudioSettings::setDenoiseMode(int mode)
{
    // Unlike a volume, the mode has no range on reading: load() accepts whatever int was written
    // here, negative ones included.
    if (!persist(kDenoiseMode, std::to_string(mode)))
        return false;
    RMutexLocker hold(m_lock);
    m_denoiseMode = mode;
    return true;
}

int RRtcAudioSettings::ownAudioState() const
{
    RRtcMasterControl *ctrl = m_ctrl.load();
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (!cache)
        return 0;
    // Two lookups: the cache first gives the id of the own terminal, then the state kept under
    // that id.
    return cache->termState(cache->selectConfTermIdByType(Zq::eTerminalType_Own)).audioState();
}

int RRtcAudioSettings::confActivity() const
{
    RRtcMasterControl *ctrl = m_ctrl.load();
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    return cache ? cache->selectConfActivity() : 0;
}

std::uint32_t RRtcAudioSettings::termIdByType(int role) const
{
    RRtcMasterControl *ctrl = m_ctrl.load();
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    // The role is cast without a check, so callers pass a value of Zq::eTerminalType.
    return cache ? cache->selectConfTermIdByType(static_cast<Zq::eTerminalType>(role)) : 0;
}

} // namespace Zq::RRtc

/*
 * Turns the application's device, volume and test calls into calls on the work centre's MediaBase;
 * choosing a device takes a different SDK call before a conference than during one. getDevList
 * supplies the names and fills a still empty current name with the SDK's default, which the
 * reapply methods then hand to the setters. Plug reports come in through the sink the constructor
 * installs; they refresh the stored lists and names and go on to the observer. The lists and
 * current names are shared between threads under m_, while the observer and the test flags are
 * atomics.
 */
#include "rtcengine/devices/audio/ZQAudioDevMgrImp.h"

#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <cstring>

namespace VimoroRtc {

namespace {

// Copies a name that fits a device record with its terminator; false (and
// nothing copied) for one that does not.
bool copyName(char (&out)[ZQ_MAX_DEVICE_ID_LENGTH], const char *name)
{
    // The count stops at the buffer size: a name of 127 characters gives 127 and fits with its
    // terminator, while one of 128 or more gives 128 and is refused.
    size_t n = ::strnlen(name, ZQ_MAX_DEVICE_ID_LENGTH);
    if (n >= static_cast<size_t>(ZQ_MAX_DEVICE_ID_LENGTH))
        return false;
    // The terminator comes from this clearing, since the copy below takes only the n characters of
    // the name.
    std::memset(out, 0, sizeof out);
    std::memcpy(out, name, n);
    return true;
}

} // namespace

ZQAudioDevMgrImp::ZQAudioDevMgrImp(ShareWorkCenter *workCenter)
    : m_pWorkcenter(workCenter)
{
    // Listing has to come before reapplying: getDevList is what puts the SDK's default into the
    // empty current name that reapplyRecordDevice reads. It takes m_ itself, so it runs on a local
    // list, and the lock is held only to store the result. Failures are ignored here; without a
    // media bridge the lists and names just stay empty.
    std::list<ZQAudioDevInfo> record;
    getDevList(record, kZQAudioRecordDevice);
    {
        Zq::RMutexLocker lock(m_);
        recordDevices_ = record;
    }
    reapplyRecordDevice();
    std::list<ZQAudioDevInfo> playout;
    getDevList(playout, kZQAudioPlayoutDevice);
    {
        Zq::RMutexLocker lock(m_);
        playoutDevices_ = playout;
    }
    reapplyPlayoutDevice();
    // Installed last, when both lists are stored. A plug report compared with a list still empty
    // would name the first device found as the one added.
    if (m_pWorkcenter)
        m_pWorkcenter->SetAudioPlugSink(this);
}

// The sink is withdrawn in the body, while the lists, names and lock that a report uses still
// exist.
ZQAudioDevMgrImp::~ZQAudioDevMgrImp()
{
    // Waits for a plug report in progress on the media thread.
    if (m_pWorkcenter)
        m_pWorkcenter->SetAudioPlugSink(nullptr);
}

std::string ZQAudioDevMgrImp::AudioDeviceListDifference(int kind, bool added)
{
    std::string name;
    // The flag is inverted because RefreshDevList asks whether a device was removed. The call also
    // replaces the stored list, so asking again for the same change gives an empty name. A kind
    // other than playout counts as record, here and in the methods below.
    RefreshDevList(
        name, kind == kZQAudioPlayoutDevice ? kZQAudioPlayoutDevice : kZQAudioRecordDevice, !added);
    return name;
}

bool ZQAudioDevMgrImp::AudioDefaultDeviceChanged(const std::string &name, int kind)
{
    // True only when the name differs from the stored one, so a repeated report of the same
    // default counts as no change.
    return UpdateDefaultDevName(
        kind == kZQAudioPlayoutDevice ? kZQAudioPlayoutDevice : kZQAudioRecordDevice, name);
}

void ZQAudioDevMgrImp::onAudioDeviceStateChanged(const std::string &name, int kind, int state)
{
    // The pointer is loaded once, so the null check and the call use the same observer even if
    // setObserver changes it in between. State 0 is passed on as added, any other value as
    // removed.
    if (ZQAudioDeviceCallback *cb = observer_.load())
        cb->onAudioDeviceStateChanged(name.c_str(),
                                      kind == kZQAudioPlayoutDevice ? kZQAudioPlayoutDevice
                                                                    : kZQAudioRecordDevice,
                                      state == 0 ? kZQAudioDeviceAdded : kZQAudioDeviceRemoved);
}

void ZQAudioDevMgrImp::onAudioDefaultDeviceChanged(const std::string &name, int kind)
{
    if (ZQAudioDeviceCallback *cb = observer_.load())
        cb->onAudioDefaultDeviceChanged(name.c_str(), kind == kZQAudioPlayoutDevice
                                                          ? kZQAudioPlayoutDevice
                                                          : kZQAudioRecordDevice);
}

void ZQAudioDevMgrImp::onAudioDeviceVolumeChanged(const std::string &name, int kind)
{
    ZQAudioDeviceCallback *cb = observer_.load();
    const bool playout = kind == kZQAudioPlayoutDevice;
    int32_t volume = 0;
    // The report brings no level, so it is read back from the SDK for the device in use; the name
    // is only passed along. If the level cannot be read, the observer is not told.
    if (!cb || getVolume(&volume, playout) != 0)
        return;
    cb->onAudioDeviceVolumeChanged(name.c_str(),
                                   playout ? kZQAudioPlayoutDevice : kZQAudioRecordDevice, volume);
}

int ZQAudioDevMgrImp::setObserver(ZQAudioDeviceCallback *observer)
{
    // Null is accepted and ends the notifications.
    observer_ = observer;
    return 0;
}

ZQAudioDeviceCallback *ZQAudioDevMgrImp::observer()
{
    return observer_.load();
}

int ZQAudioDevMgrImp::getDevList(std::list<ZQAudioDevInfo> &list, ZQAudioDeviceType type)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getDevList Start.");
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media || (type != kZQAudioRecordDevice && type != kZQAudioPlayoutDevice))
        return -1;
    const bool playout = type == kZQAudioPlayoutDevice;
    EmvDeviceList found{};
    int count;
    if (playout) {
        ZQ_INFO("get Playout Devices...");
        count = media->MediaGetSpeakerDevices(&found);
    } else {
        ZQ_INFO("get Record Devices...");
        count = media->MediaGetMicDevices(&found);
    }
    // Ends the name inside its array, whatever the SDK wrote there, before it is read as a string.
    found.defaultName[EMV_NAME_LEN - 1] = '\0';
    ZQAudioDevInfo fallback;
    if (copyName(fallback.name, found.defaultName)) {
        Zq::RMutexLocker lock(m_);
        std::string &current = playout ? curPlayoutDevice_ : curRecordDevice_;
        // Only an empty name is filled, so a default already stored by UpdateDefaultDevName
        // survives a new listing. This happens before the count is checked: the default is kept
        // even when the listing then fails.
        if (current.empty())
            current = fallback.name;
    } else {
        ZQ_ERROR("default device name longer than %d bytes, ignored", ZQ_MAX_DEVICE_ID_LENGTH - 1);
    }
    // No devices at all counts as a failure too, and the caller's list is left as it was.
    if (count <= 0)
        return -1;
    ZQ_INFO("default device_name : %s ", fallback.name);
    // The loop indexes found.names, which has room for EMV_MAX_DEVICES entries, so a larger count
    // must not reach it.
    if (count > EMV_MAX_DEVICES)
        count = EMV_MAX_DEVICES;
    for (int i = 0; i < count; ++i) {
        found.names[i][EMV_NAME_LEN - 1] = '\0';
        ZQAudioDevInfo info;
        // A name that does not fit the record could not be chosen again by
        // its truncated form: it is left out.
        if (!copyName(info.name, found.names[i])) {
            ZQ_ERROR("device name longer than %d bytes, left out", ZQ_MAX_DEVICE_ID_LENGTH - 1);
            continue;
        }
        if (playout)
            ZQ_INFO("Playout %d device : %s ", i, info.name);
        else
            ZQ_INFO("Record %d device : %s ", i, info.name);
        list.push_back(info);
    }
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getDevList End.");
    return 0;
}

int ZQAudioDevMgrImp::setRecordDevice(const char *name)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::setRecordDevice start.");
    if (!name || !*name) {
        ZQ_INFO("Your Record deviceId size <=0 ");
        return -1;
    }
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    // Stays -1 in a state other than the two below, so the choice then fails without an SDK call.
    int rc = -1;
    const int status = m_pWorkcenter->GetEngStatus();
    if (status == GSTATUS_READY) {
        ZQ_INFO("before conference  input device_name : %s ", name);
        rc = media->MediaSetMicDevice(name);
    } else if (status == GSTATUS_INCONF) {
        ZQ_INFO("in conference Your input device_name:%s ", name);
        // A running conference has its own call for changing the microphone. Neither branch stores
        // the name in curRecordDevice_, which follows the system default and not the choice made
        // here.
        rc = media->MediaRunningChgAudioCapDev(name);
    }
    if (rc < 0) {
        ZQ_ERROR("set input device_name error");
        return -1;
    }
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::setRecordDevice  End.");
    return 0;
}

int ZQAudioDevMgrImp::reapplyRecordDevice()
{
    // Works on a copy, so m_ is no longer held while the SDK is called.
    const std::string name = currentRecordDevice();
    if (name.empty())
        return -1;
    return setRecordDevice(name.c_str());
}

int ZQAudioDevMgrImp::hasRecordDevice()
{
    // Answers from the stored name without asking the SDK.
    return currentRecordDevice().empty() ? 0 : 1;
}

int ZQAudioDevMgrImp::getCurrentDevice(char *name, bool playout)
{
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media) {
        if (playout)
            ZQ_ERROR("initialize first... !");
        return -1;
    }
    if (!name) {
        ZQ_ERROR("%s", "Your input parameter is null, Please check! ");
        return -1;
    }
    // Asks the SDK for the device really in use, which can differ from the stored default after a
    // call to setRecordDevice or setPlayoutDevice.
    const char *current =
        playout ? media->MediaGetCurrentSpeakerDevice() : media->MediaGetCurrentMicDevice();
    if (!current) {
        // With no current device the caller gets an empty string along with -1. The buffer must
        // hold ZQ_MAX_DEVICE_ID_LENGTH bytes, as all of it is cleared here and on success.
        std::memset(name, 0, ZQ_MAX_DEVICE_ID_LENGTH);
        ZQ_INFO("current  device_name %s.", name);
        return -1;
    }
    const size_t n = ::strnlen(current, ZQ_MAX_DEVICE_ID_LENGTH);
    // A name without room for its terminator is refused, not cut, and the caller's buffer keeps
    // its old content.
    if (n >= static_cast<size_t>(ZQ_MAX_DEVICE_ID_LENGTH)) {
        ZQ_ERROR("%s", "Strlen ZQ_MAX_DEVICE_ID_LENGTH > ");
        return -1;
    }
    std::memset(name, 0, ZQ_MAX_DEVICE_ID_LENGTH);
    std::memcpy(name, current, n);
    if (playout)
        ZQ_INFO("current  output device %s.", name);
    else
        ZQ_INFO("current  input device %s.", name);
    return 0;
}

int ZQAudioDevMgrImp::getRecordDevice(char *name)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getRecordDevice start.");
    int rc = getCurrentDevice(name, false);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getRecordDevice End.");
    return rc;
}

int ZQAudioDevMgrImp::setPlayoutDevice(const char *name)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::setPlayoutDevice Start.");
    if (!name || !*name) {
        ZQ_INFO("Your Playout deviceId size <=0 ");
        return -1;
    }
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    // In a state where no device can be chosen the choice fails: it is not
    // reported as made.
    int rc = -1;
    const int status = m_pWorkcenter->GetEngStatus();
    if (status == GSTATUS_READY) {
        ZQ_INFO("before conference SetOutputDevice  MediaSetSpeakerDevice  device: %s", name);
        // As for the record device, the choice is not stored in curPlayoutDevice_, so
        // reapplyPlayoutDevice goes back to the stored default.
        rc = media->MediaSetSpeakerDevice(name);
    } else if (status == GSTATUS_INCONF || status == GSTATUS_INCAS) {
        // Unlike the record device, the speaker can also be changed in the GSTATUS_INCAS state.
        ZQ_INFO("in(conference or cas) SetOutputDevice  MediaRunningChgAudioOutDev  device: %s",
                name);
        rc = media->MediaRunningChgAudioOutDev(name);
    }
    if (rc < 0) {
        ZQ_ERROR("set output device_name error");
        return -1;
    }
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::setPlayoutDevice End.");
    return 0;
}

int ZQAudioDevMgrImp::reapplyPlayoutDevice()
{
    const std::string name = currentPlayoutDevice();
    if (name.empty())
        return -1;
    return setPlayoutDevice(name.c_str());
}

int ZQAudioDevMgrImp::hasPlayoutDevice()
{
    return currentPlayoutDevice().empty() ? 0 : 1;
}

int ZQAudioDevMgrImp::getPlayoutDevice(char *name)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getPlayoutDevice Start.");
    int rc = getCurrentDevice(name, true);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getPlayoutDevice End.");
    return rc;
}

int ZQAudioDevMgrImp::setVolume(uint32_t volume, bool playout)
{
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    // The type is unsigned, so this one test also catches negative values: -1 arrives as
    // 4294967295 and is refused, as is 256, while 255 passes.
    if (volume > 255) {
        ZQ_ERROR("%s", "Your input parameter is null, Please check! ");
        return -1;
    }
    int rc;
    if (playout) {
        ZQ_INFO("SetOutputDeviceVolume volume: %d", static_cast<int>(volume));
        rc = media->MediaSetSpeakerLevel(static_cast<int>(volume));
    } else {
        ZQ_INFO("MediaSetMicLevel volume: %d", static_cast<int>(volume));
        rc = media->MediaSetMicLevel(static_cast<int>(volume));
    }
    // The SDK's non-negative results all become 0, so callers see just 0 or -1.
    return rc < 0 ? -1 : 0;
}

int ZQAudioDevMgrImp::getVolume(int32_t *volume, bool playout)
{
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    if (!volume) {
        ZQ_ERROR("%s", "Your input parameter is null, Please check! ");
        return -1;
    }
    // Level and error share one return value: 128 is stored as the volume, while a negative result
    // gives -1 and leaves the caller's variable untouched.
    const int rc = playout ? media->MediaGetSpeakerLevel() : media->MediaGetMicLevel();
    if (rc < 0)
        return -1;
    if (playout)
        ZQ_INFO("MediaGetSpeakerLevel volume: %d", rc);
    else
        ZQ_INFO("MediaGetMicLevel volume: %d", rc);
    *volume = rc;
    return 0;
}

int ZQAudioDevMgrImp::setRecordDeviceVolume(uint32_t volume)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::setRecordDeviceVolume Start.");
    int rc = setVolume(volume, false);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::setRecordDeviceVolume End.");
    return rc;
}

int ZQAudioDevMgrImp::getRecordDeviceVolume(int32_t *volume)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getRecordDeviceVolume Start.");
    int rc = getVolume(volume, false);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getRecordDeviceVolume End.");
    return rc;
}

int ZQAudioDevMgrImp::setPlayoutDeviceVolume(uint32_t volume)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::setPlayoutDeviceVolume Start.");
    int rc = setVolume(volume, true);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::setPlayoutDeviceVolume End.");
    return rc;
}

int ZQAudioDevMgrImp::getPlayoutDeviceVolume(int32_t *volume)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getPlayoutDeviceVolume Start.");
    int rc = getVolume(volume, true);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getPlayoutDeviceVolume End.");
    return rc;
}

int ZQAudioDevMgrImp::reserved15(int32_t)
{
    // The interface's result for an unsupported call; the argument is ignored and the SDK is not
    // asked.
    return -9;
}

int ZQAudioDevMgrImp::getRecordingLevel(int32_t)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getRecordingLevel Start.");
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getRecordingLevel End.");
    return -9;
}

int ZQAudioDevMgrImp::reserved17(int32_t)
{
    return -9;
}

int ZQAudioDevMgrImp::startPlayoutDeviceTest(const char *device, const char *file)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::startPlayoutDeviceTest Start.");
    if (playoutTestRunning_)
        return -1;
    if (!device || !*device) {
        ZQ_WARN("playoutDeviceId is NULL.");
        return -1;
    }
    const int chosen = setPlayoutDevice(device);
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media)
        return chosen;
    const int status = m_pWorkcenter->GetEngStatus();
    if (status != GSTATUS_READY && status != GSTATUS_INCONF && status != GSTATUS_INCAS) {
        ZQ_ERROR("%s .", "Current StartOutputDeviceTest error !");
        return -1;
    }
    ZQ_INFO("startPlayoutDeviceTest filename: %s",
            file ? file : "null maybe play your record data");
    if (media->MediaTestSpeakerStart(0, file, 1) < 0)
        return -1;
    // Set only once the SDK has started the test, so a failed start can be tried again at once.
    // While it is set, a second start is refused.
    playoutTestRunning_ = true;
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::startPlayoutDeviceTest End.");
    return 0;
}

int ZQAudioDevMgrImp::stopPlayoutDeviceTest()
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::stopPlayoutDeviceTest Start.");
    if (!playoutTestRunning_) {
        ZQ_ERROR("Current no start, Please Start First !");
        return -1;
    }
    // Cleared before the checks below, so the test counts as ended even if they or the SDK call
    // fail. A second stop then gives -1, and a new start is accepted.
    playoutTestRunning_ = false;
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media)
        return -1;
    const int status = m_pWorkcenter->GetEngStatus();
    if (status != GSTATUS_READY && status != GSTATUS_INCONF && status != GSTATUS_INCAS) {
        ZQ_ERROR("%s .", "Current StopOutputDeviceTest error !");
        return -1;
    }
    const int rc = media->MediaTestSpeakerStop(0);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::stopPlayoutDeviceTest End.");
    return rc < 0 ? -1 : 0;
}

int ZQAudioDevMgrImp::startRecordDeviceTest(const char *device)
{
    if (recordTestRunning_)
        return -1;
    if (!device) {
        ZQ_WARN("recordDeviceId is NULL. Now use default");
        return -1;
    }
    if (!*device) {
        ZQ_WARN("recordDeviceId is NULL.");
        return -1;
    }
    const int chosen = setRecordDevice(device);
    // The test needs the microphone to be chosen first. setRecordDevice accepts only the ready and
    // in-conference states, so in other states the test ends here.
    if (chosen != 0)
        return chosen;
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media)
        return -1;
    int level = 0;
    // This first level is not used; getTestRecordingLevel fetches the levels while the test runs.
    if (media->MediaTestMicStart(0, &level, 0, 0) < 0)
        return -1;
    recordTestRunning_ = true;
    return 0;
}

int ZQAudioDevMgrImp::stopRecordDeviceTest()
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::stopRecordDeviceTest Start.");
    if (!recordTestRunning_)
        return -1;
    // As with the speaker test, the flag drops first, so a failed SDK stop still leaves the
    // manager ready for a new start.
    recordTestRunning_ = false;
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media)
        return -1;
    if (media->MediaTestMicStop(0) != 0) {
        ZQ_INFO("MediaTestMicStop Fail.");
        return -1;
    }
    ZQ_INFO("MediaTestMicStop Sucess.");
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::stopRecordDeviceTest End.");
    return 0;
}

int ZQAudioDevMgrImp::getTestPlayoutLevel(int32_t *level)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getTestPlayoutLevel Start.");
    // The level is read only during a test, so a caller polling after the stop gets -1 and not an
    // old value.
    if (!playoutTestRunning_) {
        ZQ_ERROR("Current no start, Please Start First !");
        return -1;
    }
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media || !level)
        return -1;
    *level = media->MediaGetPlayoutDataLevel();
    ZQ_INFO("MediaGetPlayoutDataLevel:%d.", *level);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getTestPlayoutLevel End.");
    return 0;
}

int ZQAudioDevMgrImp::getTestRecordingLevel(int32_t *level)
{
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getTestRecordingLevel Start.");
    if (!recordTestRunning_) {
        ZQ_ERROR("Current no start, Please Start First !");
        return -1;
    }
    MediaBase *media = m_pWorkcenter ? m_pWorkcenter->GetMedia() : nullptr;
    if (!media || !level)
        return -1;
    int value = 0;
    // The running test is read by calling the start function again, which hands back the level.
    // That is why the flag must be checked first: without a test, this call would ask the SDK to
    // start one. The local value keeps the caller's variable unchanged on failure.
    if (media->MediaTestMicStart(0, &value, 0, 0) != 0)
        return -1;
    *level = value;
    ZQ_INFO("MediaTestMicStart:%d.", value);
    ZQ_INFO("VimoroRtc::ZQAudioDevMgrImp::getTestRecordingLevel End.");
    return 0;
}

void ZQAudioDevMgrImp::RefreshDevList(std::string &name, ZQAudioDeviceType type, bool removed)
{
    name.clear();
    std::list<ZQAudioDevInfo> fresh;
    // Listed before the lock is taken, because getDevList locks m_ itself and the SDK should not
    // be waited for under the lock.
    const int rc = getDevList(fresh, type);
    Zq::RMutexLocker lock(m_);
    std::list<ZQAudioDevInfo> &stored =
        type == kZQAudioPlayoutDevice ? playoutDevices_ : recordDevices_;
    // Nothing is reported when every name is in the other list: there is no
    // device that came or went.
    if (removed) {
        // Looks for a stored name missing from the new list: stored A, B and fresh A gives B. The
        // result of the listing is not checked, because pulling out the last device makes
        // getDevList return -1 with an empty list, and that device must still be named.
        for (const ZQAudioDevInfo &d : stored) {
            if (!IsInDevList(d.name, fresh)) {
                name = d.name;
                break;
            }
        }
    } else if (rc == 0) {
        // The opposite search: stored A and fresh A, B gives B. Only the first difference is
        // returned.
        for (const ZQAudioDevInfo &d : fresh) {
            if (!IsInDevList(d.name, stored)) {
                name = d.name;
                break;
            }
        }
    }
    // Must follow the searches, which need the old list. It happens after a failed listing as
    // well, which leaves the stored list empty.
    stored = std::move(fresh);
}

bool ZQAudioDevMgrImp::UpdateDefaultDevName(ZQAudioDeviceType type, const std::string &name)
{
    Zq::RMutexLocker lock(m_);
    std::string &current = type == kZQAudioPlayoutDevice ? curPlayoutDevice_ : curRecordDevice_;
    if (type == kZQAudioPlayoutDevice)
        ZQ_INFO("%s%s", current.c_str(), name.c_str());
    // Comparing and storing under one lock means that of two threads bringing the same new name,
    // only one gets true. An empty name is stored like any other; the has methods then answer 0
    // until a listing or a new default fills it.
    if (current == name)
        return false;
    current = name;
    return true;
}

bool ZQAudioDevMgrImp::IsInDevList(const std::string &name, const std::list<ZQAudioDevInfo> &list)
{
    for (const ZQAudioDevInfo &d : list)
        if (name == d.name)
            return true;
    return false;
}

std::string ZQAudioDevMgrImp::currentRecordDevice() const
{
    Zq::RMutexLocker lock(m_);
    // Returned as a copy made under the lock, so the caller holds nothing that a plug report could
    // change.
    return curRecordDevice_;
}

std::string ZQAudioDevMgrImp::currentPlayoutDevice() const
{
    Zq::RMutexLocker lock(m_);
    return curPlayoutDevice_;
}

std::list<ZQAudioDevInfo> ZQAudioDevMgrImp::devices(ZQAudioDeviceType type) const
{
    Zq::RMutexLocker lock(m_);
    // The whole list is copied for the same reason. A type other than playout gives the record
    // list.
    return type == kZQAudioPlayoutDevice ? playoutDevices_ : recordDevices_;
}

} // namespace VimoroRtc

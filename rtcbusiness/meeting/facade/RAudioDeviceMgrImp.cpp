/*
 * Carries out audio device operations mostly by sending JSON requests to the message hub through
 * RRazUvodasEngineImp. Each public method picks a device type, an operation number and one of two
 * topics, one for devices and one for device tests; the helpers in the unnamed namespace build the
 * body, send it as an update or a get, decode a reply and log the outcome. The playout test level
 * and noise suppression go straight to the audio component instead. The callback pointer is just
 * stored here; RMsgSubscriber fetches it to report device notices.
 */
#include "rtcbusiness/meeting/facade/RAudioDeviceMgrImp.h"

#include "messages/RAudioDevices_t.h"
#include "messages/RAudioReqParam_t.h"
#include "messages/RAudioTestReqParam_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace rudvane {

namespace {

using Zq::RRtc::RTopic::kAudios;
using Zq::RRtc::RTopic::kAudiosTest;

// Device types as the message bodies carry them. RMsgSubscriber tests for the same 1 and 2 in
// device notices, so the numbers must stay the same on both sides.
constexpr int kRecord = 1;
constexpr int kPlayout = 2;

// Turns a generated record into the JSON text that the hub requests carry as their body.
template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Body for the device topic. The operation number says what is meant and the message action says
// whether to read or change it: 0 is the device list, 1 the device in use, 2 the volume, 4 the
// default device. For example, type 1 with operation 2 sent as a get reads the microphone volume,
// and sent as an update sets it.
std::string deviceBody(int devType, int operation, const std::string &name = std::string(),
                       int volume = 0)
{
    slothjson::RAudioReqParam_t body;
    body.devname = name;
    body.volume = volume;
    body.devtype = devType;
    body.operationtype = operation;
    return encoded(body);
}

// Body for the test topic. Sent as an update, operation 0 starts a test and 1 stops it; sent as a
// get, operation 0 reads the level of the recording test.
std::string testBody(int devType, int operation, const std::string &name = std::string(),
                     const std::string &file = std::string())
{
    slothjson::RAudioTestReqParam_t body;
    body.devname = name;
    body.filepath = file;
    body.devtype = devType;
    body.operationtype = operation;
    return encoded(body);
}

void begin(const char *operation)
{
    rtraceLog(2, "************** [RAudioDeviceMgrImp::{0}] begin **************", operation);
}

// Logs the outcome and hands the same result back, so a caller can finish with a single return
// statement.
RResult end(const char *operation, const RResult &result)
{
    rtraceLog(2, "************** [RAudioDeviceMgrImp::{0}] end, result:{1} **************",
              operation, result.bSuccess);
    return result;
}

// Sends a change request and logs its outcome. The caller has already logged the start, since some
// methods add their arguments to that line.
RResult update(const char *operation, const std::string &topic, const std::string &json)
{
    return end(operation, RRazUvodasEngineImp::instance()->sendMessage(
                              topic, json, Zq::RMessage::eActionUpdate));
}

// A read: the reply decoded into `reply`; {false, code, text} for another
// reply code, {false, 0, "slothjson::decode fail"} for data that do not
// decode. The caller writes its output only on success.
template <typename T>
RResult read(const char *operation, const std::string &topic, const std::string &json, T &reply)
{
    // The answer is the return value of this call, so no callback or later message is involved in
    // a read.
    const slothjson::RMessageResponse_t answer =
        RRazUvodasEngineImp::instance()->sendMessageRsp(topic, json, Zq::RMessage::eActionGet);
    RResult result;
    // The code is checked before the data, so the body of a failed answer is not decoded at all.
    if (answer.result.code != Zq::RMessage::eNoError)
        RRazUvodasEngineImp::toResult(answer, result);
    else if (!slothjson::load_from_string(answer.data, reply))
        result = RResult{false, 0, "slothjson::decode fail"};
    return end(operation, result);
}

// Appends the reported devices to the list without clearing it, so a list that is reused keeps its
// old entries in front. On failure the list is untouched. The second field of each RAudioInfo
// stays empty, because the name alone identifies a device here.
RResult readList(const char *operation, int devType, std::list<RAudioInfo> &list)
{
    begin(operation);
    slothjson::RAudioDevices_t reply;
    const RResult result = read(operation, kAudios, deviceBody(devType, 0), reply);
    if (result.bSuccess)
        for (const auto &device : reply.audioDevices)
            list.push_back(RAudioInfo{device.name, std::string()});
    return result;
}

// Reads the name of the device in use. On failure the caller's string keeps its earlier value.
RResult readName(const char *operation, int devType, std::string &name)
{
    begin(operation);
    slothjson::RSingleValue_string_t reply;
    const RResult result = read(operation, kAudios, deviceBody(devType, 1), reply);
    if (result.bSuccess)
        name = reply.value;
    return result;
}

// Reads one number, from either topic. A null level is accepted: the request is still sent and its
// result returned, but the value is dropped.
RResult readLevel(const char *operation, const std::string &topic, const std::string &json,
                  unsigned int *level)
{
    begin(operation);
    slothjson::RSingleValue_int_t reply;
    const RResult result = read(operation, topic, json, reply);
    if (result.bSuccess && level)
        *level = static_cast<unsigned int>(reply.value);
    return result;
}

// True needs both a successful read and a true answer, so false can also mean that the question
// could not be answered.
bool isDefault(const char *operation, int devType)
{
    begin(operation);
    slothjson::RSingleValue_bool_t reply;
    return read(operation, kAudios, deviceBody(devType, 4), reply).bSuccess && reply.value;
}

} // namespace

void RAudioDeviceMgrImp::setCallBack(RAudioDevCallBack *callBack)
{
    // Replaces the earlier callback; null removes it. The pointer is not owned, so the object must
    // stay alive as long as notices may reach it.
    m_callBack.store(callBack);
}

RAudioDevCallBack *RAudioDeviceMgrImp::getCallBack()
{
    return m_callBack.load();
}

RResult RAudioDeviceMgrImp::getRecordDevList(std::list<RAudioInfo> &list)
{
    return readList("getRecordDevList", kRecord, list);
}

RResult RAudioDeviceMgrImp::getPlayDevList(std::list<RAudioInfo> &list)
{
    return readList("getPlayDevList", kPlayout, list);
}

RResult RAudioDeviceMgrImp::setRecordDevice(const std::string &deviceId)
{
    // Logged here and not through begin(), so that the chosen device shows up in the log.
    rtraceLog(
        2, "************** [RAudioDeviceMgrImp::setRecordDevice] begin deviceId:{0}**************",
        deviceId);
    return update("setRecordDevice", kAudios, deviceBody(kRecord, 1, deviceId));
}

RResult RAudioDeviceMgrImp::setDefaultRecordDevice()
{
    begin("setDefaultRecordDevice");
    // No device name goes with this request: operation 4 alone asks for the default device. The
    // same number sent as a get is the question isDefaultRecordDevice asks.
    return update("setDefaultRecordDevice", kAudios, deviceBody(kRecord, 4));
}

bool RAudioDeviceMgrImp::isDefaultRecordDevice() const
{
    return isDefault("isDefaultRecordDevice", kRecord);
}

RResult RAudioDeviceMgrImp::getRecordDevice(std::string &deviceId) const
{
    return readName("getRecordDevice", kRecord, deviceId);
}

RResult RAudioDeviceMgrImp::setPlayoutDevice(const std::string &deviceId)
{
    rtraceLog(
        2, "************** [RAudioDeviceMgrImp::setPlayoutDevice] begin deviceId:{0}**************",
        deviceId);
    return update("setPlayoutDevice", kAudios, deviceBody(kPlayout, 1, deviceId));
}

RResult RAudioDeviceMgrImp::setDefaultPlayoutDevice()
{
    begin("setDefaultPlayoutDevice");
    return update("setDefaultPlayoutDevice", kAudios, deviceBody(kPlayout, 4));
}

bool RAudioDeviceMgrImp::isDefaultPlayoutDevice() const
{
    return isDefault("isDefaultPlayoutDevice", kPlayout);
}

RResult RAudioDeviceMgrImp::getPlayoutDevice(std::string &deviceId) const
{
    return readName("getPlayoutDevice", kPlayout, deviceId);
}

// The volume is passed on as given, without a range check here, and converted to int because the
// body's field is signed. The name stays empty, so the request names no particular device.
RResult RAudioDeviceMgrImp::setRecordDeviceVolume(unsigned int volume)
{
    rtraceLog(
        2,
        "************** [RAudioDeviceMgrImp::setRecordDeviceVolume] begin volume:{0}**************",
        volume);
    return update("setRecordDeviceVolume", kAudios,
                  deviceBody(kRecord, 2, std::string(), static_cast<int>(volume)));
}

RResult RAudioDeviceMgrImp::getRecordDeviceVolume(unsigned int *volume) const
{
    // Same operation number as the setter; the get action inside readLevel makes it a read.
    return readLevel("getRecordDeviceVolume", kAudios, deviceBody(kRecord, 2), volume);
}

RResult RAudioDeviceMgrImp::setPlayoutDeviceVolume(unsigned int volume)
{
    rtraceLog(2,
              "************** [RAudioDeviceMgrImp::setPlayoutDeviceVolume] begin "
              "volume:{0}**************",
              volume);
    return update("setPlayoutDeviceVolume", kAudios,
                  deviceBody(kPlayout, 2, std::string(), static_cast<int>(volume)));
}

RResult RAudioDeviceMgrImp::getPlayoutDeviceVolume(unsigned int *volume) const
{
    return readLevel("getPlayoutDeviceVolume", kAudios, deviceBody(kPlayout, 2), volume);
}

RResult RAudioDeviceMgrImp::startPlayoutDeviceTest(const std::string &deviceId,
                                                   const char *filename)
{
    // A null file name becomes an empty string, since building a std::string from a null pointer
    // is undefined.
    const std::string file = filename ? filename : "";
    rtraceLog(2,
              "************** [RAudioDeviceMgrImp::startPlayoutDeviceTest] begin deviceId:{0}, "
              "filename:{1} **************",
              deviceId, file);
    return update("startPlayoutDeviceTest", kAudiosTest, testBody(kPlayout, 0, deviceId, file));
}

RResult RAudioDeviceMgrImp::stopPlayoutDeviceTest()
{
    begin("stopPlayoutDeviceTest");
    // Stopping names no device: the device type alone tells the playout test from the recording
    // test.
    return update("stopPlayoutDeviceTest", kAudiosTest, testBody(kPlayout, 1));
}

RResult RAudioDeviceMgrImp::getTestPlayoutVolume(unsigned int *volume) const
{
    // Not over the bus: the audio component's level of the running test.
    RResult result;
    Zq::RRtc::RRtcAudioComponent *audio = Zq::RRtc::RRtcPluginMgr::instance()->getAudioComponet();
    if (!volume || !audio)
        return result;
    const int level = audio->getPlayOutTestLevel();
    *volume = static_cast<unsigned int>(level);
    if (level == -1)
        result.bSuccess = false;
    return result;
}

RResult RAudioDeviceMgrImp::startRecordDeviceTest(const std::string &deviceId)
{
    rtraceLog(2,
              "************** [RAudioDeviceMgrImp::startRecordDeviceTest] begin deviceId:{0} "
              "**************",
              deviceId);
    return update("startRecordDeviceTest", kAudiosTest, testBody(kRecord, 0, deviceId));
}

RResult RAudioDeviceMgrImp::stopRecordDeviceTest()
{
    begin("stopRecordDeviceTest");
    return update("stopRecordDeviceTest", kAudiosTest, testBody(kRecord, 1));
}

RResult RAudioDeviceMgrImp::getTestRecordingVolume(unsigned int *volume) const
{
    // Unlike the playout level, this one is asked over the hub, on the test topic. Operation 0 is
    // also the number that starts a test, but here it travels as a get.
    return readLevel("getTestRecordingVolume", kAudiosTest, testBody(kRecord, 0), volume);
}

// Goes directly to the audio component, with the mode as its plain number. The component's own
// return value becomes bSuccess.
RResult RAudioDeviceMgrImp::setAudioNsStatus(RAudioNsMode mode)
{
    rtraceLog(2, "RAudioDeviceMgrImp::setAudioNsStatus mode{0}", static_cast<int>(mode));
    RResult result;
    if (Zq::RRtc::RRtcAudioComponent *audio =
            Zq::RRtc::RRtcPluginMgr::instance()->getAudioComponet())
        result.bSuccess = audio->setAudioNsStatus(static_cast<int>(mode));
    return result;
}

RAudioNsMode RAudioDeviceMgrImp::getAudioNsStatus()
{
    Zq::RRtc::RRtcAudioComponent *audio = Zq::RRtc::RRtcPluginMgr::instance()->getAudioComponet();
    // Without an audio component the answer is mode number 0, which a caller cannot tell from a
    // component that reports 0.
    return RAudioNsMode(audio ? audio->getAudioNsStatus() : 0);
}

} // namespace rudvane

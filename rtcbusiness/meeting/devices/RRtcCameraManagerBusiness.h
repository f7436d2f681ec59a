#pragma once

#include "corvend_export.h"
#include "messages/RDeviceNameList_t.h"
#include "messages/RDevice_t.h"
#include "messages/RDevices_t.h"
#include "messages/RMessageStringString_t.h"
#include "messages/RMessage_t.h"
#include "messages/RNetCamera_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Zq {
namespace RAppBusiness {
class RRtcDataBaseMgrBusiness;
class RRtcDataBaseTableForDevice;
} // namespace RAppBusiness
namespace RRtc {

class RCameraManager;

// The local terminal's cameras as the camera poll sees them: every interval
// the local cameras are listed, a camera plugged in or pulled out since the
// last poll changes the name list and the current camera, the user
// interface is told ("action:device:cameras") and the own terminal's video
// state follows whether a camera exists. The poll runs on the timer's
// thread, requests on the bus threads: the name list, the current camera
// and the open flag are guarded by m_lock.
class CORVEND_EXPORT RRtcCameraManagerBusiness : public RRtcBusiness, public RRtcCameraManagerSeam
{
public:
    explicit RRtcCameraManagerBusiness(const RRtcBusinessConfig &config);
    ~RRtcCameraManagerBusiness() override;

    std::string sign() override;

    // Starts the poll of the local cameras (every 5000 ms).
    void startGetDevices() override;
    // One poll.
    void VideoDeviceChanges();

    slothjson::RDeviceNameList_t deviceNameList() const;
    std::string currentUniqueName() const;
    bool videoOpened() const;
    void setVideoOpened(bool opened);
    RCameraManager *cameraManager() const { return m_cameraManager.get(); }

    // The engine's stream class of a capture size (11 for a size it has no
    // class of).
    static int convertReslotionToSdk(int width, int height);
    // The stream class / frame rate of capture profile 0, 1 or 2; another
    // index is answered unchanged.
    int convertReslotionToSdk(int index) const;
    int convertRateToSdk(int index) const;
    static int changeCardCameraControlType(int mode);
    static int changeUSBCameraControlType(int protocol, int mode);

    // ---- the camera list: built, cameras plugged in and pulled out ------
    // Logs the start of the set-up; nothing else.
    void init();
    // "action:device:cameras:init": on the meeting-room box from the
    // configuration, elsewhere from the wanted cameras of the request; 100
    // with the camera list.
    slothjson::RMessageResponse_t cameraInit(slothjson::RMessage_t *msg) override;
    // The desktop form: one current camera.
    slothjson::RMessageResponse_t cameraInit_MAC(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t videoDeviceNamesList(slothjson::RMessage_t *msg);
    // A camera plugged in (its options' id set).
    void videoDeviceadd(slothjson::RDevice_t camera) override;
    void videoDeviceadd_decktop(slothjson::RDevice_t camera);
    // A camera pulled out: 100, 104 (the data is not a camera) or the code
    // of the engine step that failed.
    int videoDeviceremove(slothjson::RMessage_t *msg) override;
    int videoDeviceremove_decktop(slothjson::RMessage_t *msg);
    // The engine hears the shown cameras (priority below 3, with a unique
    // name) as its video sources.
    void notifyAllVideoSource();
    // The engine's device thread takes the list lock for its own edits:
    // nothing here reaches the engine while it is held.
    void notifySingleVidoeSourceAdd(const slothjson::RDevice_t &camera, slothjson::RDevices_t list)
        ZQ_EXCLUDES(m_listLock);
    int notifySingleVidoeSourceRemove(const slothjson::RDevice_t &camera,
                                      const slothjson::RDevices_t &list) ZQ_EXCLUDES(m_listLock);
    // The number of cameras in the cache; one camera stored there.
    int nowCacheCount();
    void addVideoDebice(const slothjson::RDevice_t &camera);
    // The open and close steps and their capture-card forms; none runs a
    // capture here (the video component owns it).
    int openDev(const slothjson::RVideoOptions_t &options);
    int closeDev(const slothjson::RVideoOptions_t &options);
    int openCardDev(const slothjson::RDeviceOptions_t &options);
    int closeCardDev(const slothjson::RDeviceOptions_t &options);
    int changeCardCarmeaSource(const slothjson::RDeviceOptions_t &options);
    int cardCameraOpen(const slothjson::RDeviceOptions_t &options);
    int setCardCarmeaInfo(const slothjson::RDeviceOptions_t &options);
    void cameraCloseNoMute();
    bool closeVideo(const std::string &uniqueName);
    bool mirror() const;
    bool clientOpened() const;

    // ---- the cameras around a conference -------------------------------
    // The conference topics of the cameras, by topic.
    slothjson::RMessageResponse_t cameraTopic(slothjson::RMessage_t *msg) override;
    // "conferences:video:state": the own camera sent or not (the capture
    // untouched).
    slothjson::RMessageResponse_t opCameratoConference(slothjson::RMessage_t *msg);
    // "rrazuvoda:rapp:action:videovisiblechanged": the local view only.
    slothjson::RMessageResponse_t opCameraNottoConference(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t quitConferencd(slothjson::RMessage_t *msg);
    // After a join: the own video state (no camera, closed, open) reported.
    slothjson::RMessageResponse_t joinConfSuccess(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t joinConfSuccessMultiVideo(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t videoDeviceOpen(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t videoDeviceClose(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t cameraPreview(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCamerasStateInMeeting(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t videoStateChange(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCardCamerasSource(slothjson::RMessage_t *msg);
    // The camera state the user interface shows on entering.
    void pushCameraStateToUi();
    bool openVideo(const std::string &uniqueName);
    bool openVideo(const slothjson::RDevice_t &camera, int profile);
    // The current camera of a desktop client changed (the data is its
    // unique name); in a conference that sends the camera it becomes the
    // main camera.
    slothjson::RMessageResponse_t currentCameraChange(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentCameraChangeNoToConference(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentCameraChange_mac(slothjson::RMessage_t *msg);
    // The camera of the first source id becomes the first camera, opened
    // and not unmuted; the own videos become it alone, or the whole list.
    slothjson::RMessageResponse_t cameraOpenNoMute(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t cameraNoCLoseMute(slothjson::RMessage_t *msg);

    // ---- camera settings -----------------------------------------------
    slothjson::RMessageResponse_t setCameraMirror(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getCameraMirror(slothjson::RMessage_t *msg);
    // 105 in a conference; a model other than 1 to 3 is refused (104).
    slothjson::RMessageResponse_t setCamerasModel(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getCamerasModel(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t setCameraInfo(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updataPresetposition(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getPresetposition(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t cameraPTZ(slothjson::RMessage_t *msg);
    // 100, 104 (an unknown camera) or 106 (not while joining or in a
    // conference).
    int setCameraName(const slothjson::RDeviceOptions_t &options) override;
    // As setCameraName, also taking the shown name and the capture-card
    // inputs of the request.
    int setCameraName_v2(const slothjson::RDeviceOptions_t &options);
    int setCamerasMirr(const slothjson::RDevice_t &camera);
    // A camera renamed in the conference (its unique name, the new name):
    // 100 outside one (nothing to do), 104 an unknown camera, 106 when the
    // engine refused the new name; else the name is the camera's, its shown
    // name and the own terminal's entry of it, and 100.
    int cameraNameChanged(const slothjson::RMessageStringString_t &names);
    // A preset position taken from a camera (its hardware unique name and
    // the preset id): gone from the cache and the no-login database; 100
    // with the camera's remaining presets, 104 when the database kept it or
    // the body is no preset.
    slothjson::RMessageResponse_t removePresetposition(slothjson::RMessage_t *msg);
    // A capture card's input renamed: the presets of the first group of the
    // device's presets of the input's type are named "<edited name>-<their
    // second part>" after it, and stored so.
    void changePresetpositionName(slothjson::RDevice_t &device,
                                  const slothjson::RAcquisitionCardOptions_t &card);
    void sendMessage_mirror(bool mirrored) override;
    void writeCamerasInfoToConfig(int model, const std::string &first, const std::string &second,
                                  const std::string &third, bool mirrored);
    void writeConfigCurrentVideo(const std::string &uniqueName);
    // The settings topics by topic and action.
    slothjson::RMessageResponse_t settingsTopic(slothjson::RMessage_t *msg);

    // ---- priorities -----------------------------------------------------
    // "action:device:cameras:priority": one or two cameras with their
    // wanted priorities; 100 echoing the request, 104 for a bad one.
    slothjson::RMessageResponse_t camerasPriority(slothjson::RMessage_t *msg);
    // The camera of the unique name in the data becomes the main camera.
    slothjson::RMessageResponse_t camerasPriority_desktop(slothjson::RMessage_t *msg);
    // The box's form: in a conference a first camera that is fixed (111
    // "fix") or bound to a locked rectangle (112 "lock") keeps its place;
    // the camera settings are written after each change.
    slothjson::RMessageResponse_t camerasMulitPriority(slothjson::RMessage_t *msg);
    // The engine hears the new order in a conference: 100, or 106.
    int cameraPriorityChanged(const slothjson::RDevices_t &list);
    int addDeviceByPri(slothjson::RDevices_t &list, int pri, std::string &name);
    int changeDevicePri(slothjson::RDevices_t &list, int pri, std::string &name);
    int removeDevice(slothjson::RDevices_t &list, int pri);
    static int getCamreaPri(const std::string &a, const std::string &b, int pri);

    // ---- network cameras --------------------------------------------------
    // "action:device:cameras:id:register" (update), from the local user
    // interface only: the RNetCamera_t's `ip` is reached as
    // "vhd:<user>:<password>:<ip>:5556"; 100 once queued (the outcome comes
    // through cameraRegisterEnd), 102 refused, 104 a bad body or sender.
    slothjson::RMessageResponse_t cameraRegister(slothjson::RMessage_t *msg);
    // A registration's outcome (the device record's JSON), on the network
    // worker's thread: the camera enters the no-login database and the
    // cache's list, and the pad hears it.
    void cameraRegisterEnd(int code, const std::string &text);
    // "action:device:cameras:id:register" (remove): 100, 102 refused, 104.
    slothjson::RMessageResponse_t cameraUnRegister(slothjson::RMessage_t *msg);
    // Closes a camera through the engine: 1 closed, -1 refused.
    int cardCameraClose(const slothjson::RDeviceOptions_t &options) ZQ_EXCLUDES(m_listLock);
    // The network cameras' user name and password; the password is kept only
    // sealed. False (and nothing written) when it cannot be sealed, or when
    // the user name holds a colon (the address could not carry it).
    static bool setNetCameraCredentials(RRtcMasterControl *ctrl, const std::string &user,
                                        const std::string &password);
    // The registered network cameras of the no-login database, as the JSON
    // of an RNetCameras_t.
    std::string registeredNetCameras();
    // The no-login database's device table, opened on first use in the
    // application folder (it keeps its database alive); null without a
    // database factory.
    std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> deviceTable();
    // A camera's control (its port and protocol, a card's inputs' control)
    // kept in the no-login database by its hardware id, and taken back into
    // a listed camera's options: it outlives the program.
    void storeControl(const slothjson::RDeviceOptions_t &options);
    void restoreControl(slothjson::RDevice_t &camera) override;

private:
    // The address the camera of `ip` is reached at; empty when no password
    // is configured or it cannot be opened.
    std::string netCameraAddress(const std::string &ip);
    // A camera of the no-login database registered with the engine again.
    void reregisterNetCamera(const slothjson::RNetCamera_t &row);
    // The open and close steps of a network camera, through its broker.
    int netCameraStep(const slothjson::RVideoOptions_t &options, bool open);
    // camerasPriority's steps; box: camerasMulitPriority's differences.
    slothjson::RMessageResponse_t changePriorities(slothjson::RMessage_t *msg, bool box);
    // In a conference the own locked first camera is released: the chair
    // focuses it, anyone else drops it from the locked videos.
    void releaseLockedFirstCamera() ZQ_EXCLUDES(m_listLock);
    // Engine and bus calls that an edit of the camera list decided on, made
    // in their order once the list lock is given back.
    using AfterEdit = std::vector<std::function<void()>>;
    void runAfterEdit(AfterEdit &calls) ZQ_EXCLUDES(m_listLock);

    // The camera settings of the configuration, then the list from them.
    void init_Box();
    void cameraInit(int model, const std::string &first, const std::string &second,
                    const std::string &third);
    // The list from the engine's capture devices and the three configured
    // names; fromRequest: the request's form of the slots.
    slothjson::RDevices_t buildCameraList(int model, std::string names[3], bool fromRequest);
    void refreshOwnVideos();
    bool inConference();
    void sendVideoChange(int action);
    slothjson::RMessage_t push_message_camera_status_changed(bool flag);
    std::uint32_t ownTerminal();
    // The first camera opened locally (an offline network camera is not).
    void cameraOpenNoMute();
    slothjson::RMessageResponse_t openWithoutUnmute(slothjson::RMessage_t *msg, bool wholeList);
    int renameCamera(const slothjson::RDeviceOptions_t &options, bool withShownName);
    // The error table's text of a code, in the plug-in manager's language.
    std::string getErrorMessage(int code);
    // The join asked for the camera: the join's answer and request both
    // say "cameraautoenable" 1 and the terminal is of no special type.
    bool autoEnable();
    // The own terminal's state of the camera's source to the terminal
    // business; 1 when it refused the report, else 0.
    int reportVideoState(const slothjson::RDevice_t &camera, int state);
    // The own terminal's cameras in the conference to the terminal
    // business; its answer, -1 without one.
    int updateLocalVideos(const slothjson::RDevices_t &cameras);
    // A plugged camera opened, a pulled one closed, as the user interface
    // would ask for it (the open and close requests from "client").
    void openPlugged(const slothjson::RDevice_t &camera) ZQ_EXCLUDES(m_listLock);
    void closePulled(const slothjson::RDevice_t &camera) ZQ_EXCLUDES(m_listLock);

    // The unique names the new list lacks are gone.
    void deviceListChanged(const slothjson::RDeviceNameList_t &newList) ZQ_REQUIRES(m_lock);
    void onVideoCaptureDeviceListChanged(const std::list<std::string> &cameras);
    void send_video_state(std::uint32_t termId, int state, int videoId);

    std::unique_ptr<RCameraManager> m_cameraManager;
    class DataBaseSetting;
    const std::unique_ptr<DataBaseSetting> m_dataBaseSetting;
    // Made with the business, opened on first use; it locks itself.
    const std::unique_ptr<RAppBusiness::RRtcDataBaseMgrBusiness> m_dataBase;
    // Held while a handler edits the cache's camera list and the spare
    // priority counter, so two edits never interleave; taken before m_lock.
    // It is the list's one edit lock, shared with the capture-device
    // manager's edits on the engine's device thread: the engine is called
    // only once it is given back (AfterEdit).
    RMutex &m_listLock;
    mutable RMutex m_lock;
    bool m_videoOpened ZQ_GUARDED_BY(m_lock) = false;
    std::string m_currentUniqueName ZQ_GUARDED_BY(m_lock);
    slothjson::RDeviceNameList_t m_deviceNameList ZQ_GUARDED_BY(m_lock);
    bool m_clientOpened ZQ_GUARDED_BY(m_lock) = false;
    bool m_mirror ZQ_GUARDED_BY(m_lock) = false;
    // Capture profiles 0, 1, 2: frame rate, width, height.
    int m_profiles[3][3] ZQ_GUARDED_BY(m_lock) = {
        {25, 1920, 1080}, {25, 1920, 1080}, {25, 1920, 1080}};
};

} // namespace RRtc
} // namespace Zq

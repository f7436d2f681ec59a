#pragma once

#include "corvend_export.h"
#include "messages/RMessageResponse_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcrecords/RResult.h"

#include <atomic>
#include <list>
#include <map>
#include <string>

namespace Zq::RRtc {
class RRtcControl;
class RRtcMasterControl;
} // namespace Zq::RRtc

namespace rudvane {

class RRazUvodaEngineImp;
class RVideoStreamCallBack;
struct RCompareInfo;

// The hub behind every facade interface: it owns the library's control
// object, is the master control's user-interface callback, and turns a
// topic, an action and a JSON text into a message answered synchronously by
// the master control. It relays decoded frames to the video-stream callback
// and requests for shared audio to the screen-share callback.
class CORVEND_EXPORT RRazUvodasEngineImp : public Zq::RRtc::RDaveVOCallback
{
public:
    // Created on first use; destroyInstance deletes it (and with it the
    // control object and the master control).
    static RRazUvodasEngineImp *instance();
    static void destroyInstance();
    // True while the hub exists (no creation).
    static bool exists();

    ~RRazUvodasEngineImp() override;

    void setVideoEngine(RRazUvodaEngineImp *root);
    RRazUvodaEngineImp *videoEngine() const { return m_root.load(); }
    // Null clears the frame target.
    void setVideoStreamCallBack(RVideoStreamCallBack *callBack);
    Zq::RRtc::RRtcMasterControl *masterCtrl();
    // The library's control object, whose engine callback the engine's
    // events reach.
    Zq::RRtc::RRtcControl *control() const { return m_control; }

    RResult sendMessage(const std::string &topic, const std::string &json, int action);
    slothjson::RMessageResponse_t sendMessageRsp(const std::string &topic, const std::string &json,
                                                 int action);
    RResult routeMessage(const std::string &topic, const std::string &json, int action);
    slothjson::RMessageResponse_t routeMessageRsp(const std::string &topic, const std::string &json,
                                                  int action);
    RResult routeClientMessage(const std::string &topic, const std::string &json, int action);
    // Code 100 leaves result as it is; any other gives failure with the
    // reply's code and description.
    static void toResult(const slothjson::RMessageResponse_t &reply, RResult &result);

    // The engine version the conference cache reports; 2 is the second path.
    int engineVersion();
    // The terminals a mode shows compared with what it showed the last time
    // it was asked (all added the first time, and after clearCompareInfo).
    std::list<RCompareInfo> getCompareInfo(int confMode);
    // The remembered mode-render beans of the layout comparison, emptied.
    void clearCompareInfo();
    int userIdOfTerm(int termId);
    int termIdOfUser(int userId);

    int onVideoDataRecieved(int id, int source, VimoroRtc::ZQMediaData data,
                            VimoroRtc::ZQMediaFormat &format) override;
    using Zq::RRtc::RDaveVOCallback::onVideoDataRecieved;
    void onNeedAudioData(char *buffer, int size) override;

    // The library's own pushes to its user interface: a peer's chat line is
    // published to the facade's subscribers on the room's chat topic (not
    // routed as a request, which would send it again); 0 when published,
    // -1 for what the facade does not take this way.
    int recv_push_msg(const slothjson::RMessage_t &msg) override;

private:
    RRazUvodasEngineImp();
    slothjson::RMessageResponse_t request(const char *sign, const char *from,
                                          const std::string &topic, const std::string &json,
                                          int schema, int action);

    std::atomic<RVideoStreamCallBack *> m_videoStream{nullptr};
    std::atomic<RRazUvodaEngineImp *> m_root{nullptr};
    Zq::RRtc::RRtcControl *const m_control;
    // The facade's thread compares; the room notices clear from the push
    // thread.
    Zq::RMutex m_compareLock;
    std::map<int, std::map<int, Zq::RRtc::RTermSrcId>> m_mapModeBeans ZQ_GUARDED_BY(m_compareLock);
};

} // namespace rudvane

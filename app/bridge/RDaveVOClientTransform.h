#pragma once

#include "platform/plugincore/VideoClientCallBack.h"

#include <QObject>

#include <atomic>
#include <string>

class RAppBusinessFacade;
class RDaveVoClientCallBackSimply;

namespace Zq {
namespace RRtc {
class RRazUvodaCache;
} // namespace RRtc
} // namespace Zq

// The meeting client's callback in the main program: join, leave and
// push-channel results become bus posts to the plug-ins (through the bridge)
// and updates of the business cache.
class RDaveVOClientTransform : public QObject, public VideoClientCallBack
{
    Q_OBJECT
public:
    explicit RDaveVOClientTransform(QObject *parent = nullptr);
    ~RDaveVOClientTransform() override;

    void setRazuvodaInterface(RAppBusinessFacade *face);
    // The business cache the join results are written to (none while the
    // business has no cache to offer).
    void setCache(Zq::RRtc::RRazUvodaCache *cache);
    void setClientCallBack(RDaveVoClientCallBackSimply *bridge);

    void conferenceLeftCallback(std::int32_t a, std::int32_t b, QString text) override;
    void joinMeetingCallback(RResult result, RRoomInfo *room) override;
    void leaveMeetingCallback(RResult result) override;
    void endMeetingCallback(RResult result) override;
    void showInviteWgtCallback(std::string request) override;
    bool pushServerRecvMsgCallback(const std::string &message) override;
    void pushServerIsConnectedCallback(bool connected) override;
    void cancelAppQuitConferenceCallback() override;
    void ipcNotStartCallback(int code) override;

private:
    void post(const char *endpoint, int action, const std::string &data);
    void postResult(const char *endpoint, int action, int code, const std::string &des);

    // Set once by the shell before the meeting client reports; the meeting
    // client may report from its own thread.
    std::atomic<RAppBusinessFacade *> m_face{nullptr};
    std::atomic<Zq::RRtc::RRazUvodaCache *> m_cache{nullptr};
    std::atomic<RDaveVoClientCallBackSimply *> m_bridge{nullptr};
};

/*
 * Connects the facade to the Param, the shared records and the callback adapters, and disconnects
 * them again. The managers are taken into the Param first, as the adapters are installed on them
 * and the records send requests through the root. Release compares pointers before clearing most
 * callbacks, so that it leaves other listeners in place. The push server's address is also worked
 * out here, from the service address or an environment setting.
 */
#include "meetingui/meetingcore/RMeetingWiring.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRazUvodaDevCallBack.h"
#include "meetingui/meetingcore/RRtcAudioDevCallBack.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcNetWorkCallback.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/meetingcore/RRtcStaticsPageCallBack.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringIpVerify.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RNetWorkMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

#include <QString>
#include <QUrl>

namespace Zq::RDaveVOPresenter {

// Without an engine or a root the Param stays unchanged, and the code that uses the managers
// checks them for null.
void takeFacadeManagers(Param &param)
{
    rudvane::RRazUvodaEngine *root = param.rtcEngine ? param.rtcEngine->rtcRoot() : nullptr;
    if (!root)
        return;
    param.rtcRoot = root;
    param.roomControlMgr = root->getRoomControlMgr();
    param.videoStreamMgr = root->getVideoStreamMgr();
    param.videoDeviceMgr = root->getVideoDeviceMgr();
    param.screenShareMgr = root->getScreenShareMgr();
    param.audioDeviceMgr = root->getAudioDeviceMgr();
}

// The service address decides scheme and port: https without a port gives wss on 443, while http
// with port 8080 gives ws on 8080. The result ends in /ws, with the company id as a path segment
// before it when a proxy is used.
std::string pushServerAddress(const std::string &host, bool proxy,
                              const std::string &proxyCompanyId)
{
    const std::string t = Zq::RStringIpVerify::ipv6StringTransitionForReq(host);
    const QUrl url(QString::fromStdString(t));
    std::string scheme = "ws://";
    // QUrl reports -1 when the address names no port, so anything below 1 falls back to the
    // default.
    int port = url.port() >= 1 ? url.port() : 80;
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    if (t.rfind("https", 0) == 0) {
        scheme = "wss://";
        port = url.port() >= 1 ? url.port() : 443;
    }
    std::string result = scheme +
                         Zq::RStringIpVerify::ipv6StringTransitionForReq(
                             url.host(QUrl::FullyDecoded).toStdString()) +
                         ":" + std::to_string(port);
    if (proxy)
        result += "/" + Zq::RStringIpVerify::ipv6StringTransitionForReq(proxyCompanyId);
    return result + "/ws";
}

// A configured address replaces the derived one whole, so it must carry its own port and path;
// nothing is appended to it.
std::string pushLoginAddress(const std::string &ruleAddress)
{
    // Trimmed, so a value of blanks alone counts as not set.
    const QString configured = qEnvironmentVariable("QUENLOR_PUSH_ADDRESS").trimmed();
    if (configured.isEmpty())
        return ruleAddress;
    const QUrl url(configured, QUrl::StrictMode);
    // Anything but a valid wss address with a host falls back to ruleAddress, so a plain ws
    // setting is not used.
    if (!url.isValid() || url.scheme().compare(QLatin1String("wss"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty()) {
        rtraceLog(3,
                  "pushLoginAddress: QUENLOR_PUSH_ADDRESS ({0} characters) is no wss address "
                  "with a host; the service address's push address is used",
                  configured.size());
        return ruleAddress;
    }
    rtraceLog(2, "pushLoginAddress: the configured push address {0}", configured.toStdString());
    return configured.toStdString();
}

// setParam sends the layout requests at once, so takeFacadeManagers must have stored the root in
// the Param before this.
void shareWithRecords(const std::shared_ptr<Param> &param)
{
    RDaveVOMeetingData::instance()->setParam(param);
    RDaveVOContext::instance().setEngine(param);
}

// Each record is cleared only if it still holds this Param; when a newer set-up has stored its
// own, an older one going away leaves it alone.
void forgetInRecords(const std::shared_ptr<Param> &param)
{
    if (!param)
        return;
    if (RDaveVOContext::instance().param() == param)
        RDaveVOContext::instance().setEngine(nullptr);
    if (RDaveVOMeetingData::instance()->param() == param)
        RDaveVOMeetingData::instance()->forgetParam();
}

RFacadeCallBackAdapters::RFacadeCallBackAdapters() = default;
// Defined here, where the adapter classes are included, because a unique_ptr needs the complete
// type to delete its object.
RFacadeCallBackAdapters::~RFacadeCallBackAdapters() = default;

// The adapters are owned by this object and the Param gets bare pointers. All of them are made
// even when a manager is missing; only the installation is skipped then.
void RFacadeCallBackAdapters::create(Param &param)
{
    // The statistics first, installed with the room control at once (its
    // answer is not read: without a room control the page shows nothing).
    m_staticsPageCallBack = std::make_unique<RRtcStaticsPageCallBack>();
    param.staticsPageCallBack = m_staticsPageCallBack.get();
    if (param.roomControlMgr)
        param.roomControlMgr->setMediaStatsObserver(m_staticsPageCallBack.get());
    m_audioDevCallBack = std::make_unique<RRtcAudioDevCallBack>();
    m_videoDevCallBack = std::make_unique<RRazUvodaDevCallBack>();
    m_shareCallBack = std::make_unique<RRtcScreenShareCallBack>();
    m_netWorkCallBack = std::make_unique<RRtcNetWorkCallback>();
    param.audioDevCallBack = m_audioDevCallBack.get();
    param.videoDevCallBack = m_videoDevCallBack.get();
    param.shareCallBack = m_shareCallBack.get();
    param.netWorkCallBack = m_netWorkCallBack.get();
    if (param.audioDeviceMgr)
        param.audioDeviceMgr->setCallBack(m_audioDevCallBack.get());
    if (param.videoDeviceMgr)
        param.videoDeviceMgr->setCallBack(m_videoDevCallBack.get());
    if (param.screenShareMgr)
        param.screenShareMgr->setCallBack(m_shareCallBack.get());
    // The network manager has no field in the Param, so it is fetched from the root here and again
    // in release.
    if (rudvane::RNetWorkMgr *network = param.rtcRoot ? param.rtcRoot->getNetWorkMgr() : nullptr)
        network->setCallBack(m_netWorkCallBack.get());
}

// The statistics observer is cleared without a comparison, so only the newest set-up may call
// this; an older one would remove the newer one's observer. The adapters stay alive until this
// object is destroyed.
void RFacadeCallBackAdapters::release(const Param &param)
{
    // Only what still points at ours: a presenter may have put its own in.
    // The library calls the observer until it is taken away.
    if (param.roomControlMgr && m_staticsPageCallBack)
        param.roomControlMgr->setMediaStatsObserver(nullptr);
    if (param.audioDeviceMgr && m_audioDevCallBack &&
        param.audioDeviceMgr->getCallBack() == m_audioDevCallBack.get())
        param.audioDeviceMgr->setCallBack(nullptr);
    if (param.videoDeviceMgr && m_videoDevCallBack &&
        param.videoDeviceMgr->getCallBack() == m_videoDevCallBack.get())
        param.videoDeviceMgr->setCallBack(nullptr);
    if (param.screenShareMgr && m_shareCallBack &&
        param.screenShareMgr->getCallBack() == m_shareCallBack.get())
        param.screenShareMgr->setCallBack(nullptr);
    rudvane::RNetWorkMgr *network = param.rtcRoot ? param.rtcRoot->getNetWorkMgr() : nullptr;
    if (network && m_netWorkCallBack && network->getCallBack() == m_netWorkCallBack.get())
        network->setCallBack(nullptr);
}

} // namespace Zq::RDaveVOPresenter

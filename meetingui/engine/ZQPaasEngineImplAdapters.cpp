// The meeting engine's adapters of the facade's statistics, share, device
// and network reports: made with the first initialisation, each registered with the
// manager the facade root has for it (without one it receives nothing),
// kept in the shared record for the presenters to connect to.
#include "meetingui/engine/RRazUvodaDevCallBack.h"
#include "meetingui/engine/RRtcAudioDevCallBack.h"
#include "meetingui/engine/RRtcNetWorkCallback.h"
#include "meetingui/engine/RRtcScreenShareCallBack.h"
#include "meetingui/engine/RRtcStaticsPageCallBack.h"
#include "meetingui/engine/ZQPaasEngineImpl.h"
#include "rtcbusiness/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/facade/RNetWorkMgr.h"
#include "rtcbusiness/facade/RRScreenShareMgr.h"
#include "rtcbusiness/facade/RRazUvodaEngine.h"
#include "rtcbusiness/facade/RRoomControlMgr.h"
#include "rtcbusiness/facade/RVideoDeviceMgr.h"

namespace Zq::RDaveVOPresenter {

void ZQPaasEngineImpl::createCallBackAdapters()
{
    // The statistics first, installed with the room control at once (its
    // answer is not read: without a room control the page shows nothing).
    m_staticsPageCallBack = std::make_unique<RRtcStaticsPageCallBack>();
    m_param->staticsPageCallBack = m_staticsPageCallBack.get();
    if (m_param->roomControlMgr)
        m_param->roomControlMgr->setMediaStatsObserver(m_staticsPageCallBack.get());
    m_audioDevCallBack = std::make_unique<RRtcAudioDevCallBack>();
    m_videoDevCallBack = std::make_unique<RRazUvodaDevCallBack>();
    m_shareCallBack = std::make_unique<RRtcScreenShareCallBack>();
    m_netWorkCallBack = std::make_unique<RRtcNetWorkCallback>();
    m_param->audioDevCallBack = m_audioDevCallBack.get();
    m_param->videoDevCallBack = m_videoDevCallBack.get();
    m_param->shareCallBack = m_shareCallBack.get();
    m_param->netWorkCallBack = m_netWorkCallBack.get();
    if (m_param->audioDeviceMgr)
        m_param->audioDeviceMgr->setCallBack(m_audioDevCallBack.get());
    if (m_param->videoDeviceMgr)
        m_param->videoDeviceMgr->setCallBack(m_videoDevCallBack.get());
    if (m_param->screenShareMgr)
        m_param->screenShareMgr->setCallBack(m_shareCallBack.get());
    if (rudvane::RNetWorkMgr *network =
            m_param->rtcRoot ? m_param->rtcRoot->getNetWorkMgr() : nullptr)
        network->setCallBack(m_netWorkCallBack.get());
}

void ZQPaasEngineImpl::releaseCallBackAdapters()
{
    // Only what still points at ours: a presenter may have put its own in.
    if (!m_param)
        return;
    // The library calls the observer until it is taken away.
    if (m_param->roomControlMgr && m_staticsPageCallBack)
        m_param->roomControlMgr->setMediaStatsObserver(nullptr);
    if (m_param->audioDeviceMgr && m_audioDevCallBack &&
        m_param->audioDeviceMgr->getCallBack() == m_audioDevCallBack.get())
        m_param->audioDeviceMgr->setCallBack(nullptr);
    if (m_param->videoDeviceMgr && m_videoDevCallBack &&
        m_param->videoDeviceMgr->getCallBack() == m_videoDevCallBack.get())
        m_param->videoDeviceMgr->setCallBack(nullptr);
    if (m_param->screenShareMgr && m_shareCallBack &&
        m_param->screenShareMgr->getCallBack() == m_shareCallBack.get())
        m_param->screenShareMgr->setCallBack(nullptr);
    rudvane::RNetWorkMgr *network = m_param->rtcRoot ? m_param->rtcRoot->getNetWorkMgr() : nullptr;
    if (network && m_netWorkCallBack && network->getCallBack() == m_netWorkCallBack.get())
        network->setCallBack(nullptr);
}

} // namespace Zq::RDaveVOPresenter

#pragma once

// The steps of bringing a meeting up over the RTC facade that the meeting
// engine and the direct client both take: the facade root's managers into
// the shared record, the adapters of the facade's other reports, the shared
// records that answer the views, and the push server's address. GUI thread.
#include "meetingui/meetingcore/Param.h"

#include <memory>
#include <string>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The managers of the facade's root (none for a facade without one) into the
// record.
MIVAREX_EXPORT void takeFacadeManagers(Param &param);

// The push server's websocket address of a service address: "ws://" and
// port 80, or "wss://" and port 443 for a text starting with "https", the
// address's own port when it has one; with proxy the company's segment
// before "/ws". Path, query and user information are dropped.
MIVAREX_EXPORT std::string pushServerAddress(const std::string &host, bool proxy = false,
                                             const std::string &proxyCompanyId = std::string());

// The address the push login connects to: the service's push endpoint named
// by the environment (QUENLOR_PUSH_ADDRESS, for a service that keeps it apart
// from its REST address, as the local service does) when that is a "wss:"
// address with a host, else `ruleAddress` (pushServerAddress of the service
// address). A setting that does not parse is logged and left aside.
MIVAREX_EXPORT std::string pushLoginAddress(const std::string &ruleAddress);

// The shared meeting data record and the meeting context answer the views
// from this record's managers; forget drops it from those that still hold
// it (the managers go with the facade).
MIVAREX_EXPORT void shareWithRecords(const std::shared_ptr<Param> &param);
MIVAREX_EXPORT void forgetInRecords(const std::shared_ptr<Param> &param);

// The adapters of the facade's statistics, share, device and network
// reports: made once, each registered with the manager the record has for
// it (without one it receives nothing) and kept in the record for the
// presenters to connect to. release takes ours off the managers that still
// hold them, before the facade goes.
class MIVAREX_EXPORT RFacadeCallBackAdapters
{
public:
    RFacadeCallBackAdapters();
    ~RFacadeCallBackAdapters();
    RFacadeCallBackAdapters(const RFacadeCallBackAdapters &) = delete;
    RFacadeCallBackAdapters &operator=(const RFacadeCallBackAdapters &) = delete;

    void create(Param &param);
    void release(const Param &param);

private:
    std::unique_ptr<RRtcScreenShareCallBack> m_shareCallBack;
    std::unique_ptr<RRtcAudioDevCallBack> m_audioDevCallBack;
    std::unique_ptr<RRazUvodaDevCallBack> m_videoDevCallBack;
    std::unique_ptr<RRtcNetWorkCallback> m_netWorkCallBack;
    std::unique_ptr<RRtcStaticsPageCallBack> m_staticsPageCallBack;
};

} // namespace Zq::RDaveVOPresenter

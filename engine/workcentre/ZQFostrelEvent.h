#pragma once

#include "engine/managers/ZQEngineTypes.h"
#include "ferolin_export.h"
#include "platform/callserver/IFostrel.h"

#include <atomic>

namespace VimoroRtc {

class ShareWorkCenter;

// The call-server event sink. It owns the call-server client, through which
// every command goes; the client lives exactly as long as the sink. The
// client calls the events on its own threads: each is copied deeply into a
// session job and posted, so the work centre changes only on the worker.
class FEROLIN_EXPORT ZQFostrelEvent : public IFOSTREL::IFostrelInfoSink
{
public:
    explicit ZQFostrelEvent(ShareWorkCenter *conference);
    ~ZQFostrelEvent() override;

    IFOSTREL::IFostrel *GetClient() const { return client_; }
    void SetCascadeStack() { cascadeStack_ = true; }
    bool IsCascadeStack() const { return cascadeStack_; }
    int NotifyNetworkChanged();
    // Leaves the MC: the terminal cache is emptied and, unless the terminal
    // moves to the waiting room, the stack is wound down; the engine is then
    // ready (1) or waiting (5).
    int UserUnInitMC(bool bCallwaiting);

    // A terminal record of the call server as the engine keeps it.
    static TermInfo ToTermInfo(const IFOSTREL::TermRecord &r);

    void OnInitStack(int32_t isok) override;
    void OnFiniStack(int32_t type) override;
    void OnRspJoinConf(bool isok, const IFOSTREL::ReasonInfo &reason) override;
    void OnRspJoinConf(bool isok, const IFOSTREL::JoinConfRsp &rsp) override;
    void OnRspConfTermList(bool isok, const IFOSTREL::ReasonInfo &reason) override;
    void OnRspConfTermList(bool isok, uint64_t confid, int32_t termid, int32_t chairid,
                           int32_t duoTermId,
                           const std::vector<IFOSTREL::TermRecord> &terms) override;
    void OnRspConfStatus(bool isok, uint64_t confid, const IFOSTREL::ConfStatusRecord &status,
                         const IFOSTREL::ReasonInfo &reason) override;
    void OnIndNewTerJoinConf(uint64_t confid, int32_t termid,
                             const IFOSTREL::TermRecord &term) override;
    void OnIndTerLeaveConf(uint64_t confid, int32_t termid, int32_t leaveid,
                           const IFOSTREL::ReasonInfo &reason) override;
    void OnIndTerMute(uint64_t confid, int32_t termid, int32_t a, int32_t muteid) override;
    void OnIndTerMuteAll(uint64_t confid, int32_t termid, int32_t is_mute) override;
    void OnRspSendAssistantVideo(bool isok, uint64_t confid, int32_t termid,
                                 const IFOSTREL::ReasonInfo &reason) override;
    void OnIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid, int32_t avtype,
                            int32_t sharedaudio) override;
    void OnIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharingtermid) override;
    void OnIndChairEndConf(uint64_t confid, int32_t termid, int32_t a, int32_t b,
                           const IFOSTREL::ReasonInfo &reason) override;

private:
    bool userExited(const char *event) const;

    IFOSTREL::IFostrel *client_ = nullptr;
    ShareWorkCenter *const conference_;
    std::atomic<bool> cascadeStack_{false};
};

} // namespace VimoroRtc

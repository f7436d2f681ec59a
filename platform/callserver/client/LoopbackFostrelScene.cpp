// The loopback call server's answers from the machine's scene file.
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"

namespace IFOSTREL {

TermRecord LoopbackFostrel::sceneBotLocked(const LoopbackScene::Peer &peer)
{
    TermRecord t;
    t.termid = nextTermId_++;
    t.suid = static_cast<uint32_t>(peer.suid);
    t.termname = peer.name;
    DeviceRecord camera;
    camera.type = 1;
    SourceRecord src;
    src.srcid = 0;
    src.name = peer.name + " camera";
    src.isOnLive = peer.camera;
    camera.sources.push_back(src);
    t.devices.push_back(camera);
    bots_[t.termid] = t;
    uint32_t rgb = 0;
    if (peer.camera && LoopbackScene::colourRgb(peer.colour, rgb)) {
        emvarin::startPeerCamera(t.termid, src.srcid, rgb);
        sceneCameras_.insert(t.termid);
    }
    return t;
}

void LoopbackFostrel::addSceneBot(const LoopbackScene::Peer &peer)
{
    TermRecord t;
    {
        Zq::RMutexLocker lock(mutex_);
        t = sceneBotLocked(peer);
        if (!inRoom_)
            return;
        const uint64_t confid = confid_;
        postLocked(
            [confid, t](IFostrelInfoSink &s) { s.OnIndNewTerJoinConf(confid, t.termid, t); });
    }
    if (!peer.chat.empty())
        botSendIM(t.termid, LoopbackScene::groupChatText(peer.suid, peer.chat));
    if (peer.handUpMs > 0) {
        Zq::RMutexLocker lock(mutex_);
        scheduleSceneHandLocked(t.termid, peer.handUpMs);
    }
}

void LoopbackFostrel::scheduleSceneHandLocked(int32_t termid, int delayMs)
{
    if (stopping_)
        return;
    sceneTimers_.emplace_back([this, termid, delayMs] {
        // A peer gone by then (or a room left) raises nothing: botHandUp
        // finds no such terminal or nobody to tell.
        if (clock_.load()->sleepMs(delayMs, stopWaits_))
            botHandUp(termid, true);
    });
}

bool LoopbackFostrel::answerFromScene(Answers &out)
{
    if (scene_.empty() || joinAnswer_ != JoinAnswer::Admit)
        return false;
    const LoopbackScene::Meeting meeting = scene_.meeting(std::to_string(confid_));
    const uint64_t confid = confid_;
    switch (meeting.entry) {
    case LoopbackScene::Entry::Refuse:
        out.push_back([](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = 0x40001;
            r.reason = "refused";
            s.OnRspJoinConf(false, r);
        });
        return true;
    case LoopbackScene::Entry::WaitThenAdmit: {
        waiting_ = true;
        out.push_back(
            [confid](IFostrelInfoSink &s) { s.OnRspJoinConf(true, waitingJoinAnswer(confid)); });
        const int waitMs = meeting.waitMs;
        const std::vector<LoopbackScene::Peer> peers = meeting.peers;
        // Runs on the event thread after the waiting answer: the host lets
        // the terminal in, then the peers are there. The pause ends at once
        // when the client is torn down, so its end never waits it out.
        out.push_back([this, waitMs, peers](IFostrelInfoSink &) {
            if (!clock_.load()->sleepMs(waitMs, stopWaits_))
                return;
            admitFromWaiting();
            for (const LoopbackScene::Peer &peer : peers)
                addSceneBot(peer);
        });
        return true;
    }
    case LoopbackScene::Entry::Admit:
        break;
    }
    ownTermId_ = nextTermId_++;
    inRoom_ = true;
    if (chairId_ == 0)
        chairId_ = ownTermId_;
    out.push_back(admittedAnswer());
    // As the real MC, it then names its media processors: the client records
    // the conference's picture through the recording one.
    if (meeting.recorder) {
        const int32_t own = ownTermId_;
        out.push_back([confid, own](IFostrelInfoSink &s) {
            s.OnIndConfAllMPIInfoToTer(confid, own, recordingProcessors());
        });
    }
    for (const LoopbackScene::Peer &peer : meeting.peers) {
        const TermRecord t = sceneBotLocked(peer);
        out.push_back(
            [confid, t](IFostrelInfoSink &s) { s.OnIndNewTerJoinConf(confid, t.termid, t); });
        if (peer.handUpMs > 0)
            scheduleSceneHandLocked(t.termid, peer.handUpMs);
        if (peer.chat.empty())
            continue;
        const int32_t own = ownTermId_;
        const std::string text = LoopbackScene::groupChatText(peer.suid, peer.chat);
        out.push_back([confid, own, t, text](IFostrelInfoSink &s) {
            s.IndMsgToTer(confid, own, t.termid, text.c_str());
        });
    }
    return true;
}

} // namespace IFOSTREL

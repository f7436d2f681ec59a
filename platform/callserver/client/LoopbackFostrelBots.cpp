// The simulated terminals' own acts: each changes the terminal's record and
// is announced from the event thread as the MC announces it.

#include "platform/callserver/client/LoopbackFostrel.h"

#include <algorithm>

namespace IFOSTREL {

bool LoopbackFostrel::changeBot(int32_t termid, const std::function<void(TermRecord &)> &change,
                                const Announce &announce, bool *announced)
{
    Zq::RMutexLocker lock(mutex_);
    if (announced)
        *announced = false;
    auto it = bots_.find(termid);
    if (it == bots_.end())
        return false;
    if (change)
        change(it->second);
    if (!inRoom_ || !announce)
        return true;
    Answer event = announce(confid_, ownTermId_);
    if (announced)
        *announced = event != nullptr;
    postLocked(std::move(event));
    return true;
}

void LoopbackFostrel::botMute(int32_t termid, bool mute)
{
    changeBot(
        termid, [mute](TermRecord &t) { t.ismuted = mute; },
        [termid, mute](uint64_t confid, int32_t own) -> Answer {
            return [confid, own, termid, mute](IFostrelInfoSink &s) {
                if (mute)
                    s.OnIndTerMute(confid, own, termid, termid);
                else
                    s.OnIndCancelTerMute(confid, own, termid, termid);
            };
        });
}

void LoopbackFostrel::botRename(int32_t termid, const std::string &name)
{
    changeBot(
        termid, [&name](TermRecord &t) { t.termname = name; },
        [termid, name](uint64_t confid, int32_t own) -> Answer {
            return [confid, own, termid, name](IFostrelInfoSink &s) {
                s.OnIndChangeName(confid, own, termid, name.c_str());
            };
        });
}

void LoopbackFostrel::botHandUp(int32_t termid, bool up)
{
    changeBot(
        termid, [up](TermRecord &t) { t.ishandup = up; },
        [termid, up](uint64_t confid, int32_t own) -> Answer {
            return [confid, own, termid, up](IFostrelInfoSink &s) {
                s.OnIndNotifyTerHandUp(confid, own, termid, up);
            };
        });
}

void LoopbackFostrel::botCamera(int32_t termid, bool open, const std::vector<int32_t> &srcids)
{
    const auto change = [open, &srcids](TermRecord &t) {
        for (DeviceRecord &d : t.devices)
            for (SourceRecord &src : d.sources)
                if (std::find(srcids.begin(), srcids.end(), src.srcid) != srcids.end())
                    src.isOnLive = open;
    };
    changeBot(termid, change, [termid, open, srcids](uint64_t confid, int32_t own) -> Answer {
        return [confid, own, termid, open, srcids](IFostrelInfoSink &s) {
            if (open)
                s.OnIndTersOpenCamera(confid, own, termid, srcids);
            else
                s.OnIndTersCloseCamera(confid, own, termid, srcids);
        };
    });
}

void LoopbackFostrel::botSource(int32_t termid, bool add, const SourceRecord &source)
{
    std::vector<SourceRecord> all;
    const auto change = [add, &source, &all](TermRecord &t) {
        auto camera = std::find_if(t.devices.begin(), t.devices.end(),
                                   [](const DeviceRecord &d) { return d.type == 1; });
        if (camera == t.devices.end()) {
            DeviceRecord d;
            d.type = 1;
            t.devices.push_back(d);
            camera = t.devices.end() - 1;
        }
        std::vector<SourceRecord> &sources = camera->sources;
        sources.erase(
            std::remove_if(sources.begin(), sources.end(),
                           [&source](const SourceRecord &s) { return s.srcid == source.srcid; }),
            sources.end());
        if (add)
            sources.push_back(source);
        all = sources;
    };
    // all is filled by the change, which runs before the event is made.
    changeBot(termid, change, [termid, add, &source, &all](uint64_t confid, int32_t own) -> Answer {
        return [confid, own, termid, add, source, all](IFostrelInfoSink &s) {
            if (add)
                s.OnIndTerNewVideoSourceJoined(confid, own, termid, {source}, all);
            else
                s.OnIndTerVideoSourceLeave(confid, own, termid, {source}, all);
        };
    });
}

void LoopbackFostrel::botLock(int32_t termid, bool lock, const std::vector<int32_t> &srcids)
{
    changeBot(termid, nullptr, [termid, lock, srcids](uint64_t confid, int32_t own) -> Answer {
        return [confid, own, termid, lock, srcids](IFostrelInfoSink &s) {
            if (lock)
                s.OnIndChairLock(confid, own, termid, srcids);
            else
                s.OnIndChairUnLock(confid, own, termid, srcids);
        };
    });
}

bool LoopbackFostrel::botSendIM(int32_t termid, const std::string &text,
                                const std::vector<int32_t> &terms)
{
    bool sent = false;
    changeBot(
        termid, nullptr,
        [termid, &text, &terms](uint64_t confid, int32_t own) -> Answer {
            if (!terms.empty() && std::find(terms.begin(), terms.end(), own) == terms.end())
                return nullptr;
            return [confid, own, termid, text](IFostrelInfoSink &s) {
                s.IndMsgToTer(confid, own, termid, text.c_str());
            };
        },
        &sent);
    return sent;
}

void LoopbackFostrel::chairTransfer(int32_t termid)
{
    handOverChair(termid, false);
}

void LoopbackFostrel::chairTransferAfterList(int32_t termid)
{
    handOverChair(termid, true);
}

void LoopbackFostrel::handOverChair(int32_t termid, bool listFirst)
{
    Zq::RMutexLocker lock(mutex_);
    if (!inRoom_ || (termid != ownTermId_ && !bots_.count(termid)))
        return;
    chairId_ = termid;
    if (listFirst) {
        Answers list;
        answerTermList(Command{}, list);
        for (Answer &a : list)
            postLocked(std::move(a));
    }
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    postLocked(
        [confid, own, termid](IFostrelInfoSink &s) { s.OnIndChairTransfer(confid, own, termid); });
}

} // namespace IFOSTREL

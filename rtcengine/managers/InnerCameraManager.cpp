#include "rtcengine/managers/InnerCameraManager.h"

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <vector>

namespace VimoroRtc {

namespace {

IFOSTREL::IFostrel *clientOf(ShareWorkCenter *wc)
{
    ZQFostrelEvent *sink = wc ? wc->GetFostrelEvent() : nullptr;
    return sink ? sink->GetClient() : nullptr;
}

} // namespace

InnerCameraManager::InnerCameraManager(ShareWorkCenter *conference)
    : conference_(conference)
    , media_(conference ? conference->GetMedia() : nullptr)
{}

InnerCameraManager::InnerCameraManager(MediaBase *media)
    : conference_(nullptr)
    , media_(media)
{}

MediaBase *InnerCameraManager::media() const
{
    return media_;
}

void InnerCameraManager::sendOpenCamera(int termId, const std::list<int> &srcids)
{
    if (srcids.empty())
        return;
    ZQ_INFO("send  IndOpenCamera to mc..");
    if (IFOSTREL::IFostrel *client = clientOf(conference_))
        client->IndOpenCamera(conference_->GetConfId(), termId,
                              std::vector<int32_t>(srcids.begin(), srcids.end()));
}

void InnerCameraManager::sendCloseCamera(int termId, const std::list<int> &srcids)
{
    if (srcids.empty())
        return;
    ZQ_INFO("InnerCameraManager::AccordingSrcidToRemoveChannel send  IndCloseCamera to mc ...");
    if (IFOSTREL::IFostrel *client = clientOf(conference_))
        client->IndCloseCamera(conference_->GetConfId(), termId,
                               std::vector<int32_t>(srcids.begin(), srcids.end()));
}

bool InnerCameraManager::AccordingSrcidToCreateChannel(const std::list<TermDeviceInfo> &devices)
{
    static const char kFn[] = "InnerCameraManager::AccordingSrcidToCreateChannel";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    MediaBase *m = media();
    for (const TermDeviceInfo &d : devices) {
        if (d.kind != 1)
            continue;
        for (const ZQSourceInfo &s : d.sources) {
            if (!s.isOnLive)
                continue;
            if (createChannels_.count(s.srcid)) {
                ZQ_ERROR("has been created send channel , Please check!!! ");
                continue;
            }
            ZQ_INFO("create send channel srcid:%d ", s.srcid);
            if (m)
                m->MediaOpenCamera(true, s.srcid);
            createChannels_.insert(s.srcid);
        }
    }
    ZQ_INFO("%s End.", kFn);
    return true;
}

bool InnerCameraManager::AccordingSrcidToCreateChannel(int termId, const std::list<int> &srcids)
{
    static const char kFn[] = "InnerCameraManager::AccordingSrcidToCreateChannel";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    MediaBase *m = media();
    std::list<int> opened;
    for (int srcid : srcids) {
        if (createChannels_.count(srcid)) {
            ZQ_ERROR("has been created send channel , Please check!!! ");
            continue;
        }
        ZQ_INFO("create send channel srcid:%d ", srcid);
        if (m)
            m->MediaOpenCamera(true, srcid);
        createChannels_.insert(srcid);
        opened.push_back(srcid);
    }
    sendOpenCamera(termId, opened);
    ZQ_INFO("%s End.", kFn);
    return true;
}

bool InnerCameraManager::AccordingSrcidToCreateChannelNotSendOpencamera(int srcid)
{
    static const char kFn[] = "InnerCameraManager::AccordingSrcidToCreateChannelNotSendOpencamera";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    if (createChannels_.count(srcid)) {
        ZQ_ERROR("has been created send channel , Please check!!! ");
        return false;
    }
    ZQ_INFO("create send channel srcid:%d ", srcid);
    if (MediaBase *m = media())
        m->MediaOpenCamera(true, srcid);
    createChannels_.insert(srcid);
    ZQ_INFO("%s End.", kFn);
    return true;
}

bool InnerCameraManager::FindSrcidInCreateChannel(std::pair<int, int> termAndSrcid)
{
    static const char kFn[] = "InnerCameraManager::FindSrcidInCreateChannel";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    const bool found = createChannels_.count(termAndSrcid.second) != 0;
    if (found)
        ZQ_INFO("createchannel srcid set  found (%d)", termAndSrcid.second);
    else
        ZQ_INFO("createchannel srcid set  not found (%d)", termAndSrcid.second);
    ZQ_INFO("%s End.", kFn);
    return found;
}

std::list<int> InnerCameraManager::removeChannelsLocked(const std::list<int> &srcids,
                                                        bool notifyLines)
{
    static const char kFn[] = "InnerCameraManager::AccordingSrcidToRemoveChannel";
    MediaBase *m = media();
    std::list<int> closed;
    for (int srcid : srcids) {
        if (!createChannels_.count(srcid)) {
            if (notifyLines)
                ZQ_WARN("now has not  created send channel , Please check!!! ");
            else
                ZQ_INFO("now has not  created send %d channel ", srcid);
            continue;
        }
        if (notifyLines)
            ZQ_INFO("%s remove send channel srcid:%d ", kFn, srcid);
        else
            ZQ_INFO("remove send channel srcid:%d ", srcid);
        if (m)
            m->MediaOpenCamera(false, srcid);
        createChannels_.erase(srcid);
        closed.push_back(srcid);
    }
    return closed;
}

bool InnerCameraManager::AccordingSrcidToRemoveChannel(int termId, const std::list<int> &srcids)
{
    static const char kFn[] = "InnerCameraManager::AccordingSrcidToRemoveChannel";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    sendCloseCamera(termId, removeChannelsLocked(srcids, true));
    ZQ_INFO("%s End.", kFn);
    return true;
}

bool InnerCameraManager::AccordingSrcidToRemoveChannelNotNotify(int, const std::list<int> &srcids)
{
    AccordingSrcidToRemoveChannelNotNotify(srcids);
    return true;
}

std::list<int>
InnerCameraManager::AccordingSrcidToRemoveChannelNotNotify(const std::list<int> &srcids)
{
    static const char kFn[] = "InnerCameraManager::AccordingSrcidToRemoveChannelNotNotify";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    std::list<int> closed = removeChannelsLocked(srcids, false);
    ZQ_INFO("%s End.", kFn);
    return closed;
}

bool InnerCameraManager::AccordingSrcidToRemoveAllChannel()
{
    static const char kFn[] = "InnerCameraManager::AccordingSrcidToRemoveAllChannel";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    MediaBase *m = media();
    for (int srcid : createChannels_) {
        ZQ_INFO("remove send channel srcid:%d ", srcid);
        if (m)
            m->MediaOpenCamera(false, srcid);
    }
    createChannels_.clear();
    ZQ_INFO("%s End.", kFn);
    return true;
}

bool InnerCameraManager::insertopencamera(int srcid)
{
    static const char kFn[] = "InnerCameraManager::insertopencamera";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    ZQ_INFO("insertopencamera  srcid %d", srcid);
    if (!openCameras_.insert(srcid).second) {
        ZQ_ERROR("This opencamera srcid %d is opened ", srcid);
        return false;
    }
    ZQ_INFO("%s End.", kFn);
    return true;
}

bool InnerCameraManager::removeopencamera(int srcid)
{
    static const char kFn[] = "InnerCameraManager::removeopencamera";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    if (createChannels_.count(srcid)) {
        ZQ_INFO("%s from  createchannels remove send channel srcid:%d ", kFn, srcid);
        if (MediaBase *m = media())
            m->MediaOpenCamera(false, srcid);
        createChannels_.erase(srcid);
        ZQ_INFO("%s send  IndCloseCamera to mc ...", kFn);
        if (IFOSTREL::IFostrel *client = clientOf(conference_))
            client->IndCloseCamera(conference_->GetConfId(), conference_->GetOwnTermId(),
                                   std::vector<int32_t>{srcid});
    } else {
        ZQ_INFO("now has not  created send channel , Please check!!! ");
    }
    ZQ_INFO("%s removeopencamera  srcid %d", kFn, srcid);
    if (!openCameras_.erase(srcid)) {
        ZQ_ERROR("This opencamera srcid %d not open ", srcid);
        return false;
    }
    ZQ_INFO("%s End.", kFn);
    return true;
}

bool InnerCameraManager::FindSrcidInOpenDevices(int srcid)
{
    static const char kFn[] = "InnerCameraManager::FindSrcidInOpenDevices";
    Zq::RMutexLocker guard(lock_);
    ZQ_INFO("%s Start.", kFn);
    const bool found = openCameras_.count(srcid) != 0;
    if (found)
        ZQ_INFO("has already opened....");
    ZQ_INFO("%s End.", kFn);
    return found;
}

void InnerCameraManager::AddChannel(int srcid)
{
    Zq::RMutexLocker guard(lock_);
    createChannels_.insert(srcid);
}

bool InnerCameraManager::HasChannel(int srcid) const
{
    Zq::RMutexLocker guard(lock_);
    return createChannels_.count(srcid) != 0;
}

void InnerCameraManager::SetDeviceOpen(int srcid, bool open)
{
    Zq::RMutexLocker guard(lock_);
    if (open)
        openCameras_.insert(srcid);
    else
        openCameras_.erase(srcid);
}

} // namespace VimoroRtc

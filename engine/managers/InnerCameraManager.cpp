#include "engine/managers/InnerCameraManager.h"

#include "engine/workcentre/MediaBase.h"
#include "engine/workcentre/ZQLog.h"

namespace VimoroRtc {

InnerCameraManager::InnerCameraManager(MediaBase *media)
    : media_(media)
{}

void InnerCameraManager::AddChannel(int srcid)
{
    Zq::RMutexLocker guard(lock_);
    channels_[srcid] = true;
}

bool InnerCameraManager::HasChannel(int srcid) const
{
    Zq::RMutexLocker guard(lock_);
    return channels_.count(srcid) != 0;
}

void InnerCameraManager::AccordingSrcidToRemoveAllChannel()
{
    Zq::RMutexLocker guard(lock_);
    for (const auto &c : channels_) {
        ZQ_INFO("remove send channel srcid:%d ", c.first);
        if (media_)
            media_->MediaOpenCamera(false, c.first);
    }
    channels_.clear();
}

void InnerCameraManager::AccordingSrcidToCreateChannel(const std::list<TermDeviceInfo> &devices)
{
    Zq::RMutexLocker guard(lock_);
    for (const TermDeviceInfo &d : devices) {
        if (d.kind != 1)
            continue;
        for (const ZQSourceInfo &s : d.sources) {
            if (!s.isOnLive || channels_.count(s.srcid))
                continue;
            ZQ_INFO("create send channel srcid:%d ", s.srcid);
            if (media_)
                media_->MediaOpenCamera(true, s.srcid);
            channels_[s.srcid] = true;
        }
    }
}

void InnerCameraManager::SetDeviceOpen(int srcid, bool open)
{
    Zq::RMutexLocker guard(lock_);
    if (open)
        openDevices_[srcid] = true;
    else
        openDevices_.erase(srcid);
}

bool InnerCameraManager::FindSrcidInOpenDevices(int srcid) const
{
    Zq::RMutexLocker guard(lock_);
    return openDevices_.count(srcid) != 0;
}

void InnerCameraManager::AccordingSrcidToCreateChannelNotSendOpencamera(int srcid)
{
    Zq::RMutexLocker guard(lock_);
    if (channels_.count(srcid)) {
        ZQ_INFO("send channel srcid:%d exists", srcid);
        return;
    }
    if (media_)
        media_->MediaOpenCamera(true, srcid);
    channels_[srcid] = true;
}

std::list<int>
InnerCameraManager::AccordingSrcidToRemoveChannelNotNotify(const std::list<int> &srcids)
{
    std::list<int> closed;
    Zq::RMutexLocker guard(lock_);
    for (int srcid : srcids) {
        if (!channels_.erase(srcid)) {
            ZQ_INFO("no send channel srcid:%d", srcid);
            continue;
        }
        if (media_)
            media_->MediaOpenCamera(false, srcid);
        closed.push_back(srcid);
    }
    return closed;
}

} // namespace VimoroRtc

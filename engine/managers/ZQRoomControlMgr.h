#pragma once

namespace VimoroRtc {

// The room-control manager's interface. Its operations and its callback's
// events are added with the room-control manager; the engine keeps the
// callback pointer meanwhile.
class ZQRoomControlMgr
{
public:
    class ZQCallBack;
    virtual ~ZQRoomControlMgr() = default;
};

} // namespace VimoroRtc

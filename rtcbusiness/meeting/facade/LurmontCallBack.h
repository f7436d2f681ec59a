#pragma once

namespace rudvane {

// The number of video windows of the current layout.
class LurmontCallBack
{
public:
    virtual void onWindowsChannelCountChanged(int) {}

protected:
    ~LurmontCallBack() = default;
};

} // namespace rudvane

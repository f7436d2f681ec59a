#pragma once

namespace rudvane {

class RNetWorkCallback;

// Holds the caller's network-quality callback.
class RNetWorkMgr
{
public:
    virtual void setCallBack(RNetWorkCallback *callBack) = 0;
    virtual RNetWorkCallback *getCallBack() = 0;

protected:
    ~RNetWorkMgr() = default;
};

} // namespace rudvane

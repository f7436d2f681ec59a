/*
 * The callback pointer is swapped and read atomically, so no lock is needed; its target is not
 * owned.
 */
#include "rtcbusiness/meeting/facade/RNetWorkMgrImp.h"

#include "rtcbusiness/meeting/facade/RNonsupport.h"

namespace rudvane {

void RNetWorkMgrImp::setCallBack(RNetWorkCallback *callBack)
{
    m_callBack.store(callBack);
}

RNetWorkCallback *RNetWorkMgrImp::getCallBack()
{
    return m_callBack.load();
}

} // namespace rudvane

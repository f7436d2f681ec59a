#pragma once

#include "meetingui/meetingcore/RFacadeMetaTypes.h"
#include "rtcbusiness/meeting/facade/RNetWorkCallback.h"

#include <QObject>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The network manager's quality reports as a Qt signal, emitted on the
// library's thread: receivers connect queued.
class MIVAREX_EXPORT RRtcNetWorkCallback : public QObject, public rudvane::RNetWorkCallback
{
    Q_OBJECT
public:
    RRtcNetWorkCallback();
    ~RRtcNetWorkCallback() override;

    void onNetworkStatusConfirm(rudvane::RNetWorkQuality quality) override;

Q_SIGNALS:
    void sign_networkStatusConfirm(rudvane::RNetWorkQuality netWorkQuality);
};

} // namespace Zq::RDaveVOPresenter

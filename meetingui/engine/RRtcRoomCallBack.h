#pragma once

#include "meetingui/engine/RRtcFacadeTypes.h"
#include "meetingui/engine/RRtcRoomListener.h"

#include <QMetaType>
#include <QObject>

#include "mivarex_export.h"

Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RFacadeResult)
Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RFacadeRoomInfo)
Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RFacadeUserInfo)

namespace Zq::RDaveVOPresenter {

// Turns the facade's room reports, made on its threads, into Qt signals;
// presenters connect them queued, so they run on the GUI thread in the
// order the facade reported them.
class MIVAREX_EXPORT RRtcRoomCallBack : public QObject, public RRtcRoomListener
{
    Q_OBJECT
public:
    explicit RRtcRoomCallBack(QObject *parent = nullptr);
    ~RRtcRoomCallBack() override;

    void onRoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room) override;
    void onRoomLeaveConfirm(RFacadeResult result) override;
    void onRoomEndConfirm(RFacadeResult result) override;
    void onUserJoinConfirm(RFacadeUserInfo user) override;
    void onUserLeaveConfirm(std::int64_t userId) override;

Q_SIGNALS:
    void signal_RoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult result,
                                Zq::RDaveVOPresenter::RFacadeRoomInfo room);
    // State 1 right after a successful join.
    void signal_RoomReConnectConfirm(int state);
    void signal_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void signal_RoomEndConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void signal_UserJoinConfirm(Zq::RDaveVOPresenter::RFacadeUserInfo user);
    void signal_UserLeaveConfirm(qint64 userId);
};

} // namespace Zq::RDaveVOPresenter

#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"

#include <boost/signals2/connection.hpp>

#include <string>
#include <vector>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// Keeps the cloud-record button in step with the room: who sees it and
// whether it shows recording. GUI thread.
class MIVAREX_EXPORT RRcordBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    // A failed record confirmation with this code means recording stopped.
    static constexpr int kRecordStoppedCode = 262183;

    explicit RRcordBusiness(QObject *parent = nullptr);
    ~RRcordBusiness() override;

    void init(std::shared_ptr<Param> param) override;

public Q_SLOTS:
    void slot_RoomRecordConfirm(Zq::RDaveVOPresenter::RFacadeResult result, bool recording,
                                int display);
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_ChairTransferConfirm(int newUserId, int oldUserId);
    // The room left: the button's tips go and no request is pending.
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);

private:
    bool isHost() const;
};

// The live subtitles: the permission and translation switch go to the
// room, room events and window moves to the subtitle view, its notices to
// the meeting window. GUI thread.
class MIVAREX_EXPORT RRealTimeSubTitleBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RRealTimeSubTitleBusiness(QObject *parent = nullptr);
    ~RRealTimeSubTitleBusiness() override;

    void init(std::shared_ptr<Param> param) override;

public Q_SLOTS:
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_ChairTransferConfirm(int newUserId, int oldUserId);
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_RoomReConnectConfirm(int state);
    void slot_changeRealTimeSubtitleLimit(int permission);
    void slot_onTransEnable(int state, int errorCode, const std::string &reason);

private:
    // The window and the subtitle view may outlive this presenter: its
    // handlers leave their signals with it.
    std::vector<boost::signals2::scoped_connection> m_connections;
};

} // namespace Zq::RDaveVOPresenter

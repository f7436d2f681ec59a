#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/meetingcore/RRtcFacadeTypes.h"

#include <boost/signals2/connection.hpp>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// An audience member's request to become a panelist: forwards the request
// and its withdrawal, follows the chair enabling or disabling requests, and
// shows the chair's answer. GUI thread.
class MIVAREX_EXPORT RAudientBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RAudientBusiness(QObject *parent = nullptr);
    ~RAudientBusiness() override;

    void init(std::shared_ptr<Param> param) override;

public Q_SLOTS:
    void slot_UserToGuestConfirm(bool agree);
    void slot_AudientToRoomEnableConfirm(bool enable);
    void slot_askForGuest(bool ask);

    // The window's audience mode (RAudientBusinessAudienceMode.cpp): a
    // member who joined as audience gets the audience page and the request
    // button, which go again when that member leaves or comes back as a
    // participant.
public Q_SLOTS:
    void slot_RoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult result,
                              Zq::RDaveVOPresenter::RFacadeRoomInfo room);
    void slot_RoomLeft();

public:
    bool audienceMode() const { return m_audienceMode; }

private:
    void watchRoom();
    void leaveAudienceMode();

    bool m_audienceMode = false;
    // The view may outlive the presenter: the handler leaves with it.
    boost::signals2::scoped_connection m_askConnection;
};

} // namespace Zq::RDaveVOPresenter

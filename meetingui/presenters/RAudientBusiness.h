#pragma once

#include "meetingui/engine/RBusinessBase.h"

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
};

} // namespace Zq::RDaveVOPresenter

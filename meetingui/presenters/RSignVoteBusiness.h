#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/meetingcore/RMeetingFeatureReport.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RResult.h"

#include <string>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// Sign-in: the view's requests go to the room unchanged and the room's
// answers and notices come back to the view unchanged; the sharing
// window's bar learns whether a sign-in runs. GUI thread.
class MIVAREX_EXPORT RSignBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RSignBusiness(QObject *parent = nullptr);
    ~RSignBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    void onSignStartConfirm(rudvane::RResult result);
    void onSignStopConfirm(rudvane::RResult result);
    void onSignAddConfirm(rudvane::RResult result);
    void onSignListConfirm(rudvane::RResult result, rudvane::RSignList list);
    void onSignDetailsConfirm(rudvane::RResult result, rudvane::RSignDetail detail);
    void onSignStateConfirm(rudvane::RResult result, rudvane::RSignStateDetail state);
    void onSignStartState(rudvane::RSignSendStart notice);
    void onSignStopState(rudvane::RSignSendStop notice);
    void onSignAddState(rudvane::RSignSendAdd notice);
    // The room adapter's sign-in reports, each handed to the operation above
    // that takes it (RSignVoteBusinessReports.cpp).
    void onMeetingFeature(const RMeetingFeatureReport &report);

public Q_SLOTS:
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
};

// Votes: the view asks for the vote page's address and the list of votes;
// the answers and status changes come back unchanged. GUI thread.
class MIVAREX_EXPORT RVoteBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RVoteBusiness(QObject *parent = nullptr);
    ~RVoteBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    void onCreateVoteUrlConfirm(rudvane::RResult result, std::string url);
    void onVoteListConfirm(rudvane::RResult result, rudvane::RVoteList list);
    void onVoteStatusChange(rudvane::RVoteStatusChangeInfo info);
    // The room adapter's vote reports (RSignVoteBusinessReports.cpp).
    void onMeetingFeature(const RMeetingFeatureReport &report);

public Q_SLOTS:
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
};

} // namespace Zq::RDaveVOPresenter

// The sign-in and vote presenters' share of the room adapter's feature
// reports: each answer or notice goes to the operation that hands it to the
// view; the other kinds are someone else's.
#include "meetingui/presenters/RSignVoteBusiness.h"

namespace Zq::RDaveVOPresenter {

void RSignBusiness::onMeetingFeature(const RMeetingFeatureReport &report)
{
    using K = RMeetingFeatureReport;
    switch (report.kind) {
    case K::SignStart:
        onSignStartConfirm(report.result);
        break;
    case K::SignStop:
        onSignStopConfirm(report.result);
        break;
    case K::SignAdd:
        onSignAddConfirm(report.result);
        break;
    case K::SignList:
        onSignListConfirm(report.result, rudvane::RSignList{report.text});
        break;
    case K::SignDetails:
        onSignDetailsConfirm(report.result, rudvane::RSignDetail{report.text});
        break;
    case K::SignState:
        onSignStateConfirm(report.result, rudvane::RSignStateDetail{report.text});
        break;
    case K::SignStartNotice:
        onSignStartState(report.signStart);
        break;
    case K::SignStopNotice:
        onSignStopState(report.signStop);
        break;
    case K::SignAddNotice:
        onSignAddState(report.signAdd);
        break;
    default:
        break;
    }
}

void RVoteBusiness::onMeetingFeature(const RMeetingFeatureReport &report)
{
    using K = RMeetingFeatureReport;
    switch (report.kind) {
    case K::VoteUrl:
        onCreateVoteUrlConfirm(report.result, report.text);
        break;
    case K::VoteList:
        onVoteListConfirm(report.result, rudvane::RVoteList{report.text});
        break;
    case K::VoteNotice:
        onVoteStatusChange(report.vote);
        break;
    default:
        break;
    }
}

} // namespace Zq::RDaveVOPresenter

// The room forwarder's sign-in, vote and push-server reports: each becomes
// one feature report for the listener, its records copied as they came.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

namespace {

RMeetingFeatureReport reportOf(RMeetingFeatureReport::Kind kind, const rudvane::RResult &result,
                               const std::string &text = std::string())
{
    RMeetingFeatureReport r;
    r.kind = kind;
    r.result = result;
    r.text = text;
    return r;
}

} // namespace

void RCorvendRoomForwarder::onSignStartConfirm(rudvane::RResult result)
{
    const RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::SignStart, result);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onSignStopConfirm(rudvane::RResult result)
{
    const RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::SignStop, result);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onSignAddConfirm(rudvane::RResult result)
{
    const RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::SignAdd, result);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onSignListConfirm(rudvane::RResult result,
                                              const rudvane::RSignList &list)
{
    const RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::SignList, result, list.json);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onSignDetailsConfirm(rudvane::RResult result,
                                                 const rudvane::RSignDetail &detail)
{
    const RMeetingFeatureReport r =
        reportOf(RMeetingFeatureReport::SignDetails, result, detail.json);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onSignStateConfirm(rudvane::RResult result,
                                               const rudvane::RSignStateDetail &state)
{
    const RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::SignState, result, state.json);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onSignStartStateConfirm(rudvane::RResult result,
                                                    const rudvane::RSignSendStart &notice)
{
    RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::SignStartNotice, result);
    r.signStart = notice;
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onSignStopStateConfirm(rudvane::RResult result,
                                                   const rudvane::RSignSendStop &notice)
{
    RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::SignStopNotice, result);
    r.signStop = notice;
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onSignAddStateConfirm(rudvane::RResult result,
                                                  const rudvane::RSignSendAdd &notice)
{
    RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::SignAddNotice, result);
    r.signAdd = notice;
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onCreateVoteUrlConfirm(rudvane::RResult result, const std::string &url)
{
    const RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::VoteUrl, result, url);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onVoteListConfirm(rudvane::RResult result,
                                              const rudvane::RVoteList &list)
{
    const RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::VoteList, result, list.json);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onVoteStatusChangeConfirm(rudvane::RVoteStatusChangeInfo info)
{
    RMeetingFeatureReport r = reportOf(RMeetingFeatureReport::VoteNotice, rudvane::RResult());
    r.vote = info;
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

void RCorvendRoomForwarder::onPushServerRecvMsgConfirm(const std::string &message)
{
    const RMeetingFeatureReport r =
        reportOf(RMeetingFeatureReport::PushMessage, rudvane::RResult(), message);
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingFeature(r); });
}

} // namespace Zq::RDaveVOPresenter

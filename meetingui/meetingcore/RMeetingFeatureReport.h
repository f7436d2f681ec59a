#pragma once

#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RResult.h"

#include <QMetaType>

#include <string>

namespace Zq::RDaveVOPresenter {

// One report of the meeting features the library makes on its threads: the
// service's answers to the sign-in and vote requests, the service's sign-in
// and poll notices, and the push server's other messages. The fields that
// the kind does not use stay empty.
struct RMeetingFeatureReport
{
    enum Kind {
        SignStart,
        SignStop,
        SignAdd,
        SignList,
        SignDetails,
        SignState,
        SignStartNotice,
        SignStopNotice,
        SignAddNotice,
        VoteUrl,
        VoteList,
        VoteNotice,
        PushMessage
    };
    Kind kind = PushMessage;
    rudvane::RResult result;
    // The answer's JSON (lists, details, state), the vote page's address or
    // the push server's message.
    std::string text;
    rudvane::RSignSendStart signStart;
    rudvane::RSignSendStop signStop;
    rudvane::RSignSendAdd signAdd;
    rudvane::RVoteStatusChangeInfo vote;

    bool isSign() const { return kind <= SignAddNotice; }
    bool isVote() const { return kind >= VoteUrl && kind <= VoteNotice; }
};

} // namespace Zq::RDaveVOPresenter

Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RMeetingFeatureReport)

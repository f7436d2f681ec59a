/*
 * Forwards the hub's video and layout calls to the current ZQSdk object and returns whatever code
 * its interface gives. Two local helpers look up the conference or conference-control interface at
 * the moment of the call, and a missing SDK comes out of them as a null pointer. The methods turn
 * that null into -1, or into no action where they return nothing. The raw-frame, PCM and
 * live-watch entry points ignore their arguments and contact nothing.
 */
#include "rtcbusiness/facade/RVideoProcess.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/room/IZentrolConference.h"
#include "rtcbusiness/room/IZentrolConferenceControl.h"
#include "rtcbusiness/room/ZQSdk.h"

namespace Zq::RRtc {

namespace {

// Stands both for a null interface and for a call refused outright, so the code alone does not
// tell a caller which of the two happened.
constexpr int kNoEngine = -1;

// Callers use the pointer within one call and do not store it, so a replaced SDK object is picked
// up by the next call.
ZQ::IZentrolConference *conference()
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    return sdk ? sdk->ConferenceInterface() : nullptr;
}

ZQ::IZentrolConferenceControl *control()
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    return sdk ? sdk->ConferenceControlInterface() : nullptr;
}

} // namespace

void RVideoProcess::inputLocalVideoStream(unsigned char *, unsigned char *, unsigned char *, int,
                                          int, bool)
{}

int RVideoProcess::setVideoRawStream(unsigned char *, unsigned char *, unsigned char *, int, int,
                                     int)
{
    return kNoEngine;
}

int RVideoProcess::setVideoRawStream(int, int, unsigned char *[3], int[3])
{
    return kNoEngine;
}

int RVideoProcess::setOutputAudioFramePcm(const void *, int, int, int, int)
{
    return kNoEngine;
}

void RVideoProcess::startWatchLive(bool) {}

int RVideoProcess::inputVideoRawStream(const RRtcRawFrame &, int)
{
    return kNoEngine;
}

int RVideoProcess::stopSendDualVideo()
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->StopSendDualVideo() : kNoEngine;
}

void RVideoProcess::reqConfRollCallInfoStatus(int)
{
    // The argument is not passed on, and without an engine the request ends here with no sign to
    // the caller.
    if (ZQ::IZentrolConferenceControl *c = control())
        c->ReqConfRollCallInfoStatus();
}

int RVideoProcess::changeConfMode(const VimoroRtc::ZQConferenceCtrlChangeConfMode &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    // Held in a local so that the log shows the very code the caller gets, including -1 when there
    // is no engine.
    const int result = c ? c->ChangeConfMode(request) : kNoEngine;
    rtraceLog(2, "RVideoProcess::changeConfMode mode:{0} result:{1}", request.newconfmode, result);
    return result;
}

int RVideoProcess::setScreenZQLayout(const VimoroRtc::ZQConferenceCtrlSetScreenLayout &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    const int result = c ? c->SetScreenZQLayout(request) : kNoEngine;
    rtraceLog(2, "RVideoProcess::setScreenZQLayout mode:{0} result:{1}", request.layout.layoutmode,
              result);
    return result;
}

int RVideoProcess::requestKeyFrame(int termId, int videoId)
{
    ZQ::IZentrolConferenceControl *c = control();
    const int result = c ? c->RequestKeyFrame(termId, videoId) : kNoEngine;
    rtraceLog(2, "RVideoProcess::requestKeyFrame term:{0} video:{1} result:{2}", termId, videoId,
              result);
    return result;
}

int RVideoProcess::changeFilterNoVideo(const VimoroRtc::ZQConferenceCtrlFilterNoVideo &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->ChangeFilterNoVideo(request) : kNoEngine;
}

} // namespace Zq::RRtc

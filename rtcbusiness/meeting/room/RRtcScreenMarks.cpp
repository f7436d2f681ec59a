// The engine side of marks on a shared screen: the label another terminal
// drew becomes the conference's mark message ("rtcengine" to "razuvoda"),
// which the conference process passes on to the facade. The own terminal's
// mark operations go to the conference as screen labels through the engine
// adapter's conference facet (RRtcZQSdkConferenceEngine::AddScreenLabel).

#include "messages/RAnnotation_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

void RRtcEngineCallback::OnScreenDrawLabel(const VimoroRtc::ZQScreenLableAttr &label)
{
    rtraceLog(2, "RRtcEngineCallback::OnScreenDrawLabel: labelterid:{0}, operatetype:{1}",
              label.labelterid, label.operatetype);
    slothjson::RAnnotation_t body;
    // The terminal the engine heard the label from: the facade takes it as
    // the drawer, whatever the drawer wrote into its record.
    body.labelterid = label.labelterid;
    body.operatetype = label.operatetype;
    body.lableid = label.lableid;
    body.labletype = label.labletype;
    body.lablesize = label.lablesize;
    body.lablecolor = label.lablecolor;
    body.linetype = label.linetype;
    body.leftuppoints_x = label.leftuppoints_x;
    body.leftuppoints_y = label.leftuppoints_y;
    body.rightdownpoints_x = label.rightdownpoints_x;
    body.rightdownpoints_y = label.rightdownpoints_y;
    body.resolution_x = label.resolution_x;
    body.resolution_y = label.resolution_y;
    std::string text;
    slothjson::dump_to_string(body, text);
    post("conference", RTopic::kConferencesIdStatesMark, 1, text);
}

} // namespace Zq::RRtc

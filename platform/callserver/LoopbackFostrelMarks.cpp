// Marks on the shared screen drawn by the simulated terminals.

#include "platform/callserver/LoopbackFostrel.h"

namespace IFOSTREL {

bool LoopbackFostrel::botMark(int32_t termid, const ScreenLabelRecord &label)
{
    uint64_t confid = 0;
    int32_t own = 0;
    bool announce = false;
    if (!changeBot(termid, nullptr, confid, own, announce) || !announce)
        return false;
    // The MC names the sender from the terminal it heard the label from.
    post([confid, own, termid, label](IFostrelInfoSink &s) {
        s.OnIndSendAssistVideolabel(confid, own, termid, label.operatetype, label.labletype,
                                    label.lablesize, label.lablecolor, label.linetype,
                                    label.leftuppoints_x, label.leftuppoints_y,
                                    label.rightdownpoints_x, label.rightdownpoints_y,
                                    label.resolution_x, label.resolution_y);
    });
    return true;
}

} // namespace IFOSTREL

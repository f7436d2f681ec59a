// Marks on the shared screen drawn by the simulated terminals.

#include "platform/callserver/client/LoopbackFostrel.h"

namespace IFOSTREL {

bool LoopbackFostrel::botMark(int32_t termid, const ScreenLabelRecord &label)
{
    bool sent = false;
    // The MC names the sender from the terminal it heard the label from.
    changeBot(
        termid, nullptr,
        [termid, label](uint64_t confid, int32_t own) -> Answer {
            return [confid, own, termid, label](IFostrelInfoSink &s) {
                s.OnIndSendAssistVideolabel(confid, own, termid, label.operatetype, label.labletype,
                                            label.lablesize, label.lablecolor, label.linetype,
                                            label.leftuppoints_x, label.leftuppoints_y,
                                            label.rightdownpoints_x, label.rightdownpoints_y,
                                            label.resolution_x, label.resolution_y);
            };
        },
        &sent);
    return sent;
}

} // namespace IFOSTREL

/*
 * Passes a string given to its slot on, unchanged, as a signal, which RVoteWebEngineWidget
 * forwards as its own.
 */
#include "meetingui/chat/web/RWebObject.h"

#include "platform/corelib/RLog.h"

RWebObject::RWebObject(QObject *parent)
    : QObject(parent)
{}

RWebObject::~RWebObject() = default;

void RWebObject::JStoQt(const QString &msg)
{
    // Page text: its size only.
    rtraceLog(1, "JStoQt: {0} characters", msg.size());
    Q_EMIT sig_VoteInfo(msg);
}

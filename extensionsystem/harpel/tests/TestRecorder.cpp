/*
 * Keeps one list of event strings, created on first use, that record() appends to.
 */
#include "extensionsystem/harpel/tests/TestRecorder.h"

namespace HarpelTest {

QStringList &events()
{
    static QStringList log;
    return log;
}

void record(const QString &event)
{
    events().append(event);
}

} // namespace HarpelTest

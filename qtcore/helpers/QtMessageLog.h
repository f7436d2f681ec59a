#pragma once

#include <QString>
#include <QtGlobal>

#include "wendrill_export.h"

// The one route of Qt's own messages (qDebug, qInfo, qWarning, qCritical,
// qFatal) in every program: each message is masked by the core library's
// redaction helper and written to the trace log; the masked text then goes on
// to the handler that was installed before (Qt's own prints it on stderr), so
// nothing reaches stderr alone and no secret reaches either.
namespace Wendrill {

// Installs the handler once per process; later calls change nothing.
// Any thread may log through it.
WENDRILL_EXPORT void installQtMessageLog();

// Whether qDebug and qInfo messages also go on to the handler before (the
// console); warnings and worse always do, and every message reaches the
// trace log. On by default. A program whose start may turn out to be a
// second one (which hands its arguments on and ends) keeps them off until it
// knows it is the one that runs: a second start says its one line, not the
// debug lines of its start-up.
WENDRILL_EXPORT void setQtDebugMessagesOnConsole(bool on);

// The trace level a message of `type` is written at (qDebug and qInfo at the
// level of the programs' own information lines, so a log switched on shows
// them).
WENDRILL_EXPORT int qtMessageTraceLevel(QtMsgType type);

// The text of a message as it is logged: secret values masked.
WENDRILL_EXPORT QString redactedQtMessage(const QString &message);

} // namespace Wendrill

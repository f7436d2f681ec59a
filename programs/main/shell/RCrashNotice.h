#pragma once

#include <QCoreApplication>
#include <QString>

class QMessageBox;

// The notice of a crash of the program itself, shown at the start after it
// (the crash handler may not show a window: the process is broken then, and
// the crashing thread may be any): a critical message with the crash's code
// and address and one button, in the program's language. It is not modal:
// the start goes on beside it, and it goes away once closed. GUI thread.
class RCrashNotice
{
    Q_DECLARE_TR_FUNCTIONS(RCrashNotice)
public:
    // Shows the notice of the crash that the note at `notePath` tells of;
    // returns it (deleted once closed).
    static QMessageBox *show(const QString &notePath);
};

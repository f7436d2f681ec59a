/*
 * Reads the crash note into a code and an address and shows them in a message box without waiting
 * for the user's answer.
 */
#include "programs/main/shell/RCrashNotice.h"

#include "platform/corelib/RLog.h"
#include "programkit/startup/CrashDump.h"

#include <QFileInfo>
#include <QMessageBox>

QMessageBox *RCrashNotice::show(const QString &notePath)
{
    const CrashNoteFacts facts = readCrashNote(notePath);
    auto *box = new QMessageBox(
        QMessageBox::Critical, tr("应用程序崩溃,对于发生的错误，表示诚挚的歉意"),
        tr("错误代码：%1 \n 错误地址：%2").arg(facts.code, facts.address), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("crashNotice"));
    // The box has no parent, so closing it is what frees it; the returned pointer must not be used
    // after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    rtraceLog(2, "RCrashNotice: the user is told of the crash of {0}",
              QFileInfo(notePath).fileName().toStdString());
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

#pragma once

// Keeping the Qt messages (qDebug, qInfo, qWarning …) a test's code writes.
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Every Qt message written, from any thread, while the object lives; the
// handler it replaced is back when it ends. One at a time: Qt has one handler.
class QtMessageCapture
{
public:
    QtMessageCapture()
    {
        Store &kept = store();
        Zq::RMutexLocker hold(kept.lock);
        kept.lines.clear();
        m_previous = qInstallMessageHandler(&QtMessageCapture::keep);
    }
    ~QtMessageCapture() { qInstallMessageHandler(m_previous); }
    QtMessageCapture(const QtMessageCapture &) = delete;
    QtMessageCapture &operator=(const QtMessageCapture &) = delete;

    // Whether one message so far holds text.
    bool contains(const QString &text) const
    {
        Store &kept = store();
        Zq::RMutexLocker hold(kept.lock);
        for (const QString &line : kept.lines)
            if (line.contains(text))
                return true;
        return false;
    }

private:
    struct Store
    {
        Zq::RMutex lock;
        QStringList lines ZQ_GUARDED_BY(lock);
    };
    static Store &store()
    {
        static Store kept;
        return kept;
    }
    static void keep(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        Store &kept = store();
        Zq::RMutexLocker hold(kept.lock);
        kept.lines.append(text);
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace testsupport

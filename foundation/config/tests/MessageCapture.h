/*
 * While it lives, takes the place of the process-wide Qt message handler and stores the text of
 * each message. Tests create one just before the code whose output they check.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects Qt debug output while alive.
class MessageCapture
{
public:
    MessageCapture()
    {
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
        current() = this;
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker guard(&m_lock);
        return m_lines;
    }
    bool contains(const QString &text) const
    {
        // The search runs on the copy that lines() took under the lock, so messages arriving
        // meanwhile neither block nor disturb it.
        for (const QString &line : lines())
            if (line.contains(text))
                return true;
        return false;
    }
    void clear()
    {
        QMutexLocker guard(&m_lock);
        m_lines.clear();
    }

private:
    static MessageCapture *&current()
    {
        static MessageCapture *instance = nullptr;
        return instance;
    }
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        // Qt takes a plain function here, so the live object is reached through the static
        // pointer.
        if (MessageCapture *self = current()) {
            QMutexLocker guard(&self->m_lock);
            self->m_lines.append(msg);
        }
    }
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_lock;
    QStringList m_lines;
};

/*
 * Puts the frame tags around a payload and takes payloads back out of a text. Nothing is escaped
 * here, so a payload must not hold a tag itself.
 */
#include "platform/ipc/IPCMessage.h"

#include <QLatin1String>

IPCMessage::IPCMessage(const QString &text)
    : m_text(text)
{}

QString IPCMessage::encodeMessage(const QString &payload)
{
    QString out;
    // 29 is the length of both tags, 14 and 15 characters.
    out.reserve(payload.size() + 29);
    out += QLatin1String(openTag());
    out += payload;
    out += QLatin1String(closeTag());
    return out;
}

QStringList IPCMessage::decodeMessage(const QString &text)
{
    const QLatin1String open(openTag());
    const QLatin1String close(closeTag());
    QStringList payloads;
    int from = 0;
    for (;;) {
        int start = text.indexOf(open, from);
        if (start < 0)
            break;
        const int end = text.indexOf(close, start + open.size());
        if (end < 0)
            break;
        // The last opening tag before the closing one starts the frame.
        const int last = text.lastIndexOf(open, end - open.size());
        // The search back begins 14 before the closing tag, the latest place a whole opening tag
        // fits, so it finds at least the one at start.
        if (last > start)
            start = last;
        payloads.append(text.mid(start + open.size(), end - start - open.size()));
        from = end + close.size();
    }
    return payloads;
}

IPCMessage IPCMessage::CreateMessage(const QString &payload)
{
    return IPCMessage(encodeMessage(payload));
}

QString IPCMessage::separator()
{
    return QStringLiteral("\n\nzqseparator\n\n");
}

#pragma once

#include <QString>
#include <QStringList>

#include "quenloripc_export.h"

// One message of the host IPC. On the wire every message is a frame,
// "<zqipcmessage>" + payload + "</zqipcmessage>" in UTF-8; the channels frame
// the bare payloads they are given and hand frames to their listeners.
class QUENLORIPC_EXPORT IPCMessage
{
public:
    IPCMessage() = default;
    explicit IPCMessage(const QString &text);

    QString message() const { return m_text; }
    QString message() { return m_text; }
    void setMeesage(const QString &text) { m_text = text; }
    bool IsValid() const { return !m_text.isEmpty(); }

    static const char *openTag() { return "<zqipcmessage>"; }
    static const char *closeTag() { return "</zqipcmessage>"; }

    // The payload between the tags, verbatim ("%1" in it stays "%1").
    static QString encodeMessage(const QString &payload);
    // The payloads of every complete frame in text, in order. From each
    // opening tag the payload runs to the first closing tag; an opening tag
    // met before that closing tag starts the frame again there (a frame cut
    // off by a lost or broken one is dropped, not glued to the next).
    static QStringList decodeMessage(const QString &text);
    static IPCMessage CreateMessage(const QString &payload);
    static QString separator();

private:
    QString m_text;
};

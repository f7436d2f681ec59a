#pragma once

#include <QString>

#include "quenloripc_export.h"

// Names a channel. The standard-stream channels have one each way and read
// neither field.
class QUENLORIPC_EXPORT IPCChannelHandle
{
public:
    IPCChannelHandle() = default;
    IPCChannelHandle(const QString &text, int value)
        : m_text(text)
        , m_value(value)
    {}

    QString text() const { return m_text; }
    int value() const { return m_value; }

private:
    QString m_text;
    int m_value = 0;
};

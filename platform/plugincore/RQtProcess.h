#pragma once

#include <QObject>
#include <QString>

#include <string>

#include "cadrimo_export.h"

// The host's message process: plug-ins send requests through sendMessage
// (JSON text of a message envelope in, reply text out, synchronously on the
// caller's thread) and receive pushes through messageReceived.
class CADRIMO_EXPORT RQtProcess : public QObject
{
    Q_OBJECT
public:
    explicit RQtProcess(QObject *parent = nullptr);
    ~RQtProcess() override;

    // The base answers nothing; the main program's bridge overrides both.
    virtual QString sendMessage(const std::string &message);
    virtual QString notifyMessage(const std::string *message);

Q_SIGNALS:
    void messageReceived(const std::string &message);
};

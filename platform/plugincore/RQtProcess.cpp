/*
 * Registers std::string as a Qt meta-type and gives both message calls a base that ignores its
 * argument and answers a null QString.
 */
#include "platform/plugincore/RQtProcess.h"

#include <QMetaType>

namespace {
// Pushes may cross threads through queued connections.
const int kStdStringType = qRegisterMetaType<std::string>("std::string");
} // namespace

// The registration runs with the static initialisation; the cast only marks the constant as used.
RQtProcess::RQtProcess(QObject *parent)
    : QObject(parent)
{
    (void)kStdStringType;
}

RQtProcess::~RQtProcess() = default;

QString RQtProcess::sendMessage(const std::string &)
{
    return QString();
}

QString RQtProcess::notifyMessage(const std::string *)
{
    return QString();
}

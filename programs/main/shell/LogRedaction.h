#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace Quenlor {

// What of a command-line argument may reach a log: a link only up to its
// query (links carry tokens and keys), anything else with its secret values
// masked.
QString redactArgument(const QString &argument);
QString redactArguments(const QStringList &arguments);
std::string redactForLog(const std::string &text);

} // namespace Quenlor

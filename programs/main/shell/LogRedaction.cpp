/*
 * Cuts a link at its query and masks the secret values in other text; the list form and the
 * std::string form both go through the one per-argument function, so the rule is kept in one
 * place.
 */
#include "programs/main/shell/LogRedaction.h"

#include "platform/corelib/RSecretMask.h"

namespace Quenlor {

QString redactArgument(const QString &argument)
{
    if (argument.contains(QLatin1String("://"))) {
        const int query = argument.indexOf(QLatin1Char('?'));
        return query < 0 ? argument : argument.left(query) + QStringLiteral("?…");
    }
    return QString::fromStdString(Zq::RSecretMask::mask(argument.toStdString()));
}

QString redactArguments(const QStringList &arguments)
{
    QStringList out;
    out.reserve(arguments.size());
    for (const QString &a : arguments)
        out.append(redactArgument(a));
    return out.join(QLatin1Char(' '));
}

std::string redactForLog(const std::string &text)
{
    return redactArgument(QString::fromStdString(text)).toStdString();
}

} // namespace Quenlor

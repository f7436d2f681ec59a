#include "foundation/options/ZQCommnadlineParse.h"

#include <QCommandLineOption>

namespace ZQ {

ZQCommnadlineParse::ZQCommnadlineParse(QObject *parent)
    : QObject(parent)
{}

ZQCommnadlineParse::~ZQCommnadlineParse() = default;

bool ZQCommnadlineParse::addOption(const int &id, const QString &shortName, const QString &longName,
                                   const QString &description)
{
    // Found by an earlier parse: already known to Qt.
    if (m_parsed && m_parser.optionNames().contains(shortName))
        return true;

    if (!m_records.contains(shortName)) {
        ZQOptionRecord record;
        record.id = id;
        record.shortName = shortName;
        record.longName = longName;
        record.description = description;
        m_records.insert(shortName, record);
    }

    QStringList names{shortName};
    if (shortName.isEmpty())
        names.append(longName);
    names.removeAll(QString());
    if (names.isEmpty())
        return false;
    const QCommandLineOption option(names, description, QStringLiteral("ValueName"), QString());
    return m_parser.addOption(option);
}

int ZQCommnadlineParse::optionId(const QString &name) const
{
    const auto it = m_records.constFind(name);
    return it == m_records.constEnd() ? -1 : it->id;
}

QStringList ZQCommnadlineParse::optionNames() const
{
    return m_parsed ? m_parser.optionNames() : QStringList();
}

QStringList ZQCommnadlineParse::values(const QString &name) const
{
    // Asking Qt for a name it does not know only produces a warning.
    if (!m_parsed || !m_parser.optionNames().contains(name))
        return {};
    return m_parser.values(name);
}

bool ZQCommnadlineParse::process(const QStringList &arguments)
{
    m_parsed = true;
    return m_parser.parse(arguments);
}

QString ZQCommnadlineParse::errorText() const
{
    return m_parser.errorText();
}

void ZQCommnadlineParse::setSingleDashWordOptionMode(bool longOptions)
{
    m_parser.setSingleDashWordOptionMode(longOptions
                                             ? QCommandLineParser::ParseAsLongOptions
                                             : QCommandLineParser::ParseAsCompactedShortOptions);
}

} // namespace ZQ

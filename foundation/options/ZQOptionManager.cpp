#include "foundation/options/ZQOptionManager.h"

#include "foundation/ZQLazyInstance.h"

#include "foundation/options/ZQCommnadlineParse.h"
#include "foundation/options/ZQJsonParser.h"
#include "foundation/ui/UiHelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMutexLocker>

namespace ZQ {

namespace {

const QString kLinkScheme = QStringLiteral("dudizivev://");

QString withoutDash(const QString &name)
{
    return name.contains(QLatin1Char('-')) ? name.mid(1) : name;
}

} // namespace

QMutex ZQOptionManager::mutex;
QAtomicPointer<ZQOptionManager> ZQOptionManager::pInstance;

ZQOptionManager *ZQOptionManager::instance()
{
    return ZQ::Lazy::instance(pInstance, mutex, [] { return new ZQOptionManager(nullptr); });
}

ZQOptionManager::ZQOptionManager(QObject *parent)
    : QObject(parent)
    , m_pJsonParser(new ZQJsonParser(nullptr))
    , m_pCmdParser(new ZQCommnadlineParse(nullptr))
{
    qRegisterMetaType<ZQ::eCommanlineType>("ZQ::eCommanlineType");
    qRegisterMetaType<ZQ::eOptionType>("ZQ::eOptionType");
    const QString path =
        Lomadex::getAppConfigPath(QStringLiteral("restful")) + QStringLiteral("Options.json");
    setConfigFilePath(path);
    prepareForParser();
}

ZQOptionManager::~ZQOptionManager()
{
    m_pJsonParser->deleteLater();
    m_pCmdParser->deleteLater();
}

bool ZQOptionManager::setConfigFilePath(const QString &path)
{
    return m_pJsonParser->parseFile(path);
}

void ZQOptionManager::setModeFor(const QString &shortName)
{
    m_pCmdParser->setSingleDashWordOptionMode(shortName.size() != 1);
}

bool ZQOptionManager::prepareForParser()
{
    const QMap<QString, QVariant> table = m_pJsonParser->table();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const QVariantList entries = it.value().toList();
        for (const QVariant &entry : entries) {
            if (entry.type() != QVariant::Map)
                continue;
            const QVariantMap map = entry.toMap();
            if (map.isEmpty())
                continue;
            const int id = map.value(QStringLiteral("ID")).toString().toInt();
            const QString shortName =
                withoutDash(map.value(QStringLiteral("ShortName")).toString());
            const QString longName = withoutDash(map.value(QStringLiteral("LongName")).toString());
            const QString description = map.value(QStringLiteral("Description")).toString();
            qDebug() << shortName << longName;
            if (!m_pCmdParser->addOption(id, shortName, longName, description)) {
                qDebug() << description << "addOption failer strName..." << shortName << "\n";
                return false;
            }
            setModeFor(shortName);
        }
    }
    return true;
}

void ZQOptionManager::processCommandLine(const QStringList &arguments)
{
    m_lastError.clear();
    const int n = arguments.size();
    if (n < 2) {
        emit signal_optionParserFinish(eCommanlineNone, QVariant(), eOptionCommandLine);
        return;
    }
    for (const QString &a : arguments)
        if (a.startsWith(kLinkScheme))
            return;

    QStringList work = arguments;
    QString lastOption;
    int inserted = 0;
    const QStringList previous = m_pCmdParser->optionNames();
    for (int j = 1; j < n; ++j) {
        QString a = arguments.at(j);
        if (a == QLatin1String("jm")) {
            a = QStringLiteral("-jm");
            work[j + inserted] = a;
        }
        const bool isOption = a.startsWith(QLatin1Char('-'));
        if (isOption) {
            // Every option gets a value, empty when none follows it.
            if (j == n - 1) {
                work.append(QString());
            } else if (arguments.at(j + 1).startsWith(QLatin1Char('-'))) {
                ++inserted;
                work.insert(j + inserted, QString());
            }
        }
        if (j > 2 && !isOption && !arguments.at(j - 1).startsWith(QLatin1Char('-'))) {
            // A further value of the last option gets a copy of the option in front of it;
            // the first value right after an option is that option's own.
            work.insert(j + inserted, lastOption);
            ++inserted;
        }
        if (isOption) {
            lastOption = a;
            const QString name = a.mid(1);
            qDebug() << name;
            if (previous.contains(name))
                continue;
            int id = eCommanlineUnknown;
            if (name.contains(QLatin1String("join")))
                id = eCommanlineJoin;
            else if (name.contains(QLatin1String("start")))
                id = eCommanlineStart;
            else if (name == QLatin1String("quit"))
                id = eCommanlineQuit;
            else if (name == QLatin1String("end"))
                id = eCommanlineEnd;
            if (!m_pCmdParser->addOption(id, name, name, QString()))
                qDebug() << "addOption failer strName..." << name << "\n";
            setModeFor(name);
        }
    }

    if (!m_pCmdParser->process(work)) {
        // Qt's own process() would end the program here; report and go on living.
        m_lastError = m_pCmdParser->errorText();
        qWarning() << "ZQOptionManager::processCommandLine parse error:" << m_lastError;
        return;
    }

    QVariantMap result;
    const QStringList found = m_pCmdParser->optionNames();
    QString first;
    for (int i = 0; i < found.size(); ++i) {
        const QString &name = found.at(i);
        if (i == 0)
            first = name;
        else if (name == first)
            continue;
        const int id = m_pCmdParser->optionId(name);
        result.insert(name, m_pCmdParser->values(name));
        emit signal_optionParserFinish(static_cast<eCommanlineType>(id), result,
                                       eOptionCommandLine);
    }
}

} // namespace ZQ

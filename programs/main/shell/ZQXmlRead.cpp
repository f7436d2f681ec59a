/*
 * Loads three strings from an XML file into one shared object that is created on first use. read
 * builds the path and parses at once, and the getters return the last value found or the header's
 * default. No result is reported, so read has to run before the getters for the file's values to
 * show.
 */
#include "programs/main/shell/ZQXmlRead.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

namespace {
ZQXmlRead *g_instance = nullptr;
}

ZQXmlRead::ZQXmlRead(QObject *parent)
    : QObject(parent)
{}

ZQXmlRead *ZQXmlRead::instance()
{
    if (!g_instance)
        g_instance = new ZQXmlRead(nullptr);
    return g_instance;
}

void ZQXmlRead::release()
{
    delete g_instance;
    // Without the reset instance() would return the deleted object; with it the next call builds a
    // new one that holds the defaults again.
    g_instance = nullptr;
}

void ZQXmlRead::read(QString folder)
{
    const QChar sep = QDir::separator();
    // Set before the file is opened, so path() names the file tried even when reading it fails.
    m_path = folder + sep + QStringLiteral("config") + sep + QStringLiteral("xml") + sep +
             QStringLiteral("ui") + sep + QStringLiteral("zqappconfig.xml");
    parse();
}

void ZQXmlRead::parse()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument document;
    if (!document.setContent(&file)) {
        file.close();
        return;
    }
    file.close();
    // Root, then groups, then items named by their "name" attribute.
    for (QDomNode group = document.documentElement().firstChild(); !group.isNull();
         group = group.nextSibling()) {
        if (!group.isElement())
            continue;
        for (QDomNode item = group.firstChild(); !item.isNull(); item = item.nextSibling()) {
            if (!item.isElement())
                continue;
            const QDomElement element = item.toElement();
            // Tag names are not checked. A later match overwrites an earlier one, and an item
            // without text replaces the value with an empty string.
            const QString name = element.attribute(QStringLiteral("name"));
            if (name == QLatin1String("linkprotocolname"))
                m_linkProtocolName = element.text();
            else if (name == QLatin1String("programname"))
                m_programName = element.text();
            else if (name == QLatin1String("tolvaneversion"))
                m_version = element.text();
        }
    }
}

std::string ZQXmlRead::linkProtocolName() const
{
    return m_linkProtocolName.toStdString();
}

QString ZQXmlRead::programName() const
{
    return m_programName;
}

QString ZQXmlRead::version() const
{
    return m_version;
}

QString ZQXmlRead::path() const
{
    return m_path;
}

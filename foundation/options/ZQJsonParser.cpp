#include "foundation/options/ZQJsonParser.h"
#include "foundation/ui/UiHelpers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace ZQ {

namespace {

const QString kBuiltInTable = QStringLiteral(":/config/Options.json");

} // namespace

ZQJsonParser::ZQJsonParser(QObject *parent)
    : QObject(parent)
{}

ZQJsonParser::~ZQJsonParser() = default;

bool ZQJsonParser::parseFile(const QString &path)
{
    return parseTable(path, kBuiltInTable);
}

bool ZQJsonParser::parseTable(const QString &path, const QString &tableFile)
{
    m_table.clear();
    Lomadex::copyFile(path, kBuiltInTable);

    QFile file(tableFile);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << error.errorString();
        return false;
    }
    if (doc.isObject()) {
        m_table = doc.object().toVariantMap();
        removeDuplicateIds();
    }
    return true;
}

void ZQJsonParser::removeDuplicateIds()
{
    for (auto it = m_table.begin(); it != m_table.end(); ++it) {
        if (it.value().type() != QVariant::List)
            continue;
        QVariantList entries = it.value().toList();
        for (int i = 0; i < entries.size(); ++i) {
            const QVariant &first = entries.at(i);
            if (first.type() != QVariant::Map || first.toMap().isEmpty())
                continue;
            const QString id = first.toMap().value(QStringLiteral("ID")).toString();
            for (int j = entries.size() - 1; j > i; --j) {
                const QVariant &later = entries.at(j);
                if (later.type() == QVariant::Map && !later.toMap().isEmpty() &&
                    later.toMap().value(QStringLiteral("ID")).toString() == id)
                    entries.removeAt(j);
            }
        }
        it.value() = entries;
    }
}

} // namespace ZQ

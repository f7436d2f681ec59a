/*
 * Opens, parses and checks the file in that order; each failed step logs its own reason and
 * returns false before the caller's object is touched.
 */
#include "foundation/config/ZQJsonFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace ZQ {

bool readJsonObjectFile(const QString &path, QJsonObject *object, const char *trContext)
{
    const auto tr = [trContext](const char *text) {
        return QCoreApplication::translate(trContext, text);
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << tr("Restful配置文件打开失败：%1").arg(path);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError) {
        qDebug() << tr("Restful配置文件不是正确的Json文件");
        return false;
    }
    if (!doc.isObject()) {
        qDebug() << tr("Restful配置文件内容不是正确的JsonObject");
        return false;
    }
    // A null object is accepted, so a caller can just check the file. After a failure the target
    // still holds its earlier content.
    if (object)
        *object = doc.object();
    return true;
}

} // namespace ZQ

#pragma once

#include "foundation/options/ZQOptionRecord.h"

#include <QCommandLineParser>
#include <QMap>
#include <QObject>
#include <QStringList>

namespace ZQ {

// Qt's command-line parser plus, for every option registered, its numeric id and names, so a
// parsed option name can be turned back into the id the program understands.
class ZQCommnadlineParse : public QObject
{
    Q_OBJECT
public:
    explicit ZQCommnadlineParse(QObject *parent = nullptr);
    ~ZQCommnadlineParse() override;

    bool addOption(const int &id, const QString &shortName, const QString &longName,
                   const QString &description);
    int optionId(const QString &name) const;
    QStringList optionNames() const;
    QStringList values(const QString &name) const;

    // Parses the list (program path first). Unlike QCommandLineParser::process this never ends
    // the program: an unknown option or a missing value makes it return false, and the reason
    // is in errorText().
    bool process(const QStringList &arguments);
    QString errorText() const;

    void setSingleDashWordOptionMode(bool longOptions);

private:
    QCommandLineParser m_parser;
    QMap<QString, ZQOptionRecord> m_records;
    bool m_parsed = false;
};

} // namespace ZQ

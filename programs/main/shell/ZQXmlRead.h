#pragma once

#include <QObject>
#include <QString>

#include <string>

// Reads "zqappconfig.xml", which names what a build is distributed with: the
// scheme of the links that start the program, the program name (single
// instance lock and socket) and the edition word.
class ZQXmlRead : public QObject
{
    Q_OBJECT
public:
    static ZQXmlRead *instance();
    static void release();

    // Reads "<folder>/config/xml/ui/zqappconfig.xml". Values the file does not
    // hold keep what an earlier read left; a missing or malformed file
    // changes nothing.
    void read(QString folder);

    std::string linkProtocolName() const;
    QString programName() const;
    QString version() const;
    QString path() const;

private:
    explicit ZQXmlRead(QObject *parent = nullptr);
    void parse();

    QString m_path;
    QString m_linkProtocolName = QStringLiteral("quenlor");
    QString m_programName = QStringLiteral("quenlor");
    QString m_version;
};

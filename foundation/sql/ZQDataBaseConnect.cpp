/*
 * Opens a named Qt SQL connection and hands out handles to it. createDBConnect registers the
 * connection and stores its settings in m_db; closeDBConnect keeps that registration, so
 * openDBConnect can later reopen with the stored user and password. The destructor closes an open
 * connection and takes its name out of Qt's registry.
 */
#include "foundation/sql/ZQDataBaseConnect.h"

#include <QDebug>
#include <QSqlError>

ZQDataBaseConnect::ZQDataBaseConnect() = default;
ZQDataBaseConnect::ZQDataBaseConnect(const ZQDataBaseConnect &other) = default;
ZQDataBaseConnect &ZQDataBaseConnect::operator=(const ZQDataBaseConnect &other) = default;

ZQDataBaseConnect::~ZQDataBaseConnect()
{
    if (m_db.isValid() && m_db.isOpen()) {
        // The name is read first because an empty handle no longer has it. The handle is then
        // dropped before removeDatabase, since Qt warns about a connection still in use while a
        // QSqlDatabase refers to it.
        const QString name = m_db.connectionName();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
}

// An unlisted type falls back to the SQLite driver.
QString ZQDataBaseConnect::driverName(unsigned int dbType)
{
    switch (dbType) {
    case ZQ_DB_SQLITE2:
        return QStringLiteral("QSQLITE2");
    case ZQ_DB_MYSQL:
        return QStringLiteral("QMYSQL");
    case ZQ_DB_OCI:
        return QStringLiteral("QOCI");
    case ZQ_DB_ODBC:
        return QStringLiteral("QODBC");
    case ZQ_DB_PSQL:
        return QStringLiteral("QPSQL");
    case ZQ_DB_DB2:
        return QStringLiteral("QDB2");
    case ZQ_DB_IBASE:
        return QStringLiteral("QIBASE");
    case ZQ_DB_TDS:
        return QStringLiteral("QTDS");
    default:
        return QStringLiteral("QSQLITE");
    }
}

bool ZQDataBaseConnect::createDBConnect(const tagZQ_DATABASE_CONNECTINFO &info)
{
    if (info.dbName.isEmpty()) {
        m_strError = QStringLiteral("db name is null");
        qDebug() << "createDBConnect m_strError" << m_strError;
        return false;
    }
    m_db = QSqlDatabase::addDatabase(driverName(info.dbType), info.connectName);
    m_db.setDatabaseName(info.dbName);
    bool ok = false;
    // SQLite needs just the database name. For the others the password is also stored with
    // setPassword, because open(user, password) does not keep it and openDBConnect reads it back.
    if (info.dbType != ZQ_DB_SQLITE) {
        m_db.setHostName(info.hostName);
        m_db.setUserName(info.userName);
        m_db.setPassword(info.password);
        ok = m_db.open(info.userName, info.password);
    } else {
        ok = m_db.open();
    }
    if (!ok) {
        m_strError = m_db.lastError().text();
        qDebug() << "createDBConnect open error" << m_strError;
    }
    return ok;
}

void ZQDataBaseConnect::openDBConnect()
{
    if (m_db.isValid() && !m_db.isOpen())
        m_db.open(m_db.userName(), m_db.password());
}

void ZQDataBaseConnect::closeDBConnect()
{
    if (m_db.isOpen())
        m_db.close();
}

QSqlDatabase ZQDataBaseConnect::dataBase() const
{
    return m_db;
}

// Holds the text of the last failed createDBConnect. Success does not clear it, so go by the
// return value first.
QString ZQDataBaseConnect::getLastErrorInfo() const
{
    return m_strError;
}

#pragma once

#include <QString>

// A row holds texts, empty ones included: a null text would be stored as NULL.
inline QString zqStoredText(const QString &value)
{
    return value.isNull() ? QString::fromLatin1("") : value;
}

// Driver types: the number selects the Qt SQL driver; any other number selects SQLite.
enum ZQDataBaseDriverType : unsigned int {
    ZQ_DB_SQLITE = 0,
    ZQ_DB_SQLITE2 = 1,
    ZQ_DB_MYSQL = 2,
    ZQ_DB_OCI = 3,
    ZQ_DB_ODBC = 4,
    ZQ_DB_PSQL = 5,
    ZQ_DB_DB2 = 6,
    ZQ_DB_IBASE = 7,
    ZQ_DB_TDS = 8,
};

// The operation named in a table's failure texts.
enum ZQDataBaseOpreateType : int {
    ZQ_DB_OP_CREATE = 0,
    ZQ_DB_OP_LIST = 1,
    ZQ_DB_OP_GET = 2,
    ZQ_DB_OP_ADD = 3,
    ZQ_DB_OP_UPDATE = 4,
    ZQ_DB_OP_DELETE = 5,
};

// What ZQDataBaseConnect registers and opens. Host, user and password are used only for a
// driver other than SQLite; the password stays in memory.
struct tagZQ_DATABASE_CONNECTINFO
{
    QString dbName;
    QString connectName;
    unsigned int dbType = ZQ_DB_SQLITE;
    QString hostName;
    QString userName;
    QString password;
};

#pragma once

#include "lomadex_export.h"

#include "foundation/sql/ZQDataBaseTypes.h"

#include <QSqlDatabase>
#include <QString>

// Registers one named Qt SQL connection from a connect-info record and opens it. Copies
// share the connection.
class LOMADEX_EXPORT ZQDataBaseConnect
{
public:
    ZQDataBaseConnect();
    ZQDataBaseConnect(const ZQDataBaseConnect &other);
    ZQDataBaseConnect &operator=(const ZQDataBaseConnect &other);
    ~ZQDataBaseConnect();

    bool createDBConnect(const tagZQ_DATABASE_CONNECTINFO &info);
    void openDBConnect();
    void closeDBConnect();
    QSqlDatabase dataBase() const;
    QString getLastErrorInfo() const;

    static QString driverName(unsigned int dbType);

private:
    QSqlDatabase m_db;
    QString m_strError;
};

#pragma once

#include "foundation/sql/ZQDataBaseConnect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

// A fresh SQLite file in a temporary folder, opened under a unique connection name.
class SqlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        info.dbName = dir.filePath("test.db");
        info.connectName = QUuid::createUuid().toString();
        ASSERT_TRUE(connect.createDBConnect(info)) << connect.getLastErrorInfo().toStdString();
    }
    QSqlDatabase db() const { return connect.dataBase(); }
    QStringList column(const QString &sql) const
    {
        QSqlQuery q(db());
        QStringList out;
        if (q.exec(sql))
            while (q.next())
                out << q.value(0).toString();
        return out;
    }

    QTemporaryDir dir;
    tagZQ_DATABASE_CONNECTINFO info;
    ZQDataBaseConnect connect;
};

#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Kestiva {

// One entry of the share history: the number shared to, the meeting's name
// and the time of the last share ("yyyy/MM/dd hh:mm:ss", local time).
struct ShareHistoryRecord
{
    QString sharingId;
    QString sharingGroup;
    QString time;
};

// The share history of one login in its own SQLite file: table
// "sharehistory" (strSharingId primary key, strSharingGroup, dtTime). Each
// store has a connection of its own, named after its file, so a store being
// replaced never closes the connection of the one replacing it. Values are
// always bound, never written into the statements.
class ShareHistoryDataBase
{
public:
    explicit ShareHistoryDataBase(QString path);
    virtual ~ShareHistoryDataBase();

    // Opens the file (making its folder) and creates the table; false when
    // either fails.
    bool createDb();
    // Creates the table unless this store already did; true only when it ran
    // the statement now.
    bool createTable();
    bool insert(const ShareHistoryRecord &record);
    // Appends every row, oldest first.
    bool queryAll(QList<ShareHistoryRecord> &out);
    bool searchId(const QString &sharingId);
    // True when the statement ran, also when no row has the number.
    bool updateById(const ShareHistoryRecord &record);

    QString path() const { return m_path; }
    QString connectionName() const { return m_connection; }
    QString lastError() const { return m_lastError; }

    ShareHistoryDataBase(const ShareHistoryDataBase &) = delete;
    ShareHistoryDataBase &operator=(const ShareHistoryDataBase &) = delete;

private:
    QSqlDatabase m_db;
    QStringList m_tables;
    QString m_path;
    QString m_connection;
    QString m_lastError;
};

} // namespace Kestiva

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Pelmark {

// One meeting of the join history, named after the table's columns.
struct MeetingHistoryRecord
{
    QString confId;
    QString confName;
    QString startTime;
    QString duration;
};

// The join history of one server and user in its own SQLite file: table
// "meetinghistory" (confId primary key, confName, startTime, duration).
// Every value reaches the statements as a bound parameter. GUI thread only.
class MeetingHistoryDatebase
{
public:
    explicit MeetingHistoryDatebase(const QString &path);
    virtual ~MeetingHistoryDatebase();

    // Opens the file (creating its folder) and creates the table; true when
    // the file is open.
    bool createDb();
    // Creates the table unless this store has created it already; true only
    // when it was created now.
    bool createTable();
    // Inserts one row (creating the table again after deleteAllRecord); an
    // existing identifier fails.
    bool insert(MeetingHistoryRecord record);
    // Appends every row, oldest start first, without clearing the list.
    bool queryAll(QVector<MeetingHistoryRecord> &records);
    // The number of rows; 0 also when the query fails.
    int queryRecordCount();
    // Whether a row has exactly this identifier.
    bool searchId(QString confId);
    // Updates the row of the record's identifier; true when the statement
    // ran, also when no row matched.
    bool updateById(MeetingHistoryRecord record);
    // Drops the table; 0 on success, -1 on failure.
    int deleteAllRecord();

    QString path() const { return m_path; }
    QString connectionName() const { return m_connection; }

    MeetingHistoryDatebase(const MeetingHistoryDatebase &) = delete;
    MeetingHistoryDatebase &operator=(const MeetingHistoryDatebase &) = delete;

private:
    QSqlDatabase m_db;
    QStringList m_tables;
    QString m_path;
    QString m_connection;
};

} // namespace Pelmark

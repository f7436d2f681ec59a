#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace Pelmark {

// The join history of one server and user in its own SQLite file: table
// "meetinghistory" (confId primary key, confName, startTime, duration).
class MeetingHistoryDatebase
{
public:
    struct Row
    {
        QString confId;
        QString confName;
        QString startTime;
        QString duration;
    };

    explicit MeetingHistoryDatebase(const QString &path);
    virtual ~MeetingHistoryDatebase();

    // Opens the file (creating its folder) and the table; false when either
    // cannot be made.
    bool createDb();
    QString path() const { return m_path; }
    // Updates the record of the number, or inserts one.
    bool addOrUpdate(const Row &row);
    // Updates the record of the number; true also when there is none.
    bool update(const Row &row);
    // All records in ascending order of their start time.
    QVector<Row> all() const;
    bool dropTable();

    MeetingHistoryDatebase(const MeetingHistoryDatebase &) = delete;
    MeetingHistoryDatebase &operator=(const MeetingHistoryDatebase &) = delete;

private:
    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_open = false;
};

} // namespace Pelmark

/*
 * Keeps meeting rows in an SQLite file through a named Qt connection. createDb must succeed before
 * the other calls, as they run on the m_db it opens. m_tables remembers that the table was
 * created; deleteAllRecord clears that memory, so the next insert builds the table anew. Failed
 * statements are logged and reported through the return value.
 */
#include "plugins/meetingpage/widgets/MeetingHistoryDatebase.h"

#include "platform/corelib/RLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Pelmark {

namespace {

// Serves m_tables and the log only; the SQL texts spell the name out, so a change here must be
// made there too.
const QString kTable = QStringLiteral("meetinghistory");

std::string errorOf(const QSqlQuery &query)
{
    return query.lastError().text().toStdString();
}

} // namespace

MeetingHistoryDatebase::MeetingHistoryDatebase(const QString &path)
    : m_path(path)
    // One connection per file: two stores (two pages, two servers) never
    // share or replace each other's connection.
    , m_connection(QStringLiteral("meetingHistoryDB:") + path)
{}

MeetingHistoryDatebase::~MeetingHistoryDatebase()
{
    if (m_db.isValid() && m_db.isOpen()) {
        m_db.close();
        // Qt wants no QSqlDatabase copy left when a connection is removed, so the member is
        // emptied first.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool MeetingHistoryDatebase::createDb()
{
    // A connection already registered under this name is taken up again, as addDatabase would
    // replace it; the false keeps it from being opened before the file name is set.
    if (!m_db.isValid())
        m_db = QSqlDatabase::contains(m_connection)
                   ? QSqlDatabase::database(m_connection, false)
                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    const QString folder = QFileInfo(m_path).absolutePath();
    // SQLite creates a missing file but not a missing folder.
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder)) {
            rtraceLog(3, "FAIL to make meetinghistory db path !!! {0}", folder.toStdString());
            return false;
        }
        rtraceLog(2,
                  "MeetingHistoryDatebase::createDb create dir success, "
                  "dir.path()-------------------- {0}",
                  folder.toStdString());
    }
    m_db.setDatabaseName(m_path);
    if (!m_db.open()) {
        rtraceLog(3, "MeetingHistoryDatebase::createDb fail to open meetinghistory database {0}",
                  m_db.lastError().text().toStdString());
        return false;
    }
    // The result is not passed on: false may just mean that this store created the table earlier.
    createTable();
    return true;
}

bool MeetingHistoryDatebase::createTable()
{
    if (m_tables.contains(kTable))
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS meetinghistory (confId TEXT "
                                   "PRIMARY KEY, confName TEXT, startTime TEXT, duration TEXT)"))) {
        rtraceLog(3, "MeetingHistoryDatebase::createTable can't create table {0} !!! {1}",
                  kTable.toStdString(), errorOf(query));
        return false;
    }
    rtraceLog(2, "MeetingHistoryDatebase::createTable create table success!");
    m_tables.append(kTable);
    return true;
}

bool MeetingHistoryDatebase::insert(MeetingHistoryRecord record)
{
    // Usually returns at once; after deleteAllRecord it brings the table back. A confId already
    // stored breaks the primary key and makes exec fail, so such a row has to go through
    // updateById.
    createTable();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO meetinghistory (confId, confName, startTime, "
                                 "duration) VALUES (?, ?, ?, ?)"));
    // Placeholders are filled by position, so the bind order must follow the column list.
    query.addBindValue(record.confId);
    query.addBindValue(record.confName);
    query.addBindValue(record.startTime);
    query.addBindValue(record.duration);
    // Identifiers only: subjects are the user's own text.
    rtraceLog(2, "MeetingHistoryDatebase::insert {0}", record.confId.toStdString());
    if (!query.exec()) {
        rtraceLog(3, "insert() failed!!!!!!!!!!!!! {0}", errorOf(query));
        return false;
    }
    rtraceLog(2, "MeetingHistoryDatebase::insert insert success!");
    return true;
}

bool MeetingHistoryDatebase::queryAll(QVector<MeetingHistoryRecord> &records)
{
    QSqlQuery query(m_db);
    // startTime is text and sorts by characters. That is chronological as long as the fields have
    // a fixed width, largest unit first: 09:05:00 sorts before 14:00:00, but 9:05:00 would sort
    // after it.
    if (!query.exec(QStringLiteral("SELECT confId, confName, startTime, duration FROM "
                                   "meetinghistory ORDER BY startTime ASC"))) {
        rtraceLog(3, "queryAll() failed!!!!!!!!!!!!! {0}", errorOf(query));
        return false;
    }
    while (query.next())
        records.append(MeetingHistoryRecord{
            query.value(QStringLiteral("confId")).toString(),
            query.value(QStringLiteral("confName")).toString(),
            query.value(QStringLiteral("startTime")).toString(),
            QString::fromUtf8(query.value(QStringLiteral("duration")).toByteArray())});
    return true;
}

int MeetingHistoryDatebase::queryRecordCount()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT confId FROM meetinghistory"))) {
        rtraceLog(3, "queryRecordCount() failed!!!!!!!!!!!!! {0}", errorOf(query));
        return 0;
    }
    // Counts by stepping through the rows, since Qt's SQLite driver does not report the size of a
    // result.
    int count = 0;
    while (query.next())
        ++count;
    return count;
}

bool MeetingHistoryDatebase::searchId(QString confId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT confId FROM meetinghistory WHERE confId = ?"));
    query.addBindValue(confId);
    if (!query.exec()) {
        rtraceLog(3, "MeetingHistoryDatebase::searchId searchId failed!!!!!!, id={0} {1}",
                  confId.toStdString(), errorOf(query));
        return false;
    }
    while (query.next()) {
        const QString found = query.value(0).toString();
        rtraceLog(2, "searchId success {0}", found.toStdString());
        if (found == confId)
            return true;
    }
    return false;
}

bool MeetingHistoryDatebase::updateById(MeetingHistoryRecord record)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "UPDATE meetinghistory SET confName = ?, startTime = ?, duration = ? WHERE confId = ?"));
    query.addBindValue(record.confName);
    query.addBindValue(record.startTime);
    query.addBindValue(record.duration);
    // Bound last because the WHERE placeholder is the fourth in the statement.
    query.addBindValue(record.confId);
    if (!query.exec()) {
        rtraceLog(3,
                  "MeetingHistoryDatebase::updateById failed to update the record in the "
                  "databse, id={0} {1}",
                  record.confId.toStdString(), errorOf(query));
        return false;
    }
    return true;
}

int MeetingHistoryDatebase::deleteAllRecord()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("DROP TABLE meetinghistory"))) {
        rtraceLog(3,
                  "MeetingHistoryDatebase::deleteAllRecord FAIL delete data from table {0}.!!! {1}",
                  kTable.toStdString(), errorOf(query));
        return -1;
    }
    // Forgetting the name lets createTable run again; without this the next insert would find no
    // table. Until that insert, queries and updates fail.
    m_tables.removeAll(kTable);
    return 0;
}

} // namespace Pelmark

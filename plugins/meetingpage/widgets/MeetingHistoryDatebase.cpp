#include "plugins/meetingpage/widgets/MeetingHistoryDatebase.h"

#include "platform/corelib/RLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Pelmark {

MeetingHistoryDatebase::MeetingHistoryDatebase(const QString &path)
    : m_path(path)
    // One connection per file: two stores (two pages, two servers) never
    // share or replace each other's connection.
    , m_connection(QStringLiteral("meetingHistoryDB:") + path)
{}

MeetingHistoryDatebase::~MeetingHistoryDatebase()
{
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool MeetingHistoryDatebase::createDb()
{
    const QFileInfo file(m_path);
    if (!QDir().mkpath(file.absolutePath())) {
        rtraceLog(3, "MeetingHistoryDatebase: the folder of {0} cannot be made",
                  m_path.toStdString());
        return false;
    }
    if (!m_db.isValid())
        m_db = QSqlDatabase::contains(m_connection)
                   ? QSqlDatabase::database(m_connection, false)
                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    if (!m_db.open()) {
        rtraceLog(3, "MeetingHistoryDatebase: {0} does not open: {1}", m_path.toStdString(),
                  m_db.lastError().text().toStdString());
        return false;
    }
    QSqlQuery query(m_db);
    m_open = query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS meetinghistory (confId TEXT PRIMARY KEY, confName TEXT, "
        "startTime TEXT, duration TEXT)"));
    if (!m_open)
        rtraceLog(3, "MeetingHistoryDatebase: the table cannot be made: {0}",
                  query.lastError().text().toStdString());
    return m_open;
}

bool MeetingHistoryDatebase::addOrUpdate(const Row &row)
{
    if (!m_open)
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO meetinghistory (confId, confName, startTime, duration) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(confId) DO UPDATE SET confName = excluded.confName, "
        "startTime = excluded.startTime, duration = excluded.duration"));
    query.addBindValue(row.confId);
    query.addBindValue(row.confName);
    query.addBindValue(row.startTime);
    query.addBindValue(row.duration);
    return query.exec();
}

bool MeetingHistoryDatebase::update(const Row &row)
{
    if (!m_open)
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "UPDATE meetinghistory SET confName = ?, startTime = ?, duration = ? WHERE confId = ?"));
    query.addBindValue(row.confName);
    query.addBindValue(row.startTime);
    query.addBindValue(row.duration);
    query.addBindValue(row.confId);
    return query.exec();
}

QVector<MeetingHistoryDatebase::Row> MeetingHistoryDatebase::all() const
{
    QVector<Row> rows;
    if (!m_open)
        return rows;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT confId, confName, startTime, duration FROM "
                                   "meetinghistory ORDER BY startTime ASC")))
        return rows;
    while (query.next())
        rows.append(Row{query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString()});
    return rows;
}

bool MeetingHistoryDatebase::dropTable()
{
    if (!m_open)
        return false;
    QSqlQuery query(m_db);
    const bool dropped = query.exec(QStringLiteral("DROP TABLE IF EXISTS meetinghistory"));
    m_open = false;
    return dropped;
}

} // namespace Pelmark

/*
 * Keeps share records in one SQLite table, through a Qt SQL connection registered under a name
 * made from the file's path. createDb has to succeed before the other calls, since it gives m_db
 * its file and opens it; inserts, updates and lookups then run their statements on that
 * connection. A failed step puts its text in m_lastError and returns false, and a later success
 * leaves that text standing. m_tables remembers what this object has created, so the CREATE
 * statement is not repeated. The destructor closes the connection and takes its name out of Qt's
 * registry.
 */
#include "plugins/screenshare/ShareHistoryDataBase.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Kestiva {

namespace {

// Used by the CREATE statement and as the key in m_tables; the other statements spell the name
// out, so a rename has to reach them too.
const char kTable[] = "sharehistory";

} // namespace

// The connection name is built from m_path because the argument has been moved from by then, so
// m_path must stay declared before m_connection.
ShareHistoryDataBase::ShareHistoryDataBase(QString path)
    : m_path(std::move(path))
    , m_connection(QStringLiteral("shareHistoryDB:") + m_path)
{}

ShareHistoryDataBase::~ShareHistoryDataBase()
{
    // Read before the handle is replaced: a store whose createDb never ran holds an invalid handle
    // and has no name to remove.
    const bool registered = m_db.isValid();
    if (m_db.isOpen())
        m_db.close();
    // Qt warns that a connection is still in use if removeDatabase runs while a handle to it is
    // held, so the handle is emptied first.
    m_db = QSqlDatabase();
    if (registered)
        QSqlDatabase::removeDatabase(m_connection);
}

bool ShareHistoryDataBase::createDb()
{
    m_db = QSqlDatabase::contains(m_connection)
               ? QSqlDatabase::database(m_connection, false)
               : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // SQLite makes a missing file but not a missing folder.
    const QDir dir = QFileInfo(m_path).absoluteDir();
    if (!dir.exists()) {
        if (!QDir().mkpath(dir.absolutePath())) {
            m_lastError = QStringLiteral("cannot make the folder %1").arg(dir.absolutePath());
            qDebug() << "FAIL to make meetinghistory db path !!!" << dir.absolutePath();
            return false;
        }
        qDebug() << "ShareHistoryDataBase::createDb"
                 << " create dir success, dir.path()-------------------- " << dir.absolutePath();
    }
    m_db.setDatabaseName(m_path);
    // A new database name takes effect at the next open, so a reused connection that is still open
    // is closed first.
    m_db.close();
    if (!m_db.open()) {
        m_lastError = m_db.lastError().text();
        qDebug() << "ShareHistoryDataBase::createDb"
                 << " fail to open shareHistory database " << m_lastError;
        return false;
    }
    // A file that is not a database, or one whose table cannot be made,
    // would lose every share silently: the caller hears of it.
    createTable();
    // Asks m_tables and not createTable's result, which is also false when an earlier call made
    // the table.
    return m_tables.contains(QLatin1String(kTable));
}

bool ShareHistoryDataBase::createTable()
{
    if (m_tables.contains(QLatin1String(kTable)))
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (strSharingId TEXT primary key, "
                                   "strSharingGroup TEXT, dtTime TEXT)")
                        .arg(QLatin1String(kTable)))) {
        m_lastError = query.lastError().text();
        qDebug() << "ShareHistoryDataBase::createTable"
                 << QStringLiteral(" can't create table %1 !!!").arg(QLatin1String(kTable))
                 << m_lastError;
        return false;
    }
    qDebug() << "ShareHistoryDataBase::createTable"
             << "create table success!";
    // Noted after success alone, so after a failure the next insert tries the statement again.
    m_tables << QLatin1String(kTable);
    return true;
}

// A number already stored breaks the primary key: the call returns false and the old row stays as
// it was.
bool ShareHistoryDataBase::insert(const ShareHistoryRecord &record)
{
    createTable();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO sharehistory (strSharingId, strSharingGroup, dtTime) "
                                 "VALUES (?, ?, ?)"));
    query.addBindValue(record.sharingId);
    query.addBindValue(record.sharingGroup);
    query.addBindValue(record.time);
    qDebug() << "ShareHistoryDataBase::insert" << query.lastQuery();
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        qDebug() << "insert() failed!!!!!!!!!!!!!" << m_lastError;
        return false;
    }
    qDebug() << "ShareHistoryDataBase::insert"
             << " insert success!";
    return true;
}

// Times are sorted as text, which matches time order because they run from year to second in fixed
// widths. Rows already in out are kept.
bool ShareHistoryDataBase::queryAll(QList<ShareHistoryRecord> &out)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT strSharingId, strSharingGroup, dtTime FROM sharehistory "
                                   "ORDER BY dtTime ASC"))) {
        m_lastError = query.lastError().text();
        qDebug() << "queryAll() failed!!!!!!!!!!!!!" << m_lastError;
        return false;
    }
    while (query.next()) {
        ShareHistoryRecord record;
        record.sharingId = query.value(QStringLiteral("strSharingId")).toString();
        record.sharingGroup = query.value(QStringLiteral("strSharingGroup")).toString();
        record.time = query.value(QStringLiteral("dtTime")).toString();
        qDebug() << "number, title, startTime, duration : " << record.sharingId
                 << record.sharingGroup << record.time;
        out.append(record);
    }
    return true;
}

// False means either no such row or a failed statement.
bool ShareHistoryDataBase::searchId(const QString &sharingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT strSharingId FROM sharehistory WHERE strSharingId = ?"));
    query.addBindValue(sharingId);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        qDebug() << "ShareHistoryDataBase::searchId"
                 << " searchId failed!!!!!!, id=" << sharingId << m_lastError;
        return false;
    }
    while (query.next()) {
        const QString id = query.value(0).toString();
        qDebug() << "searchId success" << id;
        if (id == sharingId)
            return true;
    }
    return false;
}

bool ShareHistoryDataBase::updateById(const ShareHistoryRecord &record)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "UPDATE sharehistory SET strSharingGroup = ?, dtTime = ? WHERE strSharingId = ?"));
    // Values are bound in the order of the question marks, so the number comes last here though it
    // is first in insert.
    query.addBindValue(record.sharingGroup);
    query.addBindValue(record.time);
    query.addBindValue(record.sharingId);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        qDebug() << "ShareHistoryDataBase::updateById"
                 << " failed to update the record in the databse, id=" << record.sharingId
                 << m_lastError;
        return false;
    }
    return true;
}

} // namespace Kestiva

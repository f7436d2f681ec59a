/*
 * Stores SharingInfo records in a three-column SQL table and reads them back. The base class
 * drives most of the work: its setTableName calls createTable, and its lookups, updates and
 * listings call getRecord and setRecord on rows of the shared model. Inserts bypass the model and
 * run a bound statement. The database and then the table name must be set before records are used.
 */
#include "foundation/sql/ZQDataBaseKestivaTable.h"

#include "foundation/ZQLazyInstance.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

const QString kSharingId = QStringLiteral("SharingId");
const QString kSharingGroup = QStringLiteral("SharingGroup");
const QString kSharingTime = QStringLiteral("SharingTime");

// A variant of another type gives a default record instead of an error, so callers cannot tell a
// wrong type from empty data.
SharingInfo toInfo(const QVariant &value)
{
    return value.canConvert<SharingInfo>() ? value.value<SharingInfo>() : SharingInfo();
}

} // namespace

QAtomicPointer<ZQDataBaseKestivaTable> ZQDataBaseKestivaTable::pInstance;
QMutex ZQDataBaseKestivaTable::mutex;

ZQDataBaseKestivaTable::ZQDataBaseKestivaTable(QObject *parent)
    : ZQDataBaseTable(parent)
{
    qRegisterMetaType<SharingInfo>("SharingInfo");
    // The column is text, so the database compares characters, not times: "9:00" sorts after
    // "10:00". Times must be written in a form whose text order is their time order.
    setSortOrder(kSharingTime, Qt::AscendingOrder);
}

ZQDataBaseKestivaTable *ZQDataBaseKestivaTable::instance()
{
    // The lambda sits inside a static member, which is what lets it reach the private constructor.
    return ZQ::Lazy::instance(pInstance, mutex, [] { return new ZQDataBaseKestivaTable(nullptr); });
}

void ZQDataBaseKestivaTable::release()
{
    ZQ::Lazy::release(pInstance, mutex);
}

bool ZQDataBaseKestivaTable::createTable()
{
    // The base call validates and probes; its result is always false and therefore ignored.
    ZQDataBaseTable::createTable();
    const QString columns = kSharingGroup + QStringLiteral(" nvarchar(120), ") + kSharingTime +
                            QStringLiteral(" nvarchar(125) ");
    // For a table T this gives "create table T (SharingId nvarchar(128) primary key, SharingGroup
    // nvarchar(120), SharingTime nvarchar(125) )". There is no "if not exists", so false is also
    // the answer when the table is already there.
    const QString sql = QStringLiteral("create table %1 (%2 nvarchar(128) primary key, %3)")
                            .arg(tableName(), kSharingId, columns);
    qDebug() << "createTable QSL" << sql;
    QSqlQuery query(dataBase());
    if (query.exec(sql))
        return true;
    const QString error =
        QStringLiteral("create table %1 failure (%2)").arg(tableName(), query.lastError().text());
    qDebug() << "createTable error" << error;
    setErrorInfo(error);
    return false;
}

bool ZQDataBaseKestivaTable::addRecordInfo(const QVariant &value)
{
    const SharingInfo info = toInfo(value);
    // The table name is pasted into the statement, so it must be a plain identifier; an empty one
    // fails this test too. The values are bound instead and may hold any text.
    if (!isValidIdentifier(tableName())) {
        setErrorInfo(QStringLiteral("table name is null"));
        return false;
    }
    const QString sql = QStringLiteral("insert into %1 (%2, %3, %4) values (?, ?, ?)")
                            .arg(tableName(), kSharingId, kSharingGroup, kSharingTime);
    qDebug() << "createTable QSL" << sql;
    QSqlQuery query(dataBase());
    bool ok = query.prepare(sql);
    if (ok) {
        query.addBindValue(zqStoredText(info.sharingId));
        query.addBindValue(zqStoredText(info.sharingGroup));
        query.addBindValue(zqStoredText(info.sharingTime));
        ok = query.exec();
    }
    // An insert with a SharingId already in the table breaks the primary key and ends below, with
    // the driver's message as the error text.
    if (ok)
        return true;
    qDebug() << "createTable error" << query.lastError().text();
    setErrorInfo(query.lastError().text());
    return false;
}

bool ZQDataBaseKestivaTable::getRecordInfoByKey(const QString &sharingId, QVariant &value)
{
    return ZQDataBaseTable::getRecordInfoByKey(kSharingId, sharingId, value);
}

bool ZQDataBaseKestivaTable::updateRecordInfo(const QString &sharingId, const QVariant &value)
{
    return ZQDataBaseTable::updateRecordInfo(kSharingId, sharingId, value);
}

bool ZQDataBaseKestivaTable::deleteRecordInfo(const QString &sharingId)
{
    return ZQDataBaseTable::deleteRecordInfo(kSharingId, sharingId);
}

bool ZQDataBaseKestivaTable::getRecord(unsigned long row, QVariant &value)
{
    if (!isValidDataBase())
        return false;
    const QSqlRecord record = model()->record(static_cast<int>(row));
    SharingInfo info;
    info.sharingId = record.value(kSharingId).toString();
    // A row without a key is not a record. The caller's value is left as it was on every false
    // return.
    if (info.sharingId.isEmpty())
        return false;
    info.sharingGroup = record.value(kSharingGroup).toString();
    info.sharingTime = record.value(kSharingTime).toString();
    qDebug() << "getRecord record" << info.sharingId << info.sharingTime;
    value = QVariant::fromValue(info);
    return true;
}

bool ZQDataBaseKestivaTable::setRecord(unsigned long row, const QVariant &value)
{
    if (!isValidDataBase())
        return false;
    const SharingInfo info = toInfo(value);
    QSqlRecord record = model()->record(static_cast<int>(row));
    record.setValue(kSharingId, zqStoredText(info.sharingId));
    // The model's setRecord copies just the fields flagged as generated, so each column is flagged
    // after its value is set; an unflagged one would keep its old content.
    record.setGenerated(kSharingId, true);
    record.setValue(kSharingGroup, zqStoredText(info.sharingGroup));
    record.setGenerated(kSharingGroup, true);
    record.setValue(kSharingTime, zqStoredText(info.sharingTime));
    record.setGenerated(kSharingTime, true);
    qDebug() << "setRecord record" << info.sharingId;
    model()->setRecord(static_cast<int>(row), record);
    return true;
}

/*
 * Stores meeting records in a four-column SQL table, sealing the password on the way in and
 * unsealing it on the way out. addRecordInfo and setRecord pass the password through
 * protectPassword before it reaches a statement or the model, and getRecord reverses this with
 * unprotectPassword. The base class calls createTable from setTableName and uses getRecord and
 * setRecord for lookups, updates and listings. Any new path that writes the password column must
 * seal it as well.
 */
#include "foundation/sql/ZQDataBaseMeetIdTable.h"

#include "foundation/ZQLazyInstance.h"

#include "platform/corelib/RLog.h"
#include "platform/system/DataProtection.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

const QString kMeetNo = QStringLiteral("MeetNo");
const QString kUserGuid = QStringLiteral("UserGuid");
const QString kPassword = QStringLiteral("Password");
const QString kLastUseTime = QStringLiteral("LastUseTime");

// A variant that does not hold a ZQMeetIdInfo becomes a default record; no error is raised.
ZQMeetIdInfo toInfo(const QVariant &value)
{
    return value.canConvert<ZQMeetIdInfo>() ? value.value<ZQMeetIdInfo>() : ZQMeetIdInfo();
}

} // namespace

QAtomicPointer<ZQDataBaseMeetIdTable> ZQDataBaseMeetIdTable::pInstance;
QMutex ZQDataBaseMeetIdTable::mutex;

ZQDataBaseMeetIdTable::ZQDataBaseMeetIdTable(QObject *parent)
    : ZQDataBaseTable(parent)
{
    qRegisterMetaType<ZQMeetIdInfo>("ZQMeetIdInfo");
    // Newest first holds as long as the time texts sort in time order, because the column is
    // compared as text.
    setSortOrder(kLastUseTime, Qt::DescendingOrder);
}

ZQDataBaseMeetIdTable *ZQDataBaseMeetIdTable::instance()
{
    return ZQ::Lazy::instance(pInstance, mutex, [] { return new ZQDataBaseMeetIdTable(nullptr); });
}

void ZQDataBaseMeetIdTable::release()
{
    ZQ::Lazy::release(pInstance, mutex);
}

bool ZQDataBaseMeetIdTable::protectPassword(const QString &clear, QString &stored)
{
    // An empty password is stored as empty text rather than sealed, and unprotectPassword returns
    // empty text for it, so "no password" survives the round trip.
    if (clear.isEmpty()) {
        stored.clear();
        return true;
    }
    QByteArray sealed;
    QString error;
    // On failure the output is left untouched and the caller has to give up the write; there is no
    // fallback to clear text.
    if (!Zq::DataProtection().protect(clear.toUtf8(), sealed, &error)) {
        qDebug() << "ZQDataBaseMeetIdTable: password protection failed:" << error;
        return false;
    }
    // Sealed bytes are binary, while the column holds text. Base64 is pure ASCII, so Latin-1
    // carries it without loss.
    stored = QString::fromLatin1(sealed.toBase64());
    return true;
}

QString ZQDataBaseMeetIdTable::unprotectPassword(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    // Strict decoding matters: by default Qt skips illegal characters and would decode ordinary
    // text as well. With the abort option "ab-1" is rejected at the dash and returned as it is.
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Valid Base64 is not proof of a sealed value: a clear password "abcd" decodes to three bytes.
    // The second test looks at the decoded bytes to tell the two apart.
    if (!decoded || !Zq::DataProtection::looksProtected(decoded.decoded))
        return stored;
    QByteArray clear;
    // A sealed value that cannot be opened comes back in its stored form, so the result alone does
    // not show that unsealing failed.
    if (!Zq::DataProtection().unprotect(decoded.decoded, clear))
        return stored;
    return QString::fromUtf8(clear);
}

bool ZQDataBaseMeetIdTable::createTable()
{
    // Run for its checks and probe; the result is always false and is ignored.
    ZQDataBaseTable::createTable();
    const QString columns = kUserGuid + QStringLiteral(" nvarchar(128), ") + kPassword +
                            QStringLiteral(" nvarchar(20), ") + kLastUseTime +
                            QStringLiteral(" nvarchar(25) ");
    // A plain "create table" fails when the table exists, so false with an error text does not by
    // itself mean that the table is unusable.
    const QString sql = QStringLiteral("create table %1 (%2 nvarchar(128) primary key, %3)")
                            .arg(tableName(), kMeetNo, columns);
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

bool ZQDataBaseMeetIdTable::addRecordInfo(const QVariant &value)
{
    const ZQMeetIdInfo info = toInfo(value);
    QString password;
    // Sealing comes first, so a failure ends the call before any statement is built.
    if (!protectPassword(info.password, password)) {
        setErrorInfo(QStringLiteral("password protection failed"));
        rtraceLog(2, "ZQDataBaseMeetIdTable::addRecordinfo error");
        return false;
    }
    if (!isValidIdentifier(tableName())) {
        setErrorInfo(QStringLiteral("table name is null"));
        return false;
    }
    // The statement holds identifiers and placeholders only, so logging it reveals no values. The
    // order of the bound values below must match this column list.
    const QString sql = QStringLiteral("insert into %1 (%2, %3, %4, %5) values (?, ?, ?, ?)")
                            .arg(tableName(), kMeetNo, kUserGuid, kPassword, kLastUseTime);
    qDebug() << "createTable QSL" << sql;
    QSqlQuery query(dataBase());
    bool ok = query.prepare(sql);
    if (ok) {
        query.addBindValue(zqStoredText(info.meetNo));
        query.addBindValue(zqStoredText(info.userGuid));
        query.addBindValue(zqStoredText(password));
        query.addBindValue(zqStoredText(info.lastUseTime));
        ok = query.exec();
    }
    // A MeetNo that is already stored violates the primary key and is reported as a failure;
    // existing rows are changed through updateRecordInfo.
    if (ok)
        return true;
    qDebug() << "createTable error" << query.lastError().text();
    rtraceLog(2, "ZQDataBaseMeetIdTable::addRecordinfo error");
    setErrorInfo(query.lastError().text());
    return false;
}

bool ZQDataBaseMeetIdTable::getRecordInfoByKey(const QString &meetNo, QVariant &value)
{
    return ZQDataBaseTable::getRecordInfoByKey(kMeetNo, meetNo, value);
}

// The key column is written from the value too, so a value with a different meetNo renames the
// matching row.
bool ZQDataBaseMeetIdTable::updateRecordInfo(const QString &meetNo, const QVariant &value)
{
    return ZQDataBaseTable::updateRecordInfo(kMeetNo, meetNo, value);
}

bool ZQDataBaseMeetIdTable::deleteRecordInfo(const QString &meetNo)
{
    return ZQDataBaseTable::deleteRecordInfo(kMeetNo, meetNo);
}

bool ZQDataBaseMeetIdTable::getRecord(unsigned long row, QVariant &value)
{
    if (!isValidDataBase())
        return false;
    const QSqlRecord record = model()->record(static_cast<int>(row));
    ZQMeetIdInfo info;
    info.meetNo = record.value(kMeetNo).toString();
    // Rows without a meeting number are refused before any unsealing, and the caller's value stays
    // unchanged.
    if (info.meetNo.isEmpty())
        return false;
    info.userGuid = record.value(kUserGuid).toString();
    info.password = unprotectPassword(record.value(kPassword).toString());
    info.lastUseTime = record.value(kLastUseTime).toString();
    // The password is left out of the log line.
    qDebug() << "getRecord record" << info.meetNo << info.lastUseTime;
    value = QVariant::fromValue(info);
    return true;
}

bool ZQDataBaseMeetIdTable::setRecord(unsigned long row, const QVariant &value)
{
    if (!isValidDataBase())
        return false;
    const ZQMeetIdInfo info = toInfo(value);
    QString password;
    // Sealing precedes any change to the model. A false here makes the base's updateRecordInfo
    // skip the submit and revert the edits to all matching rows.
    if (!protectPassword(info.password, password))
        return false;
    QSqlRecord record = model()->record(static_cast<int>(row));
    record.setValue(kMeetNo, zqStoredText(info.meetNo));
    // Without the generated flag the model ignores a field when it takes over the record, so each
    // value is followed by its flag.
    record.setGenerated(kMeetNo, true);
    record.setValue(kUserGuid, zqStoredText(info.userGuid));
    record.setGenerated(kUserGuid, true);
    record.setValue(kPassword, zqStoredText(password));
    record.setGenerated(kPassword, true);
    record.setValue(kLastUseTime, zqStoredText(info.lastUseTime));
    record.setGenerated(kLastUseTime, true);
    qDebug() << "setRecord record" << info.meetNo;
    model()->setRecord(static_cast<int>(row), record);
    return true;
}

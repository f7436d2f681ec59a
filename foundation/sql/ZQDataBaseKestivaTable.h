/*
 * Declares a single shared table object, reached through instance() and ended by release(), since
 * the constructor is private. Callers use the public record methods with a SharingInfo inside the
 * variant; the base class calls the protected ones.
 */
#pragma once

#include "foundation/sql/SharingInfo.h"
#include "foundation/sql/ZQDataBaseTable.h"

#include <QAtomicPointer>
#include <QMutex>

// The process-wide table of screen-sharing records, keyed by "SharingId" and listed oldest
// first.
class LOMADEX_EXPORT ZQDataBaseKestivaTable : public ZQDataBaseTable
{
    Q_OBJECT
public:
    static ZQDataBaseKestivaTable *instance();
    static void release();

    bool addRecordInfo(const QVariant &value);
    bool getRecordInfoByKey(const QString &sharingId, QVariant &value) override;
    bool updateRecordInfo(const QString &sharingId, const QVariant &value) override;
    bool deleteRecordInfo(const QString &sharingId) override;

protected:
    // Called by the base's setTableName, so giving the object a table name also attempts to create
    // the table.
    bool createTable() override;
    bool getRecord(unsigned long row, QVariant &value) override;
    bool setRecord(unsigned long row, const QVariant &value) override;

private:
    explicit ZQDataBaseKestivaTable(QObject *parent = nullptr);

    // Used by instance() and release() together with the mutex below.
    static QAtomicPointer<ZQDataBaseKestivaTable> pInstance;
    static QMutex mutex;
};

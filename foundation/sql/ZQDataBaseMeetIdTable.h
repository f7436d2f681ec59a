#pragma once

#include "foundation/sql/ZQDataBaseTable.h"
#include "foundation/sql/ZQMeetIdInfo.h"

#include <QAtomicPointer>
#include <QMutex>

// The process-wide table of recently used meetings, keyed by "MeetNo" and listed newest
// first. The meeting password is stored sealed with the user's own key, never in clear.
class LOMADEX_EXPORT ZQDataBaseMeetIdTable : public ZQDataBaseTable
{
    Q_OBJECT
public:
    static ZQDataBaseMeetIdTable *instance();
    static void release();

    bool addRecordInfo(const QVariant &value);
    bool getRecordInfoByKey(const QString &meetNo, QVariant &value) override;
    bool updateRecordInfo(const QString &meetNo, const QVariant &value) override;
    bool deleteRecordInfo(const QString &meetNo) override;

    // The stored form of a password (sealed, Base64 text); false when it cannot be sealed.
    static bool protectPassword(const QString &clear, QString &stored);
    // The clear password of a stored value; a value not in sealed form comes back unchanged.
    static QString unprotectPassword(const QString &stored);

protected:
    bool createTable() override;
    bool getRecord(unsigned long row, QVariant &value) override;
    bool setRecord(unsigned long row, const QVariant &value) override;

private:
    explicit ZQDataBaseMeetIdTable(QObject *parent = nullptr);

    static QAtomicPointer<ZQDataBaseMeetIdTable> pInstance;
    static QMutex mutex;
};

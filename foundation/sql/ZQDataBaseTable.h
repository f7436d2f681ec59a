#pragma once

#include "lomadex_export.h"

#include "foundation/sql/ZQDataBaseTypes.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QVariant>

class QSqlTableModel;

// A table of a connection it is handed, through a QSqlTableModel: listing, lookup, insertion,
// update and deletion of rows identified by one text key column. Concrete tables add the
// schema, the key column and the mapping between a row and their value type. The table never
// closes the connection: it belongs to whoever opened it.
class LOMADEX_EXPORT ZQDataBaseTable : public QObject
{
    Q_OBJECT
public:
    explicit ZQDataBaseTable(QObject *parent = nullptr);
    ~ZQDataBaseTable() override;

    virtual bool getRecordInfoByKey(const QString &key, QVariant &value) = 0;
    virtual bool updateRecordInfo(const QString &key, const QVariant &value) = 0;
    virtual bool deleteRecordInfo(const QString &key) = 0;

    void setDataBaseObject(const QSqlDatabase &db);
    // The name must be an SQL identifier (letters, digits and '_', not starting with a
    // digit); any other text is refused and leaves the table unnamed.
    void setTableName(const QString &name);
    QString tableName() const { return m_strTableName; }
    QSqlDatabase dataBase() const { return m_db; }
    QSqlTableModel *model() const { return m_pModel; }

    void setSortOrder(const QString &field, Qt::SortOrder order);
    void setRecordCount(const unsigned long &count);
    void setErrorInfo(const QString &text) { m_strErrorInfo = text; }
    QString getLastErrorInfo() const { return m_strErrorInfo; }

    bool addRecordInfo(const QVariant &value);
    bool getAllRecordList(QList<QVariant> &list);

    static bool isValidIdentifier(const QString &name);

protected:
    virtual bool createTable();
    virtual bool getRecord(unsigned long row, QVariant &value);
    virtual bool setRecord(unsigned long row, const QVariant &value);

    bool getRecordInfoByKey(const QString &keyColumn, const QString &key, QVariant &value);
    bool updateRecordInfo(const QString &keyColumn, const QString &key, const QVariant &value);
    bool deleteRecordInfo(const QString &keyColumn, const QString &key);

    bool isValidDataBase();

private:
    bool isNoTable();
    bool deleteTable();
    QString getErrorMsg(ZQDataBaseOpreateType kind, const QString &keyText);
    bool selectByKey(const QString &keyColumn, const QString &key);
    void fetchAll();

    QSqlDatabase m_db;
    QSqlTableModel *m_pModel = nullptr;
    QString m_strTableName;
    QString m_strSortField;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    unsigned long m_ulRecordCount = 0;
    QString m_strErrorInfo;
};

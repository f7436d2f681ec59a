/*
 * Runs the shared record operations of the SQL tables through one QSqlTableModel. Call
 * setDataBaseObject first, then setTableName, which builds the model on that database and calls
 * the virtual createTable. Lookups, updates and deletes select the matching rows by key, then read
 * or write them through the virtual getRecord and setRecord. The model is shared state: each
 * operation starts with setTable, which clears the filter and sort left by the one before.
 * Failures are described in m_strErrorInfo, which success does not clear.
 */
#include "foundation/sql/ZQDataBaseTable.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

ZQDataBaseTable::ZQDataBaseTable(QObject *parent)
    : QObject(parent)
{}

ZQDataBaseTable::~ZQDataBaseTable()
{
    if (m_pModel) {
        // The model is also a child of this object, so QObject's destructor deletes it right
        // after; its pending deletion goes with it.
        m_pModel->deleteLater();
        m_pModel = nullptr;
    }
}

// Accepts 1 to 128 characters, beginning with a letter or underscore: "meet_1" passes, "1meet" and
// the empty string do not.
bool ZQDataBaseTable::isValidIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,127}$"));
    return identifier.match(name).hasMatch();
}

void ZQDataBaseTable::setDataBaseObject(const QSqlDatabase &db)
{
    // The model takes its database when setTableName creates it, so a database set after that
    // reaches the direct queries but not the model.
    m_db = db;
}

void ZQDataBaseTable::setTableName(const QString &name)
{
    // The name goes into statements as it is: only a plain identifier is taken.
    if (!isValidIdentifier(name)) {
        // A refused name leaves the previous name and model in use.
        m_strErrorInfo = QStringLiteral("invalid table name");
        qDebug() << "setTableName invalid name refused";
        return;
    }
    m_strTableName = name;
    qDebug() << "setTableName strName" << name;
    // The model is built once. A later name change needs no new one, because the record operations
    // call setTable with the current name.
    if (!m_pModel) {
        m_pModel = new QSqlTableModel(this, m_db);
        m_pModel->setEditStrategy(QSqlTableModel::OnRowChange);
        m_pModel->setTable(name);
    }
    // Virtual, so the concrete table's own create statement runs. The model may have been set up
    // before the table existed, another reason why later operations call setTable again to read
    // the columns.
    createTable();
}

void ZQDataBaseTable::setSortOrder(const QString &field, Qt::SortOrder order)
{
    m_strSortField = field;
    m_sortOrder = order;
}

// Limits getAllRecordList; 0 means no limit.
void ZQDataBaseTable::setRecordCount(const unsigned long &count)
{
    m_ulRecordCount = count;
}

// Reports the first missing piece. A valid database here means one with a loaded driver, not an
// open connection, so a closed one passes and fails later in the query.
bool ZQDataBaseTable::isValidDataBase()
{
    QString error;
    if (!m_db.isValid())
        error = QStringLiteral("sql db is inVaild");
    else if (m_strTableName.isEmpty())
        error = QStringLiteral("table name is null");
    else if (!m_pModel)
        error = QStringLiteral("database %1 error!").arg(m_strTableName);
    if (error.isEmpty())
        return true;
    m_strErrorInfo = error;
    qDebug() << "isValidDataBase error" << error;
    return false;
}

// True means the table could not be read, for whatever reason, including an incomplete setup; it
// does not prove that the table is absent.
bool ZQDataBaseTable::isNoTable()
{
    if (!isValidDataBase())
        return true;
    const QString sql = QStringLiteral("select * from %1").arg(m_strTableName);
    qDebug() << "isNoTable SQL" << sql;
    QSqlQuery query(m_db);
    if (query.exec(sql))
        return false;
    // Pointing the model at the table again makes it produce an error text of its own, which is
    // then kept.
    m_pModel->setTable(m_strTableName);
    m_strErrorInfo = m_pModel->lastError().text();
    qDebug() << "isNoTable erroe" << m_strErrorInfo;
    return true;
}

bool ZQDataBaseTable::deleteTable()
{
    if (!isValidDataBase())
        return false;
    QSqlQuery query(m_db);
    // The name and model stay set after a drop, so later calls still pass isValidDataBase and meet
    // the missing table in the database.
    if (query.exec(QStringLiteral("drop table %1").arg(m_strTableName)))
        return true;
    m_strErrorInfo =
        QStringLiteral("del %1 failure(%2)").arg(m_strTableName, query.lastError().text());
    return false;
}

bool ZQDataBaseTable::createTable()
{
    // Validates and probes only. A probe can fail for a passing reason (a locked database),
    // so it is never a reason to drop anything; the concrete tables create their own table.
    if (!isValidDataBase())
        return false;
    isNoTable();
    return false;
}

// Placeholder for the concrete tables: it reports whether the setup is complete and leaves value
// alone.
bool ZQDataBaseTable::getRecord(unsigned long row, QVariant &value)
{
    Q_UNUSED(row)
    Q_UNUSED(value)
    return isValidDataBase();
}

bool ZQDataBaseTable::setRecord(unsigned long row, const QVariant &value)
{
    Q_UNUSED(row)
    Q_UNUSED(value)
    return isValidDataBase();
}

QString ZQDataBaseTable::getErrorMsg(ZQDataBaseOpreateType kind, const QString &keyText)
{
    // Without a model there is no error to read, and the stored error text is kept.
    if (!m_pModel)
        return QString();
    QString word;
    switch (kind) {
    case ZQ_DB_OP_CREATE:
        word = QStringLiteral("创建");
        break;
    case ZQ_DB_OP_LIST:
    case ZQ_DB_OP_GET:
        word = QStringLiteral("获取");
        break;
    case ZQ_DB_OP_ADD:
        word = QStringLiteral("添加");
        break;
    case ZQ_DB_OP_UPDATE:
        word = QStringLiteral("更新");
        break;
    case ZQ_DB_OP_DELETE:
        word = QStringLiteral("删除");
        break;
    }
    // Takes the model's latest error, so call it before starting another model operation. With
    // keyText "MeetNo" the text contains "when PrimaryKey=MeetNo"; with an empty one that part is
    // left out.
    const QString error = m_pModel->lastError().text();
    const QString text =
        keyText.isEmpty()
            ? QStringLiteral(" %1%2 table failure(%3)").arg(word, m_strTableName, error)
            : QStringLiteral(" %1%2 table when PrimaryKey=%3 failure(%4)")
                  .arg(word, m_strTableName, keyText, error);
    qDebug() << "getErrorMsg error" << text;
    m_strErrorInfo = text;
    return text;
}

// The model loads large results in batches, and with drivers that cannot report a result's size,
// such as SQLite, rowCount covers just the loaded rows. Without this loop, updates, deletes and
// listings would miss the rest.
void ZQDataBaseTable::fetchAll()
{
    while (m_pModel->canFetchMore())
        m_pModel->fetchMore();
}

// Expects isValidDataBase to have passed, since it uses the model unchecked. True means that the
// query ran; the caller must still check for zero rows.
bool ZQDataBaseTable::selectByKey(const QString &keyColumn, const QString &key)
{
    m_pModel->setTable(m_strTableName);
    // The key becomes an SQL literal made by the driver (apostrophes doubled), the column an
    // escaped identifier, so any key text is matched literally.
    QSqlField field(keyColumn, QVariant::String);
    field.setValue(key);
    QSqlDriver *driver = m_db.driver();
    const QString column =
        driver ? driver->escapeIdentifier(keyColumn, QSqlDriver::FieldName) : keyColumn;
    // The field's String type makes the driver quote digits too: key 0042 becomes '0042' and keeps
    // its leading zeros.
    const QString literal = driver ? driver->formatValue(field) : QString();
    m_pModel->setFilter(QStringLiteral("%1 = %2").arg(column, literal));
    if (!m_pModel->select())
        return false;
    fetchAll();
    return true;
}

bool ZQDataBaseTable::getRecordInfoByKey(const QString &keyColumn, const QString &key,
                                         QVariant &value)
{
    if (!isValidDataBase())
        return false;
    if (keyColumn.isEmpty()) {
        m_strErrorInfo = QStringLiteral("PrimaryKey is null");
        qDebug() << "getRecordInfoByKey error" << m_strErrorInfo;
        return false;
    }
    if (!selectByKey(keyColumn, key)) {
        getErrorMsg(ZQ_DB_OP_GET, keyColumn);
        return false;
    }
    // No match returns false without writing an error text, so whatever getLastErrorInfo-style
    // text is stored may belong to an earlier call.
    if (m_pModel->rowCount() == 0)
        return false;
    // Only the first match is read; with a primary key column there is at most one.
    if (getRecord(0, value))
        return true;
    getErrorMsg(ZQ_DB_OP_GET, keyColumn);
    return false;
}

bool ZQDataBaseTable::updateRecordInfo(const QString &keyColumn, const QString &key,
                                       const QVariant &value)
{
    if (!isValidDataBase())
        return false;
    if (!selectByKey(keyColumn, key)) {
        getErrorMsg(ZQ_DB_OP_UPDATE, keyColumn);
        return false;
    }
    const int rows = m_pModel->rowCount();
    if (rows == 0)
        return false;
    // Manual submit keeps the edits in the model's cache until submitAll, so several rows can be
    // changed before anything is sent. With OnRowChange each row would be submitted on its own.
    m_pModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    bool written = true;
    // setRecord stands before the && so that it runs for every row, even after one has failed.
    for (int i = 0; i < rows; ++i)
        written = setRecord(static_cast<unsigned long>(i), value) && written;
    // A row that could not be written is not reported as updated.
    const bool ok = written && m_pModel->submitAll();
    if (!ok)
        m_pModel->revertAll();
    // The usual strategy is restored on both outcomes, before the result is examined.
    m_pModel->setEditStrategy(QSqlTableModel::OnRowChange);
    if (!ok) {
        getErrorMsg(ZQ_DB_OP_UPDATE, keyColumn);
        return false;
    }
    return true;
}

bool ZQDataBaseTable::deleteRecordInfo(const QString &keyColumn, const QString &key)
{
    if (!isValidDataBase())
        return false;
    if (!selectByKey(keyColumn, key)) {
        getErrorMsg(ZQ_DB_OP_DELETE, keyColumn);
        return false;
    }
    const int rows = m_pModel->rowCount();
    if (rows == 0)
        return false;
    // Under manual submit removeRows just marks the rows; submitAll deletes them, and revertAll
    // takes the marks off after a failure.
    m_pModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    const bool ok = m_pModel->removeRows(0, rows) && m_pModel->submitAll();
    if (!ok)
        m_pModel->revertAll();
    m_pModel->setEditStrategy(QSqlTableModel::OnRowChange);
    if (!ok) {
        getErrorMsg(ZQ_DB_OP_DELETE, keyColumn);
        return false;
    }
    return true;
}

bool ZQDataBaseTable::addRecordInfo(const QVariant &value)
{
    if (!isValidDataBase())
        return false;
    m_pModel->setTable(m_strTableName);
    if (!m_pModel->select()) {
        getErrorMsg(ZQ_DB_OP_ADD, QString());
        return false;
    }
    // All rows must be loaded so that rowCount is the true end. With three rows the new one gets
    // index 3, which is then filled by setRecord.
    fetchAll();
    const int row = m_pModel->rowCount();
    m_pModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_pModel->insertRow(row);
    setRecord(static_cast<unsigned long>(row), value);
    const bool ok = m_pModel->submitAll();
    if (!ok) {
        qDebug() << "addRecordInfo error" << m_pModel->lastError().text();
        m_pModel->revertAll();
    }
    m_pModel->setEditStrategy(QSqlTableModel::OnRowChange);
    if (!ok) {
        getErrorMsg(ZQ_DB_OP_ADD, QString());
        return false;
    }
    return true;
}

bool ZQDataBaseTable::getAllRecordList(QList<QVariant> &list)
{
    list.clear();
    qDebug() << m_strTableName;
    if (!isValidDataBase())
        return false;
    m_pModel->setTable(m_strTableName);
    qDebug() << m_strSortField;
    const int column = m_pModel->fieldIndex(m_strSortField);
    // setTable has reset the sort, so it is set again before select uses it. fieldIndex gives -1
    // for an unknown or unset field, and the first column is used instead.
    m_pModel->setSort(column >= 0 ? column : 0, m_sortOrder);
    m_pModel->submitAll();
    if (!m_pModel->select()) {
        getErrorMsg(ZQ_DB_OP_LIST, QString());
        return false;
    }
    fetchAll();
    const unsigned long rows = static_cast<unsigned long>(m_pModel->rowCount());
    // An empty table returns false, like a failure, but without writing an error text.
    if (rows == 0)
        return false;
    // With five rows, a record count of 2 lists two, 0 lists all five, and 10 also lists five
    // because of the qMin below.
    const unsigned long limit = m_ulRecordCount == 0 ? rows : m_ulRecordCount;
    for (unsigned long row = 0; row < qMin(limit, rows); ++row) {
        QVariant value;
        // Rows that getRecord refuses are skipped but still count towards the limit, so the list
        // can be shorter than the limit, even empty, while the result is true.
        if (getRecord(row, value))
            list.append(value);
    }
    return true;
}

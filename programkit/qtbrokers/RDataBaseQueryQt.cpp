/*
 * Forwards database calls to the QSqlQuery that the connection keeps for the calling thread, and
 * turns Qt strings and variants into standard types on the way out. The calls build on each other
 * through that shared query: r_prepare selects it, the bind methods fill its placeholders, r_exec
 * runs it, r_next steps to a row and the value getters read that row. r_exec with a text needs no
 * r_prepare before it. On a thread without a current query, the methods that need one return a
 * fixed fallback.
 */
#include "programkit/qtbrokers/RDataBaseQueryQt.h"

#include "programkit/qtbrokers/RDataBaseQt.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstring>

namespace Zq {

namespace {

std::string toStd(const QString &text)
{
    return text.toUtf8().toStdString();
}

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

RDataBaseQueryQt::RDataBaseQueryQt(RDataBaseQt *connection)
    : m_connection(connection)
{}

RDataBaseQueryQt::~RDataBaseQueryQt() = default;

// Declares q in the caller's scope and leaves the method with the fallback when the thread has no
// query. Methods returning void pass an empty fallback, which leaves a plain return.
#define ZQ_WITH_QUERY(q, fallback)                                                                 \
    QSqlQuery *q = m_connection->currentQuery();                                                   \
    if (!q)                                                                                        \
        return fallback;

bool RDataBaseQueryQt::r_isValid()
{
    ZQ_WITH_QUERY(q, false)
    return q->isValid();
}

bool RDataBaseQueryQt::r_isActive()
{
    ZQ_WITH_QUERY(q, false)
    return q->isActive();
}

bool RDataBaseQueryQt::r_isNull(const std::string &name)
{
    // An unknown column name counts as null, as does a missing query, so true does not prove that
    // the row holds a NULL.
    ZQ_WITH_QUERY(q, true)
    const int i = m_connection->columnIndex(name);
    return i < 0 || q->isNull(i);
}

bool RDataBaseQueryQt::r_isNull(int field)
{
    ZQ_WITH_QUERY(q, true)
    return q->isNull(field);
}

int RDataBaseQueryQt::r_at()
{
    ZQ_WITH_QUERY(q, int(QSql::BeforeFirstRow))
    return q->at();
}

std::string RDataBaseQueryQt::r_lastQuery()
{
    ZQ_WITH_QUERY(q, std::string())
    return toStd(q->lastQuery());
}

int RDataBaseQueryQt::r_numRowsAffected()
{
    ZQ_WITH_QUERY(q, -1)
    return q->numRowsAffected();
}

std::string RDataBaseQueryQt::r_lastError()
{
    ZQ_WITH_QUERY(q, std::string())
    return toStd(q->lastError().text());
}

bool RDataBaseQueryQt::r_isSelect()
{
    ZQ_WITH_QUERY(q, false)
    return q->isSelect();
}

int RDataBaseQueryQt::r_size()
{
    ZQ_WITH_QUERY(q, -1)
    return q->size();
}

bool RDataBaseQueryQt::r_exec()
{
    ZQ_WITH_QUERY(q, false)
    return q->exec();
}

bool RDataBaseQueryQt::r_exec(const std::string &query)
{
    // The text counts up to its first NUL byte, as a C string would.
    const std::size_t length = std::strlen(query.c_str());
    if (length == 0)
        return false;
    // The text goes straight to exec below, hence the empty string and false; r_prepare passes its
    // text here with true.
    QSqlQuery *q = m_connection->threadQuery(QString(), false);
    if (!q)
        return false;
    return q->exec(QString::fromUtf8(query.c_str(), int(length)));
}

std::string RDataBaseQueryQt::r_value(const std::string &name)
{
    return toStd(m_connection->currentValue(name).toString());
}

std::string RDataBaseQueryQt::r_value(int index)
{
    ZQ_WITH_QUERY(q, std::string())
    return toStd(q->value(index).toString());
}

// Zero can mean a NULL, a text that is no number or a real 0; r_isNull tells the first apart.
int RDataBaseQueryQt::r_valueInt(const std::string &name)
{
    return m_connection->currentValue(name).toInt();
}

int RDataBaseQueryQt::r_valueInt(int index)
{
    ZQ_WITH_QUERY(q, 0)
    return q->value(index).toInt();
}

long long RDataBaseQueryQt::r_valueInt64(const std::string &name)
{
    return m_connection->currentValue(name).toLongLong();
}

long long RDataBaseQueryQt::r_valueInt64(int index)
{
    ZQ_WITH_QUERY(q, 0)
    return q->value(index).toLongLong();
}

bool RDataBaseQueryQt::r_seek(int index, bool relative)
{
    ZQ_WITH_QUERY(q, false)
    return q->seek(index, relative);
}

bool RDataBaseQueryQt::r_next()
{
    ZQ_WITH_QUERY(q, false)
    return q->next();
}

bool RDataBaseQueryQt::r_previous()
{
    ZQ_WITH_QUERY(q, false)
    return q->previous();
}

bool RDataBaseQueryQt::r_first()
{
    ZQ_WITH_QUERY(q, false)
    return q->first();
}

bool RDataBaseQueryQt::r_last()
{
    ZQ_WITH_QUERY(q, false)
    return q->last();
}

void RDataBaseQueryQt::r_clear()
{
    // Ends the result set but keeps the prepared text and bound values, so r_exec can run again;
    // QSqlQuery::clear would drop them.
    ZQ_WITH_QUERY(q, )
    q->finish();
}

bool RDataBaseQueryQt::r_execBatch(int mode)
{
    // Mode 1 passes each bound list as one array argument; other values run the statement once per
    // list entry.
    ZQ_WITH_QUERY(q, false)
    return q->execBatch(mode == 1 ? QSqlQuery::ValuesAsColumns : QSqlQuery::ValuesAsRows);
}

void RDataBaseQueryQt::r_finish()
{
    ZQ_WITH_QUERY(q, )
    q->finish();
}

bool RDataBaseQueryQt::r_nextResult()
{
    ZQ_WITH_QUERY(q, false)
    return q->nextResult();
}

bool RDataBaseQueryQt::r_prepare(const std::string &query)
{
    return m_connection->threadQuery(fromStd(query), true) != nullptr;
}

void RDataBaseQueryQt::r_bindValue(int pos, const std::string &val, int paramType)
{
    ZQ_WITH_QUERY(q, )
    q->bindValue(pos, fromStd(val), QSql::ParamType(paramType));
}

void RDataBaseQueryQt::r_bindValue(const std::string &placeholder, const std::string &val,
                                   int paramType)
{
    ZQ_WITH_QUERY(q, )
    q->bindValue(fromStd(placeholder), fromStd(val), QSql::ParamType(paramType));
}

// The whole list becomes the value of one placeholder, so call this once per placeholder, in
// order, before r_execBatch. For an insert in row mode, the lists {a, b} and {1, 2} give the rows
// (a, 1) and (b, 2).
void RDataBaseQueryQt::r_addBindValue(const std::list<std::string> &values, int paramType)
{
    ZQ_WITH_QUERY(q, )
    QStringList list;
    for (const std::string &v : values)
        list << fromStd(v);
    q->addBindValue(list, QSql::ParamType(paramType));
}

#undef ZQ_WITH_QUERY

} // namespace Zq

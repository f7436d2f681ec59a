/*
 * Spreads one broker connection over a Qt connection per calling thread. Calls that need a
 * connection take m_lock and go through handle(), which finds or makes the thread's ThreadHandle
 * and, when its generation is behind m_generation, closes it, applies the settings and reopens it
 * if the object is open. The setters only store values. The query object keeps its statements in
 * the handles, through threadQuery and currentQuery. r_addDatabase must come first, since handle()
 * gives null before it, and r_createQuery must precede r_exec.
 */
#include "programkit/qtbrokers/RDataBaseQt.h"

#include "platform/corelib/RLog.h"
#include "programkit/qtbrokers/RDataBaseQueryQt.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

#include <cstring>
#include <sstream>

namespace Zq {

namespace {

std::string toStd(const QString &text)
{
    return text.toUtf8().toStdString();
}

// The length is passed along, so text after an embedded zero byte is kept.
QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

std::string threadIdText()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

// Qt keeps connections by name in one process-wide list. Every object gets names of its own
// ("<name>#<object>.<thread>"), so two objects made with the same name never disable each
// other and a destroyed object leaves nothing behind in that list.
QString uniqueBaseName(const QString &name)
{
    // Shared by all objects in the process, so equal names still differ: "main" may become
    // "main#0" and then "main#1".
    static QAtomicInt serial;
    return name + QStringLiteral("#") + QString::number(serial.fetchAndAddRelaxed(1));
}

// Every caller walks its rows once from the start: a forward-only query hands each row over
// as it is stepped instead of keeping a copy of every row read so far.
std::unique_ptr<QSqlQuery> forwardOnlyQuery(const QSqlDatabase &db)
{
    auto q = std::make_unique<QSqlQuery>(db);
    q->setForwardOnly(true);
    return q;
}

} // namespace

RDataBaseQt::RDataBaseQt() = default;

// Takes the query object and the handles out under the lock and tears them down after releasing
// it. For each handle the queries go first, then the connection closes, and its name is removed
// last.
RDataBaseQt::~RDataBaseQt()
{
    std::unique_ptr<RDataBaseQueryQt> query;
    std::map<std::thread::id, std::unique_ptr<ThreadHandle>> handles;
    {
        RMutexLocker lock(m_lock);
        query = std::move(m_query);
        handles.swap(m_handles);
    }
    query.reset();
    QStringList names;
    for (auto &entry : handles) {
        ThreadHandle &h = *entry.second;
        dropQueries(h);
        if (h.db.isOpen())
            h.db.close();
        // Qt warns that a connection is still in use if removeDatabase runs while a QSqlDatabase
        // copy refers to it, so this copy is emptied first.
        h.db = QSqlDatabase();
        names << h.qtName;
    }
    handles.clear();
    for (const QString &name : names)
        QSqlDatabase::removeDatabase(name);
}

// `current` and the keys of `columns` are plain pointers to the queries owned by `prepared` and
// `direct`, so they are cleared together with them.
void RDataBaseQt::dropQueries(ThreadHandle &h)
{
    h.current = nullptr;
    h.columns.clear();
    h.prepared.clear();
    h.direct.reset();
}

// Qt uses these values at the next open, so handle() calls this after closing the connection.
void RDataBaseQt::applySettings(QSqlDatabase &db)
{
    db.setDatabaseName(m_settings.databaseName);
    db.setUserName(m_settings.userName);
    db.setPassword(m_settings.password);
    db.setHostName(m_settings.hostName);
    db.setPort(m_settings.port);
    db.setConnectOptions(m_settings.connectOptions);
}

// The pointer returned stays valid while other threads add handles, because the map holds each
// handle by unique_ptr. Calling this can finish another thread's statements, so even a plain
// question such as r_isValid ends the rows that thread was reading.
RDataBaseQt::ThreadHandle *RDataBaseQt::handle()
{
    if (!m_added)
        return nullptr;
    const std::thread::id self = std::this_thread::get_id();
    if (self != m_lastUser) {
        auto last = m_handles.find(m_lastUser);
        if (last != m_handles.end()) {
            ThreadHandle &previous = *last->second;
            for (auto &p : previous.prepared)
                p.second->finish();
            if (previous.direct)
                previous.direct->finish();
            // The previous thread must prepare or run a statement again before it can read values.
            previous.current = nullptr;
        }
        m_lastUser = self;
    }
    auto it = m_handles.find(self);
    // A new handle starts at generation -1, which never equals m_generation counting up from 0, so
    // the block below sets it up. With base "main#0" the first is named "main#0.0", the next
    // "main#0.1".
    if (it == m_handles.end()) {
        auto h = std::make_unique<ThreadHandle>();
        h->qtName = m_baseName + QStringLiteral(".") + QString::number(m_nextSerial++);
        h->db = QSqlDatabase::addDatabase(m_settings.driver, h->qtName);
        it = m_handles.emplace(self, std::move(h)).first;
    }
    ThreadHandle *h = it->second.get();
    // For example, r_addDatabase and a successful r_open on one thread raise the generation from 0
    // to 3. A second thread's handle then starts at 3, and after r_close makes it 4, its next call
    // lands here and closes its connection.
    if (h->generation != m_generation) {
        if (h->inTransaction) {
            h->inTransaction = false;
            h->lostTransaction = true;
            rtraceLog(4,
                      "RDataBaseQt: a transaction was open when the connection moved to {0}; "
                      "it is rolled back and its remaining statements fail",
                      toStd(m_settings.databaseName));
        }
        dropQueries(*h);
        if (h->db.isOpen())
            h->db.close();
        applySettings(h->db);
        if (m_open)
            m_openWithCredentials ? h->db.open(m_settings.userName, m_settings.password)
                                  : h->db.open();
        h->generation = m_generation;
    }
    return h;
}

// m_open is cleared before handle(), so that handle() closes the old connection and applies the
// settings without opening it; the explicit open below then gives the result. If it fails, the
// object counts as closed and the other threads close theirs at their next use. Credentials given
// here replace the stored ones, so later threads open with them too.
bool RDataBaseQt::openHere(bool withCredentials, const QString &user, const QString &password)
{
    RMutexLocker lock(m_lock);
    if (!m_added)
        return false;
    if (withCredentials) {
        m_settings.userName = user;
        m_settings.password = password;
    }
    // A new open brings every thread's connection to the file now named.
    ++m_generation;
    m_open = false;
    ThreadHandle *h = handle();
    const bool ok = withCredentials ? h->db.open(user, password) : h->db.open();
    m_open = ok;
    m_openWithCredentials = withCredentials;
    if (ok) {
        ++m_generation;
        // Without this the thread's next call would see an older generation and close the
        // connection just opened.
        h->generation = m_generation;
    }
    return ok;
}

bool RDataBaseQt::r_open(const std::string &user, const std::string &password)
{
    return openHere(true, fromStd(user), fromStd(password));
}

bool RDataBaseQt::r_open()
{
    return openHere(false, QString(), QString());
}

void RDataBaseQt::r_close()
{
    RMutexLocker lock(m_lock);
    if (!m_added)
        return;
    m_open = false;
    ++m_generation;
    handle(); // closes this thread's connection now; the others follow at their next use
}

// Answers for the object as a whole, from the last open or close, not for the calling thread's own
// connection.
bool RDataBaseQt::r_isOpen()
{
    RMutexLocker lock(m_lock);
    return m_open;
}

bool RDataBaseQt::r_isOpenError()
{
    RMutexLocker lock(m_lock);
    ThreadHandle *h = handle();
    return h && h->db.isOpenError();
}

std::list<std::string> RDataBaseQt::r_tables()
{
    return {};
}

// The query object is returned whether or not the statement succeeded, so the caller must check it
// for errors.
RDbQuery *RDataBaseQt::r_exec(const std::string &query)
{
    RDbQuery *q = r_query();
    // A connection whose query was never made has nothing to run the text on.
    if (!q)
        return nullptr;
    q->r_exec(query);
    return q;
}

std::string RDataBaseQt::r_lastError()
{
    RMutexLocker lock(m_lock);
    ThreadHandle *h = handle();
    return h ? toStd(h->db.lastError().text()) : std::string();
}

bool RDataBaseQt::r_isValid()
{
    RMutexLocker lock(m_lock);
    ThreadHandle *h = handle();
    return h && h->db.isValid();
}

// A successful begin also clears an earlier lost transaction, which lets this thread's statements
// run again. Logging waits until the lock is released.
bool RDataBaseQt::r_transaction()
{
    bool ok = false;
    std::string error;
    std::string name;
    {
        RMutexLocker lock(m_lock);
        ThreadHandle *h = handle();
        if (h) {
            ok = h->db.transaction();
            if (ok) {
                h->inTransaction = true;
                h->lostTransaction = false;
            } else {
                error = toStd(h->db.lastError().text());
            }
        }
        name = toStd(m_settings.databaseName);
    }
    rtraceLog(2, "RDataBaseQt::r_transaction::threadId:{0},name:{1}", threadIdText(), name);
    if (!ok)
        rtraceLog(2, "RDataBaseQt::r_transaction::err:{0},name:{1}", error, name);
    return ok;
}

bool RDataBaseQt::r_commit()
{
    bool ok = false;
    std::string error;
    std::string name;
    {
        RMutexLocker lock(m_lock);
        ThreadHandle *h = handle();
        if (h && h->lostTransaction) {
            // What this transaction wrote went with the file it was begun on.
            h->lostTransaction = false;
            error = "the transaction was rolled back when the connection moved to another file";
        } else if (h) {
            // Finished reads hold no statement open across the commit.
            for (auto &p : h->prepared)
                p.second->finish();
            if (h->direct)
                h->direct->finish();
            // A failed commit leaves inTransaction set, so a later move to another file still
            // marks the transaction as lost.
            ok = h->db.commit();
            if (ok)
                h->inTransaction = false;
            else
                error = toStd(h->db.lastError().text());
        }
        name = toStd(m_settings.databaseName);
    }
    rtraceLog(2, "RDataBaseQt::r_commit::threadId:{0},name:{1}", threadIdText(), name);
    if (!ok)
        rtraceLog(2, "RDataBaseQt::r_commit::err:{0},name:{1}", error, name);
    return ok;
}

bool RDataBaseQt::r_rollback()
{
    RMutexLocker lock(m_lock);
    ThreadHandle *h = handle();
    if (!h)
        return false;
    if (h->lostTransaction) {
        // Already rolled back when its file was closed.
        h->lostTransaction = false;
        return true;
    }
    for (auto &p : h->prepared)
        p.second->finish();
    if (h->direct)
        h->direct->finish();
    // Cleared whatever the driver answers, unlike in r_commit.
    h->inTransaction = false;
    return h->db.rollback();
}

// Reads the name in the local 8-bit encoding up to its first zero byte, whereas r_databaseName
// returns UTF-8. As with the other setters, connections already made take the new value only when
// the generation next changes, through an open, a close or r_addDatabase.
void RDataBaseQt::r_setDatabaseName(const std::string &name)
{
    const QString path = QString::fromLocal8Bit(name.c_str(), int(std::strlen(name.c_str())));
    rtraceLog(2, "RDataBaseQt::r_setDatabaseName:{0}", toStd(path));
    RMutexLocker lock(m_lock);
    m_settings.databaseName = path;
}

void RDataBaseQt::r_setUserName(const std::string &name)
{
    RMutexLocker lock(m_lock);
    m_settings.userName = fromStd(name);
}

void RDataBaseQt::r_setPassword(const std::string &password)
{
    RMutexLocker lock(m_lock);
    m_settings.password = fromStd(password);
}

void RDataBaseQt::r_setHostName(const std::string &host)
{
    RMutexLocker lock(m_lock);
    m_settings.hostName = fromStd(host);
}

void RDataBaseQt::r_setPort(int port)
{
    RMutexLocker lock(m_lock);
    m_settings.port = port;
}

void RDataBaseQt::r_setConnectOptions(const std::string &options)
{
    RMutexLocker lock(m_lock);
    m_settings.connectOptions = fromStd(options);
}

std::string RDataBaseQt::r_databaseName()
{
    RMutexLocker lock(m_lock);
    return toStd(m_settings.databaseName);
}

std::string RDataBaseQt::r_userName()
{
    RMutexLocker lock(m_lock);
    return toStd(m_settings.userName);
}

std::string RDataBaseQt::r_password()
{
    RMutexLocker lock(m_lock);
    return toStd(m_settings.password);
}

std::string RDataBaseQt::r_hostName()
{
    RMutexLocker lock(m_lock);
    return toStd(m_settings.hostName);
}

std::string RDataBaseQt::r_driverName()
{
    RMutexLocker lock(m_lock);
    return toStd(m_settings.driver);
}

int RDataBaseQt::r_port()
{
    RMutexLocker lock(m_lock);
    return m_settings.port;
}

std::string RDataBaseQt::r_connectOptions()
{
    RMutexLocker lock(m_lock);
    return toStd(m_settings.connectOptions);
}

// Gives the name the caller chose, not the unique names registered with Qt.
std::string RDataBaseQt::r_connectionName()
{
    RMutexLocker lock(m_lock);
    return toStd(m_settings.name);
}

// May be called again to change the driver: the object becomes closed, while its file, credentials
// and query object are kept. The new base name keeps the new connection apart from the old ones,
// which are removed only after the lock is released.
void RDataBaseQt::r_addDatabase(const std::string &type, const std::string &connectionName)
{
    std::map<std::thread::id, std::unique_ptr<ThreadHandle>> old;
    {
        RMutexLocker lock(m_lock);
        old.swap(m_handles);
        m_settings.driver = fromStd(type);
        m_settings.name = fromStd(connectionName);
        m_baseName = uniqueBaseName(m_settings.name);
        m_added = true;
        m_open = false;
        ++m_generation;
        // Makes this thread's connection now, so an unknown driver shows at once.
        handle();
    }
    for (auto &entry : old) {
        dropQueries(*entry.second);
        entry.second->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(entry.second->qtName);
    }
}

// A second call keeps the first object. All threads share it, while their statements and rows stay
// apart in their handles.
void RDataBaseQt::r_createQuery()
{
    RMutexLocker lock(m_lock);
    if (!m_query)
        m_query = std::make_unique<RDataBaseQueryQt>(this);
}

RDbQuery *RDataBaseQt::r_query()
{
    RMutexLocker lock(m_lock);
    return m_query.get();
}

// `read` runs with m_lock held, so it must not call methods of this object that take the lock.
// False means it was not called; true says only that it ran.
bool RDataBaseQt::r_readNative(const std::function<void(sqlite3 *)> &read)
{
    RMutexLocker lock(m_lock);
    return readNativeLocked(read);
}

bool RDataBaseQt::readNativeLocked(const std::function<void(sqlite3 *)> &read)
{
    ThreadHandle *h = handle();
    // A transaction lost with its file must not see its reads answered from the file now open.
    if (!h || h->lostTransaction || !h->db.isOpen() || !h->db.driver())
        return false;
    // The SQLite driver hands out its connection as a variant holding "sqlite3*"; any other
    // driver has none to offer.
    const QVariant native = h->db.driver()->handle();
    if (!native.isValid() || qstrcmp(native.typeName(), "sqlite3*") != 0)
        return false;
    // constData points at the variant's storage, which itself holds the pointer, hence the double
    // indirection.
    sqlite3 *db = *static_cast<sqlite3 *const *>(native.constData());
    if (!db)
        return false;
    // No statement of the query object stays open beside the reader's own.
    for (auto &p : h->prepared)
        p.second->finish();
    if (h->direct)
        h->direct->finish();
    h->current = nullptr;
    read(db);
    return true;
}

// `prepared` alone chooses between the cached and the plain query. Null also comes back for a lost
// transaction or a failed preparation. The handle owns the query, so the pointer must not be kept
// across calls that may drop it, such as an open or a close.
QSqlQuery *RDataBaseQt::threadQuery(const QString &statement, bool prepared)
{
    RMutexLocker lock(m_lock);
    ThreadHandle *h = handle();
    if (!h || h->lostTransaction)
        return nullptr;
    if (h->current)
        h->current->finish();
    if (!prepared) {
        if (!h->direct)
            h->direct = forwardOnlyQuery(h->db);
        h->current = h->direct.get();
        h->columns.erase(h->current); // a new text, new columns
        return h->current;
    }
    auto it = h->prepared.find(statement);
    if (it != h->prepared.end()) {
        h->current = it->second.get();
        return h->current;
    }
    // Statement texts are constants of the callers, so this stays small; a bound keeps an
    // odd caller from growing it without end.
    if (h->prepared.size() >= 256) {
        // With 256 texts kept, the next new one empties the cache and is then its only entry.
        // `current` may dangle here, but both paths below set it before the lock is released.
        h->prepared.clear();
        h->columns.clear();
    }
    auto q = forwardOnlyQuery(h->db);
    if (!q->prepare(statement)) {
        // A failed preparation is not kept; its error stays readable until the next one.
        if (h->direct)
            h->columns.erase(h->direct.get());
        // Column indexes are keyed by the query's address, so the old entry had to go before this
        // frees the query and the address can be used again.
        h->direct = std::move(q);
        h->current = h->direct.get();
        return nullptr;
    }
    // Taken before the move, which empties `q` but leaves the query at the same address.
    h->current = q.get();
    h->prepared.emplace(statement, std::move(q));
    return h->current;
}

QSqlQuery *RDataBaseQt::currentQuery()
{
    RMutexLocker lock(m_lock);
    ThreadHandle *h = handle();
    return h ? h->current : nullptr;
}

// Needs a non-null `current`. A missing column is remembered as -1 too. The map tells "ID" from
// "id" while Qt's lookup does not, so both spellings get their own entry with the same index.
int RDataBaseQt::columnIndexLocked(ThreadHandle &h, const std::string &name)
{
    std::map<std::string, int> &known = h.columns[h.current];
    auto it = known.find(name);
    if (it != known.end())
        return it->second;
    const QSqlRecord record = h.current->record();
    // A statement that has not run has no columns yet; nothing is kept for it then.
    if (record.isEmpty())
        return -1;
    const int index = record.indexOf(fromStd(name));
    known.emplace(name, index);
    return index;
}

int RDataBaseQt::columnIndex(const std::string &name)
{
    RMutexLocker lock(m_lock);
    ThreadHandle *h = handle();
    if (!h || !h->current)
        return -1;
    return columnIndexLocked(*h, name);
}

// The variant is also invalid when the query isn't positioned on a row.
QVariant RDataBaseQt::currentValue(const std::string &name)
{
    RMutexLocker lock(m_lock);
    ThreadHandle *h = handle();
    if (!h || !h->current)
        return QVariant();
    const int index = columnIndexLocked(*h, name);
    return index < 0 ? QVariant() : h->current->value(index);
}

// Handles of threads that have ended still count, since they go only with r_addDatabase or the
// destructor.
int RDataBaseQt::threadConnectionCount()
{
    RMutexLocker lock(m_lock);
    return int(m_handles.size());
}

} // namespace Zq

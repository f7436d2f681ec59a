#pragma once

#include "brokers/RDbBroker.h"
#include "platform/corelib/RMutex.h"
#include "quenlorbrokers_export.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <string>
#include <thread>

namespace Zq {

class RDataBaseQueryQt;

// One database connection of the broker interface over Qt SQL.
//
// Qt SQL lets a connection be used only by the thread that opened it, while the business
// layer reaches one connection object from its REST threads and from the callers of its
// queries. So the object keeps one Qt connection per calling thread, all on the same file
// and settings; the first use on a thread makes that thread's connection and opens it when
// the object is open. The table objects serialise their statements with their own lock, and
// SQLite arbitrates between the per-thread connections with its busy wait.
class QUENLORBROKERS_EXPORT RDataBaseQt : public RDbBroker
{
public:
    RDataBaseQt();
    ~RDataBaseQt() override;
    RDataBaseQt(const RDataBaseQt &) = delete;
    RDataBaseQt &operator=(const RDataBaseQt &) = delete;

    bool r_open(const std::string &user, const std::string &password) override;
    bool r_open() override;
    void r_close() override;
    bool r_isOpen() override;
    bool r_isOpenError() override;
    std::list<std::string> r_tables() override;
    RDbQuery *r_exec(const std::string &query) override;
    std::string r_lastError() override;
    bool r_isValid() override;
    bool r_transaction() override;
    bool r_commit() override;
    bool r_rollback() override;
    void r_setDatabaseName(const std::string &name) override;
    void r_setUserName(const std::string &name) override;
    void r_setPassword(const std::string &password) override;
    void r_setHostName(const std::string &host) override;
    void r_setPort(int port) override;
    void r_setConnectOptions(const std::string &options) override;
    std::string r_databaseName() override;
    std::string r_userName() override;
    std::string r_password() override;
    std::string r_hostName() override;
    std::string r_driverName() override;
    int r_port() override;
    std::string r_connectOptions() override;
    std::string r_connectionName() override;
    void r_addDatabase(const std::string &type, const std::string &connectionName) override;
    void r_createQuery() override;
    RDbQuery *r_query() override;
    bool r_readNative(const std::function<void(sqlite3 *)> &read) override ZQ_EXCLUDES(m_lock);

    // The calling thread's Qt query for `statement` (prepared once per thread and text and
    // reused), or its query for plain statements when `statement` is empty. Null when no
    // driver was added. Used by RDataBaseQueryQt on the calling thread only.
    QSqlQuery *threadQuery(const QString &statement, bool prepared) ZQ_EXCLUDES(m_lock);
    // The calling thread's current query (the last one prepared or run), or null.
    QSqlQuery *currentQuery() ZQ_EXCLUDES(m_lock);

    // The index of column `name` (any case) in the calling thread's current query, or -1.
    // Kept per prepared statement, so reads by name do not rebuild the row's record each time.
    int columnIndex(const std::string &name) ZQ_EXCLUDES(m_lock);
    // The value of column `name` in the calling thread's current row (one lock for the
    // column's index and the value), or an invalid variant when there is no such column.
    QVariant currentValue(const std::string &name) ZQ_EXCLUDES(m_lock);

    // How many Qt connections this object holds (one per thread that used it).
    int threadConnectionCount() ZQ_EXCLUDES(m_lock);

private:
    struct Settings
    {
        QString driver;
        QString name;
        QString databaseName;
        QString userName;
        QString password;
        QString hostName;
        int port = -1;
        QString connectOptions;
    };
    // One thread's connection with the queries made on it.
    struct ThreadHandle
    {
        QString qtName;
        int generation = -1;
        QSqlDatabase db;
        std::map<QString, std::unique_ptr<QSqlQuery>> prepared;
        std::unique_ptr<QSqlQuery> direct;
        QSqlQuery *current = nullptr;
        // Column indexes of each query's result by the names asked for, filled on first use.
        std::map<const QSqlQuery *, std::map<std::string, int>> columns;
        // A transaction of this thread is open on the connection.
        bool inTransaction = false;
        // The connection moved to another file (or closed) while this thread's transaction was
        // open: closing rolled it back, so its remaining statements and its commit fail, and
        // none of them lands in the file now open, until the thread ends it.
        bool lostTransaction = false;
    };

    // The calling thread's handle brought up to the current settings and open state.
    ThreadHandle *handle() ZQ_REQUIRES(m_lock);
    static int columnIndexLocked(ThreadHandle &h, const std::string &name);
    void applySettings(QSqlDatabase &db) ZQ_REQUIRES(m_lock);
    static void dropQueries(ThreadHandle &h);
    // The connection's SQLite handle is used by `read` only while the lock is held: every
    // other use of the thread's connection waits for it.
    bool readNativeLocked(const std::function<void(sqlite3 *)> &read) ZQ_REQUIRES(m_lock);
    bool openHere(bool withCredentials, const QString &user, const QString &password)
        ZQ_EXCLUDES(m_lock);

    RMutex m_lock;
    Settings m_settings ZQ_GUARDED_BY(m_lock);
    bool m_added ZQ_GUARDED_BY(m_lock) = false;
    bool m_open ZQ_GUARDED_BY(m_lock) = false;
    bool m_openWithCredentials ZQ_GUARDED_BY(m_lock) = false;
    // Changes whenever the file or the open state changes, so each thread's connection
    // follows at its next use.
    int m_generation ZQ_GUARDED_BY(m_lock) = 0;
    QString m_baseName ZQ_GUARDED_BY(m_lock);
    int m_nextSerial ZQ_GUARDED_BY(m_lock) = 0;
    std::map<std::thread::id, std::unique_ptr<ThreadHandle>> m_handles ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<RDataBaseQueryQt> m_query ZQ_GUARDED_BY(m_lock);
    // The thread that used the connection last. The interface has one query per connection,
    // whose next statement discards the rows of the one before; so when another thread takes
    // over, the statements of the last one are finished, and a read it left open holds no
    // lock on the file against the new user's writes.
    std::thread::id m_lastUser ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq

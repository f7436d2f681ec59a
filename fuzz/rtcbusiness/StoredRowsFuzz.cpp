// libFuzzer target over the readers of stored rows: rows of a damaged file or
// written by someone else, read back from a real SQLite file the target
// writes with the values the input gives (each of SQLite's storage classes:
// NULL, whole numbers, reals, text that need not be UTF-8, blobs).
//
// Input: the first byte picks the reader, then the values, each a kind byte
// (its value % 5: NULL, an integer of 8 bytes, a real of 8 bytes, text or a
// blob of a length byte and that many bytes).
// - even: the business's row reader (rtcbusiness/shared/database/private/RRtcRows):
//   straight over the SQLite connection and over the Qt broker's query
//   object, the values in one column without a type. Both read every row,
//   and each value the same (text, whole numbers, NULL), as the readers
//   promise (a real beyond 64-bit whole numbers only by its text).
// - odd: the recent meetings' table (ZQDataBaseMeetIdTable), four values a
//   row beside a row the table stored itself: the list holds exactly the
//   stored rows with a meeting number (a row without one is refused), never
//   more, the table's own row with its password as stored, and reading
//   leaves every row in the file.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"
#include "foundation/sql/ZQDataBaseConnect.h"
#include "foundation/sql/ZQDataBaseMeetIdTable.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "rtcbusiness/shared/database/private/RRtcRows.h"

#include "fuzz/support/FuzzScratch.h"

#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// One value as the input gives it, bound to a statement as its kind.
struct Value
{
    int kind = 0; // 0 NULL, 1 integer, 2 real, 3 text, 4 blob
    std::int64_t whole = 0;
    double real = 0;
    std::string bytes;
};

std::vector<Value> valuesOf(const std::uint8_t *data, std::size_t size, std::size_t most)
{
    std::vector<Value> out;
    std::size_t at = 0;
    while (at < size && out.size() < most) {
        Value v;
        v.kind = data[at++] % 5;
        if (v.kind == 1 || v.kind == 2) {
            std::uint8_t raw[8] = {};
            const std::size_t n = size - at < 8 ? size - at : 8;
            std::memcpy(raw, data + at, n);
            at += n;
            std::memcpy(v.kind == 1 ? static_cast<void *>(&v.whole) : static_cast<void *>(&v.real),
                        raw, 8);
        } else if (v.kind >= 3) {
            const std::size_t length = at < size ? data[at++] : 0;
            const std::size_t n = size - at < length ? size - at : length;
            v.bytes.assign(reinterpret_cast<const char *>(data + at), n);
            at += n;
        }
        out.push_back(v);
    }
    return out;
}

void bind(sqlite3_stmt *stmt, int index, const Value &v)
{
    switch (v.kind) {
    case 1:
        sqlite3_bind_int64(stmt, index, v.whole);
        break;
    case 2:
        sqlite3_bind_double(stmt, index, v.real);
        break;
    case 3:
        sqlite3_bind_text(stmt, index, v.bytes.data(), int(v.bytes.size()), SQLITE_TRANSIENT);
        break;
    case 4:
        sqlite3_bind_blob(stmt, index, v.bytes.data(), int(v.bytes.size()), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_null(stmt, index);
    }
}

// Writes the file as another program would: straight through SQLite.
bool run(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3 *openFile(const std::string &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        std::abort();
    return db;
}

// What one reader made of one value.
struct Read
{
    bool null;
    std::string text;
    int whole;
    std::int64_t wide;
    bool operator==(const Read &o) const
    {
        return null == o.null && text == o.text && whole == o.whole && wide == o.wide;
    }
};

std::vector<Read> readAll(Zq::RAppBusiness::RRtcReader &reader, bool &ok)
{
    std::vector<Read> out;
    const std::unique_ptr<Zq::RAppBusiness::RRtcRows> rows =
        reader.run("SELECT v FROM t ORDER BY n", {});
    while (rows->next())
        out.push_back({rows->isNull(0), rows->text(0), rows->toInt(0), rows->toInt64(0)});
    ok = rows->ok();
    return out;
}

struct RowFiles
{
    RowFiles()
    {
        path = fuzzsupport::scratchSubdir("rows") + "/rows.db";
        broker.reset(factory.createDataBase("QSQLITE", "fuzzrows"));
        broker->r_setDatabaseName(path);
        if (!broker->r_open())
            std::abort();
        broker->r_createQuery();
    }
    std::string path;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RDbBroker> broker;
};

void rowReader(const std::uint8_t *data, std::size_t size)
{
    static RowFiles *files = new RowFiles;
    const std::vector<Value> values = valuesOf(data, size, 64);
    sqlite3 *db = openFile(files->path);
    if (!run(db, "DROP TABLE IF EXISTS t; CREATE TABLE t (n INTEGER PRIMARY KEY, v)"))
        std::abort();
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t (n, v) VALUES (?, ?)", -1, &insert, nullptr);
    for (std::size_t i = 0; i < values.size(); ++i) {
        sqlite3_bind_int64(insert, 1, std::int64_t(i));
        bind(insert, 2, values[i]);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            // The file could not be written (a full disk): nothing to read back.
            sqlite3_finalize(insert);
            sqlite3_close(db);
            return;
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);

    bool viaQueryOk = false;
    Zq::RAppBusiness::RRtcQueryReader viaQuery(files->broker->r_query());
    const std::vector<Read> expected = readAll(viaQuery, viaQueryOk);
    bool straightOk = false;
    std::vector<Read> straight;
    if (!files->broker->r_readNative([&](sqlite3 *native) {
            Zq::RAppBusiness::RRtcSqliteReader reader(native);
            straight = readAll(reader, straightOk);
        }))
        std::abort();
    if (!viaQueryOk || !straightOk || expected.size() != values.size() ||
        straight.size() != values.size())
        std::abort();
    for (std::size_t i = 0; i < values.size(); ++i) {
        Read a = straight[i], b = expected[i];
        // A real beyond 64-bit whole numbers has no whole number: Qt's conversion of one
        // wraps around (to 0 or anything), so only its text and NULL are compared.
        if (values[i].kind == 2 && !(std::fabs(values[i].real) < 9.2e18))
            a.whole = b.whole = 0, a.wide = b.wide = 0;
        if (!(a == b))
            std::abort();
    }
}

const char kKeptNumber[] = "kept-80018001";
const char kKeptPassword[] = "pw 秘密";

struct MeetFiles
{
    MeetFiles()
    {
        // The password's key goes into the scratch folder, not the user's.
        ::setenv("XDG_CONFIG_HOME", fuzzsupport::scratchSubdir("config").c_str(), 1);
        info.dbName = QString::fromStdString(fuzzsupport::scratchSubdir("meetid") + "/recent.db");
        info.connectName = QStringLiteral("fuzzmeetid");
        if (!connect.createDBConnect(info))
            std::abort();
        table = ZQDataBaseMeetIdTable::instance();
        table->setDataBaseObject(connect.dataBase());
        table->setTableName(QStringLiteral("recent"));
        table->setRecordCount(0);
    }
    tagZQ_DATABASE_CONNECTINFO info;
    ZQDataBaseConnect connect;
    ZQDataBaseMeetIdTable *table = nullptr;
};

std::int64_t count(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    std::int64_t n = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return n;
}

void meetIdTable(const std::uint8_t *data, std::size_t size)
{
    static MeetFiles *files = new MeetFiles;
    ZQDataBaseMeetIdTable *table = files->table;
    {
        QSqlQuery clear(files->connect.dataBase());
        clear.exec(QStringLiteral("DELETE FROM recent"));
    }
    ZQMeetIdInfo kept;
    kept.meetNo = QString::fromLatin1(kKeptNumber);
    kept.password = QString::fromUtf8(kKeptPassword);
    kept.userGuid = QStringLiteral("guid-kept");
    kept.lastUseTime = QStringLiteral("2024-05-01 10:00:00");
    if (!table->addRecordInfo(QVariant::fromValue(kept)))
        std::abort();

    const std::vector<Value> values = valuesOf(data, size, 64);
    const std::string path = files->info.dbName.toStdString();
    sqlite3 *db = openFile(path);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR IGNORE INTO recent (MeetNo, UserGuid, Password, LastUseTime) "
                       "VALUES (?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (std::size_t i = 0; i + 4 <= values.size(); i += 4) {
        for (int c = 0; c < 4; ++c)
            bind(insert, c + 1, values[i + std::size_t(c)]);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    const std::int64_t stored = count(db, "SELECT count(*) FROM recent");
    // The rows whose number reads as some text: a text of any byte (counted in bytes, as
    // length() stops at a zero), a blob up to its first zero byte, as Qt reads them.
    const std::int64_t numbered =
        count(db, "SELECT count(*) FROM recent WHERE (typeof(MeetNo) = 'text' AND "
                  "length(CAST(MeetNo AS BLOB)) > 0) OR (typeof(MeetNo) = 'blob' AND "
                  "length(MeetNo) > 0 AND hex(substr(MeetNo, 1, 1)) <> '00') OR "
                  "typeof(MeetNo) IN ('integer', 'real')");

    QList<QVariant> rows;
    table->getAllRecordList(rows);
    int keptSeen = 0;
    for (const QVariant &v : rows) {
        const ZQMeetIdInfo info = v.value<ZQMeetIdInfo>();
        if (info.meetNo.isEmpty())
            std::abort();
        if (info.meetNo == kept.meetNo) {
            ++keptSeen;
            if (info.password != kept.password || info.userGuid != kept.userGuid ||
                info.lastUseTime != kept.lastUseTime)
                std::abort();
        }
    }
    if (keptSeen != 1 || rows.size() != numbered)
        std::abort();
    QVariant byKey;
    if (!table->getRecordInfoByKey(kept.meetNo, byKey) ||
        byKey.value<ZQMeetIdInfo>().password != kept.password)
        std::abort();
    // Reading changed nothing stored.
    if (count(db, "SELECT count(*) FROM recent") != stored)
        std::abort();
    sqlite3_close(db);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] % 2 == 0)
        rowReader(data + 1, size - 1);
    else
        meetIdTable(data + 1, size - 1);
    return 0;
}

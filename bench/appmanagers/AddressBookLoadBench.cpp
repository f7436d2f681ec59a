// A full address-book load of a 20,000-member book (200 groups) from the
// local service on loopback, over verified TLS, into the local database: the
// application business from the login request to its finished push, against
// a reference that logs in and fetches the same pages (3000 entries each)
// with plain libcurl on one kept-open connection and stores groups, members
// and memberships with raw sqlite3 prepared inserts, one transaction per
// page. Both start from an empty database folder each run.

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "appmanagers/managers/RRazUvoda.h"
#include "messages/RMessage_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// The seed, the completeness checks and the printed summary all use this count, so changing it
// keeps them in step.
constexpr int kMembers = 20000;
constexpr int kGroups = 200;
// At this page size the reference needs seven member pages, six of 3,000 and one of 2,000, while
// the 200 groups fit in one.
constexpr int kPage = 3000;

// Borrowed from main(), which sets it before the benchmarks run and keeps the service alive until
// they have finished.
RLocalService *g_service = nullptr;
// Mean milliseconds per run of each side. They stay 0 when a benchmark is filtered out, and main()
// then prints no ratio.
double g_clientMs = 0;
double g_referenceMs = 0;

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Wraps a record that is already JSON text in the message envelope, so the payload travels as a
// string inside the outer JSON.
std::string request(const std::string &endpoint, int action, const std::string &data)
{
    slothjson::RMessage_t m;
    m.header.sign = "loginplugin";
    m.header.endpoint = endpoint;
    m.header.action = action;
    m.header.from = "loginplugin";
    m.header.to = "razuvoda";
    m.data = data;
    return json(m);
}

// Waits for the load's finished push.
class FinishedWaiter : public Zq::RAppBusiness::RRazUvodaMsgCallback
{
public:
    // Other pushes, and text that does not parse, are ignored. The flag is set under the lock
    // because the push may arrive on another thread than the one in wait().
    int on_recv_push_msg(const std::string &text) override
    {
        slothjson::RMessage_t m;
        if (slothjson::load_from_string(text, m) &&
            m.header.endpoint == "rrazuvoda:rrosters:finished") {
            std::lock_guard<std::mutex> hold(m_lock);
            m_done = true;
            m_changed.notify_all();
        }
        return 0;
    }
    // The flag stays set, so a push that comes before this call is not lost. It is never cleared
    // either, so every run needs a new waiter. False means five minutes passed without the push.
    bool wait()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::minutes(5), [this] { return m_done; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_done = false;
};

// Each run gets a new folder, facade and waiter. Besides the library's timer it keeps its own
// clock, from the login request to the finished push, because main() needs that figure for the
// ratio.
void DonquilFullLoad(benchmark::State &state)
{
    double total = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The folder, the factory and the waiter are locals of the run and must outlive the
        // facade, which is destroyed explicitly below before they go out of scope.
        QTemporaryDir app;
        ::setenv(Zq::RApp::appDirEnvName(), app.path().toUtf8().constData(), 1);
        Zq::RRtc::RSandripTool::clear_api_versions();
        Zq::RDataBaseFactoryQt factory;
        FinishedWaiter waiter;
        auto *facade = Zq::RAppBusiness::RRazUvoda::createInterface();
        // Registered before any request is sent, so the finished push cannot come before someone
        // listens.
        facade->addMsgCallback(&waiter);
        facade->setLangue(false);
        Zq::RBrokerSetting setting;
        setting.appendBroker(&factory);
        facade->setSetting(setting);
        slothjson::RSingleValue_string_t server;
        server.value = g_service->address().toStdString();
        // The server address is handed over while timing is paused, so the measured part begins
        // with the login itself.
        facade->handleRMessage(request("rrazuvoda:rapp:login:serveraddress", 1, json(server)));
        slothjson::RSMSLoginParam_t login;
        login.account = "alice";
        login.password = "alice-local-1";
        login.appid = "local-app";
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        facade->handleRMessage(request("rrazuvoda:rapp:login:loginlogin", 1, json(login)));
        if (!waiter.wait())
            state.SkipWithError("no finished push");
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
        ++runs;
        state.PauseTiming();
        // Reads the result back with timing paused. The key "3" is the id largeSeed() gives its
        // only book.
        const auto all = facade->masterControl()->getRosterMgrBusiness()->getAllMembers();
        const auto book = all.find("3");
        if (book == all.end() || book->second.member_list.size() < std::size_t(kMembers))
            state.SkipWithError("the business stored too few members");
        // The facade goes first, while the folder it was pointed to, its factory and its callback
        // still exist.
        Zq::RAppBusiness::RRazUvoda::destoryInterface(facade);
        ::unsetenv(Zq::RApp::appDirEnvName());
        state.ResumeTiming();
    }
    g_clientMs = total / double(runs);
}

// libcurl may deliver one answer in several pieces, so each is appended. Returning anything but
// the full byte count would make libcurl abort the transfer.
std::size_t collect(char *data, std::size_t size, std::size_t count, void *out)
{
    static_cast<std::string *>(out)->append(data, size * count);
    return size * count;
}

// One form post on the kept-open handle; the answer's JSON object.
QJsonObject post(CURL *curl, const std::string &path, const std::string &form)
{
    // The URL, form and output buffer are set anew for every request because they belong to this
    // call; the CA file and write callback stay on the handle. A transfer failure yields an empty
    // object, from which callers read empty strings and lists.
    std::string body;
    const std::string url = g_service->address().toStdString() + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // libcurl does not copy the form, it only keeps the pointer, so the string has to live until
    // the transfer is done. The caller's argument does.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(curl) != CURLE_OK)
        return QJsonObject();
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

void exec(sqlite3 *db, const char *sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The UTF-8 bytes are local to this function, so sqlite is told to make its own copy. Parameter
// positions count from 1.
void bindText(sqlite3_stmt *s, int i, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(s, i, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
}

// Performs the same load by hand: log in, list the books, then fetch and store every page of
// groups and of members. The database, tables, statements and curl handle are prepared with timing
// paused.
void CurlAndSqliteReference(benchmark::State &state)
{
    double total = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3 *db = nullptr;
        sqlite3_open((dir.path() + QStringLiteral("/reference.db")).toUtf8().constData(), &db);
        // A member has one row per book, and its memberships are rows of their own. A member
        // listed in two groups would give one row in members, where the later insert is ignored,
        // and two in links.
        exec(db, "CREATE TABLE groups(rid TEXT, gid INTEGER, pid INTEGER, name TEXT, "
                 "orderno INTEGER, PRIMARY KEY(rid, gid));"
                 "CREATE TABLE members(rid TEXT, mid INTEGER, name TEXT, account TEXT, "
                 "phone TEXT, email TEXT, status TEXT, PRIMARY KEY(rid, mid));"
                 "CREATE TABLE links(rid TEXT, mid INTEGER, gid INTEGER, orderno INTEGER, "
                 "PRIMARY KEY(rid, mid, gid));");
        sqlite3_stmt *group = nullptr, *member = nullptr, *link = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO groups VALUES(?,?,?,?,?)", -1, &group,
                           nullptr);
        sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO members VALUES(?,?,?,?,?,?,?)", -1, &member,
                           nullptr);
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO links VALUES(?,?,?,?)", -1, &link, nullptr);
        // Creating the handle opens no connection. The first post does, so the TLS handshake falls
        // in the measured time, and a new handle per run means it is paid every run.
        CURL *curl = curl_easy_init();
        // Peer verification is on by default in libcurl, so the service's own CA file has to be
        // named for the handshake to succeed.
        curl_easy_setopt(curl, CURLOPT_CAINFO, g_service->caFile().toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();

        const QJsonObject login =
            post(curl, "/api/v3/user/login", "account=alice&pwd=alice-local-1&appId=local-app");
        const std::string token =
            login.value("data").toObject().value("token").toString().toStdString();
        // The start of every later form: each request carries the token from the login.
        const std::string head = "token=" + token + "&appId=local-app";
        const QJsonArray books =
            post(curl, "/api/v3/addrbook/list", head).value("addrbooks").toArray();
        // Counts membership entries, not distinct members; the two are equal here because the seed
        // puts each member in exactly one group.
        std::size_t stored = 0;
        for (const QJsonValue &b : books) {
            const QString rid = QString::number(b.toObject().value("id").toVariant().toLongLong());
            for (const char *kind : {"allGroups", "allMembers"}) {
                const bool members = std::string(kind) == "allMembers";
                // Pages are numbered from 1, and the end is known only from the answer, so the
                // test sits at the bottom of the loop.
                for (int page = 1;; ++page) {
                    const QJsonObject data =
                        post(curl, std::string("/api/v3/addrbook/") + kind,
                             head + "&bookId=" + rid.toStdString() + "&timestamp=0&currentPage=" +
                                 std::to_string(page) + "&pageSize=" + std::to_string(kPage))
                            .value("data")
                            .toObject();
                    const QJsonArray list = data.value("list").toArray();
                    // One transaction per page keeps sqlite from committing, and syncing the file,
                    // for every row.
                    exec(db, "BEGIN");
                    for (const QJsonValue &v : list) {
                        const QJsonObject e = v.toObject();
                        // Both statements take the book id and the entry's own id as their first
                        // two parameters, so those binds are shared; the rest differ by kind.
                        sqlite3_stmt *s = members ? member : group;
                        bindText(s, 1, rid);
                        sqlite3_bind_int64(s, 2, e.value("id").toVariant().toLongLong());
                        if (members) {
                            bindText(s, 3, e.value("name").toString());
                            bindText(s, 4, e.value("account").toString());
                            bindText(s, 5, e.value("phone").toString());
                            bindText(s, 6, e.value("email").toString());
                            bindText(s, 7, e.value("status").toString());
                            sqlite3_step(s);
                            // The statement is reused for the next entry and accepts new values
                            // only after a reset.
                            sqlite3_reset(s);
                            bindText(link, 1, rid);
                            sqlite3_bind_int64(link, 2, e.value("id").toVariant().toLongLong());
                            sqlite3_bind_int64(link, 3,
                                               e.value("groupId").toVariant().toLongLong());
                            sqlite3_bind_int(link, 4, e.value("orderno").toInt());
                            sqlite3_step(link);
                            sqlite3_reset(link);
                            ++stored;
                        } else {
                            sqlite3_bind_int64(s, 3, e.value("parentId").toVariant().toLongLong());
                            bindText(s, 4, e.value("name").toString());
                            sqlite3_bind_int(s, 5, e.value("orderNo").toInt());
                            sqlite3_step(s);
                            sqlite3_reset(s);
                        }
                    }
                    exec(db, "COMMIT");
                    const int total = data.value("total").toInt();
                    // With a total of 20,000, page 6 reaches 18,000 and the loop goes on; page 7
                    // reaches 21,000 and ends it. An empty list ends it as well, which also stops
                    // the loop when a request fails.
                    if (list.isEmpty() || page * kPage >= total)
                        break;
                }
            }
        }
        // The clock is read after the last commit, so writing the final page is part of the time.
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
        ++runs;
        state.PauseTiming();
        if (stored < static_cast<std::size_t>(kMembers))
            state.SkipWithError("the reference stored too few members");
        // Clean-up is not timed. The statements are finalized before the close because
        // sqlite3_close refuses a connection that still has open ones.
        curl_easy_cleanup(curl);
        sqlite3_finalize(group);
        sqlite3_finalize(member);
        sqlite3_finalize(link);
        sqlite3_close(db);
        state.ResumeTiming();
    }
    g_referenceMs = total / double(runs);
}

// The fixed count of three keeps the library from calling the function repeatedly to find a
// suitable number of iterations, which would mean many more full loads. The reference is
// registered first and so runs first.
BENCHMARK(CurlAndSqliteReference)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DonquilFullLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// One large book in place of the seed's books: 200 groups under the top,
// 20,000 members, each in one group.
RServiceSeed largeSeed()
{
    // Only the books of the loaded seed are replaced; the rest stays as it is, including whatever
    // the logins of both benchmarks depend on.
    RServiceSeed seed;
    QString error;
    if (!RServiceSeed::load(QStringLiteral(QUENLOR_SERVICE_SEED), seed, error)) {
        std::fprintf(stderr, "seed: %s\n", qPrintable(error));
        std::exit(1);
    }
    RSeedBook book;
    // DonquilFullLoad looks its result up under this id, so the two must change together.
    book.id = 3;
    book.name = QStringLiteral("Company");
    for (int g = 0; g < kGroups; ++g) {
        RSeedGroup group;
        group.id = 1000 + g;
        group.parentId = 0;
        group.name = QStringLiteral("Group %1").arg(g);
        group.orderNo = g;
        book.groups.append(group);
    }
    for (int m = 0; m < kMembers; ++m) {
        RSeedMember member;
        member.id = 100000 + m;
        // Members are dealt out to the groups in turn, 100 to each: m = 201 gives member 100201 in
        // group 1001.
        member.groups = {1000 + m % kGroups};
        member.name = QStringLiteral("Member %1").arg(m);
        member.account = QStringLiteral("member%1").arg(m);
        member.orderNo = m;
        book.members.append(member);
    }
    seed.books = {book};
    return seed;
}

// Drops debug messages and sends the rest to standard error, apart from the result table on
// standard output.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

// Starts the log, libcurl and the service in that order, runs the benchmarks against the service,
// then prints the ratio of the two means.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    // Declared before the service, so both folders are removed only after it has been destroyed.
    QTemporaryDir logDir, data;
    Zq::RLog::init(logDir.path().toStdString());
    Zq::RLog::CreateTraceCache(0, 1, "");
    // libcurl's global set-up should run while no other thread is active, hence before the service
    // starts.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    QString error;
    if (!service.start(options, largeSeed(), error)) {
        std::fprintf(stderr, "service: %s\n", qPrintable(error));
        return 1;
    }
    // Makes the client side accept the service's certificate. The reference does not use this
    // setting and names the same file on its own handle.
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    g_service = &service;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Printed only when both sides have a figure. A ratio above 1 means the application business
    // took longer: 3000 ms against 2000 ms prints 1.50.
    if (g_clientMs > 0 && g_referenceMs > 0)
        std::printf("full load of %d members: application business %.0f ms, libcurl + sqlite3 "
                    "%.0f ms, ratio %.2f\n",
                    kMembers, g_clientMs, g_referenceMs, g_clientMs / g_referenceMs);
    // The service is stopped only after the last benchmark, since both sides reach it through
    // g_service.
    service.stop();
    curl_global_cleanup();
    return 0;
}

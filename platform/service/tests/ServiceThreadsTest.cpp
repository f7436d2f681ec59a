/*
 * Drives one service object from six threads at once, then checks on the main thread that no
 * login, token or meeting went missing. Requests are handed directly to the service's handler, and
 * the replies are read back as JSON. The threads share the service and a token list; the list has
 * its own mutex, so the test adds no locking around the service itself. The checks run after every
 * thread has been joined.
 */
#include "platform/service/RLocalService.h"
#include "platform/service/RServiceSeed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

// Nothing is escaped here: the caller writes the body as finished "name=value&" text. The session
// token travels in that body too.
Zq::Http::HttpResponse post(RLocalService &service, const char *path, const std::string &body)
{
    Zq::Http::HttpRequest request;
    request.method = "POST";
    request.path = path;
    request.body = body;
    return service.handle(request);
}

// A body that is not a JSON object gives an empty object, so a failed login yields an empty token
// and is caught by the checks at the end.
QJsonObject jsonOf(const Zq::Http::HttpResponse &r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
}

// The REST threads share the sessions and the meetings: logins and changes
// from many threads at once lose nothing and give every login its own token.
TEST(ServiceThreadsTest, ConcurrentLoginsAndMeetings)
{
    // Declared before the service, so the folder is removed only after the service has been
    // destroyed.
    QTemporaryDir data;
    RServiceSeed seed;
    QString error;
    ASSERT_TRUE(RServiceSeed::load(QStringLiteral(QUENLOR_SERVICE_SEED), seed, error));
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    ASSERT_TRUE(service.start(options, seed, error)) << qPrintable(error);

    constexpr int kThreads = 6;
    constexpr int kRounds = 20;
    std::mutex lock;
    std::vector<std::string> tokens;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                const QJsonObject login =
                    jsonOf(post(service, "/api/v3/user/login", "account=alice&pwd=alice-local-1&"));
                const std::string token =
                    login.value("data").toObject().value("token").toString().toStdString();
                post(service, "/api/v3/conference/create",
                     "token=" + token + "&confName=t" + std::to_string(t) + "&startTime=x&");
                post(service, "/api/v3/conference/list", "token=" + token + "&");
                // Taken only after the three requests, so that the requests of different threads
                // can overlap.
                std::lock_guard<std::mutex> guard(lock);
                tokens.push_back(token);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    QSet<QString> distinct;
    for (const std::string &token : tokens) {
        EXPECT_EQ(service.userOfToken(QString::fromStdString(token)), 1001);
        distinct.insert(QString::fromStdString(token));
    }
    // 6 threads times 20 rounds make 120 logins; a token handed out twice would collapse in the
    // set and lower the count.
    EXPECT_EQ(distinct.size(), kThreads * kRounds);
    // Any token would do, as all logins use the same account. The expected size is 2 + 120 = 122.
    const QJsonObject list =
        jsonOf(post(service, "/api/v3/conference/list", "token=" + tokens.front() + "&"));
    // Her two seed meetings and every one made above.
    EXPECT_EQ(list.value("data").toObject().value("list").toArray().size(), 2 + kThreads * kRounds);
}

} // namespace

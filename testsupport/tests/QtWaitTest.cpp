/*
 * Posts to a route that stays silent, so the request reaches the server while its reply remains
 * open, then waits once for a count that is met and once for one that is not.
 */
#include "testsupport/QtWait.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

using testsupport::HttpResponse;
using testsupport::HttpServer;

// A Qt client on the waiting thread only sends while that thread's event loop runs.
TEST(QtWait, RunsEventsUntilTheRequestArrivesAndTimesOutOtherwise)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    HttpResponse silent;
    silent.silent = true;
    server.route("POST", "/silent", silent);

    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QString::fromStdString(server.baseUrl() + "/silent")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray("a=1")));

    ASSERT_TRUE(testsupport::waitForRequestsRunningEvents(server, 1, 30000));
    EXPECT_EQ(server.requests().at(0).body, "a=1");
    EXPECT_FALSE(reply->isFinished());

    // Only one post was made, so a count of 2 is out of reach and the short limit has to run out.
    EXPECT_FALSE(testsupport::waitForRequestsRunningEvents(server, 2, 30));
    reply->abort();
}

/*
 * Runs a local REST service for each test and puts a business object over a fresh cache in front
 * of it, so that a test can send bus messages and then look at both the answer and the cache. A
 * request record is dumped to JSON, wrapped in a bus message and handed to the business; the
 * answer's data is decoded back into a record. The extra CA file and the API versions live outside
 * the fixture, so SetUp sets them up and TearDown resets them for the next test.
 */
#pragma once

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include "platform/service/RLocalService.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>

namespace resttest {

// A master control that holds a cache of the test's own.
class TestMasterControl : public Zq::RRtc::RRtcMasterControl
{
public:
    explicit TestMasterControl(Zq::RRtc::RRazUvodaCache *cache) { setCache(cache); }
    // Takes the test's cache away again, so that the base destructor finds no pointer to an object
    // it does not own.
    ~TestMasterControl() override { setCache(nullptr); }
};

inline slothjson::RMessage_t busMessage(const std::string &endpoint, int action,
                                        const std::string &data)
{
    slothjson::RMessage_t m;
    m.header.endpoint = endpoint;
    m.header.action = action;
    m.header.from = "client:test";
    m.header.to = "razuvoda";
    m.data = data;
    return m;
}

template <typename T> std::string json(const T &record)
{
    std::string text;
    dump_to_string(record, text); // found by argument lookup
    return text;
}

template <typename T> T decoded(const std::string &text)
{
    // A text that does not decode fails the test without ending it: the caller still gets the
    // record and goes on with it.
    T record;
    EXPECT_TRUE(load_from_string(text, record)) << text;
    return record;
}

// The local service on 127.0.0.1 with its own CA trusted, and a business over
// a fresh cache.
class LocalServiceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A version learned by an earlier test would otherwise still count for its address.
        Zq::RRtc::RSandripTool::clear_api_versions();
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        // A fatal failure here makes gtest skip the test body; TearDown still runs.
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        address = service.address().toStdString();
    }

    void TearDown() override
    {
        // The business goes first, while the service it talks to is still up.
        business.reset();
        service.stop();
        Zq::Tls::setExtraCaFile("");
        Zq::RRtc::RSandripTool::clear_api_versions();
    }

    // The domain check against the service, then the login of `account`.
    slothjson::RMessageResponse_t login(const std::string &account, const std::string &password)
    {
        slothjson::RSandripDoamins_t domains;
        domains.addr = address;
        auto check = busMessage("rrazuvoda:rapp:login:checkversion", 1, json(domains));
        const auto checked = business->update(&check);
        // A failed check is reported, but the login is sent all the same.
        EXPECT_EQ(checked.result.code, 100u);
        slothjson::RSandripLoginReq_t req;
        req.account = account;
        req.password = password;
        req.appid = "local-app";
        auto msg = busMessage("rrazuvoda:rapp:login:loginlogin", 1, json(req));
        return business->update(&msg);
    }

    QTemporaryDir m_data;
    RLocalService service;
    std::string address;
    Zq::RRtc::RRazUvodaCache cache;
    // Members are built in this order and destroyed in reverse: the business uses ctrl, and ctrl
    // points at the cache, so each must come after the one it needs.
    TestMasterControl ctrl{&cache};
    std::unique_ptr<Zq::RRtc::RRazUvodaRestfulBusiness> business =
        std::make_unique<Zq::RRtc::RRazUvodaRestfulBusiness>(Zq::RRtc::RRtcBusinessConfig(&ctrl));
};

} // namespace resttest

/*
 * Brings up a real service, points the facade at it and takes both down again, so a test can send
 * requests over the same path as the program. A test calls start first and login second, then
 * reaches the hub, the cache and the token through the static accessors. The extra CA file, the
 * API versions and the engine instance are reached through static calls, so they outlive one
 * object unless the destructor resets them.
 */
#pragma once

// The facade initialised against the local service on 127.0.0.1, started
// from its seed file as a test adjusts it, and the seed's user "alice"
// logged in through the meeting's REST business, as the meeting program's
// own requests find them. Each helper that can fail is called through
// ASSERT_NO_FATAL_FAILURE.

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RServiceSeed.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <string>

namespace servicetest {

class FacadeOnLocalService
{
public:
    // Has to be written out, because the deleted copy constructor suppresses the implicit default
    // one.
    FacadeOnLocalService() = default;
    FacadeOnLocalService(const FacadeOnLocalService &) = delete;
    FacadeOnLocalService &operator=(const FacadeOnLocalService &) = delete;
    ~FacadeOnLocalService()
    {
        // The facade goes before the service it talks to. It is still null when start failed
        // early, and then there is nothing to destroy.
        if (facade)
            destroyCorvendEngine();
        service.stop();
        Zq::Tls::setExtraCaFile("");
        Zq::RRtc::RSandripTool::clear_api_versions();
    }

    // Returns void because the ASSERT macros leave the function with a plain return.
    void start(const std::function<void(RServiceSeed &)> &adjust)
    {
        Zq::RRtc::RSandripTool::clear_api_versions();
        RServiceSeed seed;
        QString error;
        ASSERT_TRUE(RServiceSeed::load(QStringLiteral(QUENLOR_SERVICE_SEED), seed, error))
            << qPrintable(error);
        // An empty function means the seed is used as loaded. Changes must happen here, since the
        // service takes the seed when it starts.
        if (adjust)
            adjust(seed);
        RLocalService::Options options;
        options.dataDir = m_data.path();
        ASSERT_TRUE(service.start(options, seed, error)) << qPrintable(error);
        // The CA path and the address are read from the running service, so both come after its
        // start and before init uses them.
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        facade = createCorvendEngine();
        rudvane::RInitInfo info;
        info.appId = "local-app";
        info.domains = service.address().toStdString();
        info.logDir = m_data.filePath("logs").toStdString();
        info.userId = 5001;
        ASSERT_TRUE(facade->init(info).bSuccess);
    }

    // The version check and the login of "alice".
    void login()
    {
        // Needs a successful start, because the hub is looked up through the engine instance.
        Zq::RRtc::RRazUvodaRestfulBusiness *rest = master()->meetingRestful()->business();
        slothjson::RSandripDoamins_t domains;
        domains.addr = service.address().toStdString();
        auto check = message("rrazuvoda:rapp:login:checkversion", json(domains));
        // The login request is sent only if this answer carries 100.
        ASSERT_EQ(rest->update(&check).result.code, 100u);
        slothjson::RSandripLoginReq_t req;
        req.account = "alice";
        req.password = "alice-local-1";
        req.appid = "local-app";
        auto login = message("rrazuvoda:rapp:login:loginlogin", json(req));
        ASSERT_EQ(rest->update(&login).result.code, 100u);
    }

    static Zq::RRtc::RRtcMasterControl *master()
    {
        return rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    }
    static Zq::RRtc::RRazUvodaCache *cache() { return master()->cache(); }
    static std::string loginToken() { return cache()->selectRestfulLoginRsp().token; }

    RLocalService service;
    rudvane::RRazUvodaEngine *facade = nullptr;

private:
    static slothjson::RMessage_t message(const std::string &endpoint, const std::string &data)
    {
        slothjson::RMessage_t m;
        m.header.endpoint = endpoint;
        m.header.action = 1;
        m.header.from = "client:test";
        m.header.to = "razuvoda";
        m.data = data;
        return m;
    }
    // Works for any record type that slothjson can dump.
    template <typename T> static std::string json(const T &record)
    {
        std::string text;
        slothjson::dump_to_string(record, text);
        return text;
    }

    // Members are destroyed after the destructor body, so the directory is removed once the
    // service has stopped.
    QTemporaryDir m_data;
};

} // namespace servicetest

#pragma once

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "appmanagers/managers/RRazUvoda.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RApp.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace donquiltest {

template <typename T> std::string json(const T &record)
{
    std::string text;
    dump_to_string(record, text); // found by argument lookup
    return text;
}

template <typename T> T decoded(const std::string &text)
{
    T record;
    EXPECT_TRUE(load_from_string(text, record)) << text;
    return record;
}

inline std::string request(const std::string &endpoint, int action, const std::string &data,
                           const std::string &from = "loginplugin")
{
    slothjson::RMessage_t m;
    m.header.sign = from;
    m.header.endpoint = endpoint;
    m.header.action = action;
    m.header.from = from;
    m.header.to = "razuvoda";
    m.data = data;
    return json(m);
}

// Every push text the library delivers, in order; waits on a condition.
class PushRecorder : public Zq::RAppBusiness::RRazUvodaMsgCallback
{
public:
    int on_recv_push_msg(const std::string &text) override
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_texts.push_back(text);
        }
        m_changed.notify_all();
        return 0;
    }

    std::vector<slothjson::RMessage_t> pushes() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        std::vector<slothjson::RMessage_t> out;
        for (const std::string &t : m_texts) {
            slothjson::RMessage_t m;
            if (load_from_string(t, m))
                out.push_back(m);
        }
        return out;
    }

    std::vector<std::string> texts() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_texts;
    }

    // The first push on `endpoint`, from the `from`-th on, that `accept`
    // takes; waits up to 20 s. `accept` must not call back into the recorder.
    bool waitFor(
        const std::string &endpoint, slothjson::RMessage_t &found,
        const std::function<bool(const slothjson::RMessage_t &)> &accept =
            [](const slothjson::RMessage_t &) { return true; },
        std::size_t from = 0)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::seconds(20), [&] {
            for (std::size_t i = from; i < m_texts.size(); ++i) {
                const std::string &t = m_texts[i];
                slothjson::RMessage_t m;
                if (load_from_string(t, m) && m.header.endpoint == endpoint && accept(m)) {
                    found = m;
                    return true;
                }
            }
            return false;
        });
    }

    // Waits up to 20 s until `count` pushes on `endpoint` that `accept` takes
    // have arrived.
    bool waitForCount(const std::string &endpoint, std::size_t count,
                      const std::function<bool(const slothjson::RMessage_t &)> &accept)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::seconds(20), [&] {
            std::size_t n = 0;
            for (const std::string &t : m_texts) {
                slothjson::RMessage_t m;
                if (load_from_string(t, m) && m.header.endpoint == endpoint && accept(m))
                    ++n;
            }
            return n >= count;
        });
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_texts;
};

// A throwaway application folder, the local service with its CA trusted,
// and a facade wired as the main program wires it.
class FacadeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv(Zq::RApp::appDirEnvName(), m_app.path().toUtf8().constData(), 1);
        Zq::RRtc::RSandripTool::clear_api_versions();
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(startService(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        address = service.address().toStdString();

        facade = Zq::RAppBusiness::RRazUvoda::createInterface();
        ASSERT_NE(facade, nullptr);
        facade->addMsgCallback(&pushes);
        facade->setLangue(false);
        Zq::RBrokerSetting setting;
        setting.appendBroker(&factory);
        facade->setSetting(setting);
    }

    void TearDown() override
    {
        Zq::RAppBusiness::RRazUvoda::destoryInterface(facade);
        facade = nullptr;
        service.stop();
        Zq::Tls::setExtraCaFile("");
        Zq::RRtc::RSandripTool::clear_api_versions();
        ::unsetenv(Zq::RApp::appDirEnvName());
    }

    slothjson::RMessageResponse_t send(const std::string &endpoint, int action,
                                       const std::string &data,
                                       const std::string &from = "loginplugin")
    {
        const std::string reply = facade->handleRMessage(request(endpoint, action, data, from));
        replies.push_back(reply);
        slothjson::RMessageResponse_t r;
        EXPECT_TRUE(load_from_string(reply, r)) << reply;
        return r;
    }

    // The service with the shipped seed; a fixture may start it with its own.
    virtual bool startService(const RLocalService::Options &options, QString &error)
    {
        return service.start(options, error);
    }

    Zq::RRtc::RRazUvodaCache *cache() { return facade->masterControl()->cache(); }
    std::string appDir() const { return m_app.path().toStdString(); }

    QTemporaryDir m_app;
    QTemporaryDir m_data;
    RLocalService service;
    std::string address;
    Zq::RDataBaseFactoryQt factory;
    PushRecorder pushes;
    std::vector<std::string> replies;
    Zq::RAppBusiness::RRazuvodaInterface *facade = nullptr;
};

} // namespace donquiltest

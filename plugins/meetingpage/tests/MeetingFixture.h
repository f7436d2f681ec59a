#pragma once

#include "platform/guikit/LinkDialog.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/meetingpage/MeetingWidget.h"
#include "testsupport/GtestWait.h"

#include "messages/RMessageResponse_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRtcLoginUserData_t.h"
#include "plugins/meetingpage/pages/JoinMeetingPage.h"
#include "plugins/meetingpage/widgets/MeetingHistoryWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The meeting page host over a recording bus, built as the home frame builds
// it: created, then given the load information.
struct MeetingPage
{
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<Pelmark::MeetingWidget> page;
    // The history file lies in the program folder's "db": each test program
    // gets its own user id there, so programs run side by side never share
    // a file, and the files go when the test ends.
    slothjson::RRtcLoginUserData_t login = defaultLogin();

    static slothjson::RRtcLoginUserData_t defaultLogin()
    {
        slothjson::RRtcLoginUserData_t user;
        user.serveraddress = "https://history.test:8443";
        user.suid = int(QCoreApplication::applicationPid());
        return user;
    }
    static QString historyFile(const slothjson::RRtcLoginUserData_t &user)
    {
        return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/db"))
            .filePath(Pelmark::historyDatabaseName(QString::fromStdString(user.serveraddress),
                                                   user.suid) +
                      QStringLiteral(".db"));
    }

    // The notices shown: their modal run does not wait here.
    QStringList linkNotices;

    MeetingPage()
    {
        LinkDialog::setExecHook([this](LinkDialog &d) {
            linkNotices << d.linkText();
            return int(QDialog::Accepted);
        });
        bus.replies["rrazuvoda:rapp:login:options"] = [this](const slothjson::RMessage_t &) {
            slothjson::RMessageResponse_t response;
            response.result.code = 100;
            response.data = json(login);
            return json(response);
        };
        QFile::remove(historyFile(login));
    }
    ~MeetingPage()
    {
        LinkDialog::setExecHook({});
        page.reset();
        QFile::remove(historyFile(login));
    }

    template <typename T> static std::string json(const T &record)
    {
        std::string text;
        dump_to_string(record, text); // found next to the record type
        return text;
    }

    void build(bool schedule = true, bool list = true)
    {
        page = std::make_unique<Pelmark::MeetingWidget>(&config);
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.meetingDllIsLoader = true;
        loaded.meetingSubPluginsInfo.defaultPage = "RJoinMeeting";
        loaded.meetingSubPluginsInfo.joinMeetingIsLoader = true;
        loaded.meetingSubPluginsInfo.startMeetingIsLoader = true;
        loaded.meetingSubPluginsInfo.scheduleMeetingIsLoader = schedule;
        loaded.meetingSubPluginsInfo.meetingListIsLoader = list;
        page->initWidget(json(loaded));
        // On screen, as in the home window: buttons take clicks only there.
        page->resize(916, 668);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get(), ::testsupport::kWaitLimitMs));
    }

    slothjson::RMessage_t last(const std::string &endpoint) const
    {
        const auto all = bus.sentTo(endpoint);
        return all.empty() ? slothjson::RMessage_t() : all.back();
    }
};

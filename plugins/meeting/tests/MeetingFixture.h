#pragma once

#include "plugins/home/tests/FakeBus.h"
#include "plugins/meeting/MeetingWidget.h"

#include "messages/RPluginLoadedInfo_t.h"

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
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    slothjson::RMessage_t last(const std::string &endpoint) const
    {
        const auto all = bus.sentTo(endpoint);
        return all.empty() ? slothjson::RMessage_t() : all.back();
    }
};

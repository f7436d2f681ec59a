// The home window's end under the address and undefined-behaviour checkers
// (built in the address tree only: elsewhere nothing can tell the fault).
#include "plugins/home/HomePage.h"
#include "plugins/home/search/SearchWidget.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/home/tests/FakePlugin.h"
#include "testsupport/GtestWait.h"

#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RSingleValue_int_t.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The home window makes its search before the user opens it, without a
// parent until then, and watches its field and list for Escape. At the
// window's end (the main program's every quit) the window deleted it with
// that filter still in place; the search's parts pass their last events
// (their children leaving) through it, and the filter asked the
// half-destroyed search for its field: the undefined-behaviour checker
// reported a member call on an object no longer a SearchWidget.
TEST(HomePageEnd, TheSearchNeverOpenedGoesWithTheWindowUnwatched)
{
    FakeBus bus;
    FakeConfig config{&bus};
    FakePlugin avatar{1, "ZQPersonal", "PersonalInfo"};
    FakePlugin meeting{2, "Jolvern", "Jolvern", 2};
    FakePlugin contacts{2, "RURivirerArod", "AddressBook"};
    FakePlugin live{2, "ZQLiveList", "LiveList"};
    auto page = std::make_unique<HomePage>(&config);
    slothjson::RPluginLoadedInfo_t loaded;
    loaded.meetingSubPluginsInfo.meetingListIsLoader = true;
    loaded.addressBookDllIsLoader = true;
    loaded.liveListDllIsLoader = true;
    std::string text;
    slothjson::dump_to_string(loaded, text);
    page->setPluginLoadedInfo(text);
    for (FakePlugin *p : {&avatar, &meeting, &contacts, &live})
        ASSERT_TRUE(page->add(p));
    page->setActive(QStringLiteral("Jolvern"), false, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contacts.widget() && live.widget(); },
                                testsupport::kWaitLimitMs));
    page->show();
    // The address book's download under way: the search is made for its
    // rows.
    std::string percent;
    slothjson::dump_to_string(slothjson::RSingleValue_int_t(), percent);
    bus.push("rrazuvoda:rrosters:percent", percent);
    ASSERT_NE(page->searchWidget(), nullptr);
    ASSERT_EQ(page->searchWidget()->parent(), nullptr);
    page.reset();
}

} // namespace

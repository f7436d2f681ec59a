// The address-book page in the home window: its title strip's buttons, and
// the page checked by its picture and for texts that do not fit, in English
// and Chinese at both screen ratios: the department tree with a department chosen and its contacts,
// and a contact's details. The page is filed as the home window's address-book tile, as the home
// frame files it, over an address book of our own.
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "plugins/addressbook/tests/AddressBookFakes.h"

#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "plugins/addressbook/Belvord.h"
#include "plugins/addressbook/BelvordWindow.h"
#include "plugins/addressbook/RContactDetailWidget.h"
#include "plugins/addressbook/RContactsListWidget.h"
#include "plugins/home/HomePage.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "testsupport/GtestWait.h"
#include "testsupport/Pictures.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace pictures = testsupport::pictures;

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RRosterGroupNew_t group(int id, int parent, const std::string &name)
{
    slothjson::RRosterGroupNew_t g;
    g.id = id;
    g.parentId = parent;
    g.name = name;
    return g;
}

slothjson::RRosterMemberNew_t member(int id, const std::string &name, int groupId)
{
    slothjson::RRosterMemberNew_t m;
    m.id = id;
    m.options.id = id;
    m.options.name = name;
    m.options.account = name;
    m.options.groupId = groupId;
    m.options.invisible = 0;
    return m;
}

// The home window with the address book filed over an address book of our
// own, its tile opened once the download has ended; it takes the page out
// before either goes, as the frame does when it closes.
struct HomeWithAddressBook
{
    FakeProcess bus;
    FakeAddressBook book;
    FakeConfig config{&bus, &book};
    std::unique_ptr<Belvord> plugin;
    std::unique_ptr<HomePage> home;
    BelvordWindow *window = nullptr;

    HomeWithAddressBook()
    {
        slothjson::RRosterGroups_t company;
        company.rosterInfo.id = 3;
        company.rosterInfo.name = "Company";
        for (const auto &g : {group(10, -1, "Sales"), group(12, -1, "Engineering")}) {
            slothjson::RRosterSubGroup_Options_t o;
            o.curGroup = g;
            o.subGroup.id = -1;
            company.subGroups.push_back(o);
        }
        slothjson::RRosterGroups_t partners;
        partners.rosterInfo.id = 5;
        partners.rosterInfo.name = "Partners";
        book.departments = {company, partners};
        slothjson::RMemberListNew_t engineers;
        engineers.member_list = {member(1002, "Bob", 12), member(1003, "Carol", 12),
                                 member(1004, "Dave", 12)};
        book.members[12] = engineers;
    }
    ~HomeWithAddressBook()
    {
        if (home && plugin)
            home->remove(plugin->pluginName());
        home.reset();
        plugin.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Files the page, ends the download and opens the tile, the home window
    // shown normally (and so free to minimise) as the program shows it when
    // `showNormal`; false when the window did not come.
    bool open(bool showNormal = false)
    {
        home = std::make_unique<HomePage>(&config);
        home->setPluginLoadedInfo(json(slothjson::RPluginLoadedInfo_t()));
        plugin = std::make_unique<Belvord>(&config);
        if (!home->add(plugin.get()))
            return false;
        slothjson::RRosterFinished_t finished;
        finished.have_changed = false;
        bus.push("rrazuvoda:rrosters:finished", json(finished));
        home->setActive(plugin->pluginName(), showNormal, -1);
        home->showWindow();
        if (!QTest::qWaitForWindowExposed(home.get(), ::testsupport::kWaitLimitMs))
            return false;
        window = qobject_cast<BelvordWindow *>(plugin->widget());
        return window != nullptr;
    }

    // Chooses "Engineering" and waits for its three contacts.
    void showEngineering()
    {
        QUENLOR_WAIT_UNTIL(window->departmentModel()->rowCount() == 2);
        window->departmentView()->expandAll();
        QStandardItem *engineering = window->findItemByIdAndKind(12, 1);
        ASSERT_NE(engineering, nullptr);
        window->departmentView()->setCurrentIndex(engineering->index());
        QUENLOR_WAIT_UNTIL(window->contactsList()->model()->rowCount() == 3);
        QUENLOR_WAIT_UNTIL(window->contactsList()->isVisible());
    }

    // The service's answer with Bob's details; waits for the details page.
    void showBob()
    {
        slothjson::RRosterGroupMember_Response_t answer;
        answer.result.code = "200";
        answer.member.member_id = "1002";
        answer.member.options.name = "Bob";
        answer.member.options.account = "bob";
        answer.member.options.phone = "13800000002";
        answer.member.options.email = "bob@local.invalid";
        slothjson::RRosterGroup_t g;
        g.groupId = "12";
        g.name = "Engineering";
        answer.member.groups.push_back(g);
        window->contactDetails()->setContactsSettings({0, 0, 0, 0});
        bus.push("rrazuvoda:rrosters:id:groups:id:members:id", json(answer));
        QUENLOR_WAIT_UNTIL(window->contactDetails()->isVisible());
    }
};

// The address-book page's title strip on show, with its minimise and close
// at the place every window keeps its title buttons.
void expectShownStripsButtonsInPlace(QWidget *home)
{
    QWidget *shown = nullptr;
    for (auto *bar : home->findChildren<RNomalTitleBar *>(QStringLiteral("titlebar"))) {
        if (bar->isVisible())
            shown = bar;
    }
    ASSERT_NE(shown, nullptr);
    expectTitleButtonsInPlace(shown, {"btnMin", "btnClose"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
}

TEST(AddressBookPictures, TheDepartmentsContactsAndAContactsDetails)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();

    HomeWithAddressBook frame;
    ASSERT_TRUE(frame.open()) << "the address-book tile opened the address book";
    HomePage *home = frame.home.get();
    ASSERT_NO_FATAL_FAILURE(frame.showEngineering());
    pictures::expectPicture(home, QStringLiteral("contacts"));
    expectShownStripsButtonsInPlace(home);
    pictures::expectNoCutTexts(home);

    ASSERT_NO_FATAL_FAILURE(frame.showBob());
    pictures::expectPicture(home, QStringLiteral("details"));
    expectShownStripsButtonsInPlace(home);
    pictures::expectNoCutTexts(home);
}

// On each address-book page the home window's own minimise and close are
// there and do what the other pages' do: the close asks the meeting
// program whether a meeting runs before the window goes, the minimise
// minimises the home window.
TEST(AddressBookTitleStrip, EachPagesMinimiseAndCloseReachTheHomeWindow)
{
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();
    HomeWithAddressBook frame;
    ASSERT_TRUE(frame.open(true));
    HomePage *home = frame.home.get();
    const auto buttonsWork = [&](QWidget *page) {
        SCOPED_TRACE(page->objectName().toStdString());
        auto *close = page->findChild<QPushButton *>(QStringLiteral("btnClose"));
        auto *minimise = page->findChild<QPushButton *>(QStringLiteral("btnMin"));
        ASSERT_NE(close, nullptr);
        ASSERT_NE(minimise, nullptr);
        ASSERT_TRUE(close->isVisible());
        ASSERT_TRUE(minimise->isVisible());
        // Inside the home window's right edge, not cut by it.
        const QRect inHome(close->mapTo(home, QPoint(0, 0)), close->size());
        EXPECT_TRUE(home->rect().contains(inHome));
        frame.bus.sent.clear();
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_EQ(frame.bus.sentTo("meeting:state").size(), 1u);
        QTest::mouseClick(minimise, Qt::LeftButton);
        EXPECT_TRUE(home->isMinimized());
        home->showNormal();
        QUENLOR_WAIT_UNTIL(!home->isMinimized());
    };
    ASSERT_NO_FATAL_FAILURE(frame.showEngineering());
    buttonsWork(frame.window->contactsList());
    ASSERT_NO_FATAL_FAILURE(frame.showBob());
    buttonsWork(frame.window->contactDetails());
}

} // namespace

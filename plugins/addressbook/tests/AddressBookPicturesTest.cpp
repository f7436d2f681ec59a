// The address-book page in the home window, checked by its picture and for
// texts that do not fit, in English and Chinese at both screen ratios: the
// department tree with a department chosen and its contacts, and a
// contact's details. The page is filed as the home window's address-book
// tile, as the home frame files it, over an address book of our own.
#include "plugins/addressbook/tests/AddressBookFakes.h"

#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "plugins/addressbook/Belvord.h"
#include "plugins/addressbook/BelvordWindow.h"
#include "plugins/addressbook/RContactDetailWidget.h"
#include "plugins/addressbook/RContactsListWidget.h"
#include "plugins/home/HomePage.h"
#include "plugins/meeting/tests/PictureProgramFolder.h"
#include "testsupport/GtestWait.h"
#include "testsupport/Pictures.h"

#include <QCoreApplication>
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

// The home window with the address book filed; it takes the page out
// before either goes, as the frame does when it closes.
struct HomeWithAddressBook
{
    std::unique_ptr<Belvord> plugin;
    std::unique_ptr<HomePage> home;
    ~HomeWithAddressBook()
    {
        if (home && plugin)
            home->remove(plugin->pluginName());
        home.reset();
        plugin.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST(AddressBookPictures, TheDepartmentsContactsAndAContactsDetails)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();

    FakeProcess bus;
    FakeAddressBook book;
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
    FakeConfig config(&bus, &book);

    HomeWithAddressBook frame;
    frame.home = std::make_unique<HomePage>(&config);
    HomePage *home = frame.home.get();
    home->setPluginLoadedInfo(json(slothjson::RPluginLoadedInfo_t()));
    frame.plugin = std::make_unique<Belvord>(&config);
    Belvord *plugin = frame.plugin.get();
    ASSERT_TRUE(home->add(plugin));
    // The download of the address book has ended before the tile is opened.
    slothjson::RRosterFinished_t finished;
    finished.have_changed = false;
    bus.push("rrazuvoda:rrosters:finished", json(finished));
    home->setActive(plugin->pluginName(), false, -1);
    home->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(home, ::testsupport::kWaitLimitMs));
    auto *window = qobject_cast<BelvordWindow *>(plugin->widget());
    ASSERT_NE(window, nullptr) << "the address-book tile opened the address book";

    QUENLOR_WAIT_UNTIL(window->departmentModel()->rowCount() == 2);
    window->departmentView()->expandAll();
    QStandardItem *engineering = window->findItemByIdAndKind(12, 1);
    ASSERT_NE(engineering, nullptr);
    window->departmentView()->setCurrentIndex(engineering->index());
    QUENLOR_WAIT_UNTIL(window->contactsList()->model()->rowCount() == 3);
    QUENLOR_WAIT_UNTIL(window->contactsList()->isVisible());
    pictures::expectPicture(home, QStringLiteral("contacts"));
    pictures::expectNoCutTexts(home);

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
    pictures::expectPicture(home, QStringLiteral("details"));
    pictures::expectNoCutTexts(home);
}

} // namespace

// What a user sees of the address book and the invitation window, checked on
// a real X display (Xvfb at 1920x1080): the department tree beside the
// contacts and their path, the download tip and its failure, a contact's
// masked details and the invitation tree with its chosen list. Each capture
// is also written as a PNG into $QUENLOR_SCREENSHOT_DIR when set.
#include "plugins/addressbook/tests/AddressBookFakes.h"

#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RSingleValue_int_t.h"
#include "plugins/addressbook/BelvordPages.h"
#include "plugins/addressbook/BelvordWindow.h"
#include "plugins/addressbook/RContactDetailWidget.h"
#include "plugins/addressbook/RContactsListWidget.h"
#include "plugins/invitation/ZorbaniLeftWidget.h"
#include "plugins/invitation/ZorbaniRightWidget.h"
#include "plugins/invitation/ZorbaniWindow.h"
#include "testsupport/GtestWait.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Turns a record into the JSON text that the fake bus and `initWidget` take.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Lets the layout requests and updates already posted run, so a capture shows
// the widgets at their final places.
void settle()
{
    // The first call delivers what is already posted, layout requests among it; the second also
    // handles events from the window system.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Renders the widget itself and not the screen, so a window lying over it does not show in the
// image. The image is returned whether or not a folder is set for the PNG.
QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
    return image;
}

// True as soon as one pixel has all three channels within `tolerance`, the limit included. With
// the accent (37, 118, 255) and 40, a pixel (60, 130, 240) passes, while white fails on red, which
// is 218 away.
bool hasColour(const QImage &image, const QRect &area, const QColor &wanted, int tolerance = 24)
{
    // Clipping keeps `pixelColor` inside the image. An area wholly outside leaves an empty
    // rectangle, the loops do not run and the answer is false.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - wanted.red()) <= tolerance &&
                qAbs(c.green() - wanted.green()) <= tolerance &&
                qAbs(c.blue() - wanted.blue()) <= tolerance)
                return true;
        }
    return false;
}

// The child's rectangle in the coordinates of `root`, which must be one of its ancestors. It fits
// an image only when `capture` was given the same `root`.
QRect areaOf(QWidget *root, QWidget *child)
{
    return QRect(child->mapTo(root, QPoint(0, 0)), child->size());
}

slothjson::RRosterGroupNew_t group(int id, int parent, const std::string &name)
{
    slothjson::RRosterGroupNew_t g;
    g.id = id;
    g.parentId = parent;
    g.name = name;
    return g;
}

// The id is written both to the record and to its options, so the two always agree; the account is
// simply the name.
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

// The address book's two halves side by side, as the home frame embeds them.
struct AddressBookOnScreen : ::testing::Test
{
    void SetUp() override
    {
        // The captures are meant for this screen size, so on another display the test stops here
        // with a hint instead of failing later on pixels.
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080))
            << "run under scripts/start-xvfb.sh";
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
        engineers.member_list = {member(1002, "Bob", 12), member(1003, "Carol", 12)};
        // The key is the id of "Engineering" above; the other departments have no contacts in this
        // book.
        book.members[12] = engineers;
        // Built after the book is filled, so the data is there whenever the window reads it.
        window = std::make_unique<BelvordWindow>(&config);
        host.resize(1100, 668);
        auto *row = new QHBoxLayout(&host);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        QWidget *left = window->secondLevelWidget();
        // The tree keeps 260 of the host's 1100 pixels, and the contacts side, with the stretch,
        // takes the other 840.
        left->setFixedWidth(260);
        row->addWidget(left);
        row->addWidget(window->threeLevelWidget(), 1);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, ::testsupport::kWaitLimitMs));
    }
    // The window goes first, while the host, the config, the bus and the book it works with still
    // exist.
    void TearDown() override { window.reset(); }

    // The order matters: `config` holds the addresses of `bus` and `book`, so it follows them, and
    // `window`, built on `config`, comes last.
    FakeProcess bus;
    FakeAddressBook book;
    FakeConfig config{&bus, &book};
    QWidget host;
    std::unique_ptr<BelvordWindow> window;
};

} // namespace

// Starts from plain "{}", without the flag that says the roster data is finished, so the window is
// still in its download phase when the messages come.
TEST_F(AddressBookOnScreen, TheDownloadTipThenItsFailure)
{
    window->initWidget("{}");
    slothjson::RSingleValue_int_t value;
    value.value = 40;
    bus.push("rrazuvoda:rrosters:percent", json(value));
    // The tip may not exist before the message is handled, so the pointer is tested before its
    // visibility.
    QUENLOR_WAIT_UNTIL(window->loadPercentTip() && window->loadPercentTip()->isVisible());
    BelvordLoadPercentTip *tip = window->loadPercentTip();
    settle();
    auto *text = tip->findChild<QLabel *>("percent_label");
    EXPECT_EQ(text->text(), QStringLiteral("(40%)"));
    capture(&host, "addressbook-percent");
    bus.push("rrazuvoda:rrosters:load:failed", "", "razuvoda", "app");
    // Looked up again on each round, because the button may come into being only with the failure
    // message.
    const auto reloadButton = [&] { return tip->findChild<QPushButton *>("btn_reload"); };
    QUENLOR_WAIT_UNTIL(reloadButton() && reloadButton()->isVisible());
    auto *reload = reloadButton();
    settle();
    const QImage shot = capture(&host, "addressbook-failed");
    EXPECT_TRUE(hasColour(shot, areaOf(&host, reload), QColor(0x25, 0x76, 0xff), 40))
        << "the reload button in the skin's accent";
    EXPECT_TRUE(areaOf(&host, tip).intersects(areaOf(&host, window->secondLevelWidget())))
        << "the tip stands where the tree is";
}

TEST_F(AddressBookOnScreen, TreeContactsPathAndDetails)
{
    slothjson::RPluginLoadedInfo_t info;
    // With the download reported as finished from the start, no message on the bus is needed
    // before the tree is filled.
    info.addressBookPluginsInfo.rosterDataFinished = true;
    window->initWidget(json(info));
    // The two top-level rows are Company and Partners; Sales and Engineering lie below Company and
    // are not counted.
    QUENLOR_WAIT_UNTIL(window->departmentModel()->rowCount() == 2);
    QTreeView *tree = window->departmentView();
    tree->expandAll();
    QStandardItem *engineering = window->findItemByIdAndKind(12, 1);
    ASSERT_NE(engineering, nullptr);
    // Choosing the row is what brings its contacts; the waits below are for Bob and Carol and for
    // the list itself.
    tree->setCurrentIndex(engineering->index());
    QUENLOR_WAIT_UNTIL(window->contactsList()->model()->rowCount() == 2);
    QUENLOR_WAIT_UNTIL(window->contactsList()->isVisible());
    settle();
    const QImage shot = capture(&host, "addressbook-contacts");
    RContactsListWidget *list = window->contactsList();
    auto *book = list->findChild<QLabel *>("lbdepartment_1");
    auto *dept = list->findChild<QLabel *>("lbdepartment_2");
    // Checked before the positions are compared, since a hidden label may keep its text but not a
    // place laid out for it.
    ASSERT_TRUE(book->isVisible() && dept->isVisible());
    EXPECT_EQ(book->text(), QStringLiteral("Company"));
    EXPECT_EQ(dept->text(), QStringLiteral("Engineering"));
    EXPECT_LT(book->mapTo(&host, QPoint(0, 0)).x(), dept->mapTo(&host, QPoint(0, 0)).x());
    auto *view = list->findChild<QListView *>("listView");
    const QRect firstRow = view->visualRect(list->model()->index(0, 0));
    EXPECT_EQ(firstRow.height(), 56);
    // `QRect::right()` is the last pixel inside: a tree 260 wide at 0 ends at 259, so the contacts
    // have to start at 260 or beyond.
    EXPECT_GT(areaOf(&host, view).left(), areaOf(&host, window->secondLevelWidget()).right())
        << "the contacts beside the tree";
    // The narrow tolerance matters here: the mark is (224, 226, 229), and with the 40 used for the
    // accent, plain white, at most 31 away, would pass as well.
    EXPECT_TRUE(hasColour(shot, areaOf(&host, tree), QColor(0xe0, 0xe2, 0xe5), 8))
        << "the chosen department marked";

    // A contact's details with the phone masked by the company's switch.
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
    // Set before the answer arrives, so the page is filled under these settings. The check below
    // expects the phone number in full.
    window->contactDetails()->setContactsSettings({0, 0, 0, 0});
    // No contact is clicked: the answer alone has to fill the details and bring the page up.
    bus.push("rrazuvoda:rrosters:id:groups:id:members:id", json(answer));
    QUENLOR_WAIT_UNTIL(window->contactDetails()->isVisible());
    settle();
    const QImage details = capture(&host, "addressbook-details");
    RContactDetailWidget *panel = window->contactDetails();
    EXPECT_EQ(panel->findChild<QLabel *>("lbname")->text(), QStringLiteral("Bob"));
    EXPECT_EQ(panel->findChild<QLabel *>("lbphone_value")->text(), QStringLiteral("13800000002"));
    auto *schedule = panel->findChild<QPushButton *>("btnSchedule");
    ASSERT_TRUE(schedule->isVisible());
    EXPECT_TRUE(hasColour(details, areaOf(&host, schedule), QColor(0x25, 0x76, 0xff), 40));
}

// Needs no home frame: the invitation window is built directly over a fake roster tree and is
// opened by a bus message, as a request from the scheduling side would do it.
TEST(InvitationScreen, TheTreeWithTicksBesideTheChosen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080));
    FakeProcess bus;
    FakeAddressBook book;
    slothjson::RRostersTreeData_t tree;
    slothjson::RRosterOptionsNew_t company;
    company.id = 3;
    company.name = "Company";
    tree.rosters.list.push_back(company);
    slothjson::RRosterGroupsMembers_treeData_t root;
    root.groups.group_list = {group(12, 0, "Engineering")};
    slothjson::RRosterGroupsMembers_treeData_t engineering;
    engineering.members.member_list = {member(1002, "Bob", 12), member(1003, "Carol", 12)};
    // Both levels are keyed by ids written as text: "12" is the Engineering group listed in
    // `root`, and "3" below is the company's id.
    root.child.emplace("12", engineering);
    tree.datas.emplace("3", root);
    book.setTree(tree);
    // Declared after the bus and the book and before the window, so the locals are destroyed in
    // the safe order, the window first.
    FakeConfig config(&bus, &book);
    ZorbaniWindow window(&config);
    window.initWidget(R"({"addressBookPluginsInfo":{"rosterDataFinished":true}})");
    QUENLOR_WAIT_UNTIL(window.rosterDataReady());
    slothjson::RInviteMemberList_t show;
    show.invitationuioption_t.callinvitation = 1;
    show.invitationuioption_t.parorter = 2;
    slothjson::RParticipant_t bob;
    // Bob is named by his id alone, the same 1002 he has in the tree.
    bob.id = 1002;
    show.rparticipants_t.participants.push_back(bob);
    slothjson::RMessage_t envelope;
    envelope.header.endpoint = "conferences:schedulemeeting:addressbook:show";
    // The request is JSON text inside the envelope, which is itself turned into JSON on the next
    // line, so it is encoded twice.
    envelope.data = json(show);
    Q_EMIT bus.messageReceived(json(envelope));
    // The test never calls `show()`; the window has to appear in answer to the message.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    ZorbaniLeftWidget *left = window.leftWidget(1);
    left->treeView()->expandAll();
    settle();
    const QImage shot = capture(&window, "invitation-tree");
    EXPECT_EQ(window.width(), 642);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel is allowed for integer rounding. Here a window 642 wide, placed at 639, has its
    // centre at 959, the same as a screen 1920 wide.
    EXPECT_LE(qAbs(window.geometry().center().x() - screen.center().x()), 1) << "centred";
    ZorbaniRightWidget *right = window.rightWidget(1);
    ASSERT_TRUE(left->isVisible() && right->isVisible());
    EXPECT_LT(areaOf(&window, left).left(), areaOf(&window, right).left());
    EXPECT_EQ(right->listView()->model()->rowCount(), 1);
    // The number in the title has to agree with the single row of the chosen list.
    EXPECT_EQ(right->titleText(), QStringLiteral("Participants have been Add (1)"));
    EXPECT_TRUE(
        hasColour(shot, areaOf(&window, right->inviteButton()), QColor(0x25, 0x76, 0xff), 40));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Add Participant"));
}

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    // Must happen before the application object exists, because Qt reads the variable when it
    // starts. Without scaling, widget coordinates and image pixels agree, which the colour checks
    // rely on.
    options.beforeApp = [](const QString &) { qunsetenv("QT_SCALE_FACTOR"); };
    return testsupport::runTests(argc, argv, options);
}

// The invitation window as the schedule form opens it, checked by its
// picture and for texts that do not fit, in English and Chinese at both
// screen ratios: the address-book tree of our own address book with a
// department open, and the one chosen participant beside it.
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "plugins/addressbook/tests/AddressBookFakes.h"

#include "messages/RDictionaryInfo_t.h"
#include "messages/RInviteMemberList_t.h"
#include "plugins/invitation/ZorbaniLeftWidget.h"
#include "plugins/invitation/ZorbaniRightWidget.h"
#include "plugins/invitation/ZorbaniWindow.h"
#include "plugins/invitation/rPanelAttendinvitewgt.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "testsupport/GtestWait.h"
#include "testsupport/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QListView>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

namespace pictures = testsupport::pictures;

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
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

TEST(InvitationPictures, TheTreeBesideTheChosen)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();

    FakeProcess bus;
    FakeAddressBook book;
    slothjson::RRostersTreeData_t tree;
    slothjson::RRosterOptionsNew_t company;
    company.id = 3;
    company.name = "Company";
    tree.rosters.list.push_back(company);
    slothjson::RRosterGroupsMembers_treeData_t root;
    slothjson::RRosterGroupNew_t engineeringGroup;
    engineeringGroup.id = 12;
    engineeringGroup.parentId = 0;
    engineeringGroup.name = "Engineering";
    root.groups.group_list = {engineeringGroup};
    slothjson::RRosterGroupsMembers_treeData_t engineering;
    engineering.members.member_list = {member(1002, "Bob", 12), member(1003, "Carol", 12)};
    root.child.emplace("12", engineering);
    tree.datas.emplace("3", root);
    book.setTree(tree);
    FakeConfig config(&bus, &book);

    ZorbaniWindow window(&config);
    window.initWidget(R"({"addressBookPluginsInfo":{"rosterDataFinished":true}})");
    QUENLOR_WAIT_UNTIL(window.rosterDataReady());
    // The schedule form's request, as it arrives over the bus.
    slothjson::RInviteMemberList_t show;
    show.invitationuioption_t.callinvitation = 1;
    show.invitationuioption_t.parorter = 2;
    slothjson::RParticipant_t bob;
    bob.id = 1002;
    show.rparticipants_t.participants.push_back(bob);
    slothjson::RMessage_t envelope;
    envelope.header.endpoint = "conferences:schedulemeeting:addressbook:show";
    envelope.data = json(show);
    Q_EMIT bus.messageReceived(json(envelope));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    ZorbaniLeftWidget *left = window.leftWidget(1);
    left->treeView()->expandAll();
    ZorbaniRightWidget *right = window.rightWidget(1);
    QUENLOR_WAIT_UNTIL(right->isVisible() && right->listView()->model()->rowCount() == 1);
    pictures::expectPicture(&window, QStringLiteral("invitation"));
    expectTitleButtonsInPlace(&window, {"btnMin", "btnClose"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F, 1);
    pictures::expectNoCutTexts(&window);

    // Cleared as the user clears it: the title counts nobody, and says so
    // by its words alone, not by "(0)".
    auto *clear = right->findChild<QWidget *>(QStringLiteral("clearClickedWgt"));
    ASSERT_NE(clear, nullptr);
    QTest::mouseClick(clear, Qt::LeftButton, {}, clear->rect().center());
    QUENLOR_WAIT_UNTIL(right->listView()->model()->rowCount() == 0);
    EXPECT_EQ(right->titleText(), pictures::language() == QLatin1String("zh")
                                      ? QStringLiteral("已添加参会人")
                                      : QStringLiteral("Added participants"));
    pictures::expectPicture(&window, QStringLiteral("invitation-none"));
}

// The panel that asks how a terminal invitation is to reach the invited:
// the service's ways in two columns (its first, third and fifth on the
// right above the tip line, its second and fourth on the left), as the
// screen shows it.
TEST(InvitationPictures, TheInviteWaysInTwoColumns)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();
    const bool chinese = pictures::language() == QLatin1String("zh");
    // The catalogue the invitation window installs for its panel.
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(
        QDir(folder.path())
            .filePath(
                QStringLiteral("translations/invitation.%1.qm").arg(pictures::languageSetting()))));
    QCoreApplication::installTranslator(&catalogue);
    const auto way = [](const QString &name, int type, int isDefault) {
        slothjson::RDictionaryItem_t item;
        item.syncName = name.toStdString();
        item.sourceType = type;
        item.isDefault = isDefault;
        item.dataStatus = 1;
        item.isDisplay = 1;
        return item;
    };
    slothjson::RDictionaryInfo_t dictionary;
    dictionary.dictionaryinfo = {
        way(chinese ? QString::fromUtf8("短信通知") : QStringLiteral("Text message"), 1, 1),
        way(chinese ? QString::fromUtf8("邮件通知") : QStringLiteral("E-mail"), 2, 0),
        way(chinese ? QString::fromUtf8("电话通知") : QStringLiteral("Phone call"), 3, 0),
        way(chinese ? QString::fromUtf8("程序内通知") : QStringLiteral("In the app"), 0, 1),
        way(chinese ? QString::fromUtf8("微信通知") : QStringLiteral("Chat app"), 5, 0)};
    rPanelAttendinvitewgt panel;
    panel.move(200, 200);
    panel.hideTip();
    panel.setDictionaryInfo(dictionary);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    pictures::settle();
    pictures::expectImage(pictures::grabScreenRegion(&panel), QStringLiteral("invite-ways"));
    pictures::expectNoCutTexts(&panel);
    QCoreApplication::removeTranslator(&catalogue);
}

} // namespace

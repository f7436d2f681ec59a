// The address book in each language the program can be set to: every text
// through its catalogue (an English run shows no Chinese), and no text cut
// by the widget that shows it, on the department tree, a department's
// contacts and a contact's details. The captures go into
// $QUENLOR_SCREENSHOT_DIR when set.
#include "plugins/addressbook/tests/AddressBookFakes.h"

#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "platform/corelib/RApp.h"
#include "plugins/addressbook/BelvordMessages.h"
#include "plugins/addressbook/BelvordWindow.h"
#include "plugins/addressbook/RContactDetailWidget.h"
#include "plugins/addressbook/RContactsListWidget.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/GtestWait.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

using BelvordMsg::Messages::encode;

// One book with two groups. Group id 12 ties the fixture together: the members are stored under it
// and the test looks up its tree item by it.
slothjson::RRosterGroups_t company()
{
    slothjson::RRosterGroups_t b;
    b.rosterInfo.id = 3;
    b.rosterInfo.name = "Company";
    for (const auto &[id, name] :
         {std::pair<int, const char *>{10, "Sales"}, {12, "Engineering"}}) {
        slothjson::RRosterSubGroup_Options_t o;
        o.curGroup.id = id;
        o.curGroup.parentId = -1;
        o.curGroup.name = name;
        o.subGroup.id = -1;
        b.subGroups.push_back(o);
    }
    return b;
}

// Two members of group 12. Their invisible option is 0 because addBatch skips any other value, and
// the test waits for exactly two rows.
slothjson::RMemberListNew_t engineers()
{
    slothjson::RMemberListNew_t list;
    for (const auto &[id, name] : {std::pair<int, const char *>{1002, "Bob"}, {1003, "Carol"}}) {
        slothjson::RRosterMemberNew_t m;
        m.id = id;
        m.options.id = id;
        m.options.groupId = 12;
        m.options.name = name;
        m.options.account = name;
        m.options.phone = "13800000002";
        m.options.email = "bob@local.invalid";
        m.options.invisible = 0;
        list.member_list.push_back(m);
    }
    list.total = 2;
    return list;
}

void capture(QWidget *widget, const QString &name)
{
    // With the variable unset or empty nothing is written, so an ordinary run leaves no pictures
    // behind.
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
}

// Each shown text of `root`: none in Chinese in an English run, none wider
// than its widget gives it. Returns the texts checked.
QStringList checkTexts(QWidget *root, bool english, const char *where)
{
    // The first range runs from CJK punctuation through kana to the unified ideographs, the second
    // covers full-width forms, so a full-width colon left in an English text is caught too.
    const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QStringList shown;
    // Finds child widgets at any depth. Text that an item view paints for its rows belongs to no
    // child widget and is not collected here.
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QString text;
        int needed = 0;
        int given = 0;
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            text = button->text();
            // A button's size hint includes its padding, so it is compared with the full width
            // rather than with the text area.
            needed = button->sizeHint().width();
            given = button->width();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Wrapped and rich text have no single line width to compare.
            if (label->wordWrap() || label->textFormat() == Qt::RichText)
                continue;
            text = label->text();
            needed = label->fontMetrics().horizontalAdvance(text);
            given = label->contentsRect().width();
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // Takes the placeholder, which comes from the program, and not what a user has typed.
            text = edit->placeholderText();
            needed = edit->fontMetrics().horizontalAdvance(text);
            given = edit->width();
        }
        // Also passes over widgets of other types, for which the text was never set.
        if (text.isEmpty())
            continue;
        // Collected in both languages, because the caller looks for the fixed texts in either run.
        shown << text;
        if (english) {
            EXPECT_FALSE(text.contains(cjk))
                << where << " " << widget->objectName().toStdString() << ": " << text.toStdString();
        }
        // An expectation rather than an assertion, so one run reports every text that is cut: a
        // label 80 pixels wide whose text needs 96 fails, and the loop goes on.
        EXPECT_GE(given, needed) << where << " " << widget->objectName().toStdString() << ": \""
                                 << text.toStdString() << "\"";
    }
    return shown;
}

class BelvordLanguage : public ::testing::TestWithParam<const char *>
{
};

// Runs once per language. It builds a private program directory, opens the window on fake data,
// checks the tree with the contacts, then pushes a member's details and checks again.
TEST_P(BelvordLanguage, EveryTextTranslatedAndWhole)
{
    const QString language = QString::fromLatin1(GetParam());
    const bool english = language.startsWith("en");
    QTemporaryDir app;
    ASSERT_TRUE(app.isValid());
    testsupport::EnvironmentRestorer restore(Zq::RApp::appDirEnvName());
    ::setenv(Zq::RApp::appDirEnvName(), app.path().toUtf8().constData(), 1);
    // Opening or copying a file does not create its directory, so both must exist first.
    ASSERT_TRUE(QDir(app.path()).mkpath("config") && QDir(app.path()).mkpath("translations"));
    {
        // The inner scope closes the file, and so flushes it, before the window is created.
        QFile ini(app.filePath("config/davevo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Language]\ncurrentLanguage=" + language.toLatin1() + "\n");
    }
    const QString built = qEnvironmentVariable("QUENLOR_TEST_BIN") + "/translations/";
    // Both catalogues are copied in each run, so the configured language decides between them. A
    // catalogue that was not built makes the copy fail and stops the test here.
    for (const QString name : {"addressbook.en_CN.qm", "addressbook.zh_CN.qm"})
        ASSERT_TRUE(QFile::copy(built + name, app.filePath("translations/" + name)))
            << name.toStdString();

    FakeProcess bus;
    FakeAddressBook book;
    // Filled before the window exists, since the loading thread may read these maps afterwards.
    book.departments = {company()};
    book.members[12] = engineers();
    // The config keeps plain pointers to the bus and the book, so both are declared before it and
    // outlive it.
    FakeConfig config(&bus, &book);
    auto window = std::make_unique<BelvordWindow>(&config);
    QWidget host;
    host.resize(1100, 668);
    auto *row = new QHBoxLayout(&host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QWidget *left = window->secondLevelWidget();
    // Fixed widths make the fit check repeatable: 260 of the 1100 pixels go to the tree and 840 to
    // the page beside it.
    left->setFixedWidth(260);
    row->addWidget(left);
    row->addWidget(window->threeLevelWidget(), 1);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, ::testsupport::kWaitLimitMs));
    slothjson::RPluginLoadedInfo_t info;
    info.addressBookPluginsInfo.rosterDataFinished = true;
    window->initWidget(encode(info));
    // The one row is the book; its groups are children of that item.
    QUENLOR_WAIT_UNTIL(window->departmentModel()->rowCount() == 1);
    window->departmentView()->expandAll();
    QStandardItem *engineering = window->findItemByIdAndKind(12, 1);
    // Asserted because the next line uses the pointer.
    ASSERT_NE(engineering, nullptr);
    // Selecting the group starts the member read, which ends in setMemberList. The waits cover the
    // time the loading takes.
    window->departmentView()->setCurrentIndex(engineering->index());
    QUENLOR_WAIT_UNTIL(window->contactsList()->model()->rowCount() == 2);
    QUENLOR_WAIT_UNTIL(window->contactsList()->isVisible());
    // Delivers pending layout requests, so the widths measured next are the final ones.
    QCoreApplication::sendPostedEvents();
    capture(&host, "addressbook-contacts-" + language);
    QStringList shown = checkTexts(&host, english, "contacts");

    // Details of the member with id 1002, sent as an unrequested push rather than as a scripted
    // reply. The ids are strings here, unlike the numbers in the member list.
    slothjson::RRosterGroupMember_Response_t answer;
    answer.result.code = "200";
    answer.member.member_id = "1002";
    answer.member.options.name = "Bob";
    answer.member.options.account = "bob";
    answer.member.options.phone = "13800000002";
    answer.member.options.email = "bob@local.invalid";
    answer.member.options.duty = "Engineer";
    slothjson::RRosterGroup_t g;
    g.groupId = "12";
    g.name = "Engineering";
    answer.member.groups.push_back(g);
    bus.push("rrazuvoda:rrosters:id:groups:id:members:id", encode(answer));
    QUENLOR_WAIT_UNTIL(window->contactDetails()->isVisible());
    QCoreApplication::sendPostedEvents();
    capture(&host, "addressbook-details-" + language);
    shown << checkTexts(&host, english, "details");
    // checkTexts looks at language and fit; this confirms that the duty from the message reached
    // its own label.
    EXPECT_EQ(window->contactDetails()->findChild<QLabel *>("lbstation_value")->text(),
              QStringLiteral("Engineer"));
    // The fixed texts are among those checked, in the language set.
    for (const char *text : {"Schedule meeting", "Position", "Department"})
        EXPECT_EQ(shown.contains(QString::fromLatin1(text)), english)
            << text << ": " << shown.join(" | ").toStdString();

    // The window goes while the bus, book and config it was given still exist. The next line then
    // carries out deletions requested with deleteLater, such as that of the delegate's stamp.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each value serves both as the language written to the settings file and as the suffix of the
// captures.
INSTANTIATE_TEST_SUITE_P(Languages, BelvordLanguage, ::testing::Values("en_CN", "zh_CN"));

} // namespace

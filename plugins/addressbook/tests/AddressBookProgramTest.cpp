// The user's road through the address book in the program, with this tree's
// plug-ins and the program's own application business against the local
// service: a department, a member, "Schedule meeting", "Add" another person
// in the invitation window, and the meeting scheduled with both; the second
// person's meeting list shows it, and the home search finds a contact.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "messages/RMeetListRequest_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/corelib/RApp.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Looks through the widgets of the whole application instead of the children of the home frame, so
// a form or window that stands on its own is found too. A hidden widget with the same object name
// is passed over. The result is null while nothing matches, so callers can poll with it.
QWidget *shownWidget(const char *name)
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// Gives the first row at any depth whose display text equals `text` as a whole, or an invalid
// index. Callers use the invalid index both as "not there yet" while they wait and as proof that a
// name is absent.
QModelIndex findText(QAbstractItemModel *model, const QString &text)
{
    // `match` needs a valid start index, and an empty model has none at (0, 0).
    if (!model || model->rowCount() == 0)
        return QModelIndex();
    const QModelIndexList hits = model->match(model->index(0, 0), Qt::DisplayRole, text, 1,
                                              Qt::MatchExactly | Qt::MatchRecursive);
    return hits.isEmpty() ? QModelIndex() : hits.first();
}

// The top-level rows of the first column, in the model's own order, so a comparison with a list
// also checks the order. A null model gives an empty list.
QStringList names(QAbstractItemModel *model)
{
    QStringList out;
    for (int row = 0; model && row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}

// Each test gets its own service on a temporary data folder, its own application folder and a
// fresh main manager. The tests themselves begin at `logIn()`.
class AddressBookRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in `SetUp` skips the test body, but `TearDown` still runs, so `TearDown`
        // has to cope with members that were not filled yet.
        ASSERT_TRUE(m_app.isValid() && m_data.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), m_app.path().toUtf8().constData(), 1);
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(m_service.start(options, error)) << qPrintable(error);
        // The CA file is asked of the service once it has started, and registered before the
        // manager exists and so before the login sends its first request.
        Zq::Tls::setExtraCaFile(m_service.caFile().toStdString());
        m_business = std::make_unique<RDonquilBusiness>();
        // Must come before `getInstance`, so that the manager is made with these folders. The
        // business object is passed as a plain pointer and still belongs to `m_business`.
        MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        m_app.filePath("davevo.ini"), m_business.get()});
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
    }
    // Takes things down from the user inwards: the manager's parent, what was left for deferred
    // deletion, the business object, then the service they talked to.
    void TearDown() override
    {
        m_parent.reset();
        // Objects given to `deleteLater` go only when their event is delivered, and no event loop
        // runs here. Forcing it now destroys them while the business object and the service still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Drops the plain pointer to the business object before the next line frees it.
        MainManager::setFoldersForTest({});
        m_business.reset();
        m_service.stop();
        Zq::Tls::setExtraCaFile("");
        ::unsetenv(Zq::RApp::appDirEnvName());
    }

    // Logs in through the real login form as Alice and returns the home frame, or null when the
    // plug-in host, the login window or the loaded home plug-ins do not come in time. Callers must
    // check the result before going on.
    VarnostModule *logIn()
    {
        GuiPluginManager *host = m_manager->pluginManager();
        if (!host)
            return nullptr;
        // A guarded pointer, because the wait below runs the event loop and the login window may
        // be destroyed meanwhile. The condition therefore tests it again on each round.
        QPointer<OstrevanModuleInterface> login = host->loginModule();
        if (!login || !QTest::qWaitFor([&] { return login && login->isVisible(); }, 30000))
            return nullptr;
        login->findChild<QLineEdit *>(QStringLiteral("domainEdit"))->setText(m_service.address());
        login->findChild<QLineEdit *>(QStringLiteral("accountEdit"))
            ->setText(QStringLiteral("alice"));
        login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))
            ->setText(QStringLiteral("alice-local-1"));
        QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
        login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
        // `wait` counts only signals that arrive after it starts, so this relies on the plug-ins
        // being loaded from the event loop and not inside `click()` itself.
        return loaded.wait(20000) ? host->homeFrame() : nullptr;
    }

    // Members are destroyed in reverse order, so the two folders, declared first, outlive the
    // service that keeps its data in one of them.
    QTemporaryDir m_app;
    QTemporaryDir m_data;
    RLocalService m_service;
    std::unique_ptr<RDonquilBusiness> m_business;
    std::unique_ptr<QObject> m_parent;
    // Not owned here; it must not be used once `TearDown` has reset `m_parent`.
    MainManager *m_manager = nullptr;
};

} // namespace

// One long road in which each stage needs what the one before left: the chosen contact fills the
// form, the form opens the invitation window, that window adds to the form's list, and the
// committed form is then looked for from the other person's account.
TEST_F(AddressBookRoad, AContactAndAChosenPersonAreInvitedToTheScheduledMeeting)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);

    // The address book's page: the department tree after the download.
    QTreeView *tree = nullptr;
    // The condition assigns as it tests, so `tree` is already set when the wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (tree = home->findChild<QTreeView *>(QStringLiteral("departmentlist"))); },
        30000))
        << "libBelvord.so was filed as the address book";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return findText(tree->model(), "Engineering").isValid(); }, 30000));
    QWidget *narBar = home->findChild<QWidget *>(QStringLiteral("narBarListWidget"));
    ASSERT_NE(narBar, nullptr);
    // Raises the navigation bar's click by name, which needs no header of the bar's class. Should
    // the call not reach it, the wait for a visible tree below fails.
    QMetaObject::invokeMethod(narBar, "itemClicked", Q_ARG(int, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->isVisible(); }, 30000));

    tree->setCurrentIndex(findText(tree->model(), "Engineering"));
    QWidget *contacts = home->findChild<QWidget *>(QStringLiteral("wgtContactslist"));
    ASSERT_NE(contacts, nullptr);
    // Searched for under `contacts` and not under the home frame, since other panels use the name
    // "listView" too, such as the participants box further down.
    auto *list = contacts->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    // The rows arrive some time after the department is chosen, so the count is part of the wait
    // and not a check after it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return contacts->isVisible() && list->model()->rowCount() == 2; }, 30000));
    EXPECT_EQ(names(list->model()), (QStringList{"Bob", "Carol"}));
    auto *path = contacts->findChild<QLabel *>(QStringLiteral("lbdepartment_2"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->text(), QStringLiteral("Engineering"));

    // Bob's details, then a meeting with him.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QWidget *details = home->findChild<QWidget *>(QStringLiteral("wgtContactDetails"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return details->isVisible(); }, 30000));
    EXPECT_EQ(details->findChild<QLabel *>(QStringLiteral("lbname"))->text(),
              QStringLiteral("Bob"));
    details->findChild<QPushButton *>(QStringLiteral("btnSchedule"))->click();

    QWidget *form = nullptr;
    // The form is looked for among all widgets, by name and visibility, because it is not assumed
    // to be a child of the home frame.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (form = shownWidget("ScheduleMeetingPage")) != nullptr; }, 30000));
    QWidget *box = form->findChild<QWidget *>(QStringLiteral("widget_participant"));
    ASSERT_NE(box, nullptr);
    auto *chips = box->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(chips, nullptr);
    // The form must open with the contact it was started from already in its list, and nobody
    // else.
    EXPECT_EQ(names(chips->model()), QStringList{"Bob"});

    // "Add": the invitation window over the address book, Bob ticked.
    // The form's "Add" is a clickable item that acts on the button's release.
    auto *add = box->findChild<QWidget *>(QStringLiteral("widget_add"));
    ASSERT_NE(add, nullptr);
    QWidget *invitation = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Tested before the click, so no further click goes to "Add" once the window is up.
            // `qWaitFor` handles events between rounds, which lets each click take effect.
            if ((invitation = shownWidget("ZorbaniWindow")))
                return true;
            QTest::mouseClick(add, Qt::LeftButton); // until the window has its roster
            return false;
        },
        30000));
    QWidget *left = invitation->findChild<QWidget *>(QStringLiteral("wgtLeft_addr"));
    ASSERT_NE(left, nullptr);
    auto *people = left->findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(people, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return findText(people->model(), "Carol").isValid(); }, 30000));
    // This also proves that Bob has a row: an invalid index would give an empty value, which reads
    // as 0 (unchecked), while `Qt::Checked` is 2.
    EXPECT_EQ(findText(people->model(), "Bob").data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(findText(people->model(), "Alice").isValid()) << "not oneself";
    // Ticks through the model, so Carol's row need not be expanded or scrolled into view.
    people->model()->setData(findText(people->model(), "Carol"), Qt::Checked, Qt::CheckStateRole);
    QWidget *right = invitation->findChild<QWidget *>(QStringLiteral("wgtRight_addr"));
    right->findChild<QPushButton *>(QStringLiteral("btnInvite"))->click();
    // The invited people come back into the list that the form already shows: one row before, two
    // after.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chips->model()->rowCount() == 2; }, 30000));
    EXPECT_EQ(names(chips->model()), (QStringList{"Bob", "Carol"}));
    EXPECT_FALSE(invitation->isVisible());

    // Commit: the service holds both participants.
    auto *subject = form->findChild<QLineEdit *>(QStringLiteral("subjectEdit"));
    ASSERT_NE(subject, nullptr);
    subject->setText(QStringLiteral("Road planning"));
    form->findChild<QPushButton *>(QStringLiteral("scheduleCommitBtn"))->click();

    slothjson::RSandripLoginReq_t carol;
    carol.appid = "app";
    carol.secretkey = "key";
    carol.account = "carol";
    carol.password = "carol-local-3";
    // A second login, made straight through the REST client, so the check sees what the service
    // holds for Carol and not what Alice's windows show.
    const auto login = RRazUvodaRestfulMgr::update_loginV3Qt(carol);
    ASSERT_TRUE(login.result.isSuccess);
    slothjson::RMeetListRequest_t request;
    request.head.appId = "app";
    request.head.secretKey = "key";
    request.head.token = login.token;
    bool found = false;
    // The commit is not awaited in the form, so the list is fetched anew on each round until the
    // meeting turns up. `result` is not looked at: a round succeeds only by finding the meeting's
    // name.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            slothjson::RResult_t result;
            const auto lists = RRazUvodaRestfulMgr::get_MeetingListV3(request, login, result);
            for (const auto &m : lists.meetlists)
                if (m.meetoption.confName == "Road planning")
                    found = true;
            return found;
        },
        30000))
        << "carol's list shows the meeting she was invited to";

    // The read-only search box opens the home search, which finds contacts.
    auto *searchBox = home->findChild<QLineEdit *>(QStringLiteral("searchEdit"));
    ASSERT_NE(searchBox, nullptr);
    // Keyboard focus needs an active window, so the box's window is activated before the click.
    QApplication::setActiveWindow(searchBox->window());
    QTest::mouseClick(searchBox, Qt::LeftButton);
    QWidget *search = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Unlike `shownWidget`, this accepts the search window whether or not it is visible
            // yet.
            for (QWidget *w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("SearchWidget"))
                    search = w;
            return search != nullptr;
        },
        30000));
    auto *query = search->findChild<QLineEdit *>(QStringLiteral("searchLineEdit"));
    ASSERT_NE(query, nullptr);
    query->setText(QStringLiteral("Carol"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // No particular view is assumed to hold the results, so all views under the search
            // window are tried again on each round, and empty ones are skipped for want of a start
            // index.
            for (QAbstractItemView *view : search->findChildren<QAbstractItemView *>()) {
                QAbstractItemModel *model = view->model();
                if (!model || model->rowCount() == 0)
                    continue;
                // A list drawn by a delegate may keep the name in a role of its own, so three
                // roles are tried. The match is by part of the text: "Carol" inside a longer line
                // counts.
                for (int role : {int(Qt::DisplayRole), int(Qt::UserRole), int(Qt::UserRole + 1)})
                    if (!model
                             ->match(model->index(0, 0), role, "Carol", 1,
                                     Qt::MatchContains | Qt::MatchRecursive)
                             .isEmpty())
                        return true;
            }
            return false;
        },
        30000))
        << "the home search finds the contact";
}

// The whole book under its company row, from the roster database the
// download filled: each person once (Carol works in Sales East and in
// Engineering), and a contact's position as the service gives it.
TEST_F(AddressBookRoad, TheCompanyListsEachPersonOnceWithTheirPosition)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QTreeView *tree = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (tree = home->findChild<QTreeView *>(QStringLiteral("departmentlist"))); },
        30000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return findText(tree->model(), "Engineering").isValid(); }, 30000));
    QWidget *narBar = home->findChild<QWidget *>(QStringLiteral("narBarListWidget"));
    ASSERT_NE(narBar, nullptr);
    QMetaObject::invokeMethod(narBar, "itemClicked", Q_ARG(int, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->isVisible(); }, 30000));

    // Another department first, so that the company's answer is a change.
    tree->setCurrentIndex(findText(tree->model(), "Engineering"));
    QWidget *contacts = home->findChild<QWidget *>(QStringLiteral("wgtContactslist"));
    ASSERT_NE(contacts, nullptr);
    auto *list = contacts->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    // Waits for Engineering's own two rows before the company is chosen, so that its answer cannot
    // arrive late and be taken for the company's.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return contacts->isVisible() && list->model()->rowCount() == 2; }, 30000));
    tree->setCurrentIndex(findText(tree->model(), "Company"));
    // Alice is not among Engineering's two contacts, so her name shows that the list has really
    // changed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return names(list->model()).contains("Alice"); }, 30000));
    QStringList people = names(list->model());
    // The comparison below would also catch a second Carol; this check names the fault directly
    // and prints the list. The sorting after it leaves the order of the rows out of the test.
    EXPECT_EQ(people.count("Carol"), 1) << people.join(", ").toStdString();
    people.sort();
    EXPECT_EQ(people, (QStringList{"Alice", "Bob", "Carol", "Dan O'Brien"}));

    // Alice's details: the position the service holds for her.
    const QModelIndex alice =
        list->model()
            ->match(list->model()->index(0, 0), Qt::DisplayRole, "Alice", 1, Qt::MatchExactly)
            .value(0);
    ASSERT_TRUE(alice.isValid());
    // `visualRect` is in viewport coordinates, so the press goes to the viewport and not to the
    // list. The press alone opens the details; no release is sent.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualRect(alice).center());
    QWidget *details = home->findChild<QWidget *>(QStringLiteral("wgtContactDetails"));
    ASSERT_NE(details, nullptr);
    auto *name = details->findChild<QLabel *>(QStringLiteral("lbname"));
    // Visibility alone would not tell whose details are on show, so the name is awaited with it
    // before the position is read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return details->isVisible() && name->text() == QStringLiteral("Alice"); }, 30000));
    EXPECT_EQ(details->findChild<QLabel *>(QStringLiteral("lbstation_value"))->text(),
              QStringLiteral("Sales lead"));
}

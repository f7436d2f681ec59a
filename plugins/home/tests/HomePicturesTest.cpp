// The home window's own tips, pop-ups and pages by their pictures: the
// frame with its More menu open, the banner of a lost message link, the
// address book's download and failure tips and its download-done notice, a
// meeting reminder and the search page, each as the bus message that brings
// it arrives, in English and Chinese at both screen ratios. Pop-ups and frameless tips are pictured
// from the screen's own pixels (no compositing manager on the private X
// server), so black corners or a black box would show.
#include "plugins/home/HomePage.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/home/tests/FakePlugin.h"
#include "plugins/home/widgets/BelvordLoadFailedTip.h"
#include "plugins/home/widgets/BelvordUploadPercentTip.h"
#include "plugins/home/widgets/VarnostMenu.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "testsupport/GtestWait.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRemindInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/guikit/PelmarkRemind.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "plugins/home/search/RSearchLineEdit.h"
#include "plugins/home/search/SearchWidget.h"
#include "testsupport/Pictures.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QTest>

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

// The home window with its entries filed as the home frame files them and
// the meeting tile active, in a program folder of the child's language.
struct HomePictures : ::testing::Test
{
    PictureProgramFolder folder;
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<HomePage> home;
    FakePlugin avatar{1, "ZQPersonalSetting", "personalsetting"};
    FakePlugin meeting{2, "Jolvern", "Jolvern", 2};
    FakePlugin contacts{2, "RURivirerArod", "AddressBook"};
    FakePlugin live{2, "ZQLiveList", "LiveList"};
    FakePlugin settings{4, "ZQSystemSetting", "System Setting"};
    FakePlugin detection{4, "ZQDeviceDetection", "DeviceDetection"};
    FakePlugin about{4, "ZQSorveni", "Sorveni"};

    void open()
    {
        QString error;
        ASSERT_TRUE(folder.make(error)) << error.toStdString();
        slothjson::RPersonalInfo_t info;
        info.nickname = "Alice";
        bus.replies["rrazuvoda:rapp:action:personalinfo"] = [info](const slothjson::RMessage_t &) {
            return json(info);
        };
        home = std::make_unique<HomePage>(&config);
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.meetingDllIsLoader = true;
        loaded.meetingSubPluginsInfo.meetingListIsLoader = true;
        loaded.addressBookDllIsLoader = true;
        loaded.liveListDllIsLoader = true;
        home->setPluginLoadedInfo(json(loaded));
        for (FakePlugin *p : {&avatar, &meeting, &contacts, &live, &settings, &detection, &about})
            ASSERT_TRUE(home->add(p));
        home->setActive(QStringLiteral("Jolvern"), false, -1);
        home->move(100, 60);
        home->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(home.get(), ::testsupport::kWaitLimitMs));
        QUENLOR_WAIT_UNTIL(contacts.widget() && live.widget());
    }

    void TearDown() override
    {
        home.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(HomePictures, TheFrameWithItsMoreMenuOpen)
{
    if (pictures::runInChildren())
        return;
    open();
    auto *more = home->findChild<QWidget *>(QStringLiteral("moreBtn"));
    ASSERT_TRUE(more && more->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    QWidget *menu = home->moreMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, ::testsupport::kWaitLimitMs));
    // Beside the button at the window's foot, the menu ends with the window.
    EXPECT_LE(menu->frameGeometry().bottom(), home->frameGeometry().bottom());
    EXPECT_GE(menu->frameGeometry().top(), home->frameGeometry().top());
    pictures::expectImage(pictures::grabScreenRegion(home.get()), QStringLiteral("more-menu"));
    pictures::expectNoCutTexts(home.get());
    pictures::expectNoCutTexts(menu);
    menu->hide();
}

TEST_F(HomePictures, TheBannerOfALostMessageLink)
{
    if (pictures::runInChildren())
        return;
    open();
    slothjson::RSingleValue_bool_t link;
    link.value = false;
    bus.push("endpoint:ws:status:heart:error", json(link));
    auto *text = qobject_cast<QLabel *>(home->form("wtiplabel"));
    ASSERT_TRUE(text && text->isVisible());
    pictures::expectPicture(home.get(), QStringLiteral("banner"));
    // The text ends in an ellipsis of its own wording: it is measured here
    // rather than taken for elided.
    EXPECT_GE(text->contentsRect().width(), text->fontMetrics().horizontalAdvance(text->text()))
        << text->text().toStdString();
    pictures::expectNoCutTexts(home.get(), {QStringLiteral("wtiplabel")});
}

// The tip's frame shows on all four sides: the middle of each edge is the
// border's colour.
void expectFramed(const QImage &shot)
{
    const QColor border(0xE5, 0xE6, 0xE8);
    const int w = shot.width();
    const int h = shot.height();
    const struct
    {
        const char *side;
        QPoint at;
    } edges[] = {{"left", {0, h / 2}},
                 {"right", {w - 1, h / 2}},
                 {"top", {w / 2, 0}},
                 {"bottom", {w / 2, h - 1}}};
    for (const auto &edge : edges)
        EXPECT_EQ(shot.pixelColor(edge.at).rgb(), border.rgb())
            << edge.side << " border at " << edge.at.x() << "," << edge.at.y();
}

TEST_F(HomePictures, TheAddressBooksDownloadAndFailureTips)
{
    if (pictures::runInChildren())
        return;
    open();
    slothjson::RSingleValue_int_t percent;
    bus.push("rrazuvoda:rrosters:percent", json(percent));
    percent.value = 40;
    bus.push("rrazuvoda:rrosters:percent", json(percent));
    BelvordUploadPercentTip *downloading = home->percentTip();
    ASSERT_NE(downloading, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(downloading, ::testsupport::kWaitLimitMs));
    const QImage downloadShot = pictures::grabScreenRegion(downloading);
    pictures::expectImage(downloadShot, QStringLiteral("percent-tip"));
    expectFramed(downloadShot);
    expectTitleButtonsInPlace(downloading, {"btn_close"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
    pictures::expectNoCutTexts(downloading);

    bus.push("rrazuvoda:rrosters:load:failed:to:homepage", std::string());
    BelvordLoadFailedTip *failed = home->failedTip();
    ASSERT_NE(failed, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(failed, ::testsupport::kWaitLimitMs));
    EXPECT_FALSE(downloading->isVisible());
    const QImage failedShot = pictures::grabScreenRegion(failed);
    pictures::expectImage(failedShot, QStringLiteral("failed-tip"));
    expectFramed(failedShot);
    expectTitleButtonsInPlace(failed, {"btn_close"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
    pictures::expectNoCutTexts(failed);
}

// The notice of a finished download, as the roster's end arrives: the kit's
// tip at the screen's ratio.
TEST_F(HomePictures, TheAddressBooksDownloadDoneNotice)
{
    if (pictures::runInChildren())
        return;
    open();
    bus.push("rrazuvoda:rrosters:percent", json(slothjson::RSingleValue_int_t()));
    slothjson::RRosterFinished_t finished;
    finished.have_changed = true;
    bus.push("rrazuvoda:rrosters:finished", json(finished));
    QUENLOR_WAIT_UNTIL(home->finishedTip() && home->finishedTip()->isVisible());
    RTipDialog *notice = home->finishedTip();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice, ::testsupport::kWaitLimitMs));
    pictures::expectImage(pictures::grabScreenRegion(notice), QStringLiteral("download-done"));
    pictures::expectNoCutTexts(notice);
}

TEST_F(HomePictures, AMeetingReminder)
{
    if (pictures::runInChildren())
        return;
    open();
    slothjson::RRemindInfo_t info;
    info.num = "90001001";
    info.starttime = "2026-12-19 14:00";
    info.theme = "Weekly sync";
    info.host = "Bob";
    bus.push("conferences:pelmarkremind:remind", json(info));
    PelmarkRemind *remind = home->reminders().value(QStringLiteral("90001001"
                                                                   "2026-12-19 14:00"));
    ASSERT_NE(remind, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(remind, ::testsupport::kWaitLimitMs));
    pictures::expectImage(pictures::grabScreenRegion(remind), QStringLiteral("reminder"));
    pictures::expectNoCutTexts(remind);
}

TEST_F(HomePictures, TheSearchPageWithMatches)
{
    if (pictures::runInChildren())
        return;
    open();
    // The search page exists once the address book started loading.
    bus.push("rrazuvoda:rrosters:percent", json(slothjson::RSingleValue_int_t()));
    if (home->percentTip())
        home->percentTip()->hide();
    bus.push("homepage:globalsearch", "");
    ASSERT_NE(home->searchWidget(), nullptr);
    slothjson::PelmarkLists_t lists;
    for (const char *name : {"Plan review", "Plan budget", "Design Plan", "Plan hiring", "Retro"}) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = name;
        item.meetoption.thirdConfId = "9000 1001";
        lists.meetlists.push_back(item);
    }
    bus.push("conferences:meetlist:meets", json(lists));
    home->searchWidget()->searchLineEdit()->setText(QStringLiteral("Plan"));
    pictures::settle();
    pictures::expectPicture(home.get(), QStringLiteral("search"));
    pictures::expectNoCutTexts(home.get());
}

} // namespace

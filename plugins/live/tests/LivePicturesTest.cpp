// The live page with the list the local service answers, and the watch
// window it opens, and the records page with the recordings it answers,
// checked by their pictures and for texts that do not fit, in English and
// Chinese at both screen ratios. The watch window's picture
// and its time watched change with every run and are painted over.
#include "foundation/ui/UiHelpers.h"
#include "plugins/home/tests/FakeBus.h"

#include "messages/RLivesRequest_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/guikit/RClickableLabel.h"
#include "platform/guikit/RLiveDetailWgt.h"
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/PelmarkRecordPage.h"
#include "plugins/live/PelmarkRecordParentPage.h"
#include "plugins/live/RLivePasswordBox.h"
#include "plugins/live/RRecordlistWidget.h"
#include "plugins/live/UlmavinPage.h"
#include "plugins/live/UlmavinView.h"
#include "plugins/live/UlmavinWidget.h"
#include "plugins/live/player/RLivePlayBusiness.h"
#include "plugins/live/player/RLiveWatchPlayer.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "render/ROpenglRenderWidget.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "testsupport/GtestWait.h"
#include "testsupport/Pictures.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSslConfiguration>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using namespace Lives;
namespace pictures = testsupport::pictures;

namespace {

// The window's picture with the given widgets painted over in one grey.
QImage blanked(QWidget *window, const QList<QWidget *> &changing)
{
    QImage image = pictures::grabWindow(window);
    QPainter painter(&image);
    const qreal ratio = image.devicePixelRatio();
    for (QWidget *widget : changing) {
        const QRect area(widget->mapTo(window, QPoint(0, 0)) * ratio, widget->size() * ratio);
        painter.fillRect(area, QColor(0x80, 0x80, 0x80));
    }
    return image;
}

// The local service with the shipped seed, Alice logged in on it, and the
// live page as the home frame shows it (its two columns side by side) in a
// program folder of the child's language; `config` names settings of the
// program's zqapp.ini written before the page is made.
struct ServicePage
{
    PictureProgramFolder folder;
    QTemporaryDir data;
    RLocalService service;
    slothjson::RRestfulRequestHead_t head;
    QTranslator shared;
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<UlmavinView> view;
    QWidget frame;
    float ratio = 1.0F;

    void start(const QList<QPair<QString, QVariant>> &settings = {})
    {
        QString error;
        ASSERT_TRUE(folder.make(error)) << error.toStdString();
        if (!settings.isEmpty()) {
            QSettings zqapp(QDir(folder.path()).filePath(QStringLiteral("config/zqapp.ini")),
                            QSettings::IniFormat);
            for (const auto &setting : settings)
                zqapp.setValue(setting.first, setting.second);
        }
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(data.filePath("output.raw")));

        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        QSslConfiguration::setDefaultConfiguration(tls);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        qputenv("QUENLOR_EXTRA_CA_FILE", QFile::encodeName(service.caFile()));
        RRazUvodaRestfulMgr::setRestfulDomain(service.address().toStdString());

        slothjson::RSandripLoginReq_t login;
        login.appid = "app";
        login.secretkey = "key";
        login.account = "alice";
        login.password = "alice-local-1";
        const slothjson::RSandripLoginRsp_t user = RRazUvodaRestfulMgr::update_loginV3Qt(login);
        ASSERT_FALSE(user.token.empty());
        head.appId = "app";
        head.secretKey = "key";
        head.token = user.token;

        // The shared widgets' texts come from the home window's catalogue,
        // which the program has installed before any page opens.
        ASSERT_TRUE(shared.load(QDir(folder.path())
                                    .filePath(QStringLiteral("translations/homepage.%1.qm")
                                                  .arg(pictures::languageSetting()))));
        QCoreApplication::installTranslator(&shared);

        view = std::make_unique<UlmavinView>(&config);
        view->initWidget();
        ratio = Lomadex::displayRadio();
        frame.resize(int(916 * ratio), int(668 * ratio));
        auto *row = new QHBoxLayout(&frame);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(view->secondLevelWidget());
        // The right column in the home window's white page stack.
        auto *pages = new QStackedWidget(&frame);
        pages->setObjectName(QStringLiteral("threeLevelStackedWidget"));
        frame.setStyleSheet(
            QStringLiteral("QStackedWidget#threeLevelStackedWidget { background: #FFFFFF; }"));
        pages->addWidget(view->threeLevelWidget());
        row->addWidget(pages);
    }

    ~ServicePage()
    {
        frame.hide();
        view.reset();
        service.stop();
        Zq::Tls::setExtraCaFile("");
        QCoreApplication::removeTranslator(&shared);
    }
};

TEST(LivePictures, TheServiceListAndTheWatchWindow)
{
    if (pictures::runInChildren())
        return;
    ServicePage at;
    at.start();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    slothjson::RLivesRequest_t request;
    request.head = at.head;
    slothjson::RResult_t result;
    const slothjson::RLives_Response_t lives =
        RRazUvodaRestfulMgr::get_LivesInfoV3(request, result);
    ASSERT_EQ(lives.data.list.size(), 2u);
    std::string livesText;
    slothjson::dump_to_string(lives, livesText);
    UlmavinView &view = *at.view;
    QWidget &frame = at.frame;
    FakeBus &bus = at.bus;
    const float ratio = at.ratio;
    view.page()->navigation()->setCurrentRow(1);
    view.page()->stack()->setCurrentIndex(1);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame, ::testsupport::kWaitLimitMs));
    // The business's push with the service's answer.
    bus.push("rrazuvoda:live:lives", livesText, "app", 1);
    PelmarkLivePage *livePage = view.page()->livePage();
    QUENLOR_WAIT_UNTIL(livePage->liveList()->liveCount() == 2);
    pictures::expectPicture(&frame, QStringLiteral("list"));
    pictures::expectNoCutTexts(&frame);

    // Under the mouse, a live shows its buttons in place of its time and
    // host, at the display's size as the rest of the row.
    {
        QListView *rows = livePage->liveList()->listView();
        const QRect first = rows->visualRect(livePage->liveList()->modelIndex(0));
        QTest::mouseMove(rows->viewport(), first.center());
        QTest::mouseMove(rows->viewport(), UlmavinWidgetDelegate::watchArea(first, ratio).center());
        auto *delegate = static_cast<UlmavinWidgetDelegate *>(rows->itemDelegate());
        QUENLOR_WAIT_UNTIL(rows->viewport()->underMouse() && delegate->watchHovered());
        pictures::settle();
        pictures::expectPicture(&frame, QStringLiteral("list-hover"));
        QTest::mouseMove(view.page()->navigation(), QPoint(1, 1));
        QUENLOR_WAIT_UNTIL(!rows->viewport()->underMouse());
        pictures::settle();
    }

    // "live View" on the protected live asks for its password in a box of
    // its own, modal: it is pictured from its own loop, then cancelled.
    QListView *protectedList = livePage->liveList()->listView();
    const QRect secondRow = protectedList->visualRect(livePage->liveList()->modelIndex(1));
    RLivePasswordBox *box = view.page()->passwordBox();
    ASSERT_NE(box, nullptr);
    bool pictured = false;
    QTimer::singleShot(0, box, [box, &pictured] {
        if (QTest::qWaitForWindowExposed(box, ::testsupport::kWaitLimitMs)) {
            pictures::expectImage(pictures::grabScreenRegion(box), QStringLiteral("password"));
            pictures::expectNoCutTexts(box);
            pictured = true;
        }
        box->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
    });
    QTest::mouseClick(protectedList->viewport(), Qt::LeftButton, {},
                      UlmavinWidgetDelegate::watchArea(secondRow, ratio).center());
    EXPECT_TRUE(pictured) << "the password box did not show";

    // "live View" on the public seed live, and its first picture.
    QListView *list = livePage->liveList()->listView();
    const QRect firstRow = list->visualRect(livePage->liveList()->modelIndex(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      UlmavinWidgetDelegate::watchArea(firstRow, ratio).center());
    RLivePlayBusiness *play = view.page()->playBusiness();
    ASSERT_NE(play, nullptr);
    QPointer<RLiveWatchPlayer> window = play->window();
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data(), ::testsupport::kWaitLimitMs));
    QUENLOR_WAIT_UNTIL(window && window->framesShown() > 0);
    pictures::expectImage(blanked(window, {window->renderPage(), window->bottomBar()->timeLabel()}),
                          QStringLiteral("watch"));
    // Inside the window's one-pixel frame.
    expectTitleButtonsInPlace(window, {"btnMin", "btnMax", "btnClose"}, ratio, 1);
    pictures::expectNoCutTexts(window);

    // The live's details, opened from the title bar as the user opens them:
    // a card of its own over the picture, not texts on the video.
    QTest::mouseClick(window->titleBar()->detailsLabel(), Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(window->detailWidget() && window->detailWidget()->isVisible());
    pictures::expectPicture(window->detailWidget(), QStringLiteral("watch-details"));
    // A link longer than the card is shortened in its middle by design.
    pictures::expectNoCutTexts(window->detailWidget(), {QStringLiteral("labelLiveLink")});

    window->titleBar()->closeButton()->click();
    QUENLOR_WAIT_UNTIL(play->player() == nullptr);
}

// A recording of the list's last answer with another name, host and id.
slothjson::RRecordItem_t renamed(slothjson::RRecordItem_t record, const std::string &name,
                                 const std::string &host)
{
    record.recordId += 1;
    record.recordIdString = std::to_string(record.recordId);
    record.confName = name;
    record.chairman = host;
    return record;
}

// With the recordings switched on (as a user of the build tree does), the
// live entry opens on the user's recordings as the service answers them: a
// row by the meeting's name and number, the row under the mouse and a chosen
// row with its Watch button, a name and a host longer than the row, and an
// empty list.
TEST(LivePictures, TheServiceRecordingsAndTheirStates)
{
    if (pictures::runInChildren())
        return;
    ServicePage at;
    at.start({{QStringLiteral("plugin/recordlist"), true}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    slothjson::RRecordRequest_t request;
    request.head = at.head;
    request.pageSize = 100;
    request.pageCurrent = 1;
    slothjson::RResult_t result;
    slothjson::RRecords_Response_t records = RRazUvodaRestfulMgr::get_RecordsInfo(request, result);
    ASSERT_EQ(records.data.list.size(), 1u);
    const auto answer = [](const slothjson::RRecords_Response_t &list) {
        std::string text;
        slothjson::dump_to_string(list, text);
        return text;
    };

    at.view->page()->navigation()->setCurrentRow(0);
    at.view->page()->stack()->setCurrentIndex(0);
    at.frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&at.frame, ::testsupport::kWaitLimitMs));
    PelmarkRecordPage *mine = at.view->page()->recordPage()->myRecords();
    RRecordlistWidget *rows = mine->list();
    ASSERT_FALSE(at.bus.sentTo("rrazuvoda:Record:Records").empty()) << "the page asked";
    // The business's push with the service's answer.
    at.bus.push("rrazuvoda:Record:Records", answer(records), "app", 1);
    QUENLOR_WAIT_UNTIL(rows->count() == 1 && rows->isVisible());
    pictures::expectPicture(&at.frame, QStringLiteral("records"));
    pictures::expectNoCutTexts(&at.frame);
    // The row's stamp was last filled for the seed's row.
    EXPECT_TRUE(
        rows->delegate()->rowWidget()->confNum()->text().endsWith(QStringLiteral("80018001")))
        << rows->delegate()->rowWidget()->confNum()->text().toStdString();
    EXPECT_EQ(rows->delegate()->rowWidget()->topic()->text(), QStringLiteral("Weekly sync"));

    // Under the mouse, the row shows its Watch button in place of its time
    // and host; on the button, the button lightens.
    QListView *list = rows->listView();
    QStyleOptionViewItem option;
    option.rect = list->visualRect(rows->index(0));
    // A move warps the pointer: the window system's motion comes back later,
    // after the test goes on on a busy machine; each is waited for.
    QTest::mouseMove(list->viewport(), option.rect.center());
    QTest::mouseMove(list->viewport(),
                     rows->delegate()->watchArea(option, rows->index(0)).center());
    QUENLOR_WAIT_UNTIL(list->viewport()->underMouse() && rows->delegate()->watchHovered());
    pictures::settle();
    pictures::expectPicture(&at.frame, QStringLiteral("records-hover"));
    QTest::mouseMove(at.view->page()->navigation(), QPoint(1, 1));
    QUENLOR_WAIT_UNTIL(!list->viewport()->underMouse());
    pictures::settle();

    // Chosen, the row keeps its Watch button.
    rows->selectRow(0);
    pictures::settle();
    pictures::expectPicture(&at.frame, QStringLiteral("records-chosen"));

    // A name and a host longer than the row: each shortened at its end.
    slothjson::RRecords_Response_t longer = records;
    longer.data.list.push_back(
        renamed(records.data.list[0],
                "Quarterly planning with every team of the company and its partners abroad",
                "Alexandra Konstantinopoulou-Whitfield"));
    at.bus.push("rrazuvoda:Record:Records", answer(longer), "app", 1);
    QUENLOR_WAIT_UNTIL(rows->count() == 2);
    rows->clearSelection();
    pictures::settle();
    pictures::expectPicture(&at.frame, QStringLiteral("records-long"));

    // No recording: the empty page says so.
    slothjson::RRecords_Response_t none = records;
    none.data.list.clear();
    at.bus.push("rrazuvoda:Record:Records", answer(none), "app", 1);
    QUENLOR_WAIT_UNTIL(mine->currentIndex() == PelmarkRecordPage::RecordEmpty);
    pictures::settle();
    pictures::expectPicture(&at.frame, QStringLiteral("records-empty"));
    pictures::expectNoCutTexts(&at.frame);
}

} // namespace

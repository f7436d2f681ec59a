// The live page with the list the local service answers, and the watch
// window it opens, checked by their pictures and for texts that do not fit,
// in English and Chinese at both screen ratios. The watch window's picture
// and its time watched change with every run and are painted over.
#include "foundation/ui/UiHelpers.h"
#include "plugins/home/tests/FakeBus.h"

#include "messages/RLivesRequest_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/guikit/RClickableLabel.h"
#include "platform/guikit/RLiveDetailWgt.h"
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/RLivePasswordBox.h"
#include "plugins/live/UlmavinPage.h"
#include "plugins/live/UlmavinView.h"
#include "plugins/live/UlmavinWidget.h"
#include "plugins/live/player/RLivePlayBusiness.h"
#include "plugins/live/player/RLiveWatchPlayer.h"
#include "plugins/meeting/tests/PictureProgramFolder.h"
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
#include <QSslConfiguration>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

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

TEST(LivePictures, TheServiceListAndTheWatchWindow)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();
    QTemporaryDir data;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(data.filePath("output.raw")));

    RLocalService service;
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
    slothjson::RLivesRequest_t request;
    request.head.appId = "app";
    request.head.secretKey = "key";
    request.head.token = user.token;
    slothjson::RResult_t result;
    const slothjson::RLives_Response_t lives =
        RRazUvodaRestfulMgr::get_LivesInfoV3(request, result);
    ASSERT_EQ(lives.data.list.size(), 2u);
    std::string livesText;
    slothjson::dump_to_string(lives, livesText);

    // The shared widgets' texts come from the home window's catalogue, which
    // the program has installed before any page opens.
    QTranslator shared;
    ASSERT_TRUE(shared.load(
        QDir(folder.path())
            .filePath(
                QStringLiteral("translations/homepage.%1.qm").arg(pictures::languageSetting()))));
    QCoreApplication::installTranslator(&shared);

    // The page as the home frame shows it: its two columns side by side.
    FakeBus bus;
    FakeConfig config(&bus);
    UlmavinView view(&config);
    view.initWidget();
    QWidget frame;
    const float ratio = Lomadex::displayRadio();
    frame.resize(int(916 * ratio), int(668 * ratio));
    auto *row = new QHBoxLayout(&frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(view.secondLevelWidget());
    row->addWidget(view.threeLevelWidget());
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
        box->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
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
    service.stop();
    Zq::Tls::setExtraCaFile("");
    QCoreApplication::removeTranslator(&shared);
}

} // namespace

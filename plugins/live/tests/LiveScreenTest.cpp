// The live list and the watch window on a real X display (Xvfb with Mesa),
// against the local service: the list the service answers fills the page,
// "live View" plays the seed live from the service over HTTPS, its blocks
// reach the render page and SDL's disk driver records the beeps; closing the
// window ends the player. The captures go into $QUENLOR_SCREENSHOT_DIR when
// set.
#include "plugins/home/tests/FakeBus.h"

#include "messages/RLivesRequest_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/UlmavinPage.h"
#include "plugins/live/UlmavinView.h"
#include "plugins/live/UlmavinWidget.h"
#include "plugins/live/player/RLivePlayBusiness.h"
#include "plugins/live/player/RLiveWatchPlayer.h"
#include "plugins/live/player/VideoPlayerLive.h"
#include "render/ROpenglRenderWidget.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "testsupport/GtestWait.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSslConfiguration>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Lives;

namespace {

void save(const QImage &image, const char *name)
{
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

// The generated picture: its index blocks along the top give bright and dark
// spots both (a flash is bright all over, an empty page one colour).
bool showsBlocks(QWidget *video)
{
    const QImage image = video->grab().toImage();
    bool bright = false;
    bool dark = false;
    for (int y = 4; y < image.height() - 4; y += 4) {
        for (int x = 4; x < image.width() - 4; x += 4) {
            const int gray = qGray(image.pixel(x, y));
            bright = bright || gray > 200;
            dark = dark || gray < 30;
        }
    }
    return bright && dark;
}

// The frame index the picture shows: 16 blocks over its top quarter, the
// most significant bit first; -1 for a flash (white all over) or no picture.
int frameIndex(QWidget *video)
{
    const QImage image = video->grab().toImage();
    int index = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const int x = int((bit + 0.5) * image.width() / 16);
        index = (index << 1) | (qGray(image.pixel(x, image.height() / 8)) > 128 ? 1 : 0);
    }
    return index == 0xffff ? -1 : index;
}

} // namespace

TEST(UlmavinScreen, TheServiceLiveListAndItsPictureInTheWatchWindow)
{
    QTemporaryDir data;
    const QString recording = data.filePath("output.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recording));

    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    QSslConfiguration tls = previous;
    tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    // The media library trusts the program's own authority for media.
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

    // The page as the home frame shows it: its two columns side by side.
    FakeBus bus;
    FakeConfig config(&bus);
    UlmavinView view(&config);
    view.initWidget();
    QWidget frame;
    frame.resize(916, 668);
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
    ASSERT_EQ(livePage->currentIndex(), 0);
    ASSERT_EQ(livePage->liveList()->liveCount(), 2);
    QListView *list = livePage->liveList()->listView();
    const QRect firstRow = list->visualRect(livePage->liveList()->modelIndex(0));
    EXPECT_GE(firstRow.height(), 60) << "rows as the page's style sheet sizes them";
    save(frame.grab().toImage(), "ulmavin-list.png");

    // "live View" on the public seed live.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      UlmavinWidgetDelegate::watchArea(firstRow, 1.0f).center());
    RLivePlayBusiness *play = view.page()->playBusiness();
    ASSERT_NE(play, nullptr);
    QPointer<RLiveWatchPlayer> window = play->window();
    ASSERT_FALSE(window.isNull());
    QPointer<VideoPlayerLive> player = play->player();
    ASSERT_FALSE(player.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data(), ::testsupport::kWaitLimitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window && showsBlocks(window->renderPage()); }, 30000))
        << "the seed live's blocks in the render page";
    EXPECT_GT(window->framesShown(), 0);
    // The pictures come in their order.
    int first = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window && (first = frameIndex(window->renderPage())) > 0; }, 30000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window && frameIndex(window->renderPage()) > first; }, 30000))
        << "after picture " << first;
    save(window->grab().toImage(), "ulmavin-watch.png");
    // A second of sound reaches the device: the beep at the flash.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFileInfo(recording).size() > 2 * 48000 * 2; }, 30000));

    // The time watched runs from the first picture.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->bottomBar()->timeLabel()->text() != QStringLiteral("0:00:00"); },
        30000));
    window->titleBar()->closeButton()->click();
    EXPECT_TRUE(play->playingLiveText().empty());
    EXPECT_FALSE(window->isVisible());
    // The player's threads have ended; the player goes with the event loop.
    QUENLOR_WAIT_UNTIL(player.isNull());

    QFile raw(recording);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    const auto *samples = reinterpret_cast<const int16_t *>(bytes.constData());
    int peak = 0;
    for (int i = 0; i < bytes.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    EXPECT_GT(peak, 8000) << "the beeps are heard";

    service.stop();
    QSslConfiguration::setDefaultConfiguration(previous);
    Zq::Tls::setExtraCaFile("");
}

// On an X server without a window manager nobody answers the request for
// full screen: the window takes the whole screen itself, and comes back to
// the place it had.
TEST(UlmavinScreen, FullScreenFillsTheScreenWithoutAWindowManager)
{
    RLiveWatchPlayer window(nullptr, 1.0f);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    const QRect normal = window.geometry();
    const QScreen *screen = QGuiApplication::screenAt(normal.center());
    ASSERT_NE(screen, nullptr);
    window.setFullScreenMode(true);
    QUENLOR_WAIT_UNTIL(window.geometry() == screen->geometry());
    EXPECT_TRUE(window.isFullScreenMode());
    save(window.grab().toImage(), "ulmavin-watch-fullscreen.png");
    window.setFullScreenMode(false);
    QUENLOR_WAIT_UNTIL(window.geometry() == normal);
    EXPECT_FALSE(window.isFullScreenMode());
}

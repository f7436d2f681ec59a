// The chat, sign-in, vote and subtitle buttons in the meeting window's
// control bar on a real X display (Xvfb), without any skin style sheet:
// their captions stand on one line and apart from each other. Captures go
// to $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Zq::RDaveVOView;

TEST(ControlBarButtonsScreen, TheCaptionsStandOnOneLineAndApart)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("davevo.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        for (const char *key : {"/TestControlBtn/BtnChat", "/TestControlBtn/BtnSign",
                                "/TestControlBtn/BtnVote", "/TestControlBtn/BtnRealtimesubtitle"})
            s.setValue(key, true);
    }
    const float ratio = Wendrill::displayRadio();
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget { background: #20242c; color: white; }"));
    window.resize(int(1280 * ratio), int(72 * ratio));
    auto *bar = new RMainControlBarWidget(&window);
    bar->setGeometry(window.rect());
    RChatComponent chat;
    RSignComponent sign;
    RVoteComponent vote;
    RRealtimesubtitleComponent subtitle;
    chat.setSettingsFile(ini);
    sign.setSettingsFile(ini);
    vote.setSettingsFile(ini);
    subtitle.setSettingsFile(ini);
    for (QWidget *button : {chat.getHomePageButton(bar), sign.getHomePageButton(bar),
                            vote.getHomePageButton(bar), subtitle.getHomePageButton(bar)}) {
        ASSERT_NE(button, nullptr);
        bar->addCenterWidget(button);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    struct Caption
    {
        QString name;
        QRect rect;
    };
    std::vector<Caption> captions;
    for (const char *name : {"btnchat", "btnSign", "btnVote", "btnSubTitle"}) {
        auto *button = bar->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        auto *text = button->findChild<QLabel *>(QStringLiteral("textLabel"));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_FALSE(text->text().isEmpty()) << name;
        captions.push_back(
            {QLatin1String(name), QRect(text->mapTo(&window, QPoint(0, 0)), text->size())});
    }
    std::sort(captions.begin(), captions.end(),
              [](const Caption &a, const Caption &b) { return a.rect.left() < b.rect.left(); });
    for (std::size_t i = 1; i < captions.size(); ++i) {
        const Caption &left = captions[i - 1];
        const Caption &right = captions[i];
        // One line: the same vertical middle as the first caption.
        EXPECT_LE(qAbs(right.rect.center().y() - captions[0].rect.center().y()), 1)
            << right.name.toStdString() << " at " << right.rect.center().y() << ", "
            << captions[0].name.toStdString() << " at " << captions[0].rect.center().y();
        // Apart: a visible gap between neighbouring captions.
        EXPECT_GE(right.rect.left() - left.rect.right(), int(12 * ratio))
            << left.name.toStdString() << " and " << right.name.toStdString() << " run together";
    }

    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.size(), window.size() * window.devicePixelRatioF());
    testsupport::screenshots::expectShot(
        &window, image,
        QStringLiteral("control-bar-meeting-features-%1").arg(ratio == 1.5f ? "1.5" : "1.0"));
}

// Captions on and off again: the Captions button reads "Stop captions" while
// they run and is wider (the caption the component gives it); once they are off the bar looks as it
// did before, the button back at its width and its neighbour back beside it.
TEST(ControlBarButtonsScreen, TheBarLooksAsBeforeOnceCaptionsAreOffAgain)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("davevo.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        for (const char *key : {"/TestControlBtn/BtnChat", "/TestControlBtn/BtnRealtimesubtitle"})
            s.setValue(key, true);
    }
    const float ratio = Wendrill::displayRadio();
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget { background: #20242c; color: white; }"));
    window.resize(int(800 * ratio), int(72 * ratio));
    auto *bar = new RMainControlBarWidget(&window);
    bar->setGeometry(window.rect());
    RRealtimesubtitleComponent subtitle;
    RChatComponent chat;
    subtitle.setSettingsFile(ini);
    chat.setSettingsFile(ini);
    QWidget *captions = subtitle.getHomePageButton(bar);
    ASSERT_NE(captions, nullptr);
    bar->addCenterWidget(captions);
    bar->addCenterWidget(chat.getHomePageButton(bar));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    const auto settled = [&] {
        for (int turn = 0; turn < 10; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        return window.grab().toImage();
    };
    const QImage before = settled();
    const int width = captions->width();

    // The component's two captions as it sets them when captions go on and
    // off (untranslated: "Stop captions" and "Captions" in English).
    auto *button = qobject_cast<RGraphicButton *>(captions);
    ASSERT_NE(button, nullptr);
    const QString off = button->text();
    button->setTextAndAutoResize(QStringLiteral("CloseRealTimeSubTitle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return captions->width() > width; }, 5000))
        << "the longer caption did not widen the button";
    const QImage on = settled();
    EXPECT_NE(on, before);

    button->setTextAndAutoResize(off);
    EXPECT_TRUE(QTest::qWaitFor([&] { return captions->width() == width; }, 5000))
        << "the button stays " << captions->width() << " wide, was " << width;
    const QImage after = settled();
    EXPECT_EQ(after, before) << "the bar does not look as it did before the captions";
    testsupport::screenshots::expectShot(&window, before, QStringLiteral("captions-button-before"));
    testsupport::screenshots::expectShot(&window, on, QStringLiteral("captions-button-on"));
    testsupport::screenshots::expectShot(&window, after, QStringLiteral("captions-button-after"));
}

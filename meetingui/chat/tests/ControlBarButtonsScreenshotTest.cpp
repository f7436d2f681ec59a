// The chat, sign-in, vote and subtitle buttons in the meeting window's
// control bar on a real X display (Xvfb), without any skin style sheet:
// their captions stand on one line and apart from each other. Captures go
// to $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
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

// "Connect Audio": the prompt connects with the microphone muted unless the
// box is ticked and forgets the tick whenever it hides; the tip above the
// button appears after the asked delay, points at the button and hides by
// itself; a request before the button exists does nothing.
#include "meetingui/settings/RAudioSwitchComponent.h"
#include "meetingui/settings/RAudioSwitchWidget.h"
#include "meetingui/settings/RTriangleTipWidget.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Zq::RDaveVOView;

TEST(AudioSwitchTest, PromptConnectsMutedUnlessTheBoxIsTicked)
{
    QWidget window;
    window.resize(800, 600);
    IComponent::setMainWidget(&window);
    RAudioSwitchComponent sw;
    // Asked before the button exists: nothing to click, nothing opens.
    sw.clickAudioSwitch();
    EXPECT_EQ(sw.prompt(), nullptr);
    QWidget *button = sw.getHomePageButton(&window);
    EXPECT_EQ(button->objectName(), QStringLiteral("btnAudioSwitch"));
    EXPECT_EQ(static_cast<RGraphicButton *>(button)->text(), QStringLiteral("Connect Audio"));
    window.show();
    std::vector<bool> asked;
    sw.signal_connectAudio.connect([&asked](bool mute) { asked.push_back(mute); });

    struct Row
    {
        bool tick;
        const char *how; // the button that ends the prompt
        std::vector<bool> expected;
    } rows[] = {{false, "btnConnect", {true}},
                {true, "btnConnect", {false}},
                {true, "btnCancel", {}},
                {true, "btnClose", {}},
                {true, nullptr, {}}};
    for (const Row &r : rows) {
        asked.clear();
        sw.clickAudioSwitch();
        RAudioSwitchWidget *prompt = sw.prompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_EQ(sw.getHomePageWidget(), prompt);
        auto *box = prompt->findChild<QCheckBox *>(QStringLiteral("checkBoxTurnOn"));
        // Every opening starts unticked.
        EXPECT_FALSE(box->isChecked());
        box->setChecked(r.tick);
        if (r.how)
            prompt->findChild<QPushButton *>(QLatin1String(r.how))->click();
        else
            sw.hideAudioSwitchTips();
        EXPECT_FALSE(prompt->isVisible()) << (r.how ? r.how : "hidden");
        EXPECT_EQ(asked, r.expected) << (r.how ? r.how : "hidden");
    }
    EXPECT_EQ(RAudioSwitchWidget::promptSize(1.5f, true), QSize(561, 339));
    EXPECT_EQ(RAudioSwitchWidget::promptSize(1.0f, false), QSize(374, 269));
    IComponent::setMainWidget(nullptr);
}

TEST(AudioSwitchTest, TipAfterTheDelayPointsAtTheButtonAndHidesItself)
{
    QWidget window;
    window.resize(800, 600);
    auto *bar = new QWidget(&window);
    bar->setGeometry(100, 520, 600, 80);
    IComponent::setMainWidget(&window);
    RAudioSwitchComponent sw;
    QWidget *button = sw.getHomePageButton(bar);
    button->move(30, 10);
    window.show();
    EXPECT_FALSE(sw.isConnectAudioTipVisible());

    sw.showConnectAudioTipLater(200);
    EXPECT_EQ(sw.tip(), nullptr);
    QUENLOR_WAIT_UNTIL(sw.isConnectAudioTipVisible());
    RTriangleTipWidget *tip = sw.tip();
    EXPECT_EQ(tip->text(), QStringLiteral("Click here to connect audio"));
    EXPECT_EQ(tip->arrowX(), button->width() / 2);
    // Over the button, counted once from the main widget: the tip's left
    // edge is the button's and its bottom 4 pixels (times the ratio) above.
    const int gap = static_cast<int>(4 * Wendrill::displayRadio());
    EXPECT_EQ(tip->pos(), QPoint(130, 530 - tip->height() - gap));
    QUENLOR_WAIT_UNTIL(!sw.isConnectAudioTipVisible());

    // A hidden button: the tip goes where the button was.
    button->hide();
    sw.showConnectAudioTip();
    EXPECT_EQ(tip->pos(), QPoint(130, 530 - tip->height() - gap));
    sw.hideConnectAudioTip();
    EXPECT_FALSE(sw.isConnectAudioTipVisible());
    EXPECT_FALSE(tip->timerActive());
    IComponent::setMainWidget(nullptr);
}

// The pointing bubble on its own: its form's line, the pointer's size with
// the ratio, a white body, and how long a showing lasts.
TEST(AudioSwitchTest, TheBubbleShowsForTheAskedTimeOrStays)
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    RTriangleTipWidget tip(&parent);
    EXPECT_EQ(tip.text(), QStringLiteral("点击此处连接音频"));
    EXPECT_FALSE(tip.isWindow()) << "the bubble stays a child of its parent";
    const float r = Wendrill::displayRadio();
    EXPECT_EQ(tip.triangleHeight(), static_cast<int>(8 * r));
    tip.setText(QStringLiteral("Click here to connect audio"));
    tip.setArrowX(40);

    // Less than 0: shown without a timer.
    tip.showTip(-1);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_FALSE(tip.timerActive());
    // The body is white, the pointer under it at the arrow's x, the space
    // beside the pointer clear.
    const QImage picture = tip.grab().toImage();
    const int bottom = picture.height() - 1;
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, int(3 * r))).rgb(),
              QColor(Qt::white).rgb());
    EXPECT_EQ(QColor(picture.pixel(40, bottom - int(2 * r))).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 3, bottom - 1)), 0);

    // 0: hidden as soon as the event loop runs.
    tip.showTip(0);
    EXPECT_TRUE(tip.timerActive());
    QUENLOR_WAIT_UNTIL(!tip.isVisible());
    EXPECT_FALSE(tip.timerActive());
}

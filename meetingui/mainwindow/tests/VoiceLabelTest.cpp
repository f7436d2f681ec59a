// The meeting window's speaker label over the real label of the video
// library: made on first use through the program's factory, it names the
// speaker (elided, "none" for nobody) and shows only where the layout does
// not already show who speaks; a drag keeps it inside the video area.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/video/RVoicingWidget.h"
#include "testsupport/GtestWait.h"

#include <QLabel>
#include <QMetaObject>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using namespace Zq::RDaveVOView;

namespace {

struct Scene
{
    RMainWindow window;
    RIMainWindowView *view = &window;
    int mode = 0;
    bool projector = false;
    bool proScreen = false;
    bool filter = true;
    boost::signals2::scoped_connection links[4];

    Scene()
    {
        window.setVoiceWidgetFactory(
            [](QWidget *parent) { return static_cast<QWidget *>(new RVoicingWidget(parent)); });
        links[0] = view->signal_getLayoutConfigType.connect(
            [this](rudvane::LurmontConfigType &m) { m = rudvane::LurmontConfigType(mode); });
        links[1] = view->signal_getIsProjector.connect([this](bool &p) { p = projector; });
        links[2] = view->signal_getIsProScreenUser.connect([this](bool &p) { p = proScreen; });
        links[3] = view->signal_getLayoutFilter.connect([this](bool &f) { f = filter; });
        view->showMainPage(std::string(), std::string(), false);
        window.resize(1200, 700);
        window.show();
    }
    RVoicingWidget *label() const { return qobject_cast<RVoicingWidget *>(window.voiceWidget()); }
};

} // namespace

TEST(VoiceLabel, ShownOnlyWhereTheLayoutDoesNotShowWhoSpeaks)
{
    struct Case
    {
        const char *name;
        bool visible;
        int mode;
        bool projector, proScreen, filter;
        bool shown;
    } cases[] = {
        {"a gallery without the participants who have no video", true, 4, false, false, true, true},
        {"asked hidden", false, 4, false, false, true, false},
        {"the speaker layout", true, 104, false, false, true, false},
        {"our share", true, 4, true, false, true, false},
        {"the projector's user", true, 4, false, true, true, false},
        {"every participant has a tile", true, 4, false, false, false, false},
    };
    for (const Case &c : cases) {
        Scene s;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, ::testsupport::kWaitLimitMs)) << c.name;
        s.mode = c.mode;
        s.projector = c.projector;
        s.proScreen = c.proScreen;
        s.filter = c.filter;
        EXPECT_EQ(s.label(), nullptr) << "made before its first use";
        s.view->setVoiceWgtSpeakerName(c.visible, "Ada");
        ASSERT_NE(s.label(), nullptr) << c.name;
        EXPECT_EQ(s.label()->parentWidget(), &s.window);
        EXPECT_EQ(s.label()->isVisible(), c.shown) << c.name;
        EXPECT_EQ(s.label()->nameLabel()->text().toStdString(), "Ada") << c.name;
    }
}

TEST(VoiceLabel, NamesTheSpeakerElidedOrNoneAndStaysInsideTheVideoArea)
{
    Scene s;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, ::testsupport::kWaitLimitMs));
    s.view->setVoiceWgtSpeakerName(true, "Ada");
    RVoicingWidget *label = s.label();
    ASSERT_NE(label, nullptr);
    // Placed at the right edge, 12 pixels in.
    EXPECT_EQ(label->x() + label->width(), s.window.width() - 12);
    // A long name is elided; nobody reads "none".
    s.view->setVoiceWgtSpeakerName(true, std::string(80, 'W'));
    const QString shown = label->nameLabel()->text();
    EXPECT_LT(shown.size(), 80);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    s.view->setVoiceWgtSpeakerName(true, std::string());
    EXPECT_EQ(label->nameLabel()->text().toStdString(), "none");
    // The name's time is up: "none" again.
    s.view->setVoiceWgtSpeakerName(true, "Bo");
    QMetaObject::invokeMethod(&s.window, "onVoiceWgtTimerOut");
    EXPECT_EQ(label->nameLabel()->text().toStdString(), "none");

    // Dragged beyond the window: kept inside the video area, below the bars
    // and above the control bar.
    struct Drag
    {
        QPoint to;
        const char *name;
    } drags[] = {{QPoint(-500, -500), "up and left"}, {QPoint(5000, 5000), "down and right"}};
    for (const Drag &d : drags) {
        emit label->signal_smallVideoWidgetMove(d.to);
        const QRect at = label->geometry();
        EXPECT_GE(at.left(), 0) << d.name;
        EXPECT_LE(at.right(), s.window.width() - 1) << d.name;
        EXPECT_GT(at.top(), 0) << d.name;
        EXPECT_LT(at.bottom(), s.window.height() - 1) << d.name;
    }
    // Asked to hide, it hides.
    s.view->setUserSpeakisVisible(false);
    EXPECT_FALSE(label->isVisible());
}

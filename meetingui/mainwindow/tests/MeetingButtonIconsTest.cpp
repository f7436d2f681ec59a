// The control bar's buttons as the bar dresses them: the picture follows
// the state their component sets, and the caption is never cut, in English
// or in Chinese, however the caption changes later.
#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "platform/guikit/RGraphicButton.h"
#include "testsupport/GtestWait.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Zq::RDaveVOView::meetingButtonIcon;
using Zq::RDaveVOView::RMainControlBarWidget;

namespace {

QString shownIcon(QWidget *button)
{
    return button->property("meetingIcon").toString();
}

} // namespace

TEST(MeetingButtonIcons, ThePictureFollowsTheStateTheComponentSets)
{
    struct Case
    {
        const char *name;
        int style;
        const char *icon;
    } cases[] = {
        {"btnMute", 0, "meeting-mic"},
        {"btnMute", 1, "meeting-mic-off"},
        {"btnMute", 2, "meeting-mic-off"},
        {"btnMute", 5, "meeting-speaker"},
        {"btnMute", 9, "meeting-mic"},
        {"btnMute", 3, "meeting-mic"},
        {"btnMute", 4, "meeting-mic"},
        {"muteWidget", 3, "meeting-mic"},
        {"btnVideo", 0, "meeting-camera"},
        {"btnVideo", 1, "meeting-camera-off"},
        {"btnVideo", 2, "meeting-camera-off"},
        {"btnHandup", 0, "meeting-mic-off"},
        {"btnHandup", 1, "meeting-hand"},
        {"btnHandup", 2, "meeting-hand-down"},
        {"btnShare", 0, "meeting-share"},
        {"btnMax", 0, "window-maximize"},
        {"btnMax", 1, "window-restore"},
        {"mmenu_btnLock", 1, "meeting-unlock"},
        {"btnAttendee", 3, "meeting-participants"},
    };
    RMainControlBarWidget bar;
    bar.resize(1000, 64);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.style));
        EXPECT_EQ(meetingButtonIcon(QLatin1String(c.name), c.style), QLatin1String(c.icon));
    }
    EXPECT_TRUE(meetingButtonIcon(QStringLiteral("noSuchButton"), 0).isEmpty());

    // A button on the bar changes its picture when its component restyles it.
    auto *mic = new RGraphicButton;
    mic->setObjectName(QStringLiteral("btnMute"));
    mic->setProperty("CurStyle", 0);
    mic->setTextAndAutoResize(QStringLiteral("Microphone"));
    bar.addLeftWidget(mic);
    bar.show();
    EXPECT_EQ(shownIcon(mic), QStringLiteral("meeting-mic"));
    for (const auto &[style, icon] :
         {std::pair{1, "meeting-mic-off"}, std::pair{5, "meeting-speaker"},
          std::pair{0, "meeting-mic"}}) {
        mic->setProperty("CurStyle", style);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownIcon(mic) == QLatin1String(icon); }, 5000))
            << style << ": " << shownIcon(mic).toStdString();
    }
    auto *picture = mic->findChild<QLabel *>(QStringLiteral("picLabel"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
}

// The microphone's level styles fill its head step by step, the tool bar's
// (3, 4, 6 to 12: 5 is listen-only) and the share bar's (3 to 11) alike; the
// other styles show no level.
TEST(MeetingButtonIcons, TheMicrophoneFillsWithTheLevelStyles)
{
    using Zq::RDaveVOView::meetingMicLevelStep;
    struct Case
    {
        const char *name;
        int style;
        int step;
    } cases[] = {
        {"btnMute", 0, 0},     {"btnMute", 1, 0},    {"btnMute", 2, 0},    {"btnMute", 3, 1},
        {"btnMute", 4, 2},     {"btnMute", 5, 0},    {"btnMute", 6, 3},    {"btnMute", 11, 8},
        {"btnMute", 12, 9},    {"muteWidget", 0, 0}, {"muteWidget", 1, 0}, {"muteWidget", 3, 1},
        {"muteWidget", 11, 9}, {"btnVideo", 6, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.style));
        EXPECT_EQ(meetingMicLevelStep(QLatin1String(c.name), c.style), c.step);
    }
    // Louder fills more of the head in the voice's colour.
    const auto filled = [](int step) {
        const QImage picture =
            Zq::RDaveVOView::meetingMicPicture(QSize(24, 24), Qt::black, step, 1.0).toImage();
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += QColor(picture.pixel(x, y)).green() > 150 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(filled(0), 0);
    EXPECT_GT(filled(1), 0);
    EXPECT_GT(filled(5), filled(1));
    EXPECT_GT(filled(9), filled(5));
}

// The picture drawn is the button's own, whatever else its owner put on it
// under the same name (a mark of its own beside the picture).
TEST(MeetingButtonIcons, ThePictureDrawnIsTheButtonsOwn)
{
    RMainControlBarWidget bar;
    bar.resize(1000, 64);
    auto *mic = new RGraphicButton;
    mic->setObjectName(QStringLiteral("btnMute"));
    mic->setProperty("CurStyle", 1);
    auto *mark = new QLabel(mic);
    mark->setObjectName(QStringLiteral("picLabel"));
    mic->setTextAndAutoResize(QStringLiteral("Microphone"));
    bar.addLeftWidget(mic);
    bar.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownIcon(mic) == "meeting-mic-off"; }, 5000));
    EXPECT_FALSE(mic->pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(mark->pixmap(Qt::ReturnByValue).isNull()) << "drawn on the owner's mark";
}

// Dressing a button again redraws the dresser it has, never adds a second,
// whatever its owner named its own children.
TEST(MeetingButtonIcons, ADressedButtonKeepsItsOneDresser)
{
    QPushButton share;
    share.setObjectName(QStringLiteral("btnShare"));
    auto *owners = new QObject(&share);
    owners->setObjectName(QStringLiteral("meetingButtonDresser"));
    const auto helpers = [&] {
        int count = 0;
        for (QObject *child : share.children())
            count += child->isWidgetType() ? 0 : 1;
        return count;
    };
    Zq::RDaveVOView::dressMeetingButton(&share);
    EXPECT_EQ(shownIcon(&share), QStringLiteral("meeting-share"));
    EXPECT_FALSE(share.icon().isNull());
    const int dressed = helpers();
    for (int again = 0; again < 3; ++again)
        Zq::RDaveVOView::dressMeetingButton(&share);
    EXPECT_EQ(helpers(), dressed);
    EXPECT_EQ(owners->parent(), &share);
}

TEST(MeetingButtonIcons, CaptionsAreWholeInEitherLanguageAndAfterAChange)
{
    RMainControlBarWidget bar;
    bar.resize(1400, 64);
    const QString captions[] = {QStringLiteral("Microphone"),       QStringLiteral("麦克风"),
                                QStringLiteral("RealTimeSubTitle"), QStringLiteral("实时字幕设置"),
                                QStringLiteral("Participants"),     QStringLiteral("参会者")};
    std::vector<RGraphicButton *> buttons;
    for (const QString &caption : captions) {
        auto *b = new RGraphicButton;
        b->setObjectName(QStringLiteral("btnchat"));
        b->setProperty("CurStyle", 0);
        b->setTextAndAutoResize(caption);
        bar.addCenterWidget(b);
        buttons.push_back(b);
    }
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, ::testsupport::kWaitLimitMs));
    auto whole = [](RGraphicButton *b) {
        auto *caption = b->findChild<QLabel *>(QStringLiteral("textLabel"));
        const int text = caption->fontMetrics().horizontalAdvance(caption->text());
        return caption->width() >= text && b->width() >= text;
    };
    for (RGraphicButton *b : buttons)
        EXPECT_TRUE(QTest::qWaitFor([&] { return whole(b); }, 5000)) << b->text().toStdString();
    // A longer caption later (Raise Hand becomes Lower Hand, a language
    // switch): the button grows with it.
    buttons[1]->setText(QStringLiteral("麦克风已被主持人静音"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return whole(buttons[1]); }, 5000));
    // The bar lays them out again: neighbours do not overlap.
    auto apart = [&] {
        for (size_t i = 1; i < buttons.size(); ++i)
            if (buttons[i - 1]->geometry().right() >= buttons[i]->geometry().left())
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(apart, 5000)) << "a grown caption overlaps its neighbour";
}

// The Captions button while captions are on reads "Stop captions" and is
// wider; when they go off again it is back to the width it had, and its
// neighbours close up. A width the component set of its own stays.
TEST(MeetingButtonIcons, AShorterCaptionAgainGivesTheButtonItsWidthBack)
{
    RMainControlBarWidget bar;
    bar.resize(1000, 64);
    auto *captions = new RGraphicButton;
    captions->setObjectName(QStringLiteral("btnSubTitle"));
    captions->setProperty("CurStyle", 0);
    captions->setTextAndAutoResize(QStringLiteral("Captions"));
    auto *wide = new RGraphicButton;
    wide->setObjectName(QStringLiteral("btnchat"));
    wide->setProperty("CurStyle", 0);
    wide->setMinimumWidth(200);
    wide->setTextAndAutoResize(QStringLiteral("Chat"));
    bar.addCenterWidget(captions);
    bar.addCenterWidget(wide);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, ::testsupport::kWaitLimitMs));
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wide->width() >= 200; }, 5000));
    const int before = captions->width();
    ASSERT_GT(before, 0);

    captions->setTextAndAutoResize(QStringLiteral("Stop captions and the transcript"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return captions->width() > before; }, 5000));
    captions->setTextAndAutoResize(QStringLiteral("Captions"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return captions->width() == before; }, 5000))
        << "stays " << captions->width() << " wide, was " << before;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return captions->geometry().right() < wide->geometry().left(); }, 5000));

    // The component's own width is no caption's: a short caption keeps it.
    wide->setTextAndAutoResize(QStringLiteral("A chat caption longer than two hundred pixels"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wide->width() > 200; }, 5000));
    wide->setTextAndAutoResize(QStringLiteral("Chat"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return wide->width() == 200; }, 5000)) << wide->width();
    QCoreApplication::processEvents();
    EXPECT_EQ(wide->minimumWidth(), 200);
}

// A bar at rest lays out and paints nothing more: a dressed button that set
// its picture again at each of its own layout requests kept the window
// painting as fast as the event loop turned, a core's worth in a meeting;
// an arrow whose frame shows a row under its picture grew a row taller at
// each of its passes.
TEST(MeetingButtonIcons, ABarAtRestPaintsNothingMore)
{
    RMainControlBarWidget bar;
    bar.resize(1000, 64);
    bar.setFixedHeight(64); // as the meeting window holds it
    enum Kind { Captioned, Arrow, ArrowWithCaptionRow };
    const auto button = [&](const char *name, Kind kind) {
        auto *b = new RGraphicButton;
        b->setObjectName(QLatin1String(name));
        b->setProperty("CurStyle", 0);
        if (kind == Captioned) {
            b->setTextAndAutoResize(QStringLiteral("Caption"));
        } else {
            // An arrow as the components make theirs; one keeps its empty
            // caption's row.
            b->setStretchList({28, 24});
            b->setOrientation(Qt::Vertical);
            b->setLayoutMargins(QMargins(0, 0, 0, 0));
            b->setTextVisible(kind == ArrowWithCaptionRow);
        }
        bar.addLeftWidget(b);
        return b;
    };
    // An arrow with nobody to its left, a button and the arrow beside it,
    // another button and its arrow with a caption's row.
    RGraphicButton *const buttons[] = {
        button("videoMoreWidget", Arrow), button("btnMute", Captioned),
        button("audioMoreWidget", Arrow), button("btnSubTitle", Captioned),
        button("btnSubtitleMore", ArrowWithCaptionRow)};
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, ::testsupport::kWaitLimitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownIcon(buttons[1]) == "meeting-mic"; }, 5000));

    struct Counter : QObject
    {
        QStringList events;
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            if (e->type() == QEvent::Paint || e->type() == QEvent::LayoutRequest)
                events << watched->objectName() +
                              (e->type() == QEvent::Paint ? " paint" : " layout");
            return false;
        }
    } counter;
    for (RGraphicButton *b : buttons) {
        b->installEventFilter(&counter);
        b->frame()->installEventFilter(&counter);
        b->pictureLabel()->installEventFilter(&counter);
    }
    // Whatever the first layouts still ask is done within a few turns.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    counter.events.clear();
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(counter.events.isEmpty()) << counter.events.join(", ").toStdString();
}

// The audience view offscreen: one stream per show, reopened after a clear,
// the stream rectangle following the size only while the caption shows, and
// the caption's colours and font from the settings file or their defaults.
#include "meetingui/video/RAudienceRenderWidget.h"
#include "render/ROpenglChannel.h"
#include "render/ROpenglRenderLabel.h"
#include "render/ROpenglRenderWidget.h"
#include "render/ROpenglRenderWidget_570.h"

#include <QColor>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Zq::RenderItem;
using Zq::RDaveVOView::RAudienceRenderWidget;

namespace {

constexpr unsigned int kStream = RAudienceRenderWidget::kStreamId;

// The pixel rectangle the open stream's channel was last given.
QSize channelSize(const RAudienceRenderWidget &w)
{
    auto *channel = dynamic_cast<Zq::ROpenglChannel *>(w.streamSink());
    if (!channel)
        return QSize(-1, -1);
    const RRenderRect r = channel->renderRect();
    return QSize(r.rect.width, r.rect.height);
}

// The full argument list of signal_sizeChanged as QSignalSpy records it; each check expects 0 and
// false for the last two.
QList<QVariant> sizeArgs(int w, int h)
{
    return {w, h, 0, false};
}

// The caption's text colour is carried by the item's pen and its background by the brush.
QColor pen(const RenderItem &i)
{
    return QColor(int(i.penColorR()), int(i.penColorG()), int(i.penColorB()), int(i.penColorA()));
}

QColor brush(const RenderItem &i)
{
    return QColor(int(i.brushColorR()), int(i.brushColorG()), int(i.brushColorB()),
                  int(i.brushColorA()));
}

// A view whose settings file lives in a folder of the test's own.
struct Fixture
{
    // Member order matters: ini is built from dir, and the view is destroyed before the folder is
    // removed.
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("davevo.ini"));
    RAudienceRenderWidget view;
    Fixture()
    {
        // The path is set before any show or caption call, so a settings file elsewhere on the
        // machine cannot change the results.
        view.setSettingsPath(ini);
        view.resize(480, 270);
    }
    Zq::ROpenglRenderWidget_570 *gl() const { return view.renderView()->renderWidget(); }
    // The caption the render widget holds for the stream (it arrives queued).
    bool labelCaptionIs(const RenderItem &expected) const
    {
        // The label may not exist yet, or may lack the name item, while the queued update is
        // pending; both count as not yet equal, so callers can poll this.
        Zq::ROpenglRenderLabel *label = gl()->label(kStream);
        return label && label->hasItem(RenderItem::eNickName) &&
               label->item(RenderItem::eNickName) == expected;
    }
};

} // namespace

// Hiding reports a size of 0 x 0 but leaves the stream open. The same sink pointer after the
// second show proves that the stream was reused.
TEST(AudienceView, HideKeepsTheStreamAndShowDoesNotOpenASecond)
{
    Fixture f;
    QSignalSpy sizes(&f.view, &RAudienceRenderWidget::signal_sizeChanged);
    EXPECT_FALSE(f.view.hasStream());
    f.view.show();
    ASSERT_TRUE(f.view.hasStream());
    EXPECT_TRUE(f.gl()->hasStream(kStream));
    EXPECT_EQ(sizes.last(), sizeArgs(480, 270));
    EXPECT_EQ(channelSize(f.view), QSize(480, 270));
    Zq::RAbstractRenderCallback *first = f.view.streamSink();

    f.view.hide();
    EXPECT_EQ(sizes.last(), sizeArgs(0, 0));
    EXPECT_TRUE(f.view.hasStream());

    f.view.show();
    EXPECT_EQ(sizes.last(), sizeArgs(480, 270));
    EXPECT_EQ(f.view.streamSink(), first);
}

TEST(AudienceView, ClearClosesTheStreamAndTheNextShowReopensItAtTheCurrentSize)
{
    Fixture f;
    f.view.show();
    // Caption and flag are set first so that the checks after clear() see a real change and not
    // the initial state.
    f.view.updateCasStreamState("Hall");
    f.view.updateCasStreamNameVisible(true);
    f.view.clear();
    EXPECT_FALSE(f.view.hasStream());
    EXPECT_FALSE(f.gl()->hasStream(kStream));
    EXPECT_FALSE(f.view.captionShown());
    EXPECT_TRUE(f.view.captionItem().isHidden());
    EXPECT_EQ(f.view.captionItem().value(), std::string());
    // Frames with no stream are dropped, and still answered with 0.
    const unsigned char plane[16] = {};
    EXPECT_EQ(f.view.renderFrame(plane, plane, plane, 4, 2), 0);

    // clear() leaves the view visible, so it is hidden to make the next show count. Resizing while
    // hidden tells the current size from the old one: the new channel must get 640 x 360, not 480
    // x 270.
    f.view.hide();
    f.view.resize(640, 360);
    f.view.show();
    ASSERT_TRUE(f.view.hasStream());
    EXPECT_TRUE(f.gl()->hasStream(kStream));
    EXPECT_EQ(channelSize(f.view), QSize(640, 360));
}

TEST(AudienceView, TheStreamRectangleFollowsResizesOnlyWhileTheCaptionShows)
{
    Fixture f;
    f.view.show();
    QSignalSpy sizes(&f.view, &RAudienceRenderWidget::signal_sizeChanged);
    // The caption has not been turned on yet: the signal reports 600 x 300 while the channel keeps
    // the 480 x 270 it was opened with.
    f.view.resize(600, 300);
    EXPECT_EQ(sizes.last(), sizeArgs(600, 300));
    EXPECT_EQ(channelSize(f.view), QSize(480, 270));

    f.view.updateCasStreamNameVisible(true);
    // The resize comes after the caption is turned on, so this change must reach the channel as
    // well as the signal.
    f.view.resize(700, 350);
    EXPECT_EQ(sizes.last(), sizeArgs(700, 350));
    EXPECT_EQ(channelSize(f.view), QSize(700, 350));

    // The explicit update applies the current size whatever the caption.
    f.view.updateCasStreamNameVisible(false);
    // With the caption off again the channel stays at 700 x 350 until updateIncomingRenderRect is
    // called.
    f.view.resize(320, 180);
    EXPECT_EQ(channelSize(f.view), QSize(700, 350));
    f.view.updateIncomingRenderRect();
    EXPECT_EQ(channelSize(f.view), QSize(320, 180));
}

// Runs the same checks without a settings file and with one that sets every key. The values in the
// second row all differ from the defaults, so a key that is ignored shows up as a failure.
TEST(AudienceView, CaptionColoursAndFontFromTheSettingsFileOrDefaults)
{
    struct Case
    {
        const char *what;
        bool writeFile;
        QColor text, background;
        QString family;
        int pixels;
    } cases[] = {
        {"no file", false, QColor(165, 180, 199, 255), QColor(33, 37, 45, 204),
         QStringLiteral("Microsoft YaHei"), 14},
        {"file", true, QColor(10, 20, 30, 40), QColor(50, 60, 70, 80), QStringLiteral("Sans"), 11},
    };
    for (const Case &c : cases) {
        Fixture f;
        if (c.writeFile) {
            // The settings object lives only in this block; its destructor writes the file before
            // the view reads it.
            QSettings s(f.ini, QSettings::IniFormat);
            s.setValue("render/nicknamefontColorR", c.text.red());
            s.setValue("render/nicknamefontColorG", c.text.green());
            s.setValue("render/nicknamefontColorB", c.text.blue());
            s.setValue("render/nicknamefontColorA", c.text.alpha());
            s.setValue("render/fontBackgroundColorR", c.background.red());
            s.setValue("render/fontBackgroundColorG", c.background.green());
            s.setValue("render/fontBackgroundColorB", c.background.blue());
            s.setValue("render/fontBackgroundColorA", c.background.alpha());
            // QFont's constructor takes the number as a point size, yet the check below expects
            // the same number as the caption's pixel size: 11 in the file must give 11 pixels.
            s.setValue("render/nicknamefont", QFont(c.family, c.pixels).toString());
        }
        f.view.show();
        f.view.updateCasStreamState("Lecture hall");
        const RenderItem item = f.view.captionItem();
        EXPECT_EQ(item.value(), "Lecture hall") << c.what;
        EXPECT_FALSE(item.isHidden()) << c.what;
        EXPECT_EQ(pen(item), c.text) << c.what;
        EXPECT_EQ(brush(item), c.background) << c.what;
        EXPECT_EQ(f.view.captionFont().family(), c.family) << c.what;
        EXPECT_EQ(f.view.captionFont().pixelSize(), c.pixels) << c.what;
        // The view's own item changes at once, but the render widget's label gets it through the
        // event queue, so it is polled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.labelCaptionIs(item); }, 30000)) << c.what;
    }
}

// A second call with the same text must still pick up a changed file, so an unchanged caption is
// no reason to skip the read.
TEST(AudienceView, SettingsAreReadAgainOnEveryCall)
{
    Fixture f;
    f.view.show();
    f.view.updateCasStreamState("a");
    EXPECT_EQ(pen(f.view.captionItem()), QColor(165, 180, 199, 255));
    {
        // The inner scope ends before the next call, which flushes the new value to disk.
        QSettings s(f.ini, QSettings::IniFormat);
        s.setValue("render/nicknamefontColorR", 1);
    }
    f.view.updateCasStreamState("a");
    // Each channel falls back separately: red comes from the file as 1, while 180, 199 and 255
    // remain defaults.
    EXPECT_EQ(pen(f.view.captionItem()), QColor(1, 180, 199, 255));
}

// In this table which = 1 applies the text colour alone, 2 the background alone, and 0 and 3
// neither. The size is handled apart from that: 20 is applied even with which = 0, whereas 0 and
// -1 leave the default of 14 pixels. The caption's text must survive each call.
TEST(AudienceView, CaptionParametersByWhich)
{
    const QColor text(1, 2, 3, 4), background(5, 6, 7, 8);
    const QColor defText(165, 180, 199, 255), defBack(33, 37, 45, 204);
    struct Case
    {
        int pixelSize, which;
        QColor pen, brush;
        int pixels;
    } cases[] = {
        {0, 3, defText, defBack, 14},  {0, 1, text, defBack, 14},  {0, 2, defText, background, 14},
        {20, 0, defText, defBack, 20}, {-1, 1, text, defBack, 14},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.view.show();
        f.view.updateCasStreamState("x");
        f.view.updateCasStreamNameParam(text, background, c.pixelSize, c.which);
        const RenderItem item = f.view.captionItem();
        EXPECT_EQ(pen(item), c.pen) << c.which << " " << c.pixelSize;
        EXPECT_EQ(brush(item), c.brush) << c.which << " " << c.pixelSize;
        EXPECT_EQ(f.view.captionFont().pixelSize(), c.pixels) << c.which << " " << c.pixelSize;
        EXPECT_EQ(item.value(), "x");
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.labelCaptionIs(item); }, 30000)) << c.which;
    }
}

// The item's hidden state and the shown flag are separate: turning the name off hides the item,
// and a new caption reveals it again, but captionShown() stays false until
// updateCasStreamNameVisible(true) is called.
TEST(AudienceView, ANewCaptionShowsAgainButKeepsTheShownFlag)
{
    Fixture f;
    f.view.show();
    f.view.updateCasStreamNameVisible(false);
    EXPECT_TRUE(f.view.captionItem().isHidden());
    f.view.updateCasStreamState("Hall");
    EXPECT_FALSE(f.view.captionItem().isHidden());
    EXPECT_FALSE(f.view.captionShown());
}

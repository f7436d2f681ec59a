/*
 * Tests the share-source chooser by feeding it a made-up list of displays, a fake window source
 * and an ini file in a temporary folder, then reading back its tiles, check boxes and emitted
 * share signal. Settings and windows go in first, since make() builds the chooser, waits for its
 * background listing and returns it with the table filled. Later changes to the meeting state or
 * the window list show up after initScreenUI() rebuilds the table. Tiles are addressed by row and
 * column: row 0 holds displays, whiteboard and media file, and the rows from 1 on hold application
 * windows.
 */
#include "meetingui/sharing/RApplyShareAppWork.h"
#include "meetingui/sharing/RApplyShareTile.h"
#include "meetingui/sharing/RApplyShareWidget.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/RFakeWindowSource.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using Zq::RDaveVOView::PlatformCaps;
using Zq::RDaveVOView::RApplyShareTile;
using Zq::RDaveVOView::RApplyShareWidget;
using Screen = RApplyShareWidget::ShareScreen;

// A program folder of the test's own, so the chooser's settings start empty.
class Chooser : public ::testing::Test
{
protected:
    // The variable has to be set before ini() is called, because the path of the settings file is
    // asked for anew on each call and is meant to land in the temporary folder. An invalid folder
    // stops the test here.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("QUENLOR_APP_DIR", m_dir.path().toUtf8());
        QFile::remove(ini());
    }
    // Environment variables belong to the whole process, so the value is cleared before m_dir
    // deletes the folder it names; a later test would otherwise inherit a path that is gone.
    void TearDown() override { qunsetenv("QUENLOR_APP_DIR"); }
    QString ini() const { return Wendrill::getAppConfigPath() + "davevo.ini"; }
    // The QSettings object is local, so its destructor writes the value to the file before this
    // returns. Call it before make() when the first table is to depend on the key.
    void setConfig(const QString &key, const QVariant &value)
    {
        QSettings settings(ini(), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // The window is red and its icon blue, so that one pixel tells a thumbnail from an icon. The
    // default pid and the class "Editor" matter too: the test that reuses a window id compares
    // against both.
    void addWindow(quint64 id, const QString &title, qint64 pid = 500, bool minimized = false)
    {
        Zq::RFakeWindowSource::Window w;
        w.entry.id = id;
        w.entry.title = title;
        w.entry.appClass = "Editor";
        w.entry.pid = pid;
        w.entry.minimized = minimized;
        w.colour = Qt::red;
        w.icon = QImage(16, 16, QImage::Format_ARGB32);
        w.icon.fill(Qt::blue);
        source.add(w);
    }
    // A chooser whose table is built from what the lister found.
    std::unique_ptr<RApplyShareWidget> make(std::vector<Screen> screens,
                                            PlatformCaps caps = PlatformCaps())
    {
        auto chooser = std::make_unique<RApplyShareWidget>(&source, caps);
        // The list is captured by copy because the chooser keeps this function and may call it
        // after make() has returned. It must be set before rebuild(), which asks for the listing
        // the tests rely on.
        chooser->setScreenList([screens] { return screens; });
        rebuild(*chooser);
        return chooser;
    }
    // Asks the lister again and waits until the table has been rebuilt from
    // every listing asked for so far (the chooser's first one included).
    void rebuild(RApplyShareWidget &chooser)
    {
        // This is the second listing; the first was asked for when the chooser was made, perhaps
        // before the test's screen list was in place. Waiting for both keeps a late first result
        // from replacing the table afterwards.
        chooser.getInfos();
        // The count is a number, not an event: polled as QTRY does.
        ASSERT_TRUE(
            QTest::qWaitFor([&chooser] { return chooser.worker()->listings() >= 2; }, 30000));
        // An exact count means this helper serves a new chooser once; a further call would push
        // the count to 3. A failed ASSERT leaves only this function, so make() still hands back
        // the chooser and the test goes on with the failure recorded.
        ASSERT_EQ(chooser.worker()->listings(), 2);
        // The rebuilds were queued to this thread before the count grew.
        QCoreApplication::processEvents();
    }
    // Gives the four cells of a row as type numbers, with 0 for an empty cell, so a whole row can
    // be compared at once. Types 1 to 3 are the displays in order, 4 the media file, 5 the
    // whiteboard and 6 an application window.
    static std::vector<int> rowTypes(RApplyShareWidget &chooser, int row)
    {
        std::vector<int> types;
        for (int c = 0; c < 4; ++c) {
            RApplyShareTile *tile = chooser.tileAt(row, c);
            types.push_back(tile ? tile->getType() : 0);
        }
        return types;
    }
    // Sends a real mouse click rather than calling setChecked(), so the chooser's own click
    // handling runs. A missing tile is recorded as a failure instead of being dereferenced.
    static void click(RApplyShareTile *tile)
    {
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton);
    }

    // The fixture is built anew for each test, so every test gets its own folder, deleted with its
    // contents when the fixture goes.
    QTemporaryDir m_dir;
    // Choosers hold a bare pointer to this source. They are locals of the test bodies and so are
    // destroyed before it.
    Zq::RFakeWindowSource source;
};

// The fields are name, rectangle on the virtual desktop and whether the display is the primary
// one. kA is the primary at the origin; the others lie to its right, to its left (hence the
// negative x) and below it.
const Screen kA{"A", QRect(0, 0, 1920, 1080), true};
const Screen kB{"B", QRect(1920, 0, 1280, 1024), false};
const Screen kC{"C", QRect(-1280, 0, 1280, 1024), false};
const Screen kD{"D", QRect(0, 1080, 1920, 1080), false};

// Whiteboard and media have fixed cells after the displays, whether or not the other is enabled.
// With two displays the whiteboard belongs in column 2 and media in column 3, so media alone gives
// {1, 2, 0, 4}. With three displays neither is shown and the last cell stays empty.
TEST_F(Chooser, TilesOfScreensWhiteboardAndMedia)
{
    struct Case
    {
        const char *what;
        std::vector<Screen> screens;
        bool whiteboard;
        bool media;
        std::vector<int> row0;
        std::vector<QString> names;
    };
    const std::vector<Case> cases = {
        {"one screen, both", {kA}, true, true, {1, 5, 4, 0}, {"A"}},
        {"two screens, media only", {kA, kB}, false, true, {1, 2, 0, 4}, {"A", "B"}},
        {"two screens, both", {kA, kB}, true, true, {1, 2, 5, 4}, {"A", "B"}},
        {"three screens", {kA, kB, kC}, true, true, {1, 2, 3, 0}, {"A", "B", "C"}},
        // A fourth screen is not offered: the share path knows three.
        {"four screens", {kA, kB, kC, kD}, true, true, {1, 2, 3, 0}, {"A", "B", "C"}},
        {"nothing but the screen", {kA}, false, false, {1, 0, 0, 0}, {"A"}},
    };
    // Both keys are written in every round because the ini file is shared by all cases; a key left
    // out would keep the value of the round before.
    for (const Case &k : cases) {
        setConfig("/VideoShare/whiteboard_enabled", k.whiteboard);
        setConfig("/VideoShare/noinmeting_enabled", k.media);
        auto chooser = make(k.screens);
        EXPECT_EQ(rowTypes(*chooser, 0), k.row0) << k.what;
        for (size_t i = 0; i < k.names.size(); ++i) {
            RApplyShareTile *tile = chooser->tileAt(0, int(i));
            ASSERT_NE(tile, nullptr) << k.what;
            EXPECT_EQ(tile->screenName(), k.names[i]) << k.what;
            // The caption counts from 1 while the column counts from 0, and it is independent of
            // the display's own name, which screenName() carries. The first display is the one
            // checked after a rebuild.
            EXPECT_EQ(tile->text(), QString("desktop%1").arg(i + 1)) << k.what;
            EXPECT_EQ(tile->isChecked(), i == 0) << k.what;
        }
        EXPECT_EQ(chooser->rowCount(), 1) << k.what;
        EXPECT_EQ(chooser->selectedType(), 1) << k.what;
    }
}

TEST_F(Chooser, MediaTileFollowsTheInMeetingKeyWhichIsWrittenWhenEmpty)
{
    setConfig("/VideoShare/inmeting_enabled", true);
    auto chooser = make({kA});
    // Not in a meeting: the other key, empty, written as 0.
    EXPECT_EQ(rowTypes(*chooser, 0), (std::vector<int>{1, 0, 0, 0}));
    // Read through a fresh QSettings object, to look at the stored setting and not at the
    // chooser's own state.
    EXPECT_EQ(QSettings(ini(), QSettings::IniFormat).value("/VideoShare/noinmeting_enabled"),
              QVariant(0));
    // Changing the meeting state is followed by a rebuild, which then reads the other key. Media
    // lands in column 2, not 1, because the whiteboard's cell stays blank.
    chooser->setIsInMeeting(true);
    chooser->initScreenUI();
    EXPECT_EQ(rowTypes(*chooser, 0), (std::vector<int>{1, 0, 4, 0}));
}

TEST_F(Chooser, TheLonePrimaryScreenCarriesItsOwnName)
{
    PlatformCaps noWindows;
    noWindows.windowShare = false;
    // The primary display is listed second on purpose. With window sharing off only one display is
    // offered, and it must be "A", the primary, not "B", the first in the list.
    auto chooser = make({kB, kA}, noWindows);
    EXPECT_EQ(rowTypes(*chooser, 0), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(chooser->tileAt(0, 0)->screenName(), QString("A"));
    // Argument positions in the recorded signal are 0 type, 1 fluency, 2 audio, 3 media file, 4
    // window id and 5 screen name. The spy must be attached before slot_onShare(), as it records
    // only what is emitted later.
    QSignalSpy applied(chooser.get(), &RApplyShareWidget::signal_applyShare);
    chooser->show();
    chooser->slot_onShare();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toInt(), 1);
    EXPECT_EQ(applied.at(0).at(5).toString(), QString("A"));
    EXPECT_FALSE(chooser->isVisible());

    // With a larger maximum every screen is listed again.
    chooser->setMaxScreenCount(2);
    chooser->initScreenUI();
    EXPECT_EQ(rowTypes(*chooser, 0), (std::vector<int>{1, 2, 0, 0}));
}

TEST_F(Chooser, WindowRowsSkipThisProgramsWindows)
{
    struct Case
    {
        int foreign;
        int own;
        int rows;
    };
    const qint64 self = QCoreApplication::applicationPid();
    // Windows fill rows of four below the display row, so the count is 1 plus the foreign windows
    // divided by four, rounded up: 4 give 2 rows and 5 give 3. With 1 foreign and 3 own windows
    // the single foreign one still gives 2 rows, not the 2 full of four tiles.
    for (const Case &k : std::vector<Case>{{0, 0, 1}, {4, 0, 2}, {5, 0, 3}, {4, 2, 2}, {1, 3, 2}}) {
        // The source lives as long as the fixture, so the windows of the previous round are closed
        // before the ids start again at 100.
        for (const Zq::RWindowEntry &e : source.list())
            source.close(e.id);
        quint64 id = 100;
        // Own windows in between, side by side: none of them is offered.
        for (int i = 0; i < k.own; ++i)
            addWindow(id++, "Tolvane", self);
        for (int i = 0; i < k.foreign; ++i)
            addWindow(id++, QString("doc %1").arg(i));
        auto chooser = make({kA});
        EXPECT_EQ(chooser->rowCount(), k.rows) << k.foreign << " " << k.own;
        int tiles = 0;
        for (int r = 1; r < chooser->rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                if (RApplyShareTile *tile = chooser->tileAt(r, c)) {
                    ++tiles;
                    EXPECT_EQ(tile->getType(), 6);
                    EXPECT_NE(tile->text(), QString("Tolvane"));
                }
        // Counting the tiles as well as the rows catches a foreign window lost along with its
        // own-program neighbours, which the row count alone could hide.
        EXPECT_EQ(tiles, k.foreign);
    }
}

TEST_F(Chooser, WindowTilesShowAThumbnailOrTheIconWhenMinimised)
{
    addWindow(7, "open");
    addWindow(8, "minimised", 500, true);
    auto chooser = make({kA});
    RApplyShareTile *open = chooser->tileAt(1, 0);
    RApplyShareTile *minimised = chooser->tileAt(1, 1);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(minimised, nullptr);
    EXPECT_FALSE(open->showsIcon());
    EXPECT_EQ(open->labelImage().size(), QSize(140, 112));
    // A point near the middle of the picture, where the window's red must show whatever margin
    // surrounds the thumbnail.
    EXPECT_EQ(open->labelImage().toImage().pixel(80, 60), QColor(Qt::red).rgb());
    EXPECT_TRUE(minimised->showsIcon());
    // The middle of the 16 by 16 icon; a minimised window is shown by its blue icon rather than by
    // a picture of its contents.
    EXPECT_EQ(minimised->labelImage().toImage().pixel(8, 8), QColor(Qt::blue).rgb());
}

// Full rows of sources shown in the dialog: every tile wholly inside the
// table (the fourth column too), the same gap between neighbours across and
// down, the grid as far from the dialog's right edge as from its left, and
// each caption under its picture.
TEST_F(Chooser, TheSourcesFillTheWidthInAGridWithEvenGaps)
{
    // Eight windows make two full rows below the display row, hence the three rows expected
    // further down.
    for (int i = 0; i < 8; ++i)
        addWindow(quint64(100 + i), QString("doc %1").arg(i));
    auto chooser = make({kA, kB, kC});
    chooser->show();
    // Tile positions are only final once the dialog has been shown and laid out, so nothing is
    // measured before this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser.get(), 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(chooser->rowCount(), 3);
    QWidget *viewport = chooser->tileAt(1, 0)->parentWidget();
    // Gives a tile's rectangle in viewport coordinates, or a null rectangle for an empty cell, so
    // that the loops can tell the two apart.
    const auto place = [&](int r, int c) {
        RApplyShareTile *tile = chooser->tileAt(r, c);
        return tile ? QRect(tile->mapTo(viewport, QPoint(0, 0)), tile->size()) : QRect();
    };
    // Two rows show; the third scrolls in.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            const QRect at = place(r, c);
            // Three displays leave the fourth cell of row 0 empty; this is the one cell without a
            // tile.
            if (r == 0 && c == 3) {
                ASSERT_TRUE(at.isNull());
                continue;
            }
            ASSERT_FALSE(at.isNull()) << r << "," << c;
            EXPECT_TRUE(viewport->rect().contains(at))
                << "tile " << r << "," << c << " at " << at.x() << "," << at.y() << " "
                << at.width() << "x" << at.height() << " in " << viewport->width() << "x"
                << viewport->height();
        }
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A tile 140 wide at
    // x 0 has right() 139, and a neighbour at x 150 gives 150 - 139 - 1 = 10 free pixels. bottom()
    // works the same way for the gap between rows.
    const int across = place(1, 1).left() - place(1, 0).right() - 1;
    EXPECT_GT(across, 0);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(place(1, c).left() - place(1, c - 1).right() - 1, across) << c;
    }
    EXPECT_EQ(place(1, 0).top() - place(0, 0).bottom() - 1, across);
    // Both margins are measured against the dialog itself, not the viewport, so space taken beside
    // the table counts as well.
    const int left = chooser->tileAt(1, 0)->mapTo(chooser.get(), QPoint(0, 0)).x();
    const int right = chooser->width() -
                      chooser->tileAt(1, 3)->mapTo(chooser.get(), QPoint(0, 0)).x() -
                      chooser->tileAt(1, 3)->width();
    EXPECT_EQ(left, right);
    RApplyShareTile *tile = chooser->tileAt(1, 0);
    auto *picture = tile->findChild<QLabel *>("labelImage");
    auto *caption = tile->findChild<QLabel *>("labelText");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(caption->geometry().top(), picture->geometry().bottom());
    EXPECT_TRUE(tile->rect().contains(caption->geometry()));
    // The label must be at least as large as its picture, or the picture would be cropped.
    EXPECT_GE(picture->width(), tile->labelImage().width());
    EXPECT_GE(picture->height(), tile->labelImage().height());
}

TEST_F(Chooser, NoWindowTilesWithoutWindowCaptureOrOnLargeScreensWhenBarred)
{
    addWindow(7, "doc");
    PlatformCaps noWindows;
    noWindows.windowShare = false;
    EXPECT_EQ(make({kA}, noWindows)->rowCount(), 1);
    const Screen large{"L", QRect(0, 0, 2560, 1440), true};
    // A large display alone does not remove the window tiles; with the key unset they are still
    // offered. Only the false value written next bars them.
    EXPECT_EQ(make({large})->rowCount(), 2);
    setConfig("/desktopcapture/wgcOver1080p", false);
    // One large display is enough to bar windows, although kB is small. The table then falls back
    // to the primary display alone, as it does when the platform cannot share windows.
    auto barred = make({large, kB});
    EXPECT_EQ(barred->rowCount(), 1);
    // And with the default maximum only the primary screen.
    EXPECT_EQ(rowTypes(*barred, 0), (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(Chooser, TheDisplaysAreKeyedByNameAndNoDisplayBarsNoWindow)
{
    addWindow(7, "doc");
    setConfig("/desktopcapture/wgcOver1080p", false);
    // A name seen twice keeps the later rectangle: that display is large.
    const Screen again{"A", QRect(0, 0, 2560, 1440), false};
    // Three entries but two names: the second "A" replaces the 1920 by 1080 rectangle with 2560 by
    // 1440, and the bar on windows is decided from that.
    auto chooser = make({kA, again, kB});
    QMap<QString, QRect> rects;
    chooser->getAllScreenRect(rects);
    EXPECT_EQ(rects.size(), 2);
    EXPECT_EQ(rects.value("A"), again.geometry);
    EXPECT_EQ(rects.value("B"), kB.geometry);
    EXPECT_EQ(chooser->rowCount(), 1) << "a large display with windows barred";

    // No display reported: nothing is too large, windows are offered.
    auto none = make({});
    // Emptied first, so that the check below speaks of this call and not of the previous chooser's
    // entries.
    rects.clear();
    none->getAllScreenRect(rects);
    EXPECT_TRUE(rects.isEmpty());
    // Row 0 is kept even with no display in it, so windows still begin at row 1.
    EXPECT_EQ(none->rowCount(), 2);
    EXPECT_EQ(rowTypes(*none, 0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(rowTypes(*none, 1), (std::vector<int>{6, 0, 0, 0}));
}

TEST_F(Chooser, SharingEmitsTypeScreenAndWindow)
{
    addWindow(41, "slides");
    auto chooser = make({kA, kB});
    QSignalSpy applied(chooser.get(), &RApplyShareWidget::signal_applyShare);

    chooser->show();
    // Tiles exclude one another across the whole table: this click unchecks the first display, and
    // the later click on a window unchecks this one.
    click(chooser->tileAt(0, 1));
    EXPECT_EQ(chooser->selectedType(), 2);
    EXPECT_FALSE(chooser->tileAt(0, 0)->isChecked());
    chooser->findChild<QCheckBox *>("ckbFluencyMode")->setChecked(true);
    chooser->slot_onShare();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toInt(), 2);
    EXPECT_TRUE(applied.at(0).at(1).toBool());
    EXPECT_FALSE(applied.at(0).at(2).toBool());
    // A display share carries window id 0 and names the screen; the window share below carries the
    // id instead, and both leave the media file empty.
    EXPECT_EQ(applied.at(0).at(4).toULongLong(), 0u);
    EXPECT_EQ(applied.at(0).at(5).toString(), QString("B"));
    EXPECT_FALSE(chooser->isVisible());

    // Sharing a display or a window hides the chooser, so it is shown again before the next click.
    chooser->show();
    click(chooser->tileAt(1, 0));
    EXPECT_EQ(chooser->selectedType(), 6);
    EXPECT_FALSE(chooser->tileAt(0, 1)->isChecked());
    chooser->slot_onShare();
    ASSERT_EQ(applied.count(), 2);
    EXPECT_EQ(applied.at(1).at(0).toInt(), 6);
    EXPECT_EQ(applied.at(1).at(3).toString(), QString());
    EXPECT_EQ(applied.at(1).at(4).toULongLong(), 41u);
    EXPECT_TRUE(chooser->isChosenWindow(41));

    // The id handed to another program's window is not the chosen window.
    source.reuse(41, 999, "Other");
    EXPECT_FALSE(chooser->isChosenWindow(41));
    source.reuse(41, 500, "Editor");
    EXPECT_TRUE(chooser->isChosenWindow(41));
    chooser->showShareMinApp();
    EXPECT_EQ(source.front(), 41u);
    source.close(41);
    EXPECT_FALSE(chooser->isChosenWindow(41));
}

TEST_F(Chooser, MediaFileAndWhiteboardOptions)
{
    setConfig("/VideoShare/whiteboard_enabled", true);
    setConfig("/VideoShare/noinmeting_enabled", true);
    auto chooser = make({kA});
    // The first answer is empty, as when the file dialog is cancelled, and the second is a path.
    // Each slot_onShare() call with the media tile checked takes the next one.
    QStringList answers = {QString(), "/media/films/clip.mp4"};
    int asked = 0;
    chooser->setFileChooser([&] { return answers.value(asked++); });
    QSignalSpy applied(chooser.get(), &RApplyShareWidget::signal_applyShare);
    auto *fluency = chooser->findChild<QCheckBox *>("ckbFluencyMode");
    auto *audio = chooser->findChild<QCheckBox *>("ckbShareAudio");
    chooser->show();

    // The whiteboard has no use for fluency mode, so the box is both cleared and disabled.
    click(chooser->tileAt(0, 1));
    EXPECT_EQ(chooser->selectedType(), 5);
    EXPECT_FALSE(fluency->isEnabled());
    EXPECT_FALSE(fluency->isChecked());
    EXPECT_EQ(fluency->property("State").toString(), QString("Disable"));

    // Media forces both options on and locks them. The box is disabled yet its State property
    // reads "Normal", unlike with the whiteboard, so enabled and State have to be checked
    // separately.
    click(chooser->tileAt(0, 2));
    EXPECT_EQ(chooser->selectedType(), 4);
    EXPECT_FALSE(fluency->isEnabled());
    EXPECT_FALSE(audio->isEnabled());
    EXPECT_TRUE(fluency->isChecked());
    EXPECT_TRUE(audio->isChecked());
    EXPECT_EQ(fluency->property("State").toString(), QString("Normal"));

    // Cancelled: nothing is sent, nothing stored, the chooser stays.
    chooser->slot_onShare();
    EXPECT_EQ(applied.count(), 0);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(QSettings(ini(), QSettings::IniFormat).contains("/VideoShare/open_videopath"));
    chooser->slot_onShare();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toInt(), 4);
    EXPECT_TRUE(applied.at(0).at(1).toBool());
    EXPECT_TRUE(applied.at(0).at(2).toBool());
    EXPECT_EQ(applied.at(0).at(3).toString(), QString("/media/films/clip.mp4"));
    // Unlike a display or window share, a media share leaves the chooser open after the signal.
    EXPECT_TRUE(chooser->isVisible());
    // Only the folder is stored, with its trailing slash: "/media/films/clip.mp4" becomes
    // "/media/films/".
    EXPECT_EQ(QSettings(ini(), QSettings::IniFormat).value("/VideoShare/open_videopath").toString(),
              QString("/media/films/"));
}

TEST_F(Chooser, ResolutionWarning)
{
    struct Case
    {
        QRect second;
        bool warned;
    };
    // Either side is enough for the warning: 2560 wide at 1080 high warns, and so does 1440 high
    // at 1920 wide. 2559 by 1439 is one pixel short on both sides and does not.
    for (const Case &k : std::vector<Case>{{QRect(1920, 0, 2560, 1080), true},
                                           {QRect(1920, 0, 1920, 1440), true},
                                           {QRect(1920, 0, 2559, 1439), false}}) {
        auto chooser = make({kA, Screen{"W", k.second, false}});
        chooser->show();
        auto *tip = chooser->findChild<QLabel *>("label_tip");
        auto *fluency = chooser->findChild<QCheckBox *>("ckbFluencyMode");
        EXPECT_FALSE(tip->isVisible());
        click(chooser->tileAt(0, 1));
        EXPECT_EQ(tip->isVisible(), k.warned) << k.second.width() << "x" << k.second.height();
        // The warning and the fluency box go together: the box is locked while the warning shows
        // and freed once a smaller display is picked.
        EXPECT_EQ(fluency->isEnabled(), !k.warned);
        click(chooser->tileAt(0, 0));
        EXPECT_FALSE(tip->isVisible());
        EXPECT_TRUE(fluency->isEnabled());
    }
}

TEST_F(Chooser, NothingCheckedShowsATip)
{
    auto chooser = make({kA});
    QSignalSpy applied(chooser.get(), &RApplyShareWidget::signal_applyShare);
    chooser->show();
    // A rebuild leaves the first display checked, so it has to be unchecked here to reach the
    // state with nothing chosen.
    chooser->tileAt(0, 0)->setChecked(false);
    chooser->slot_onShare();
    EXPECT_EQ(applied.count(), 0);
    EXPECT_TRUE(chooser->isVisible());
    ASSERT_NE(chooser->tipWidget(), nullptr);
    EXPECT_TRUE(chooser->tipWidget()->isVisible());
    EXPECT_EQ(chooser->tipWidget()->tipInfo(), QString("Please select the content to share"));
    EXPECT_EQ(chooser->tipWidget()->acceptText(), QString("sure"));
    EXPECT_TRUE(chooser->tipWidget()->rejectButtonHidden());
}

TEST_F(Chooser, AWindowClosedAfterListingIsDroppedAtTheNextRebuild)
{
    addWindow(1, "one");
    addWindow(2, "two");
    auto chooser = make({kA});
    // Confirms the tile was there to begin with; otherwise its absence after the rebuild would
    // prove nothing.
    EXPECT_NE(chooser->tileAt(1, 1), nullptr);
    source.close(2);
    // The test asks for no new listing through getInfos(); the rebuild itself has to notice that
    // window 2 is gone.
    chooser->initScreenUI();
    EXPECT_NE(chooser->tileAt(1, 0), nullptr);
    EXPECT_EQ(chooser->tileAt(1, 1), nullptr);
}

} // namespace

// The title's icon label has its size from the start, as after a skin
// change: the title stands where it stays, and does not jump when the skin
// is applied.
TEST_F(Chooser, TheTitleKeepsItsPlaceWhenTheSkinIsApplied)
{
    auto chooser = make({kA});
    chooser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser.get()));
    auto *icon = chooser->findChild<QLabel *>(QStringLiteral("icoLabel"));
    auto *title = chooser->findChild<QLabel *>(QStringLiteral("labelTitle"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(title, nullptr);
    const float ratio = Wendrill::displayRadio();
    // The larger size is one and a half times the smaller: 14 becomes 21, and 15 becomes 22.5,
    // rounded up to 23. Every ratio other than exactly 1 uses it.
    const QSize expected = ratio == 1.0f ? QSize(14, 15) : QSize(21, 23);
    EXPECT_EQ(icon->size(), expected);
    const QPoint before = title->pos();
    chooser->setChangeMeetSkin();
    // Layout changes are posted as events. Delivering them and activating the layout makes pos()
    // final; without this the title could still report its old place and the comparison would pass
    // for the wrong reason.
    QCoreApplication::sendPostedEvents();
    title->parentWidget()->layout()->activate();
    EXPECT_EQ(icon->size(), expected);
    EXPECT_EQ(title->pos(), before) << "the title moved when the skin was applied";
}

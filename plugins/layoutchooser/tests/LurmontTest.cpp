// The layout chooser on the offscreen platform: the five templates' panes at
// both display ratios, the change window's grid, Change and a pick, the
// tabs and the switch, the translated name, and the library as a host loads
// it by its path.
#include "plugins/layoutchooser/Lurmont.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/layoutchooser/CenterLayoutWidget.h"
#include "plugins/layoutchooser/LayoutOptionTab.h"
#include "plugins/layoutchooser/MeetLayoutWidget.h"
#include "plugins/layoutchooser/ModelLayout.h"
#include "plugins/layoutchooser/RItemLayoutWidget.h"
#include "plugins/layoutchooser/changeLayoutPage.h"
#include "testsupport/GtestWait.h"

#include "platform/corelib/RApp.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPluginLoader>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// A pane as the tests compare it: the position from the button's geometry, the size from its
// minimum width and height.
struct Pane
{
    int x, y, w, h;
};

// Lists the panes in the order of paneButtons(). The item need not be shown: ensurePolished()
// applies pending style sheet rules first, without which a minimum size set by a sheet could still
// read as unset.
std::vector<Pane> panes(RItemLayoutWidget &item)
{
    std::vector<Pane> out;
    for (QPushButton *b : item.paneButtons()) {
        b->ensurePolished();
        const QSize size(b->minimumWidth(), b->minimumHeight());
        out.push_back({b->x(), b->y(), size.width(), size.height()});
    }
    return out;
}

// Text for a failure message; the pane {0, 14, 45, 26} reads "(0,14 45x26) ".
std::string describe(const std::vector<Pane> &list)
{
    std::string s;
    for (const Pane &p : list)
        s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.w) +
             "x" + std::to_string(p.h) + ") ";
    return s;
}

// The order counts: the same panes in another order are not the same layout. The size check comes
// first because the loop indexes both lists by the length of a.
bool same(const std::vector<Pane> &a, const std::vector<Pane> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].w != b[i].w || a[i].h != b[i].h)
            return false;
    return true;
}

} // namespace

TEST(LurmontPanes, TheFiveTemplatesAtBothRatios)
{
    // The page is used here just as the source of the templates; it takes a null config and is
    // never shown.
    MeetLayoutWidget page(nullptr);
    const auto &layouts = page.layouts().layouts;
    // Fatal, since the cases below index the templates up to 4.
    ASSERT_EQ(layouts.size(), 5u);
    struct Case
    {
        int margin, width, height;
        size_t layout;
        std::vector<Pane> expected;
    };
    // In template 1 at 94 wide, two panes of 45 start at 0 and 47, which leaves a gap of 2 and
    // ends at 92, the width less the margin. Their top is (54 - 26) / 2 = 14, so the row is
    // centred. The 141 wide cases are not these times 1.5: the second column moves from 47 to 70,
    // yet a pane stays about as wide, 44 against 45. Expect both tables to need an edit when the
    // geometry changes.
    const Case cases[] = {
        {2, 94, 56, 0, {{0, 0, 92, 54}}},
        {2, 94, 56, 1, {{0, 14, 45, 26}, {47, 14, 45, 26}}},
        {2, 94, 56, 2, {{23, 0, 45, 26}, {0, 28, 45, 26}, {47, 28, 45, 26}}},
        {2, 94, 56, 3, {{0, 0, 45, 26}, {47, 0, 45, 26}, {0, 28, 45, 26}, {47, 28, 45, 26}}},
        {2,
         94,
         56,
         4,
         {{0, 0, 92, 40}, {23, 48, 17, 8}, {35, 48, 17, 8}, {47, 48, 17, 8}, {58, 48, 17, 8}}},
        {3, 141, 84, 3, {{0, 0, 44, 25}, {70, 0, 44, 25}, {0, 42, 44, 25}, {70, 42, 44, 25}}},
        {3,
         141,
         84,
         4,
         {{0, 0, 91, 39}, {35, 73, 16, 7}, {52, 73, 16, 7}, {70, 73, 16, 7}, {88, 73, 16, 7}}},
    };
    for (const Case &c : cases) {
        // A fresh item for each case, so that no button of the previous layout can be among the
        // panes.
        RItemLayoutWidget item;
        item.setItemLayout(c.margin, c.width, c.height, layouts[c.layout]);
        EXPECT_EQ(item.size(), QSize(c.width, c.height));
        const auto got = panes(item);
        EXPECT_TRUE(same(got, c.expected))
            << "template " << c.layout + 1 << " at " << c.width << ": " << describe(got);
    }
}

// A click on a pane reports its button, a press on the item's bare area reports a null button, and
// both carry the same number, 2 for the item.
TEST(LurmontPanes, ClicksReportTheButtonOrNullAndTwo)
{
    MeetLayoutWidget page(nullptr);
    RItemLayoutWidget item;
    item.setItemLayout(2, 94, 56, page.layouts().layouts[1]);
    item.show();
    QSignalSpy picked(&item, &RItemLayoutWidget::signal_Layout);
    // This signal has to stay silent through both the click and the press.
    QSignalSpy never(&item, &RItemLayoutWidget::signal_buttonClick);
    item.paneButtons().at(1)->click();
    // The panes of this template cover x 0 to 45 and 47 to 92 from y 14 down, so (46, 2) lies
    // above them and in their gap.
    QTest::mousePress(&item, Qt::LeftButton, {}, QPoint(46, 2));
    // Fatal, because the lines below read both recorded signals by index.
    ASSERT_EQ(picked.count(), 2);
    EXPECT_EQ(picked[0][0].value<QPushButton *>(), item.paneButtons().at(1));
    EXPECT_EQ(picked[0][1].toInt(), 2);
    EXPECT_EQ(picked[1][0].value<QPushButton *>(), nullptr);
    EXPECT_EQ(picked[1][1].toInt(), 2);
    EXPECT_EQ(never.count(), 0);

    ModelLayout card;
    QSignalSpy cardPicked(&card, &ModelLayout::signal_layoutClicked);
    // The press goes to the label inside the card, yet the card itself has to report it. This card
    // was given no layout, and the number it reports is 3.
    QTest::mousePress(card.findChild<QLabel *>(QStringLiteral("model_titlelabel")), Qt::LeftButton);
    ASSERT_EQ(cardPicked.count(), 1);
    EXPECT_EQ(cardPicked[0][0].toInt(), 3);
}

TEST(LurmontChangeWindow, FourToARowAndNothingForAnEmptyList)
{
    MeetLayoutWidget page(nullptr);
    changeLayoutPage *window = page.changePage();
    ASSERT_NE(window, nullptr);
    QGridLayout *grid = window->grid();
    ASSERT_EQ(grid->count(), 5);
    for (int i = 0; i < 5; ++i) {
        // No cell has row or column -1, so a position that getItemPosition() did not write fails
        // the comparison. Item 4 is the first to wrap: row 4 / 4 = 1, column 4 % 4 = 0.
        int row = -1, column = -1, rs = 0, cs = 0;
        grid->getItemPosition(i, &row, &column, &rs, &cs);
        EXPECT_EQ(row, i / 4) << i;
        EXPECT_EQ(column, i % 4) << i;
        EXPECT_NE(qobject_cast<ModelLayout *>(grid->itemAt(i)->widget()), nullptr);
    }
    changeLayoutPage empty;
    empty.buildLayoutGrid({});
    EXPECT_EQ(empty.grid()->count(), 0);
}

// Both windows carry the kit's title bar under the names their style sheets
// select, and act on its buttons themselves: minimise, then close, once each.
TEST(LurmontPage, BothWindowsTakeTheirTitleBarButtons)
{
    MeetLayoutWidget page(nullptr);
    for (QWidget *window : std::initializer_list<QWidget *>{&page, page.changePage()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        auto *bar = window->findChild<RNomalTitleBar *>(QStringLiteral("titlewidget"));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->btnControlPowerIsByParent());
        for (const char *name : {"labelLogo", "labelTitle", "btnMin", "btnClose"})
            EXPECT_NE(bar->findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
        EXPECT_FALSE(bar->titleText().isEmpty());
        int closes = 0;
        // Counts close events without taking part in them: returning false lets the window handle
        // the event as usual. A second close for one click would show as a count of 2.
        struct CloseCounter : QObject
        {
            int *count;
            explicit CloseCounter(int *c)
                : count(c)
            {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Close)
                    ++*count;
                return false;
            }
        } filter(&closes);
        window->installEventFilter(&filter);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ::testsupport::kWaitLimitMs));
        bar->findChild<QPushButton *>(QStringLiteral("btnMin"))->click();
        // The window system may apply the minimised state later, so it is polled; the close below
        // is checked directly after the click and must be done by then.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, 30000));
        // Leaves the minimised state, so that the close button is tried on a normal window.
        window->showNormal();
        bar->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(closes, 1);
        window->removeEventFilter(&filter);
    }
}

TEST(LurmontPage, ChangeMinimisesAndAPickRestoresWithoutChangingTheTabsOrSwitch)
{
    // The bus and the config are declared before the page, so they outlive it when the test ends.
    FakeBus bus;
    FakeConfig config(&bus);
    MeetLayoutWidget page(&config);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(page.size(), QSize(560, 440));
    auto *sync = page.findChild<QPushButton *>(QStringLiteral("sysc_pushButton"));
    auto *host = page.findChild<QPushButton *>(QStringLiteral("host_pushButton"));
    auto *filter = page.findChild<QPushButton *>(QStringLiteral("filterbutton"));
    ASSERT_TRUE(sync && host && filter);
    // HoverState is the dynamic property that marks the chosen button, 1 for chosen and 0 for not.
    // The page starts on the sync tab with the switch off.
    EXPECT_EQ(sync->property("HoverState").toInt(), 1);
    EXPECT_EQ(host->property("HoverState").toInt(), 0);
    EXPECT_EQ(filter->property("HoverState").toInt(), 0);

    host->click();
    EXPECT_EQ(sync->property("HoverState").toInt(), 0);
    EXPECT_EQ(host->property("HoverState").toInt(), 1);
    host->click();
    EXPECT_EQ(host->property("HoverState").toInt(), 1) << "a chosen tab stays chosen";
    filter->click();
    EXPECT_EQ(filter->property("HoverState").toInt(), 1);

    auto *change = page.findChild<QPushButton *>(QStringLiteral("changepushButton"));
    auto *cancel = page.findChild<QPushButton *>(QStringLiteral("cancelpushButton"));
    ASSERT_TRUE(change && cancel);
    // Cancel is tried before Change, while nothing else could have minimised the page.
    cancel->click();
    EXPECT_FALSE(page.isMinimized()) << "Cancel changes nothing";
    change->click();
    // Kept to prove further down that a second Change reuses this window instead of making
    // another.
    changeLayoutPage *window = page.changePage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.isMinimized(); }, 30000));
    EXPECT_TRUE(window->isVisible());
    auto *card = qobject_cast<ModelLayout *>(window->grid()->itemAt(2)->widget());
    ASSERT_NE(card, nullptr);
    auto *item = card->findChild<RItemLayoutWidget *>();
    ASSERT_NE(item, nullptr);
    // The pick is made on a pane within the third card, so the signal has to travel from item to
    // card to window to page.
    item->paneButtons().at(0)->click();
    EXPECT_FALSE(window->isVisible()) << "the pick hides the window";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.isMinimized(); }, 30000))
        << "and restores the page";
    // The host tab and the switch were set before the pick, so a reset to the starting state would
    // show here.
    EXPECT_EQ(host->property("HoverState").toInt(), 1);
    EXPECT_EQ(filter->property("HoverState").toInt(), 1);

    // A second Change shows the same window again.
    change->click();
    EXPECT_EQ(page.changePage(), window);
    EXPECT_TRUE(window->isVisible());

    // Bus messages of any kind change nothing and are not answered.
    bus.sent.clear();
    bus.push("layout:anything", "{}", "app", 1);
    Q_EMIT bus.messageReceived("not json");
    EXPECT_TRUE(bus.sent.empty());
    EXPECT_EQ(host->property("HoverState").toInt(), 1);
}

namespace {

// Gives each test its own program folder with the two translation files. The folder is announced
// through an environment variable, which is shared by the whole process, so TearDown() removes it
// for the tests that follow.
struct LurmontFolder : ::testing::Test
{
    QTemporaryDir dir;
    void SetUp() override
    {
        ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
        // QFile::copy() does not create folders, so the target must exist first. A failed copy
        // ends SetUp() fatally and the test body does not run.
        QDir().mkpath(dir.filePath("translations"));
        const QString bin = QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN"));
        for (const char *name : {"layout.zh_CN.qm", "layout.en_CN.qm"})
            ASSERT_TRUE(
                QFile::copy(bin + QStringLiteral("/translations/") + QLatin1String(name),
                            dir.filePath(QStringLiteral("translations/") + QLatin1String(name))));
    }
    void TearDown() override { ::unsetenv(Zq::RApp::appDirEnvName()); }
    void language(const char *value)
    {
        // The settings object lives just for this call; its destructor writes the file, so the
        // language is on disk when a page is built next.
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setValue("Language/currentLanguage", value);
    }
};

} // namespace

TEST_F(LurmontFolder, TheNameFollowsThePagesTranslationAndTheLanguageSetting)
{
    // The setting has to be written before the page is created, since the page is expected to pick
    // its translation from it.
    language("zh_CN");
    Lurmont object(nullptr);
    EXPECT_EQ(object.pluginName(), QStringLiteral("Layout")) << "before any page";
    QWidget *page = object.createWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(object.createWidget(), page);
    EXPECT_EQ(object.pluginName(), QString::fromUtf8("布局")) << "while a page exists";
    EXPECT_EQ(page->windowTitle(), QString::fromUtf8("布局"));
    QPointer<QWidget> alive(page);
    object.destroyWidget();
    EXPECT_EQ(object.widget(), nullptr) << "forgotten at once";
    // No event loop runs in the test, so the deferred deletion is carried out by hand. Until then
    // widget() is already null although the page still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    EXPECT_EQ(object.pluginName(), QStringLiteral("Layout")) << "after the page went";

    // The codes and the file names differ: en_US leads to layout.en_CN.qm. A new page is built
    // because the setting has changed since the first.
    language("en_US");
    MeetLayoutWidget english(nullptr);
    EXPECT_EQ(english.translationPath(), dir.filePath("translations/layout.en_CN.qm"));
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Layout")) << "no Chinese for another language";
}

TEST_F(LurmontFolder, AHostLoadsTheLibraryByItsPath)
{
    // Declared first and therefore destroyed last, after the bus and the config that the plug-in
    // was given.
    testsupport::BuiltPlugin built(QStringLiteral("libLurmont.so"), dir.path());
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("LurmontPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus first;
    FakeConfig config(&first);
    VarnostPlugin *object = root->createPlugin(&config);
    ASSERT_NE(object, nullptr);
    // The root keeps one object: a second call returns it, even with a null config.
    EXPECT_EQ(root->createPlugin(nullptr), object);
    EXPECT_EQ(object->group(), 4);
    RSubPluginInterface *sub = object->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("ZQLayout"));
    EXPECT_EQ(sub->level(), 1);
    EXPECT_TRUE(sub->pluginIcons().isEmpty());
    EXPECT_EQ(sub->secondLevelWidget(), nullptr);
    // A page is made so that the destruction below also covers a plug-in whose page exists.
    ASSERT_NE(sub->createWidget(), nullptr);
    QPointer<VarnostPlugin> alive(object);
    root->destoryPlugin();
    EXPECT_FALSE(alive) << "destroyed at once";
    // A second call with nothing left to destroy must do no harm.
    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VarnostPlugin *again = root->createPlugin(&config);
    // The address is not compared with the first object's, as the allocator may hand out the same
    // one again.
    ASSERT_NE(again, nullptr);
    root->destoryPlugin();
}

// What a user sees of the layout window on a real X display (Xvfb): its
// size, the current layout's cells with their members, the change page's
// miniatures with a highlighted one, the member page's tiles, and the
// refusal tip. Run at the display's ratio and again, in a child, on a
// private 2560 x 1440 Xvfb (ratio 1.5). Captures go to
// $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/layout/CenterLayoutWidget.h"
#include "meetingui/layout/LayoutDisplayMember.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/layout/RItemLayoutWidget.h"
#include "meetingui/layout/changeLayoutPage.h"
#include "meetingui/settings/BackWgt.h"
#include "meetingui/settings/RPanelMultyCameraWgt.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipTitleBar.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcrecords/RFacadeRecords.h"
#include "testsupport/GtestWait.h"
#include "testsupport/PrivateDisplayChild.h"
#include "testsupport/ScreenshotChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using Zq::RDaveVOView::LurmontComponent;

namespace {

QImage capture(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, name);
    return image;
}

QColor colourAt(const QImage &image, QWidget *root, QWidget *child, QPoint at)
{
    return image.pixelColor(child->mapTo(root, at) * image.devicePixelRatio());
}

bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether the area holds pixels much darker than the light cell: drawn text.
bool hasDarkPixels(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 150)
                return true;
    return false;
}

rudvane::RRtcLayoutInfo grid(int type, int side, int width, int height)
{
    rudvane::RRtcLayoutInfo l;
    l.layoutStyle = type;
    for (int i = 0; i < side * side; ++i) {
        rudvane::RRtcLayoutRect r;
        r.rectId = i;
        r.rectType = 3;
        r.fx = double(i % side) / side;
        r.fy = double(i / side) / side;
        r.width = width / side;
        r.height = height / side;
        l.rects.push_back(r);
    }
    return l;
}

QPushButton *cell(RItemLayoutWidget *item, int id)
{
    for (QPushButton *b : item->buttons())
        if (b->property("value").toInt() == id)
            return b;
    return nullptr;
}

} // namespace

TEST(LayoutWindowScreen, PagesAtThisDisplaysRatio)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const float r = Wendrill::displayRadio();
    ASSERT_EQ(r, screen->geometry().width() > 1920 ? 1.5f : 1.0f);
    const QString suffix = r == 1.5f ? QStringLiteral("-hd") : QString();
    const auto px = [r](int v) { return static_cast<int>(v * r); };

    LurmontComponent component;
    // Every layout the window offers: four rows of miniatures.
    std::vector<rudvane::RRtcLayoutInfo> offered;
    for (int type : {0, 104, 1, 2, 3, 4, 1001, 6, 7, 8, 9, 10, 30, 13, 16})
        offered.push_back(grid(type, type == 4 ? 2 : type == 1 ? 1 : 3, px(94), px(56)));
    component.setAllLayouts(offered);
    rudvane::RRtcLayoutInfo fixed = grid(4, 2, px(460), px(280));
    component.setFixLayout(fixed);
    rudvane::RCurrentLayoutInfo current;
    current.layoutType = 4;
    for (int i = 0; i < 4; ++i) {
        rudvane::RCurrentLayoutRect rect;
        rect.rectId = i;
        rect.rectType = i < 2 ? 1 : 3;
        rect.nickName = i == 0 ? "Ann" : i == 1 ? "李明" : " ";
        rect.terSuid = 10 + i;
        current.rectList.push_back(rect);
    }
    component.setCurrentLayout(current, false);
    component.setLayoutEnabled(true);
    component.showLayoutWidget(false);
    MeetLayoutWidget *window = component.layoutWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 30000));
    QTest::qWait(0);

    // The layout page: the window's size, its title, four cells.
    EXPECT_EQ(window->size(), QSize(px(560), px(440)));
    EXPECT_EQ(window->titleBar()->titleText(), QStringLiteral("Layout"));
    EXPECT_EQ(window->currentPage(), 1);
    QImage shot = capture(window, "layout-window" + suffix);
    RItemLayoutWidget *preview = window->layoutPanel()->previewItem();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->buttons().size(), 4);
    for (QPushButton *b : preview->buttons()) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(window->rect().contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size())));
    }
    QPushButton *ann = cell(preview, 0);
    EXPECT_EQ(ann->text(), QStringLiteral("Ann"));
    EXPECT_EQ(cell(preview, 1)->text(), QStringLiteral("李明"));
    EXPECT_EQ(cell(preview, 2)->text(), QStringLiteral("auto"));
    EXPECT_TRUE(near(colourAt(shot, window, ann, QPoint(3, 3)), QColor(222, 225, 230)));
    EXPECT_TRUE(hasDarkPixels(shot, QRect(ann->mapTo(window, QPoint(0, 0)), ann->size())));
    // The cells do not overlap.
    EXPECT_FALSE(ann->geometry().intersects(cell(preview, 1)->geometry()));
    EXPECT_FALSE(ann->geometry().intersects(cell(preview, 2)->geometry()));
    QPushButton *change = window->layoutPanel()->changeButton();
    EXPECT_EQ(change->text(), QStringLiteral("Change"));
    EXPECT_TRUE(change->isVisible());

    // The change page: three miniatures, the hovered one lit.
    change->click();
    QTest::qWait(0);
    EXPECT_EQ(window->currentPage(), 2);
    ASSERT_EQ(window->changePage()->cells().size(), 15);
    // The last row lies inside the window.
    QWidget *last = window->changePage()->cells().last();
    EXPECT_TRUE(last->isVisible());
    EXPECT_LE(last->mapTo(window, QPoint(0, last->height())).y(), window->height());
    auto *four = static_cast<RItemLayoutWidget *>(window->changePage()->items()[5]);
    four->updateHoverStyle(4, 4);
    QTest::qWait(0);
    shot = capture(window, "layout-change-page" + suffix);
    QPushButton *lit = cell(four, 0);
    ASSERT_NE(lit, nullptr);
    EXPECT_TRUE(lit->isVisible());
    EXPECT_TRUE(near(colourAt(shot, window, lit, QPoint(lit->width() / 2, lit->height() / 2)),
                     QColor(0x60, 0x90, 0xFF), 20))
        << colourAt(shot, window, lit, QPoint(lit->width() / 2, lit->height() / 2))
               .name()
               .toStdString();
    auto *nine = static_cast<RItemLayoutWidget *>(window->changePage()->items()[10]);
    QPushButton *plain = cell(nine, 4);
    EXPECT_TRUE(near(colourAt(shot, window, plain, QPoint(plain->width() / 2, 1)),
                     QColor(222, 225, 230), 20));
    // Four to a row: the nine-screen one (the eleventh) is in the third row.
    EXPECT_GT(cell(nine, 0)->mapTo(window, QPoint(0, 0)).y(),
              cell(four, 0)->mapTo(window, QPoint(0, 0)).y());

    // The member page of a cell: fixed sources, then the members.
    std::list<rudvane::RUserInfo> members;
    for (int i = 0; i < 5; ++i) {
        rudvane::RUserInfo u;
        u.userId = i + 1;
        u.userName = i == 0 ? "Ann" : "member " + std::to_string(i);
        u.isOnLine = true;
        // Ann has two cameras: her tile carries the camera mark.
        if (i == 0)
            u.listVideoInfo = {{10, "front", true}, {11, "side", true}};
        members.push_back(u);
    }
    std::vector<rudvane::RPollInfo> polls;
    component.setFixLayout(fixed);
    component.showParticipantLayout(members, polls);
    QTest::qWait(0);
    LayoutDisplayMember *page = window->layoutPanel()->memberPage();
    EXPECT_TRUE(page->isVisible());
    shot = capture(window, "layout-member-page" + suffix);
    QListView *list = page->listView();
    const QRect first = list->visualRect(page->model()->index(0, 0));
    EXPECT_EQ(first.size(), QSize(px(152), px(56)));
    // Beside the icon, above the name: the tile's own background.
    const QPoint tile =
        list->viewport()->mapTo(window, QPoint(first.center().x(), first.top() + px(6)));
    EXPECT_TRUE(near(shot.pixelColor(tile * shot.devicePixelRatio()), QColor(243, 245, 250), 20))
        << shot.pixelColor(tile * shot.devicePixelRatio()).name().toStdString();
    // The back arrow is drawn without the skin.
    auto *returnButton = page->findChild<QPushButton *>("returnpushButton");
    ASSERT_NE(returnButton, nullptr);
    EXPECT_TRUE(hasDarkPixels(
        shot, QRect(returnButton->mapTo(window, QPoint(0, 0)) * shot.devicePixelRatio(),
                    returnButton->size() * shot.devicePixelRatio())));
    // The mark is drawn where a click on it opens Ann's cameras.
    const QList<QStandardItem *> anns = page->model()->findItems("Ann");
    ASSERT_EQ(anns.size(), 1);
    const QRect annTile = list->visualRect(anns.first()->index());
    const QRect mark = page->delegate()->cameraIconRect(anns.first()->index());
    ASSERT_FALSE(mark.isEmpty());
    EXPECT_TRUE(hasDarkPixels(
        shot, QRect(list->viewport()->mapTo(window, annTile.topLeft() + mark.topLeft()) *
                        shot.devicePixelRatio(),
                    mark.size() * shot.devicePixelRatio())));
    const QRect ann4 = list->visualRect(page->model()->index(3, 0));
    EXPECT_TRUE(
        hasDarkPixels(shot, QRect(list->viewport()->mapTo(window, ann4.topLeft()), ann4.size())));
    window->hide();

    // The refusal tip.
    component.showShowTipWidget(QStringLiteral("host enabled chairman mode,cannot be modified!"));
    RTipDialog *tip = component.tipDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tip, 30000));
    capture(tip, "layout-refusal-tip" + suffix);
    EXPECT_TRUE(tip->isVisible());
    tip->hide();
}

// A member with two cameras: the multi-camera page inside the layout
// window, its caption and buttons drawn, and back to the member page.
TEST(LayoutWindowScreen, TheMultiCameraPageShowsTheCamerasAndReturns)
{
    LurmontComponent component;
    component.setLayoutEnabled(true);
    component.showLayoutWidget(false);
    MeetLayoutWidget *window = component.layoutWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 30000));
    rudvane::RUserInfo ann;
    ann.userId = 1;
    ann.userName = "Ann";
    ann.isOnLine = true;
    std::list<rudvane::RUserInfo> members{ann};
    std::vector<rudvane::RPollInfo> polls;
    component.showParticipantLayout(members, polls);
    CenterLayoutWidget *panel = window->layoutPanel();
    ASSERT_EQ(panel->currentPage(), 1);

    slothjson::RRazUvodaItemState_t room;
    room.termid = 5;
    for (int i = 0; i < 2; ++i) {
        slothjson::RDevice_t camera;
        camera.options.id = 40 + i;
        camera.options.pri = i;
        room.videos.push_back(camera);
    }
    panel->slot_jumptomultycamerapage(room, 0);
    RPanelMultyCameraWgt *cameras = panel->cameraPanel();
    QUENLOR_WAIT_UNTIL(cameras->isVisible());
    QCoreApplication::processEvents();
    const QImage shot = capture(window, "layout-multi-camera-page");
    EXPECT_FALSE(panel->memberPage()->isVisible());
    // The page fills the layout panel and stays inside the window.
    EXPECT_GT(cameras->width(), panel->width() / 2);
    EXPECT_TRUE(
        window->rect().contains(QRect(cameras->mapTo(window, QPoint(0, 0)), cameras->size())));
    // The back arrow is drawn without the skin too.
    QPushButton *back = cameras->backHeader()->icon();
    EXPECT_TRUE(
        hasDarkPixels(shot, QRect(back->mapTo(window, QPoint(0, 0)) * shot.devicePixelRatio(),
                                  back->size() * shot.devicePixelRatio())));
    QLabel *caption = cameras->backHeader()->caption();
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), QStringLiteral("Select camera"));
    EXPECT_TRUE(
        hasDarkPixels(shot, QRect(caption->mapTo(window, QPoint(0, 0)) * shot.devicePixelRatio(),
                                  caption->size() * shot.devicePixelRatio())));
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = cameras->cameraButton(i);
        EXPECT_TRUE(b->isVisible()) << i;
        EXPECT_TRUE(window->rect().contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size()))) << i;
        EXPECT_EQ(b->isEnabled(), i < 2) << i;
        // Without a skin a button still shows its camera, and its label
        // both of its lines, inside the window.
        EXPECT_GE(b->width(), 60) << i;
        EXPECT_GE(b->height(), 40) << i;
        if (i < 2) {
            EXPECT_TRUE(
                hasDarkPixels(shot, QRect(b->mapTo(window, QPoint(0, 0)) * shot.devicePixelRatio(),
                                          b->size() * shot.devicePixelRatio())))
                << i;
        }
        QLabel *label = cameras->cameraLabel(i);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << i;
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("Kelmora...Meeting")) << i;
        EXPECT_TRUE(
            window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())))
            << i;
    }

    // A press on the back header: the member page again.
    QTest::mouseClick(cameras->backHeader(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QUENLOR_WAIT_UNTIL(panel->memberPage()->isVisible());
    EXPECT_EQ(panel->currentPage(), 1);
    EXPECT_FALSE(cameras->isVisible());
    window->hide();
}

TEST(LayoutWindowScreen, PagesAtRatioOneAndAHalf)
{
    if (QGuiApplication::primaryScreen()->geometry().width() > 1920 ||
        qEnvironmentVariableIsSet("QUENLOR_LAYOUT_SCREEN_CHILD"))
        GTEST_SKIP() << "this display is the wide one";
    ASSERT_NO_FATAL_FAILURE(testsupport::runTestOnPrivateDisplay(
        "2560x1440x24", "QUENLOR_LAYOUT_SCREEN_CHILD",
        QStringLiteral("LayoutWindowScreen.PagesAtThisDisplaysRatio")));
}

// The share-source chooser on a real X display: a window of another
// program gets a tile with its own picture, this program's windows get
// none, and the dialog is drawn at its design size.
#include "meetingui/sharing/RApplyShareAppWork.h"
#include "meetingui/sharing/RApplyShareTile.h"
#include "meetingui/sharing/RApplyShareWidget.h"
#include "platform/system/RXcbWindowSource.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

using Zq::RDaveVOView::PlatformCaps;
using Zq::RDaveVOView::RApplyShareTile;
using Zq::RDaveVOView::RApplyShareWidget;

// Another program's window, painted green by the server.
class ForeignWindow
{
public:
    // The window is ready for a listing when the constructor returns: it is created, titled,
    // mapped and known to the server, with no Qt involved.
    ForeignWindow()
    {
        // A connection of its own makes the server see a second client, apart from the one Qt
        // opened for this process. The null name takes the display from DISPLAY.
        c = xcb_connect(nullptr, nullptr);
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window = xcb_generate_id(c);
        // One value for the one bit set in the mask, XCB_CW_BACK_PIXEL. On a TrueColor screen with
        // eight bits a channel, 0x0000ff00 is full green, and the server fills the window with it
        // without a draw call from here.
        const uint32_t values[] = {0x0000ff00};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 700, 100, 320, 240, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL,
                          values);
        const char title[] = "Quarterly figures";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            std::strlen(title), title);
        // The window claims process 1, which cannot be this test's own process, so a comparison of
        // process ids takes it for a foreign one.
        const uint32_t pid = 1;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_map_window(c, window);
        // Waiting for a reply flushes the queued requests and returns only once the server has
        // worked through those before it, the mapping included. The reply is malloc'ed by xcb,
        // hence free.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    ~ForeignWindow() { xcb_disconnect(c); }
    // Interns the name, creating the atom if the server does not have it yet; a failed request
    // gives 0.
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }
    xcb_connection_t *c = nullptr;
    xcb_window_t window = 0;
};

TEST(ChooserScreen, AForeignWindowHasATileWithItsPictureAndOursHaveNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("QUENLOR_APP_DIR", dir.path().toUtf8());
    ForeignWindow other;
    QWidget own;
    own.setWindowTitle("Tolvane");
    own.resize(200, 150);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own, ::testsupport::kWaitLimitMs));

    Zq::RXcbWindowSource source;
    PlatformCaps caps = PlatformCaps::detect();
    ASSERT_TRUE(caps.windowShare) << "the display has no Composite extension";
    RApplyShareWidget chooser(&source, caps);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser, ::testsupport::kWaitLimitMs));
    chooser.getInfos();
    // Two listings are expected: the chooser's first one and the one asked for by getInfos. The
    // equality after the wait fails on a third, and the event loop then runs once so that the
    // tiles are rebuilt.
    ASSERT_TRUE(QTest::qWaitFor([&chooser] { return chooser.worker()->listings() >= 2; }, 30000));
    ASSERT_EQ(chooser.worker()->listings(), 2);
    QCoreApplication::processEvents();

    RApplyShareTile *foreign = nullptr;
    // Row 0 is left out because it holds the screen tiles, whose first one is checked below. Empty
    // cells give null.
    for (int r = 1; r < chooser.rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            if (RApplyShareTile *tile = chooser.tileAt(r, c)) {
                EXPECT_NE(tile->text(), QString("Tolvane"));
                EXPECT_NE(tile->getHwnd(), quint64(own.winId()));
                EXPECT_NE(tile->getHwnd(), quint64(chooser.winId()));
                if (tile->getHwnd() == other.window)
                    foreign = tile;
            }
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->text(), QString("Quarterly figures"));
    const float s = Wendrill::displayRadio();
    // At a scale of 1 the picture is 140 by 112; at 1.5 it is 222 - 8 = 214 by 222 - 36 = 186.
    const QImage picture = foreign->labelImage().toImage();
    // The tile's width less its margins, above the caption row.
    ASSERT_EQ(picture.size(), QSize(int(148 * s) - 8, int(148 * s) - 36));
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), QColor(0, 255, 0));
    // Listed and unchanged: the window the tile names.
    EXPECT_TRUE(chooser.isChosenWindow(other.window));

    // The dialog at its design size, the first screen's tile checked.
    EXPECT_EQ(chooser.size(), QSize(int(662 * s), int(740 * s)));
    ASSERT_NE(chooser.tileAt(0, 0), nullptr);
    EXPECT_TRUE(chooser.tileAt(0, 0)->isChecked());
    const QImage shot = chooser.grab().toImage();
    // A grab is measured in device pixels and the widget in logical ones, so the ratio has to be
    // multiplied in.
    EXPECT_EQ(shot.size(), chooser.size() * chooser.devicePixelRatioF());
    qunsetenv("QUENLOR_APP_DIR");
}

} // namespace

// Under Xvfb, which runs no compositing manager: translucent dialogs fall
// back to an opaque frame, and become translucent once a program holds the
// compositing manager's selection (this test takes it itself).
#include "platform/guikit/RWindow.h"
#include "testsupport/TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QVariant>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace {

// Holds _NET_WM_CM_S<screen> as a compositing manager does, while alive.
class SelectionHolder
{
public:
    SelectionHolder()
    {
        // Passing nullptr makes xcb read DISPLAY, and screenNumber receives the screen that names,
        // which picks the selection below.
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        const std::string name = "_NET_WM_CM_S" + std::to_string(screenNumber);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.c_str()),
            nullptr);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        // The iterator starts at screen 0, so screenNumber steps reach the screen whose root
        // becomes the window's parent.
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_window = xcb_generate_id(m_connection);
        // A selection needs an owning window; this one is 1x1, input-only and never mapped, so it
        // shows nothing.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1,
                          1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, m_window, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        // The request is seen by the server before another client asks.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        m_held = true;
    }
    // Disconnecting makes the server destroy the window and so drop the selection, which ends the
    // pretended manager with this object's scope.
    ~SelectionHolder() { xcb_disconnect(m_connection); }
    bool held() const { return m_held; }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
    // Stays false when the connection failed, so the test can stop before it expects a manager.
    bool m_held = false;
};

} // namespace

TEST(RWindowCompositing, WithoutACompositingManagerATranslucentDialogIsOpaque)
{
    // The selection exists only on X11, so other platform plugins skip the test.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display (Xvfb)";
    ASSERT_FALSE(RWindow::hasCompositingManager()) << "Xvfb runs none";
    QDialog dialog;
    EXPECT_FALSE(RWindow::setTranslucentWhenComposited(&dialog));
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_TranslucentBackground))
        << "its transparent corners would be black";
    EXPECT_TRUE(dialog.property("opaqueFrame").toBool());

    // Taken only after the first dialog was checked. The second half uses a new dialog, so both
    // answers come from the same process with nothing but the selection owner changed.
    SelectionHolder manager;
    ASSERT_TRUE(manager.held());
    EXPECT_TRUE(RWindow::hasCompositingManager());
    QDialog blended;
    EXPECT_TRUE(RWindow::setTranslucentWhenComposited(&blended));
    EXPECT_TRUE(blended.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(blended.property("opaqueFrame").toBool());
}

// The test has its own main because QDialog needs a widgets application, which the options
// request.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    return testsupport::runTests(argc, argv, options);
}

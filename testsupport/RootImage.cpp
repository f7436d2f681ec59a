#include "testsupport/RootImage.h"

#include <QHash>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

QImage rootImage(const std::string &display)
{
    xcb_connection_t *c = xcb_connect(display.c_str(), nullptr);
    QImage image;
    if (c && !xcb_connection_has_error(c)) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, ~0u),
            nullptr);
        if (reply && reply->depth == 24 &&
            xcb_get_image_data_length(reply) >=
                screen->width_in_pixels * screen->height_in_pixels * 4)
            image =
                QImage(xcb_get_image_data(reply), screen->width_in_pixels, screen->height_in_pixels,
                       screen->width_in_pixels * 4, QImage::Format_RGB32)
                    .copy();
        std::free(reply);
    }
    if (c)
        xcb_disconnect(c);
    return image;
}

namespace {

// The text of a window's property, or empty.
QByteArray property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    QByteArray text;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr);
    if (reply && reply->format == 8)
        text = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The most common colour of the image: a widget's background.
QRgb commonColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    QRgb common = 0;
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            if (++counts[c] > most) {
                most = counts[c];
                common = c;
            }
        }
    return common;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

bool drawnOver(const QImage &screen, const QRect &area, int tolerance)
{
    if (area.isEmpty() || !screen.rect().contains(area))
        return false;
    const QImage part = screen.copy(area);
    const QRgb flat = commonColour(part);
    int marks = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            marks += near(part.pixel(x, y), flat, tolerance) ? 0 : 1;
    return marks >= qMax(10, part.width() * part.height() / 100);
}

std::vector<ShownWindow> shownWindows(const std::string &display)
{
    xcb_connection_t *c = xcb_connect(display.c_str(), nullptr);
    std::vector<ShownWindow> found;
    if (c && !xcb_connection_has_error(c)) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
        const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
        const xcb_window_t *children = tree ? xcb_query_tree_children(tree) : nullptr;
        const int count = tree ? xcb_query_tree_children_length(tree) : 0;
        // Topmost first: the last child is on top.
        for (int i = count - 1; i >= 0; --i) {
            const xcb_window_t w = children[i];
            xcb_get_window_attributes_reply_t *attributes =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
            QByteArray name = netName && utf8 ? property(c, w, netName, utf8) : QByteArray();
            if (name.isEmpty())
                name = property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            xcb_get_geometry_reply_t *g =
                xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
            if (g)
                found.push_back({QString::fromUtf8(name), QRect(g->x, g->y, g->width, g->height)});
            std::free(g);
        }
        std::free(tree);
    }
    if (c)
        xcb_disconnect(c);
    return found;
}

bool paintRoot(const std::string &display, QRgb colour)
{
    xcb_connection_t *c = xcb_connect(display.c_str(), nullptr);
    const bool ok = c && !xcb_connection_has_error(c);
    if (ok) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        // A 24-bit true-colour screen: the pixel is the colour's RGB.
        const uint32_t pixel = colour & 0xffffffu;
        xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXEL, &pixel);
        xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
        // A round trip: the server has done both when its answer comes.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    if (c)
        xcb_disconnect(c);
    return ok;
}

QRect shownWindow(const std::string &display, const QString &title)
{
    for (const ShownWindow &window : shownWindows(display))
        if (window.title == title)
            return window.area;
    return QRect();
}

} // namespace testsupport

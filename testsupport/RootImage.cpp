#include "testsupport/RootImage.h"

#include <xcb/xcb.h>

#include <cstdlib>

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

} // namespace testsupport

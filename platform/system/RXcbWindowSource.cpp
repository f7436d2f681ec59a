#include "platform/system/RXcbWindowSource.h"

#include "platform/corelib/RLog.h"
#include "platform/system/private/XcbReply.h"

#include <QRect>

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/render.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace Zq {

namespace {

constexpr uint32_t kIconicState = 3;
constexpr uint32_t kAllDesktops = 0xFFFFFFFFu;
// Longest property read, in 32-bit units: a title or an icon set beyond it is
// cut, never read past.
constexpr uint32_t kMaxProperty = 1u << 18;
// Thumbnails kept for windows whose picture did not change (about 90 KB
// each at the chooser's size, and 260 KB of the halved level it was scaled
// from, for a 1080p window); past it they are all dropped and read anew.
constexpr std::size_t kMaxKeptThumbnails = 64;
// Rectangles drawn in a watched window that are followed apart; past it they
// are read as the one rectangle that holds them all.
constexpr std::size_t kMaxDrawnRectangles = 16;

enum Atom {
    aClientList,
    aClientListStacking,
    aWmName,
    aUtf8,
    aPid,
    aType,
    aTypeDesktop,
    aTypeDock,
    aTypeToolbar,
    aTypeMenu,
    aTypeUtility,
    aTypeSplash,
    aTypeDropdown,
    aTypePopup,
    aTypeTooltip,
    aTypeNotification,
    aTypeCombo,
    aTypeDnd,
    aState,
    aStateSkipTaskbar,
    aStateHidden,
    aDesktop,
    aCurrentDesktop,
    aWmState,
    aIcon,
    aActiveWindow,
    aSupportingWmCheck,
    aAtomCount
};

const char *const kAtomNames[aAtomCount] = {
    "_NET_CLIENT_LIST",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_WM_PID",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_SPLASH",
    "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",
    "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_DND",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_DESKTOP",
    "_NET_CURRENT_DESKTOP",
    "WM_STATE",
    "_NET_WM_ICON",
    "_NET_ACTIVE_WINDOW",
    "_NET_SUPPORTING_WM_CHECK",
};

bool validId(quint64 window)
{
    return window != 0 && window <= std::numeric_limits<uint32_t>::max();
}

QByteArray propertyBytes(xcb_get_property_reply_t *r)
{
    if (!r || r->type == XCB_NONE)
        return QByteArray();
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r)),
                      xcb_get_property_value_length(r));
}

std::vector<uint32_t> propertyValues(xcb_get_property_reply_t *r)
{
    std::vector<uint32_t> values;
    if (!r || r->type == XCB_NONE || r->format != 32)
        return values;
    const int n = xcb_get_property_value_length(r) / 4;
    values.resize(size_t(std::max(n, 0)));
    if (n > 0)
        std::memcpy(values.data(), xcb_get_property_value(r), size_t(n) * 4);
    return values;
}

// What one window says of itself, read in one batch.
struct Raw
{
    bool exists = false;
    bool viewable = false;
    bool overrideRedirect = false;
    RWindowEntry entry;
    std::vector<uint32_t> types;
    std::vector<uint32_t> states;
    uint32_t transientFor = 0;
    bool hasDesktop = false;
    uint32_t desktop = 0;
    bool iconic = false;
};

// How the server shrinks a width x height picture for a thumbnail of
// `size`: halved while a side is at least twice its goal (each step the
// average of two pixels, or of two by two), down to the last halved level,
// which is then scaled once more to the size. `exact` when every halving
// halves an even side: then each pixel of the level comes from its own block
// of block width x block height pixels of the picture alone, and a part of
// the picture can be shrunk into the level on its own.
struct Halvings
{
    std::vector<std::pair<bool, bool>> steps; // (across halved, down halved)
    int levelWidth = 0, levelHeight = 0;
    int blockWidth = 1, blockHeight = 1;
    bool exact = true;
};

Halvings halvings(int width, int height, QSize size)
{
    Halvings h;
    int across = width, down = height;
    for (;;) {
        const bool x = across >= 2 * size.width();
        const bool y = down >= 2 * size.height();
        if (!x && !y)
            break;
        h.exact = h.exact && (!x || across % 2 == 0) && (!y || down % 2 == 0);
        h.steps.emplace_back(x, y);
        if (x) {
            across /= 2;
            h.blockWidth *= 2;
        }
        if (y) {
            down /= 2;
            h.blockHeight *= 2;
        }
    }
    h.levelWidth = across;
    h.levelHeight = down;
    return h;
}

// One halving of the w x h pixels at `from` (rows of `stride` pixels) into
// `to`: each channel the average of the two or four pixels rounded down,
// which is what the server's bilinear filter gives at a ratio of two.
void halve(const uint32_t *from, int w, int h, std::size_t stride, bool across, bool down,
           uint32_t *to, std::size_t toStride)
{
    const int nw = across ? w / 2 : w;
    const int nh = down ? h / 2 : h;
    const int next = across ? 1 : 0;
    for (int y = 0; y < nh; ++y) {
        const uint32_t *a = from + stride * std::size_t(down ? 2 * y : y);
        const uint32_t *b = down ? a + stride : a;
        uint32_t *out = to + toStride * std::size_t(y);
        for (int x = 0; x < nw; ++x) {
            const int at = across ? 2 * x : x;
            // Two channels to a word, with room for the sum of four.
            const uint32_t lo = (a[at] & 0x00ff00ffu) + (a[at + next] & 0x00ff00ffu) +
                                (b[at] & 0x00ff00ffu) + (b[at + next] & 0x00ff00ffu);
            const uint32_t hi = ((a[at] >> 8) & 0x00ff00ffu) + ((a[at + next] >> 8) & 0x00ff00ffu) +
                                ((b[at] >> 8) & 0x00ff00ffu) + ((b[at + next] >> 8) & 0x00ff00ffu);
            out[x] = ((lo >> 2) & 0x00ff00ffu) | (((hi >> 2) & 0x00ff00ffu) << 8);
        }
    }
}

// The last step from the halved level to the thumbnail's size is bilinear
// as the server's filter does it (positions in 16.16 fixed point, weights of
// seven bits), except that past the edge the edge repeats, where the server
// blended in transparent black. A tap is where one output column (or row)
// reads the level: its two neighbours and the second's weight of 256.
struct Tap
{
    int a, b, weight;
};

std::vector<Tap> taps(int from, int to)
{
    const int64_t ratio = int64_t(double(from) / to * 65536.0 + 0.5);
    std::vector<Tap> t(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // The centre of output pixel i, in the level, less half a pixel.
        const int64_t v = (((int64_t(i) * 65536 + 32768) * ratio + 32768) >> 16) - 32768;
        const int a = int(v >> 16);
        t[std::size_t(i)] = {std::clamp(a, 0, from - 1), std::clamp(a + 1, 0, from - 1),
                             int((v >> 9) & 0x7f) << 1};
    }
    return t;
}

// The pixels of `out` in `part` scaled from `level`.
void scaleInto(const QImage &level, QImage &out, QRect part)
{
    const std::vector<Tap> across = taps(level.width(), out.width());
    const std::vector<Tap> down = taps(level.height(), out.height());
    // Blue and red, green and alpha: two channels 32 bits apart in a word,
    // each with room for its weighted sum.
    const auto even = [](uint32_t p) {
        return uint64_t(p & 0xffu) | (uint64_t(p & 0xff0000u) << 16);
    };
    const auto odd = [](uint32_t p) {
        return uint64_t((p >> 8) & 0xffu) | (uint64_t(p >> 24) << 32);
    };
    const bool opaque = level.format() == QImage::Format_RGB32;
    part &= out.rect();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const Tap &ty = down[std::size_t(y)];
        const auto *top = reinterpret_cast<const uint32_t *>(level.constScanLine(ty.a));
        const auto *bottom = reinterpret_cast<const uint32_t *>(level.constScanLine(ty.b));
        auto *row = reinterpret_cast<uint32_t *>(out.scanLine(y));
        for (int x = part.left(); x <= part.right(); ++x) {
            const Tap &tx = across[std::size_t(x)];
            const uint64_t w11 = uint64_t(tx.weight) * uint64_t(ty.weight);
            const uint64_t w10 = uint64_t(tx.weight) * uint64_t(256 - ty.weight);
            const uint64_t w01 = uint64_t(256 - tx.weight) * uint64_t(ty.weight);
            const uint64_t w00 = uint64_t(256 - tx.weight) * uint64_t(256 - ty.weight);
            const uint32_t p00 = top[tx.a], p10 = top[tx.b], p01 = bottom[tx.a], p11 = bottom[tx.b];
            const uint64_t e =
                even(p00) * w00 + even(p10) * w10 + even(p01) * w01 + even(p11) * w11;
            const uint64_t o = odd(p00) * w00 + odd(p10) * w10 + odd(p01) * w01 + odd(p11) * w11;
            const uint32_t alpha = opaque ? 0xffu : uint32_t((o >> 48) & 0xff);
            row[x] = uint32_t((e >> 16) & 0xff) | (uint32_t((o >> 16) & 0xff) << 8) |
                     (uint32_t((e >> 48) & 0xff) << 16) | (alpha << 24);
        }
    }
}

QImage finish(const QImage &level, QSize size)
{
    QImage out(size, level.format());
    if (out.isNull() || level.isNull())
        return QImage();
    scaleInto(level, out, out.rect());
    return out;
}

// The pixels of a thumbnail of `size` that read any of the level's pixels in
// `changed`.
QRect reached(QSize level, QSize size, QRect changed)
{
    const auto span = [](const std::vector<Tap> &t, int first, int last) {
        int from = int(t.size()), to = -1;
        for (int i = 0; i < int(t.size()); ++i) {
            const Tap &tap = t[std::size_t(i)];
            if (tap.b >= first && tap.a <= last) {
                from = std::min(from, i);
                to = i;
            }
        }
        return std::make_pair(from, to);
    };
    const auto x = span(taps(level.width(), size.width()), changed.left(), changed.right());
    const auto y = span(taps(level.height(), size.height()), changed.top(), changed.bottom());
    if (x.second < x.first || y.second < y.first)
        return QRect();
    return QRect(QPoint(x.first, y.first), QPoint(x.second, y.second));
}

} // namespace

struct RXcbWindowSource::Connection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t atoms[aAtomCount] = {};
    bool composite = false;
    int depth24Bpp = 0;
    int rootWidth = 0;
    int rootHeight = 0;
    // The Render extension's picture formats of 24-bit RGB and 32-bit ARGB
    // pixels (0: none, or no extension): thumbnails are scaled down by the
    // server, and only their own pixels cross the connection.
    xcb_render_pictformat_t rgb24 = 0;
    xcb_render_pictformat_t argb32 = 0;
    // The Damage extension's first event number (0: no extension): a window
    // whose picture did not change since its last thumbnail gives the same
    // thumbnail again without the server scaling the window once more, and
    // one drawn in only in part has only that part read and shrunk again.
    uint8_t damageEvent = 0;
    struct Kept
    {
        xcb_damage_damage_t damage = 0;
        bool changed = true;
        int width = 0, height = 0, depth = 0;
        QSize size;
        QImage picture;
        // The last halved level the picture was scaled from, while its
        // blocks can be made again one by one (see Halvings).
        QImage level;
        // What was drawn since the last read, in the window's pixels.
        std::vector<QRect> drawn;

        void draw(QRect r)
        {
            changed = true;
            // Touching or overlapping rectangles become one.
            for (auto it = drawn.begin(); it != drawn.end();) {
                if (it->adjusted(-1, -1, 1, 1).intersects(r)) {
                    r |= *it;
                    drawn.erase(it);
                    it = drawn.begin();
                } else {
                    ++it;
                }
            }
            drawn.push_back(r);
            if (drawn.size() > kMaxDrawnRectangles) {
                QRect all;
                for (const QRect &d : drawn)
                    all |= d;
                drawn.assign(1, all);
            }
        }
    };
    std::map<xcb_window_t, Kept> kept;

    ~Connection()
    {
        if (c)
            xcb_disconnect(c);
    }

    // Errors of unchecked requests land in the event queue: nobody else reads
    // this connection's events, so they are read and dropped here; a damage
    // report marks its window's kept thumbnail as changed.
    void discardEvents()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if (damageEvent && (e->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY) {
                const auto *d = reinterpret_cast<const xcb_damage_notify_event_t *>(e);
                const auto found = kept.find(d->drawable);
                if (found != kept.end())
                    found->second.draw(QRect(d->area.x, d->area.y, d->area.width, d->area.height));
            } else if ((e->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
                // Its damage object went with it, and its number may come
                // back as another window's.
                kept.erase(reinterpret_cast<const xcb_destroy_notify_event_t *>(e)->window);
            }
            std::free(e);
        }
    }

    void findDamage()
    {
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_damage_id);
        if (!ext || !ext->present)
            return;
        xcb_generic_error_t *error = nullptr;
        XcbReply<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), &error));
        std::free(error);
        if (version)
            damageEvent = ext->first_event;
    }

    // The thumbnail kept for `w` when nothing was drawn in it since it was
    // read and it has the same size and depth; null otherwise.
    QImage keptThumbnail(xcb_window_t w, int width, int height, int depth, QSize size)
    {
        discardEvents();
        const auto found = kept.find(w);
        if (found == kept.end())
            return QImage();
        const Kept &k = found->second;
        if (k.changed || k.width != width || k.height != height || k.depth != depth ||
            k.size != size)
            return QImage();
        return k.picture;
    }

    // Called before `w` is read as the screen shows it: from here on,
    // drawing in it marks what is read next as changed.
    Kept *watch(xcb_window_t w)
    {
        if (!damageEvent)
            return nullptr;
        auto found = kept.find(w);
        if (found == kept.end()) {
            if (kept.size() >= kMaxKeptThumbnails)
                forgetAll();
            Kept k;
            k.damage = xcb_generate_id(c);
            // A report of each rectangle drawn that was not drawn in since
            // the last subtraction; the subtraction before each read arms
            // the reports again.
            if (!check(xcb_damage_create_checked(c, k.damage, w,
                                                 XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES)))
                return nullptr;
            // A new damage object starts with the whole window drawn in,
            // reported before the answer above: that report is dropped here
            // (nothing is kept for the window yet), and the subtraction
            // below empties the damage, or the next thumbnail would read the
            // whole window again and no drawing in it would be reported.
            discardEvents();
            // Its end is reported, so that nothing is kept for its number.
            const uint32_t structure[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
            xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, structure);
            found = kept.emplace(w, std::move(k)).first;
        }
        xcb_damage_subtract(c, found->second.damage, XCB_NONE, XCB_NONE);
        found->second.changed = false;
        found->second.picture = QImage();
        found->second.level = QImage();
        found->second.drawn.clear();
        return &found->second;
    }

    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    // The thumbnail of a watched window drawn in since its last thumbnail,
    // of the same size and depth, when only a part of it was drawn in: that
    // part is read and shrunk into the kept level in the server's steps, and
    // the level scaled to the thumbnail again. Null where the whole window
    // is to be read (nothing kept, drawn in over half of it, or the read
    // failed).
    QImage readDrawn(xcb_window_t w, int width, int height, int depth, QSize size)
    {
        const auto found = kept.find(w);
        if (found == kept.end())
            return QImage();
        Kept &k = found->second;
        if (k.level.isNull() || k.width != width || k.height != height || k.depth != depth ||
            k.size != size)
            return QImage();
        const Halvings h = halvings(width, height, size);
        if (!h.exact || h.levelWidth != k.level.width() || h.levelHeight != k.level.height())
            return QImage();
        // What was drawn before the subtraction is reported before the
        // answer to the round trip after it; what is drawn after it is
        // reported anew, for the next thumbnail.
        xcb_damage_subtract(c, k.damage, XCB_NONE, XCB_NONE);
        sync();
        discardEvents();
        // The window's end may be reported among those events, and it takes
        // the kept entry (which `k` names) with it.
        if (kept.find(w) == kept.end())
            return QImage();
        std::vector<QRect> drawn;
        drawn.swap(k.drawn);
        k.changed = false;
        // Each rectangle widened to whole blocks of the level.
        const QRect window(0, 0, width, height);
        std::int64_t area = 0;
        for (QRect &r : drawn) {
            r &= window;
            if (r.isEmpty())
                continue;
            const int left = r.left() / h.blockWidth * h.blockWidth;
            const int top = r.top() / h.blockHeight * h.blockHeight;
            const int right = (r.right() / h.blockWidth + 1) * h.blockWidth;
            const int bottom = (r.bottom() / h.blockHeight + 1) * h.blockHeight;
            r = QRect(left, top, right - left, bottom - top) & window;
            area += std::int64_t(r.width()) * r.height();
        }
        drawn.erase(
            std::remove_if(drawn.begin(), drawn.end(), [](const QRect &r) { return r.isEmpty(); }),
            drawn.end());
        // Past half the window the server's own scaling of all of it costs
        // less than the read of the part.
        if (area * 2 > std::int64_t(width) * height) {
            k.changed = true;
            return QImage();
        }
        std::vector<xcb_get_image_cookie_t> asked;
        for (const QRect &r : drawn)
            asked.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, int16_t(r.x()),
                                          int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height()),
                                          ~0u));
        bool ok = true;
        std::vector<uint32_t> from, to;
        std::vector<QRect> levelDrawn;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            xcb_generic_error_t *error = nullptr;
            XcbReply<xcb_get_image_reply_t> image(xcb_get_image_reply(c, asked[i], &error));
            std::free(error);
            const QRect &r = drawn[i];
            const std::size_t pixels = std::size_t(r.width()) * std::size_t(r.height());
            if (!ok || !image ||
                std::size_t(xcb_get_image_data_length(image.get())) != pixels * 4) {
                ok = false;
                continue;
            }
            from.resize(pixels);
            std::memcpy(from.data(), xcb_get_image_data(image.get()), pixels * 4);
            int rw = r.width(), rh = r.height();
            for (const auto &step : h.steps) {
                const int nw = step.first ? rw / 2 : rw;
                const int nh = step.second ? rh / 2 : rh;
                to.resize(std::size_t(nw) * std::size_t(nh));
                halve(from.data(), rw, rh, std::size_t(rw), step.first, step.second, to.data(),
                      std::size_t(nw));
                from.swap(to);
                rw = nw;
                rh = nh;
            }
            const int atX = r.x() / h.blockWidth;
            const int atY = r.y() / h.blockHeight;
            levelDrawn.emplace_back(atX, atY, rw, rh);
            for (int y = 0; y < rh; ++y)
                std::memcpy(reinterpret_cast<uint32_t *>(k.level.scanLine(atY + y)) + atX,
                            from.data() + std::size_t(rw) * std::size_t(y), std::size_t(rw) * 4);
        }
        if (!ok) {
            k.changed = true;
            k.level = QImage();
            return QImage();
        }
        // Only the thumbnail's pixels that read a changed block of the level.
        if (k.picture.size() != size || k.picture.format() != k.level.format()) {
            k.picture = finish(k.level, size);
        } else {
            for (const QRect &r : levelDrawn)
                scaleInto(k.level, k.picture, reached(k.level.size(), size, r));
        }
        return k.picture;
    }

    void forget(xcb_window_t w)
    {
        const auto found = kept.find(w);
        if (found == kept.end())
            return;
        // The damage object went with a window that is gone; the error of
        // its destruction is read and dropped.
        xcb_damage_destroy(c, found->second.damage);
        kept.erase(found);
    }

    void forgetAll()
    {
        for (const auto &k : kept)
            xcb_damage_destroy(c, k.second.damage);
        kept.clear();
    }

    xcb_get_property_cookie_t ask(xcb_window_t w, int atom, xcb_atom_t type)
    {
        return xcb_get_property(c, 0, w, atoms[atom], type, 0, kMaxProperty);
    }
    xcb_get_property_cookie_t askRaw(xcb_window_t w, xcb_atom_t atom, xcb_atom_t type)
    {
        return xcb_get_property(c, 0, w, atom, type, 0, kMaxProperty);
    }
    XcbReply<xcb_get_property_reply_t> take(xcb_get_property_cookie_t cookie)
    {
        xcb_generic_error_t *error = nullptr;
        XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(c, cookie, &error));
        std::free(error);
        return r;
    }
    XcbReply<xcb_get_window_attributes_reply_t> take(xcb_get_window_attributes_cookie_t cookie)
    {
        xcb_generic_error_t *error = nullptr;
        XcbReply<xcb_get_window_attributes_reply_t> r(
            xcb_get_window_attributes_reply(c, cookie, &error));
        std::free(error);
        return r;
    }
    bool check(xcb_void_cookie_t cookie)
    {
        xcb_generic_error_t *error = xcb_request_check(c, cookie);
        const bool ok = error == nullptr;
        std::free(error);
        return ok;
    }

    // The pending requests of one window's description.
    struct Pending
    {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t netName, name, wmClass, pid, type, state, transient, desktop,
            wmState;
    };
    Pending send(xcb_window_t w)
    {
        Pending p;
        p.attributes = xcb_get_window_attributes(c, w);
        p.netName = ask(w, aWmName, atoms[aUtf8]);
        p.name = askRaw(w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
        p.wmClass = askRaw(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        p.pid = ask(w, aPid, XCB_ATOM_CARDINAL);
        p.type = ask(w, aType, XCB_ATOM_ATOM);
        p.state = ask(w, aState, XCB_ATOM_ATOM);
        p.transient = askRaw(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
        p.desktop = ask(w, aDesktop, XCB_ATOM_CARDINAL);
        p.wmState = ask(w, aWmState, atoms[aWmState]);
        return p;
    }
    Raw receive(xcb_window_t w, const Pending &p)
    {
        Raw raw;
        raw.entry.id = w;
        auto attributes = take(p.attributes);
        // Every reply is taken, also of a window found gone, so that no
        // answer is left waiting in the connection.
        auto netName = take(p.netName);
        auto name = take(p.name);
        auto wmClass = take(p.wmClass);
        auto pid = take(p.pid);
        auto type = take(p.type);
        auto state = take(p.state);
        auto transient = take(p.transient);
        auto desktop = take(p.desktop);
        auto wmState = take(p.wmState);
        if (!attributes)
            return raw;
        raw.exists = true;
        raw.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        raw.overrideRedirect = attributes->override_redirect != 0;
        const QByteArray utf8 = propertyBytes(netName.get());
        if (!utf8.isEmpty()) {
            raw.entry.title = QString::fromUtf8(utf8);
        } else if (name && name->type != XCB_NONE) {
            const QByteArray bytes = propertyBytes(name.get());
            raw.entry.title =
                name->type == atoms[aUtf8] ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        }
        const QList<QByteArray> classes = propertyBytes(wmClass.get()).split('\0');
        if (classes.size() > 1 && !classes.at(1).isEmpty())
            raw.entry.appClass = QString::fromLatin1(classes.at(1));
        else if (!classes.isEmpty())
            raw.entry.appClass = QString::fromLatin1(classes.at(0));
        const std::vector<uint32_t> pids = propertyValues(pid.get());
        if (!pids.empty())
            raw.entry.pid = pids.front();
        raw.types = propertyValues(type.get());
        raw.states = propertyValues(state.get());
        const std::vector<uint32_t> owners = propertyValues(transient.get());
        if (!owners.empty())
            raw.transientFor = owners.front();
        const std::vector<uint32_t> desktops = propertyValues(desktop.get());
        if (!desktops.empty()) {
            raw.hasDesktop = true;
            raw.desktop = desktops.front();
        }
        const std::vector<uint32_t> wmStates = propertyValues(wmState.get());
        const bool hidden = std::find(raw.states.begin(), raw.states.end(), atoms[aStateHidden]) !=
                            raw.states.end();
        raw.iconic = (!wmStates.empty() && wmStates.front() == kIconicState) || hidden;
        raw.entry.minimized = raw.iconic && !raw.viewable;
        return raw;
    }

    // The tests that need nothing but the window's own description.
    bool passesOwnTests(const Raw &raw, bool hasCurrent, uint32_t current) const
    {
        if (!raw.exists || raw.overrideRedirect || raw.entry.title.isEmpty())
            return false;
        static const int rejectedTypes[] = {
            aTypeDesktop,  aTypeDock,  aTypeToolbar, aTypeMenu,         aTypeUtility, aTypeSplash,
            aTypeDropdown, aTypePopup, aTypeTooltip, aTypeNotification, aTypeCombo,   aTypeDnd};
        for (uint32_t t : raw.types)
            for (int rejected : rejectedTypes)
                if (t == atoms[rejected])
                    return false;
        if (std::find(raw.states.begin(), raw.states.end(), atoms[aStateSkipTaskbar]) !=
            raw.states.end())
            return false;
        // Neither shown nor minimised: withdrawn.
        if (!raw.viewable && !raw.iconic)
            return false;
        if (raw.hasDesktop && hasCurrent && raw.desktop != kAllDesktops && raw.desktop != current)
            return false;
        return true;
    }

    bool currentDesktop(uint32_t &current)
    {
        const std::vector<uint32_t> v =
            propertyValues(take(ask(root, aCurrentDesktop, XCB_ATOM_CARDINAL)).get());
        if (v.empty())
            return false;
        current = v.front();
        return true;
    }

    // Describes the windows in one round trip (two when transients need
    // their owners' map state) and keeps the shareable ones.
    std::vector<RWindowEntry> shareable(const std::vector<xcb_window_t> &windows)
    {
        uint32_t current = 0;
        const bool hasCurrent = currentDesktop(current);
        std::vector<Pending> pending;
        pending.reserve(windows.size());
        for (xcb_window_t w : windows)
            pending.push_back(send(w));
        std::vector<Raw> kept;
        for (size_t i = 0; i < windows.size(); ++i) {
            Raw raw = receive(windows[i], pending[i]);
            if (passesOwnTests(raw, hasCurrent, current))
                kept.push_back(std::move(raw));
        }
        // A window that belongs to another window shown beside it (a dialog)
        // is shared with its owner, not on its own.
        std::vector<xcb_get_window_attributes_cookie_t> owners(kept.size());
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i].transientFor != 0 && kept[i].transientFor != root)
                owners[i] = xcb_get_window_attributes(c, kept[i].transientFor);
        std::vector<RWindowEntry> result;
        for (size_t i = 0; i < kept.size(); ++i) {
            if (kept[i].transientFor != 0 && kept[i].transientFor != root) {
                auto owner = take(owners[i]);
                if (owner && owner->map_state == XCB_MAP_STATE_VIEWABLE)
                    continue;
            }
            result.push_back(kept[i].entry);
        }
        discardEvents();
        return result;
    }

    std::vector<xcb_window_t> topLevels()
    {
        for (int list : {aClientListStacking, aClientList}) {
            const std::vector<uint32_t> ids =
                propertyValues(take(ask(root, list, XCB_ATOM_WINDOW)).get());
            if (!ids.empty())
                return std::vector<xcb_window_t>(ids.begin(), ids.end());
        }
        std::vector<xcb_window_t> children;
        xcb_generic_error_t *error = nullptr;
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root), &error));
        std::free(error);
        if (tree) {
            const xcb_window_t *ids = xcb_query_tree_children(tree.get());
            children.assign(ids, ids + xcb_query_tree_children_length(tree.get()));
        }
        return children;
    }

    bool windowManagerRuns()
    {
        const std::vector<uint32_t> check =
            propertyValues(take(ask(root, aSupportingWmCheck, XCB_ATOM_WINDOW)).get());
        if (check.empty())
            return false;
        // A manager that died leaves its property behind on the root; its
        // check window goes with it.
        const std::vector<uint32_t> self =
            propertyValues(take(ask(check.front(), aSupportingWmCheck, XCB_ATOM_WINDOW)).get());
        return !self.empty() && self.front() == check.front();
    }

    void findRenderFormats()
    {
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_render_id);
        if (!ext || !ext->present)
            return;
        xcb_generic_error_t *error = nullptr;
        // Transforms and filters came with version 0.6.
        XcbReply<xcb_render_query_version_reply_t> version(
            xcb_render_query_version_reply(c, xcb_render_query_version(c, 0, 11), &error));
        std::free(error);
        if (!version || (version->major_version == 0 && version->minor_version < 6))
            return;
        XcbReply<xcb_render_query_pict_formats_reply_t> formats(
            xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), &error));
        std::free(error);
        if (!formats)
            return;
        for (xcb_render_pictforminfo_iterator_t f =
                 xcb_render_query_pict_formats_formats_iterator(formats.get());
             f.rem; xcb_render_pictforminfo_next(&f)) {
            const xcb_render_pictforminfo_t &info = *f.data;
            const xcb_render_directformat_t &d = info.direct;
            if (info.type != XCB_RENDER_PICT_TYPE_DIRECT || d.red_shift != 16 ||
                d.green_shift != 8 || d.blue_shift != 0 || d.red_mask != 0xff ||
                d.green_mask != 0xff || d.blue_mask != 0xff)
                continue;
            if (info.depth == 24 && d.alpha_mask == 0)
                rgb24 = info.id;
            else if (info.depth == 32 && d.alpha_mask == 0xff && d.alpha_shift == 24)
                argb32 = info.id;
        }
    }

    // Whether nothing covers any part of the window `w` (of the given
    // size) and all of it lies on the screen: then what the screen shows of
    // it is its whole picture, which can be read without redirecting it.
    bool unobscured(xcb_window_t w, int width, int height)
    {
        xcb_generic_error_t *error = nullptr;
        const xcb_translate_coordinates_cookie_t where =
            xcb_translate_coordinates(c, w, root, 0, 0);
        const xcb_query_tree_cookie_t stack = xcb_query_tree(c, root);
        XcbReply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(c, where, &error));
        std::free(error);
        error = nullptr;
        XcbReply<xcb_query_tree_reply_t> top(xcb_query_tree_reply(c, stack, &error));
        std::free(error);
        if (!origin || !top)
            return false;
        const QRect area(origin->dst_x, origin->dst_y, width, height);
        if (!QRect(0, 0, rootWidth, rootHeight).contains(area))
            return false;
        // The root's child that holds the window (its manager's frame, or
        // the window itself).
        xcb_window_t holder = w;
        for (int depth = 0; depth < 16; ++depth) {
            error = nullptr;
            XcbReply<xcb_query_tree_reply_t> up(
                xcb_query_tree_reply(c, xcb_query_tree(c, holder), &error));
            std::free(error);
            if (!up)
                return false;
            if (up->parent == root)
                break;
            holder = up->parent;
        }
        const xcb_window_t *children = xcb_query_tree_children(top.get());
        const int count = xcb_query_tree_children_length(top.get());
        int at = count;
        for (int i = 0; i < count; ++i)
            if (children[i] == holder)
                at = i;
        if (at == count)
            return false;
        // The windows above it, asked together.
        struct Above
        {
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_geometry_cookie_t geometry;
        };
        std::vector<Above> above;
        for (int i = at + 1; i < count; ++i)
            above.push_back(
                {xcb_get_window_attributes(c, children[i]), xcb_get_geometry(c, children[i])});
        bool covered = false;
        for (const Above &a : above) {
            auto attributes = take(a.attributes);
            error = nullptr;
            XcbReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, a.geometry, &error));
            std::free(error);
            if (!attributes || !g || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
                attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
                continue;
            const int border = 2 * g->border_width;
            covered = covered ||
                      QRect(g->x, g->y, g->width + border, g->height + border).intersects(area);
        }
        return !covered;
    }

    // The picture of `drawable` (a window, whose children are drawn in it,
    // or a pixmap) scaled to `size`: halved by the server in steps while a
    // side is at least twice its goal, each step the average of two by two
    // pixels, then scaled once more to the size here (see finish). The
    // halved level is left in `halved` when asked. Null where the server
    // cannot (no Render extension, another pixel format) or the drawable
    // went away.
    QImage readScaled(xcb_drawable_t drawable, bool window, int width, int height, int depth,
                      QSize size, QImage *halved = nullptr)
    {
        const xcb_render_pictformat_t format =
            depth == 32 ? argb32 : (depth == 24 && depth24Bpp == 32 ? rgb24 : 0);
        if (format == 0)
            return QImage();
        const Halvings h = halvings(width, height, size);
        QImage level;
        if (h.steps.empty()) {
            level = readImage(drawable, width, height, depth);
        } else {
            std::vector<xcb_pixmap_t> pixmaps;
            std::vector<xcb_render_picture_t> pictures;
            xcb_render_picture_t from = xcb_generate_id(c);
            const uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
            // Checked, so that a drawable gone before the read is known: the
            // steps then shrink nothing into the pixmaps, whose contents
            // the read would give back as the picture.
            const xcb_void_cookie_t made = xcb_render_create_picture_checked(
                c, from, drawable, format, window ? XCB_RENDER_CP_SUBWINDOW_MODE : 0,
                window ? &includeInferiors : nullptr);
            pictures.push_back(from);
            const char kFilter[] = "bilinear";
            int w = width, ht = height;
            xcb_drawable_t last = drawable;
            for (const auto &step : h.steps) {
                const int nw = step.first ? w / 2 : w;
                const int nh = step.second ? ht / 2 : ht;
                const xcb_pixmap_t pixmap = xcb_generate_id(c);
                xcb_create_pixmap(c, uint8_t(depth), pixmap, root, uint16_t(nw), uint16_t(nh));
                const xcb_render_picture_t to = xcb_generate_id(c);
                xcb_render_create_picture(c, to, pixmap, format, 0, nullptr);
                // Destination pixels map to source pixels by the ratio of
                // the sides (16.16 fixed point).
                const auto fixed = [](double v) { return xcb_render_fixed_t(v * 65536.0 + 0.5); };
                const xcb_render_transform_t scale = {
                    fixed(double(w) / nw), 0, 0, 0, fixed(double(ht) / nh), 0, 0, 0, fixed(1)};
                xcb_render_set_picture_transform(c, from, scale);
                xcb_render_set_picture_filter(c, from, uint16_t(sizeof kFilter - 1), kFilter, 0,
                                              nullptr);
                xcb_render_composite(c, XCB_RENDER_PICT_OP_SRC, from, XCB_NONE, to, 0, 0, 0, 0, 0,
                                     0, uint16_t(nw), uint16_t(nh));
                pixmaps.push_back(pixmap);
                pictures.push_back(to);
                from = to;
                last = pixmap;
                w = nw;
                ht = nh;
            }
            level = readImage(last, w, ht, depth);
            // Answered by now (the read came after it): no round trip.
            if (xcb_generic_error_t *gone = xcb_request_check(c, made)) {
                std::free(gone);
                level = QImage();
            }
            for (const xcb_render_picture_t p : pictures)
                xcb_render_free_picture(c, p);
            for (const xcb_pixmap_t p : pixmaps)
                xcb_free_pixmap(c, p);
        }
        QImage picture = finish(level, size);
        if (halved && !picture.isNull())
            *halved = std::move(level);
        return picture;
    }

    QImage readImage(xcb_drawable_t drawable, int width, int height, int depth)
    {
        xcb_generic_error_t *error = nullptr;
        XcbReply<xcb_get_image_reply_t> image(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, 0, 0,
                                              uint16_t(width), uint16_t(height), ~0u),
                                &error));
        std::free(error);
        if (!image)
            return QImage();
        const size_t rowBytes = size_t(width) * 4;
        const bool fourBytes = depth == 32 || (depth == 24 && depth24Bpp == 32);
        if (!fourBytes || size_t(xcb_get_image_data_length(image.get())) != rowBytes * height) {
            rtraceLog(3, "RXcbWindowSource: picture of depth {0} not read", depth);
            return QImage();
        }
        QImage picture(width, height,
                       depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (picture.isNull())
            return QImage();
        const uint8_t *data = xcb_get_image_data(image.get());
        for (int y = 0; y < height; ++y)
            std::memcpy(picture.scanLine(y), data + rowBytes * size_t(y), rowBytes);
        return picture;
    }
};

RXcbWindowSource::RXcbWindowSource(QByteArray display)
    : m_display(std::move(display))
{}

RXcbWindowSource::~RXcbWindowSource() = default;

RXcbWindowSource::Connection *RXcbWindowSource::connection()
{
    // A thread's first call connects under the lock on purpose: xcb_connect
    // asks libXau for the display's cookie, and libXau builds the cookie
    // file's name in a buffer shared by every thread, so two threads must not
    // connect at once.
    Zq::RMutexLocker guard(m_lock);
    auto found = m_connections.find(std::this_thread::get_id());
    if (found != m_connections.end())
        return found->second.get();
    auto made = std::make_unique<Connection>();
    int screenNumber = 0;
    xcb_connection_t *c =
        xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        rtraceLog(3, "RXcbWindowSource no X display");
        // Remembered, so that every later call of this thread answers at once.
        m_connections.emplace(std::this_thread::get_id(), nullptr);
        return nullptr;
    }
    made->c = c;
    const xcb_setup_t *setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        m_connections.emplace(std::this_thread::get_id(), nullptr);
        return nullptr;
    }
    made->root = it.data->root;
    made->rootWidth = it.data->width_in_pixels;
    made->rootHeight = it.data->height_in_pixels;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem;
         xcb_format_next(&f))
        if (f.data->depth == 24)
            made->depth24Bpp = f.data->bits_per_pixel;
    xcb_intern_atom_cookie_t cookies[aAtomCount];
    for (int i = 0; i < aAtomCount; ++i)
        cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(kAtomNames[i])), kAtomNames[i]);
    for (int i = 0; i < aAtomCount; ++i) {
        xcb_generic_error_t *error = nullptr;
        XcbReply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies[i], &error));
        std::free(error);
        made->atoms[i] = r ? r->atom : XCB_NONE;
    }
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_composite_id);
    if (ext && ext->present) {
        xcb_generic_error_t *error = nullptr;
        XcbReply<xcb_composite_query_version_reply_t> version(
            xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), &error));
        std::free(error);
        // Naming a window's pixmap came with version 0.2.
        made->composite = version && (version->major_version > 0 || version->minor_version >= 2);
    }
    made->findRenderFormats();
    made->findDamage();
    Connection *result = made.get();
    m_connections.emplace(std::this_thread::get_id(), std::move(made));
    return result;
}

bool RXcbWindowSource::supported()
{
    return connection() != nullptr;
}

std::vector<RWindowEntry> RXcbWindowSource::list()
{
    Connection *x = connection();
    if (!x)
        return {};
    return x->shareable(x->topLevels());
}

bool RXcbWindowSource::isAlive(quint64 window)
{
    Connection *x = connection();
    if (!x || !validId(window))
        return false;
    return x->take(xcb_get_window_attributes(x->c, xcb_window_t(window))) != nullptr;
}

bool RXcbWindowSource::describe(quint64 window, RWindowEntry &entry)
{
    Connection *x = connection();
    if (!x || !validId(window))
        return false;
    const std::vector<RWindowEntry> found = x->shareable({xcb_window_t(window)});
    if (found.empty())
        return false;
    entry = found.front();
    return true;
}

bool RXcbWindowSource::isMinimized(quint64 window)
{
    Connection *x = connection();
    if (!x || !validId(window))
        return false;
    const xcb_window_t w = xcb_window_t(window);
    const Raw raw = x->receive(w, x->send(w));
    x->discardEvents();
    return raw.exists && raw.entry.minimized;
}

void RXcbWindowSource::setBeforePartRead(std::function<void(quint64)> call)
{
    Zq::RMutexLocker guard(m_lock);
    m_beforePartRead = std::move(call);
}

QImage RXcbWindowSource::thumbnail(quint64 window, QSize size)
{
    Connection *x = connection();
    if (!x || !validId(window) || size.isEmpty())
        return QImage();
    const xcb_window_t w = xcb_window_t(window);
    auto attributes = x->take(xcb_get_window_attributes(x->c, w));
    // A minimised or unmapped window has no picture to read; it is left
    // exactly where it is.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return QImage();
    xcb_generic_error_t *error = nullptr;
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x->c, xcb_get_geometry(x->c, w), &error));
    std::free(error);
    if (!geometry || geometry->width == 0 || geometry->height == 0)
        return QImage();
    const int width = geometry->width;
    const int height = geometry->height;
    const int depth = geometry->depth;
    // The server scales the picture down where it can: 8 MB of a 1080p
    // window would otherwise cross the connection for 90 KB of thumbnail.
    // A window nothing covers is read as the screen shows it; a covered one
    // from its own pixmap, redirected for the read, which costs the server a
    // copy of the window. A window read as the screen shows it is watched
    // for drawing: while nothing is drawn in it (and it stays uncovered,
    // since uncovering draws it again), its thumbnail is the one read last
    // time. A covered one is read from its pixmap each time: what it draws
    // while covered is not reported.
    const bool scaled = (depth == 32 && x->argb32) || (depth == 24 && x->rgb24);
    QImage picture;
    bool read = false;
    if (scaled && x->unobscured(w, width, height)) {
        const QImage same = x->keptThumbnail(w, width, height, depth, size);
        if (!same.isNull())
            return same;
        std::function<void(quint64)> before;
        {
            Zq::RMutexLocker guard(m_lock);
            before = m_beforePartRead;
        }
        if (before)
            before(window);
        const QImage drawn = x->readDrawn(w, width, height, depth, size);
        if (!drawn.isNull()) {
            x->discardEvents();
            return drawn;
        }
        Connection::Kept *k = x->watch(w);
        QImage level;
        picture = x->readScaled(w, true, width, height, depth, size, &level);
        read = true;
        if (!picture.isNull() && picture.size() != size)
            picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (k && !picture.isNull()) {
            k->width = width;
            k->height = height;
            k->depth = depth;
            k->size = size;
            k->picture = picture;
            if (halvings(width, height, size).exact)
                k->level = std::move(level);
        } else if (k) {
            x->forget(w);
        }
    } else {
        x->forget(w);
    }
    if (!read && x->composite &&
        x->check(
            xcb_composite_redirect_window_checked(x->c, w, XCB_COMPOSITE_REDIRECT_AUTOMATIC))) {
        const xcb_pixmap_t pixmap = xcb_generate_id(x->c);
        if (x->check(xcb_composite_name_window_pixmap_checked(x->c, w, pixmap))) {
            picture = scaled ? x->readScaled(pixmap, false, width, height, depth, size)
                             : x->readImage(pixmap, width, height, depth);
            read = true;
            xcb_free_pixmap(x->c, pixmap);
        }
        xcb_composite_unredirect_window(x->c, w, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    }
    if (!read)
        picture = scaled ? x->readScaled(w, true, width, height, depth, size)
                         : x->readImage(w, width, height, depth);
    x->discardEvents();
    if (picture.isNull() || picture.size() == size)
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage RXcbWindowSource::icon(quint64 window)
{
    Connection *x = connection();
    if (!x || !validId(window))
        return QImage();
    const std::vector<uint32_t> v =
        propertyValues(x->take(x->ask(xcb_window_t(window), aIcon, XCB_ATOM_CARDINAL)).get());
    x->discardEvents();
    // Entries of width, height and width × height ARGB values; the one whose
    // size is nearest 16 pixels wins, the larger of two equally near.
    size_t best = 0, bestWidth = 0, bestHeight = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (size_t at = 0; at + 2 <= v.size();) {
        const size_t w = v[at], h = v[at + 1];
        if (w == 0 || h == 0 || w > 1024 || h > 1024 || v.size() - at - 2 < w * h)
            break;
        const long distance = std::labs(long(std::max(w, h)) - 16);
        if (distance < bestDistance || (distance == bestDistance && w > bestWidth)) {
            bestDistance = distance;
            best = at + 2;
            bestWidth = w;
            bestHeight = h;
        }
        at += 2 + w * h;
    }
    if (bestWidth == 0)
        return QImage();
    QImage image(int(bestWidth), int(bestHeight), QImage::Format_ARGB32);
    for (size_t y = 0; y < bestHeight; ++y)
        std::memcpy(image.scanLine(int(y)), v.data() + best + y * bestWidth, bestWidth * 4);
    return image;
}

bool RXcbWindowSource::bringToFront(quint64 window)
{
    Connection *x = connection();
    if (!x || !validId(window))
        return false;
    const xcb_window_t w = xcb_window_t(window);
    auto attributes = x->take(xcb_get_window_attributes(x->c, w));
    if (!attributes)
        return false;
    if (x->windowManagerRuns()) {
        // The manager restores and raises; source 2 says a pager asks, which
        // managers honour over their focus-stealing rules.
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = w;
        message.type = x->atoms[aActiveWindow];
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_map_window(x->c, w);
        xcb_send_event(x->c, 0, x->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    } else {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_map_window(x->c, w);
        xcb_configure_window(x->c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(x->c, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
    }
    // Waits until the server has done it all; errors (the window went in
    // between) are read and dropped.
    std::free(xcb_get_input_focus_reply(x->c, xcb_get_input_focus(x->c), nullptr));
    x->discardEvents();
    return true;
}

} // namespace Zq

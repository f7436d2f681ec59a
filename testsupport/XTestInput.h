#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>
#include <string>

namespace testsupport {

// Real pointer and keyboard input on an X display (the XTEST extension,
// loaded at run time: the build carries no headers of it): another process's
// windows there are clicked and typed into as a person would.
class XTestInput
{
public:
    // `display` as $DISPLAY takes it (":93"); empty: $DISPLAY.
    explicit XTestInput(const std::string &display = std::string());
    ~XTestInput();
    XTestInput(const XTestInput &) = delete;
    XTestInput &operator=(const XTestInput &) = delete;

    // Whether the display answered and has the extension.
    bool ready() const { return m_display != nullptr; }

    void move(QPoint to);
    // A click of the first button at the point.
    void click(QPoint at);
    // The first button pressed at the point and held, and let go (a button
    // that acts while it is held down).
    void press(QPoint at);
    void release();
    // The first button pressed at the path's first point, moved along it and
    // released at its last (a stroke drawn with the mouse).
    void drag(const QVector<QPoint> &path);
    // Types the text (letters, digits, space and the punctuation of a US
    // keyboard); false, typing nothing, when a character has no key there.
    bool type(const QString &text);
    // One key by its X name ("Return", "Escape"), with Control held when
    // asked.
    bool key(const char *name, bool control = false);

    // The screen as the last clickWhenShown saw it before it clicked.
    const QImage &seen() const { return m_seen; }
    // Lets go of that picture (a whole screen's pixels).
    void forgetSeen() { m_seen = QImage(); }
    // Moves onto `wake` (alternately a few pixels apart, so every wake is a
    // move the window under it counts: a control bar that hides while the
    // pointer rests comes back), waits up to `limitMs` until the screen
    // (`grab`) passes `shown`, then clicks `at`; false when it never did.
    bool clickWhenShown(QPoint wake, QPoint at, const std::function<QImage()> &grab,
                        const std::function<bool(const QImage &)> &shown, int limitMs = 30000);

private:
    int keycode(const char *name) const;
    void flush();

    void *m_x11 = nullptr;
    void *m_xtst = nullptr;
    void *m_display = nullptr;
    bool m_flip = false;
    QImage m_seen;
    // The entry points, looked up once.
    struct Api;
    Api *m_api = nullptr;
};

} // namespace testsupport

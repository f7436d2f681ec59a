#pragma once

// The meeting window as the meeting program makes it, in the test's own
// process and never shown on a screen: its widget tree says where the
// buttons of the program's own window lie, so that a test clicks them there
// with real input (XTestInput).
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace testsupport {

// A place a test clicks, from the window's top left: a widget's area (its
// centre is clicked) and, where the test needs it, the picture the replica
// draws there.
struct WindowTarget
{
    QRect area;
    QImage picture;
    QPoint centre() const { return area.isValid() ? area.center() : QPoint(-1, -1); }
};

class MeetingWindowReplica
{
public:
    // `program`: the built meeting program, whose settings file beside it
    // says which tool-bar buttons exist. The program's catalogue of texts is
    // the caller's to install first, so that the buttons get the program's
    // widths.
    explicit MeetingWindowReplica(const QString &program);
    ~MeetingWindowReplica();
    MeetingWindowReplica(const MeetingWindowReplica &) = delete;
    MeetingWindowReplica &operator=(const MeetingWindowReplica &) = delete;

    bool ready() const;
    QSize size() const;
    // The control bar's buttons.
    WindowTarget videoButton() const;
    WindowTarget layoutButton() const;
    WindowTarget chatButton() const;
    WindowTarget participantsButton() const;
    // On the control bar left of its buttons (in the bar's margin), from the
    // window's top left: a pointer there brings the hidden bar back and
    // hovers no button.
    QPoint besideTheButtons() const;
    // The layout window over the window as the Layout button opens it: its
    // Change and close buttons as it first shows, and the miniature of the
    // layout at the index on the page Change opens.
    WindowTarget changeButton();
    WindowTarget closeButton();
    WindowTarget layoutMiniature(int index);
    // The chat window's text field, from the chat window's top left.
    WindowTarget chatInput();

private:
    class Replica;
    std::unique_ptr<Replica> m_replica;
};

} // namespace testsupport

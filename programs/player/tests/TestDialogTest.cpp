// The developer's message dialog offscreen, driving a player window over the
// recording media library: the list rebuilt from its text box and the count
// it shows, the list name, a typed message sent as typed, and the log of
// what arrived.
#include "programs/player/MediaPlayerTestWidget.h"
#include "programs/player/MediaPlayerWidget.h"
#include "programs/player/RMediaPlayListWidget.h"
#include "programs/player/tests/FakeBackends.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sets up a dialog joined to a player window whose media side is a FakeState. Tests act through
// child widgets found by object name and type, then read the outcome from the player window, the
// dialog's widgets or its signal. One test builds the bare dialog instead, to leave the player
// out. Names given to press and count must match an existing child, as the pointer is used
// unchecked.
struct Dialog
{
    std::shared_ptr<FakeState> state = std::make_shared<FakeState>();
    // Declared before dialog and so destroyed after it: the dialog is handed a plain pointer,
    // which stays good for its whole life.
    std::unique_ptr<MediaPlayerWidget> player;
    MediaPlayerTestWidget dialog;

    Dialog()
    {
        state->info.width = 320;
        state->info.height = 180;
        // In microseconds: ten seconds.
        state->info.duration = 10000000;
        player = std::make_unique<MediaPlayerWidget>(fakeBackends(state));
        dialog.setPlayerWidget(player.get());
    }
    template <typename T> T *child(const char *name) { return dialog.findChild<T *>(name); }
    void press(const char *name) { child<QPushButton>(name)->click(); }
    QString count() { return child<QLabel>("label")->text(); }
};

} // namespace

TEST(IrvastaTestDialog, RebuildsTheListFromItsTextBoxAndCountsEveryLine)
{
    struct Case
    {
        const char *what;
        QString text;
        QVector<QString> kept;
        const char *count;
    };
    // The count is of lines, the kept list of entries that are not blank. "a.mp4\n\nb.mp4\n" has
    // three breaks, hence four lines, yet only two entries reach the player; an empty box still
    // counts as one line.
    const Case cases[] = {
        {"an empty box", QString(), {}, "list count: 1"},
        {"three lines, the middle one empty",
         "a.mp4\n\nb.mp4",
         {"a.mp4", "b.mp4"},
         "list count: 3"},
        {"a final line break", "a.mp4\n\nb.mp4\n", {"a.mp4", "b.mp4"}, "list count: 4"},
        {"a line of blanks", "a.mp4\n   ", {"a.mp4"}, "list count: 2"},
    };
    for (const Case &c : cases) {
        Dialog t;
        t.child<QTextEdit>("textEdit")->setPlainText(c.text);
        t.press("btnReset");
        EXPECT_EQ(t.count(), QString::fromLatin1(c.count)) << c.what;
        EXPECT_EQ(t.player->playList(), c.kept) << c.what;
        // Played at once: the window shows Pause, or Play when nothing is left.
        EXPECT_EQ(t.player->findChild<QPushButton *>("btnPause")->isHidden(), c.kept.isEmpty())
            << c.what;
    }
}

TEST(IrvastaTestDialog, StartsWithSixSampleAddresses)
{
    Dialog t;
    // split keeps empty parts, so a break after the last address would make a seventh line and
    // fail the size check.
    const QStringList lines = t.child<QTextEdit>("textEdit")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 6);
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith("http://") || line.startsWith("https://"))
            << line.toStdString();
    EXPECT_TRUE(t.child<QTextEdit>("textEditIPC")->isReadOnly());
}

TEST(IrvastaTestDialog, WithoutAPlayerWindowItsButtonsDoNothing)
{
    // setPlayerWidget is not called here. The label staying empty shows that Reset stopped before
    // counting, since an empty box would otherwise read "list count: 1".
    MediaPlayerTestWidget dialog;
    dialog.findChild<QPushButton *>("btnReset")->click();
    dialog.findChild<QPushButton *>("btnName")->click();
    EXPECT_EQ(dialog.findChild<QLabel *>("label")->text(), QString());
}

TEST(IrvastaTestDialog, NamesTheListAndSendsWhatIsTyped)
{
    Dialog t;
    t.child<QLineEdit>("lineEdit")->setText("Morning recordings");
    t.press("btnName");
    // The name is given before the panel is asked for, so the panel must pick up a name set
    // earlier. Called by name on the same thread, the slot has finished when this returns.
    QMetaObject::invokeMethod(t.player.get(), "onShowPlayList");
    ASSERT_NE(t.player->listPanel(), nullptr);
    EXPECT_EQ(t.player->listPanel()->findChild<QLabel *>("label")->text(),
              QStringLiteral("Morning recordings"));

    QSignalSpy sent(&t.dialog, &MediaPlayerTestWidget::signal_sendMessage);
    // Pressed before anything is typed, to record the empty message first.
    t.press("btnSend");
    const QString typed = QStringLiteral("<zqipcmessage>{\"type\":\"setplaylist\"}</zqipcmessage>");
    t.child<QLineEdit>("lineEditSend")->setText(typed);
    t.press("btnSend");
    // Stops the test here if a message is absent, as the lines below index both.
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent[0][0].toString(), QString()) << "an empty line goes out empty";
    EXPECT_EQ(sent[1][0].toString(), typed) << "the text goes out as typed";
}

TEST(IrvastaTestDialog, ShowsEachTextItIsGivenAsAParagraph)
{
    Dialog t;
    t.dialog.appendIpcText("============start============");
    t.dialog.appendIpcText("chunk");
    t.dialog.appendIpcText("============end============");
    // toPlainText puts one line break between paragraphs, so an extra or lost paragraph changes
    // the whole string.
    EXPECT_EQ(t.child<QTextEdit>("textEditIPC")->toPlainText(),
              QStringLiteral("============start============\nchunk\n============end============"));
}

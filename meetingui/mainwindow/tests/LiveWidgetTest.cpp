// The live-broadcast dialog: "Open" only for a theme, a host and (private)
// a password; the public and private boxes as one pair with the password
// row's stand-in keeping the height; the introduction cut at 80; the
// password refusing blanks and Chinese; the record it fills; and the
// moderator menu running it when the program set it as the default.
#include "meetingui/mainwindow/RLiveWidget.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RTipTitleBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

template <typename T> T *child(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

struct Fields
{
    explicit Fields(RLiveWidget &d)
        : theme(child<QLineEdit>(&d, "projectLineEdit"))
        , owner(child<QLineEdit>(&d, "OwnerLineEdit"))
        , password(child<QLineEdit>(&d, "secritLineEdit"))
        , pub(child<QCheckBox>(&d, "checkBox_public"))
        , priv(child<QCheckBox>(&d, "checkBox_sec"))
        , mark(child<QLabel>(&d, "label_7"))
        , intro(child<QTextEdit>(&d, "textEdit"))
        , counter(child<QLabel>(&d, "fontLabel"))
        , open(child<QPushButton>(&d, "livePButton"))
    {}
    QLineEdit *theme, *owner, *password;
    QCheckBox *pub, *priv;
    QLabel *mark;
    QTextEdit *intro;
    QLabel *counter;
    QPushButton *open;
};

// Typed as a user types: through the keyboard, so the edits' signals and
// the validator act.
void type(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

TEST(LiveWidget, OpenIsEnabledOnlyForACompleteEntry)
{
    const struct
    {
        const char *theme, *owner, *password;
        bool makePublic;
        bool enabled;
    } cases[] = {
        {"Launch", "Ada", "pw1", false, true}, {"   ", "Ada", "pw1", false, false},
        {"Launch", " ", "pw1", false, false},  {"Launch", "Ada", "", false, false},
        {"Launch", "Ada", "", true, true},     {"", "Ada", "", true, false},
    };
    for (const auto &c : cases) {
        RLiveWidget dialog;
        dialog.show();
        Fields f(dialog);
        type(f.theme, QString::fromUtf8(c.theme));
        type(f.owner, QString::fromUtf8(c.owner));
        type(f.password, QString::fromUtf8(c.password));
        if (c.makePublic)
            QTest::mouseClick(f.pub, Qt::LeftButton);
        EXPECT_EQ(f.open->isEnabled(), c.enabled) << "'" << c.theme << "' '" << c.owner << "' '"
                                                  << c.password << "' public " << c.makePublic;
    }
}

TEST(LiveWidget, PublicAndPrivateAreOnePairAndAHiddenPasswordLeavesNoGap)
{
    RLiveWidget dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
    Fields f(dialog);
    type(f.theme, QStringLiteral("Launch"));
    type(f.owner, QStringLiteral("Ada"));
    EXPECT_TRUE(f.priv->isChecked());
    EXPECT_FALSE(f.open->isEnabled()) << "private without a password";
    const auto introTop = [&] {
        // The rows are laid out anew on the queued layout request.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return f.intro->mapTo(&dialog, QPoint(0, 0)).y();
    };
    const int withPassword = introTop();

    QTest::mouseClick(f.pub, Qt::LeftButton);
    EXPECT_TRUE(f.pub->isChecked());
    EXPECT_FALSE(f.priv->isChecked());
    EXPECT_TRUE(f.password->isHidden());
    EXPECT_TRUE(f.mark->isHidden());
    // The introduction takes the password row's place.
    EXPECT_LE(introTop(), withPassword - f.password->height())
        << "the hidden password row still takes its room";
    EXPECT_TRUE(f.open->isEnabled());

    QTest::mouseClick(f.pub, Qt::LeftButton);
    EXPECT_FALSE(f.pub->isChecked());
    EXPECT_TRUE(f.priv->isChecked());
    EXPECT_TRUE(f.password->isVisible());
    EXPECT_EQ(introTop(), withPassword);
    EXPECT_FALSE(f.open->isEnabled());

    // The private box does the same from its side.
    QTest::mouseClick(f.priv, Qt::LeftButton);
    EXPECT_TRUE(f.pub->isChecked());
    EXPECT_TRUE(f.password->isHidden());
    EXPECT_TRUE(f.open->isEnabled());
}

TEST(LiveWidget, TheIntroductionIsCutAtEightyAndCounted)
{
    RLiveWidget dialog;
    Fields f(dialog);
    EXPECT_EQ(f.counter->text(), QStringLiteral("0/80"));
    f.intro->setPlainText(QString(12, QLatin1Char('a')));
    EXPECT_EQ(f.counter->text(), QStringLiteral("12/80"));
    // A paste of 100 characters.
    f.intro->clear();
    f.intro->insertPlainText(QString(100, QLatin1Char('b')));
    EXPECT_EQ(f.intro->toPlainText(), QString(80, QLatin1Char('b')));
    EXPECT_EQ(f.intro->textCursor().position(), 80);
    EXPECT_EQ(f.counter->text(), QStringLiteral("80/80"));
}

TEST(LiveWidget, ThePasswordRefusesBlanksAndChinese)
{
    RLiveWidget dialog;
    dialog.show();
    Fields f(dialog);
    QTest::keyClicks(f.password, QStringLiteral("ab c"));
    // Typed through an input method's key, as the ASCII key table has none.
    QTest::sendKeyEvent(QTest::Click, f.password, Qt::Key_unknown, QStringLiteral("中"),
                        Qt::NoModifier);
    QTest::keyClicks(f.password, QStringLiteral("d!"));
    EXPECT_EQ(f.password->text(), QStringLiteral("abcd!"));
    EXPECT_EQ(f.password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.password->maxLength(), 20);
    EXPECT_EQ(f.theme->maxLength(), 40);
    EXPECT_EQ(f.owner->maxLength(), 30);
    EXPECT_FALSE(f.password->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST(LiveWidget, TheRecordHoldsTheTrimmedEntry)
{
    RLiveWidget dialog;
    dialog.show();
    Fields f(dialog);
    rudvane::RLiveInfo given;
    given.chairSuid = 5;
    dialog.setInitialInfo("  Launch day ", "  Ada ", given);
    EXPECT_EQ(f.theme->text(), QStringLiteral("  Launch day "));

    rudvane::RLiveInfo info;
    info.subject = "untouched";
    info.isRecrod = true;
    info.liveplayurl = "https://old.example/live";
    EXPECT_FALSE(dialog.fillLiveInfo(info)) << "private without a password";
    EXPECT_EQ(info.subject, "untouched");

    type(f.password, QStringLiteral("s3cret"));
    f.intro->setPlainText(QStringLiteral("Line one\nline two"));
    ASSERT_TRUE(dialog.fillLiveInfo(info));
    EXPECT_EQ(info.chairSuid, 5);
    EXPECT_EQ(info.subject, "Launch day");
    EXPECT_EQ(info.chairName, "Ada");
    EXPECT_EQ(info.digest, "Line one\nline two");
    EXPECT_FALSE(info.isPublic);
    EXPECT_EQ(info.livePwd, "s3cret");
    EXPECT_FALSE(info.isRecrod);
    EXPECT_TRUE(info.liveplayurl.empty());

    // Made public, the password typed before is not sent.
    QTest::mouseClick(f.pub, Qt::LeftButton);
    ASSERT_TRUE(dialog.fillLiveInfo(info));
    EXPECT_TRUE(info.isPublic);
    EXPECT_TRUE(info.livePwd.empty());

    // Emptied for the next use.
    dialog.resetFields();
    EXPECT_TRUE(f.theme->text().isEmpty());
    EXPECT_TRUE(f.password->text().isEmpty());
    EXPECT_TRUE(f.priv->isChecked());
    EXPECT_FALSE(f.open->isEnabled());
    EXPECT_FALSE(dialog.fillLiveInfo(info));
}

TEST(LiveWidget, TheLayoutFollowsTheDisplayRatio)
{
    for (const float ratio : {1.0f, 1.5f}) {
        RLiveWidget dialog(nullptr, ratio);
        EXPECT_EQ(child<QWidget>(&dialog, "frame")->minimumSize(),
                  QSize(qRound(265 * ratio), qRound(120 * ratio)));
        // Every field, the password's too, starts at one left edge and the
        // edits end at one right edge.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        Fields f(dialog);
        const auto left = [&](QWidget *w) { return w->mapTo(&dialog, QPoint(0, 0)).x(); };
        const auto right = [&](QWidget *w) { return left(w) + w->width(); };
        const int edge = left(f.theme);
        const std::pair<const char *, QWidget *> fields[] = {
            {"host", f.owner},
            {"public", f.pub},
            {"password", f.password},
            {"introduction", child<QWidget>(&dialog, "frame")},
        };
        for (const auto &field : fields) {
            EXPECT_EQ(left(field.second), edge) << field.first << " at ratio " << ratio;
        }
        EXPECT_EQ(right(f.owner), right(f.theme)) << ratio;
        EXPECT_EQ(right(f.password), right(f.theme)) << ratio;
    }
}

TEST(LiveWidget, TheMenuRunsItAndOnlyOpenStartsTheLive)
{
    RModeratorManageMoreMenu menu;
    rudvane::RLiveInfo info;
    info.chairSuid = 9;
    EXPECT_TRUE(menu.showLiveDialog("Weekly", "Ada", info)) << "no dialog: cancelled";

    std::vector<std::pair<WId, bool>> excluded;
    RModeratorManageMoreMenu::setDefaultLiveDialogRunner(
        RLiveWidget::dialogRunner([&](WId id, bool shown) { excluded.emplace_back(id, shown); }));
    struct Step
    {
        const char *what;
        std::function<void(RLiveWidget *)> act;
        bool cancelled;
    };
    const Step steps[] = {
        {"Open after a password",
         [](RLiveWidget *d) {
             Fields f(*d);
             EXPECT_EQ(f.theme->text(), QStringLiteral("Weekly"));
             EXPECT_EQ(f.owner->text(), QStringLiteral("Ada"));
             type(f.password, QStringLiteral("pw"));
             QTest::mouseClick(f.open, Qt::LeftButton);
         },
         false},
        {"the title bar's close",
         [](RLiveWidget *d) {
             Q_EMIT d->findChild<RTipTitleBar *>(QStringLiteral("titlebar"))
                 ->signal_buttonClicked(RTipTitleBar::eClose);
         },
         true},
        {"the menu hiding its dialogs", [&menu](RLiveWidget *) { menu.closeLiveDialog(); }, true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // Acts once the modal run has started: a queued call, no timer.
        QMetaObject::invokeMethod(
            qApp,
            [&step, &excluded] {
                auto *dialog = qobject_cast<RLiveWidget *>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(excluded.back(), std::make_pair(dialog->winId(), true))
                    << "shown and not left out of a share";
                step.act(dialog);
            },
            Qt::QueuedConnection);
        rudvane::RLiveInfo record = info;
        excluded.clear();
        EXPECT_EQ(menu.showLiveDialog("Weekly", "Ada", record), step.cancelled);
        ASSERT_EQ(excluded.size(), 2u);
        EXPECT_EQ(excluded[1], std::make_pair(excluded[0].first, false)) << "withdrawn when gone";
        if (!step.cancelled) {
            EXPECT_EQ(record.subject, "Weekly");
            EXPECT_EQ(record.livePwd, "pw");
            EXPECT_EQ(record.chairSuid, 9);
        }
    }
    // A menu's own runner goes before the default.
    menu.setLiveDialogRunner(
        [](const std::string &, const std::string &, rudvane::RLiveInfo &) { return false; });
    EXPECT_TRUE(menu.showLiveDialog("Weekly", "Ada", info));
    RModeratorManageMoreMenu::setDefaultLiveDialogRunner(nullptr);
}

TEST(LiveWidget, TheTitleIconIsAPathBelowTheProgramsFolder)
{
    const struct
    {
        const char *path;
        float ratio;
        bool taken;
    } cases[] = {
        {"/config/image/logo.png", 1.0f, true},
        {"/config/image/logo.png", 1.5f, true},
        {"", 1.0f, false},
        {"/../../etc/logo.png", 1.0f, false},
        {"/logo.png);} QWidget{background:red", 1.0f, false},
        {"/logo.png\nQWidget", 1.0f, false},
        // Glued to the folder's name: a file beside the folder, or a folder
        // whose name begins with it.
        {"logo.png", 1.0f, false},
        {"2/logo.png", 1.0f, false},
    };
    for (const auto &c : cases) {
        RLiveWidget dialog(nullptr, c.ratio);
        const QString ownSheet = dialog.styleSheet();
        EXPECT_EQ(dialog.setTitleIcon(QString::fromUtf8(c.path)), c.taken) << c.path;
        if (c.taken) {
            const QString sheet = dialog.styleSheet();
            EXPECT_TRUE(sheet.contains(QStringLiteral("image:url(") +
                                       QString::fromStdString(Zq::RApp::appDir()) +
                                       QString::fromUtf8(c.path) + QLatin1Char(')')))
                << sheet.toStdString();
            EXPECT_TRUE(sheet.contains(c.ratio == 1.0f ? QStringLiteral("min-width: 20px")
                                                       : QStringLiteral("min-width: 30px")));
        } else {
            // A refused path adds nothing to the dialog's own sheet.
            EXPECT_EQ(dialog.styleSheet(), ownSheet) << c.path;
        }
    }
}

TEST(LiveWidget, TheFormNamesItsFieldsForAccessibility)
{
    RLiveWidget dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("RLiveWidget"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("直播"));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    auto *title = child<RTipTitleBar>(&dialog, "titlebar");
    EXPECT_EQ(title->titleText(), QStringLiteral("Start a Live"));
    EXPECT_TRUE(child<QWidget>(title, "btnMin")->isHidden());
    for (const char *name : {"projectLineEdit", "OwnerLineEdit", "checkBox_public", "checkBox_sec",
                             "secritLineEdit", "textEdit", "livePButton"})
        EXPECT_EQ(child<QWidget>(&dialog, name)->accessibleName(), QLatin1String(name));
    EXPECT_TRUE(child<QCheckBox>(&dialog, "checkBox_sec")->isChecked());
}

TEST(LiveWidget, ShownAgainAfterPublicItIsPrivateAndWantsAPassword)
{
    RLiveWidget dialog;
    dialog.show();
    Fields f(dialog);
    type(f.theme, QStringLiteral("Launch"));
    type(f.owner, QStringLiteral("Ada"));
    QTest::mouseClick(f.pub, Qt::LeftButton);
    ASSERT_TRUE(f.open->isEnabled());
    // Hidden and shown again (a restore, a second showing): the password row
    // is back, so the choice is private again, and private wants a password.
    dialog.hide();
    dialog.show();
    EXPECT_FALSE(f.pub->isChecked());
    EXPECT_TRUE(f.priv->isChecked());
    EXPECT_TRUE(f.password->isVisible());
    EXPECT_FALSE(f.open->isEnabled());
    rudvane::RLiveInfo info;
    info.subject = "untouched";
    EXPECT_FALSE(dialog.fillLiveInfo(info)) << "a private live without a password";
    EXPECT_EQ(info.subject, "untouched");
}

TEST(LiveWidget, TheCutAtEightyKeepsACharacterOfTwoUnitsWholeOrOut)
{
    RLiveWidget dialog;
    dialog.show();
    Fields f(dialog);
    type(f.theme, QStringLiteral("Launch"));
    type(f.owner, QStringLiteral("Ada"));
    QTest::mouseClick(f.pub, Qt::LeftButton);
    // U+1F600 takes two UTF-16 units, the 80th and the 81st.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    f.intro->insertPlainText(QString(79, QLatin1Char('a')) + smile + QStringLiteral("b"));
    EXPECT_EQ(f.intro->toPlainText(), QString(79, QLatin1Char('a')));
    EXPECT_EQ(f.counter->text(), QStringLiteral("79/80"));
    rudvane::RLiveInfo info;
    ASSERT_TRUE(dialog.fillLiveInfo(info));
    EXPECT_EQ(info.digest, std::string(79, 'a'));

    // Whole within the 80 it stays.
    f.intro->clear();
    f.intro->insertPlainText(QString(78, QLatin1Char('a')) + smile + QStringLiteral("b"));
    EXPECT_EQ(f.intro->toPlainText(), QString(78, QLatin1Char('a')) + smile);
    EXPECT_EQ(f.counter->text(), QStringLiteral("80/80"));
}

TEST(LiveWidget, TheFieldsLengthLimitsLeaveNoHalfCharacterInTheRecord)
{
    RLiveWidget dialog;
    dialog.show();
    Fields f(dialog);
    // The edits cut a paste at their limits by units, which can halve a
    // character of two units; the half would reach the record as a "?".
    const QString smile = QString::fromUcs4(U"\U0001F600");
    f.theme->insert(QString(39, QLatin1Char('t')) + smile);
    f.owner->insert(QString(29, QLatin1Char('o')) + smile);
    f.password->insert(QString(19, QLatin1Char('p')) + smile);
    rudvane::RLiveInfo info;
    ASSERT_TRUE(dialog.fillLiveInfo(info));
    EXPECT_EQ(info.subject, std::string(39, 't'));
    EXPECT_EQ(info.chairName, std::string(29, 'o'));
    EXPECT_EQ(info.livePwd, std::string(19, 'p'));

    // Whole characters stay.
    f.theme->clear();
    f.theme->insert(QStringLiteral("Launch ") + smile);
    ASSERT_TRUE(dialog.fillLiveInfo(info));
    EXPECT_EQ(info.subject, (QStringLiteral("Launch ") + smile).toStdString());
}

namespace {
// Outside the runner, so that reading them never touches a runner gone.
std::weak_ptr<int> g_runnerHeld;
bool g_heldAtTheEnd = false;
} // namespace

TEST(LiveWidget, ARunnerReplacedWhileItRunsLivesToItsEnd)
{
    // The dialog's nested loop may run whatever replaces the menu's runners;
    // the running one must keep what it holds until it returns.
    RModeratorManageMoreMenu menu;
    for (bool own : {true, false}) {
        SCOPED_TRACE(own ? "the menu's own runner" : "the default runner");
        auto held = std::make_shared<int>(1);
        g_runnerHeld = held;
        g_heldAtTheEnd = false;
        RModeratorManageMoreMenu::LiveDialogRunner runner =
            [held, &menu, own](const std::string &, const std::string &, rudvane::RLiveInfo &) {
                if (own)
                    menu.setLiveDialogRunner(nullptr);
                else
                    RModeratorManageMoreMenu::setDefaultLiveDialogRunner(nullptr);
                g_heldAtTheEnd = !g_runnerHeld.expired();
                return true;
            };
        held.reset();
        if (own)
            menu.setLiveDialogRunner(std::move(runner));
        else
            RModeratorManageMoreMenu::setDefaultLiveDialogRunner(std::move(runner));
        rudvane::RLiveInfo info;
        EXPECT_FALSE(menu.showLiveDialog("Weekly", "Ada", info));
        EXPECT_TRUE(g_heldAtTheEnd);
    }
}

// The component hides every pop-up of the menu when the moderator's role
// goes or the meeting ends: an open live dialog is cancelled with them.
TEST(LiveWidget, HidingAllTheMenusPopupsCancelsTheLiveDialog)
{
    RModeratorManageMoreMenu menu;
    RModeratorManageMoreMenu::setDefaultLiveDialogRunner(RLiveWidget::dialogRunner({}));
    bool stillOpen = false;
    // Acts once the modal run has started: a queued call, no timer.
    QMetaObject::invokeMethod(
        qApp,
        [&menu, &stillOpen] {
            ASSERT_NE(qobject_cast<RLiveWidget *>(QApplication::activeModalWidget()), nullptr);
            menu.hideAll();
            // Looked at once the hiding had its effect; a dialog left open
            // is closed here, so that the run ends either way.
            QMetaObject::invokeMethod(
                qApp,
                [&stillOpen] {
                    if (auto *left =
                            qobject_cast<RLiveWidget *>(QApplication::activeModalWidget())) {
                        stillOpen = true;
                        left->reject();
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    rudvane::RLiveInfo info;
    EXPECT_TRUE(menu.showLiveDialog("Weekly", "Ada", info)) << "the dialog was not cancelled";
    EXPECT_FALSE(stillOpen) << "hideAll left the live dialog open";
    RModeratorManageMoreMenu::setDefaultLiveDialogRunner(nullptr);
}

// The panel that changes one contact item or the password, on the offscreen
// platform: each mode's label and Save rule, the e-mail checks, the outcome
// table, both password checks and the window's closing.
#include "plugins/settings/RPanelModifyWidget.h"

#include "platform/guikit/RPublicTitleBarWidget.h"
#include "platform/guikit/RTipDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QValidator>

#include <gtest/gtest.h>

using Acquen::RPanelModifyWidget;

namespace {

// Searches the whole widget tree below the panel by object name and gives null when nothing
// matches. The tests depend on these names, so renaming a widget in the panel breaks them.
template <typename T> T *child(QWidget &panel, const char *name)
{
    return panel.findChild<T *>(QLatin1String(name));
}

// Types into the contact field as the user does, so the edit slot runs.
void type(RPanelModifyWidget &panel, const QString &text)
{
    // The clear is done by the program and the rest by key events, which pass through the field's
    // validator and length limit. An empty text sends no key at all, so then only the clear
    // happens.
    auto *edit = child<QLineEdit>(panel, "lineEdit_Phone");
    edit->clear();
    QTest::keyClicks(edit, text);
}

// A shown panel on its contact page, in the given mode and with the given value as the current
// one. Each table row builds a new one, so no message, limit or Save state carries over from the
// row before.
struct Panel
{
    RPanelModifyWidget panel;
    explicit Panel(int mode, const QString &current = QString())
    {
        panel.setPageIndex(0);
        panel.setModifyPageType(mode);
        panel.showCurrentValue(current);
        panel.show();
    }
    QPushButton *save() { return child<QPushButton>(panel, "Btn_Save"); }
};

} // namespace

TEST(ModifyPanel, IsAModalFramelessToolWindowOnThePasswordPageAtFirst)
{
    RPanelModifyWidget panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("RPanelModifyWidget"));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Modify"));
    EXPECT_EQ(panel.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The window type is a value under a mask, not a set of independent flags. Qt::SplashScreen,
    // for instance, contains every bit of Qt::Tool, so testFlag could not tell them apart and the
    // masked value is compared whole.
    EXPECT_EQ(panel.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(child<QStackedWidget>(panel, "stackedWidget")->currentIndex(), 1);
    EXPECT_FALSE(panel.styleSheet().isEmpty()) << "the skin's sheet is in the library";
    auto *bar = child<RPublicTitleBarWidget>(panel, "rtitleBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->title(), QStringLiteral("ModifyWgt_Modify"));
    // A child of a hidden window is never visible, so without showing the panel first the check on
    // the minimise button would pass whatever the title bar did.
    panel.show();
    EXPECT_FALSE(bar->minButton()->isVisible());
    for (const char *name :
         {"lineEdit_CurrentPassword", "lineEdit_NewPassword", "lineEdit_ConfirmNewPassword"}) {
        EXPECT_EQ(child<QLineEdit>(panel, name)->echoMode(), QLineEdit::Password) << name;
        EXPECT_EQ(child<QLineEdit>(panel, name)->accessibleName(), QLatin1String(name));
    }
}

TEST(ModifyPanel, EachModeItsLabelAndItsSaveRule)
{
    struct Case
    {
        int mode;
        const char *label;
        const char *placeholder;
        const char *current;
        const char *input;
        bool enabled;
    };
    // Name: the trimmed text must be non-empty and differ, so " Alice " is no change from "Alice".
    // Phone: five digits are too few, six will do unless they equal the current number. E-mail:
    // "ab.c" lacks the @ sign. Meeting number: any text will do, even the current "123". Mode 9
    // stands for an unknown mode, which gets fallback texts and no Save.
    const Case cases[] = {
        {0, "New Name", "Please input name", "Alice", "Alicia", true},
        {0, "New Name", "Please input name", "Alice", " Alice ", false},
        {0, "New Name", "Please input name", "Alice", "   ", false},
        {1, "New phone", "Please input phone", "13800000001", "13800", false},
        {1, "New phone", "Please input phone", "13800000001", "138000", true},
        {1, "New phone", "Please input phone", "138000", "138000", false},
        {2, "New Email", "Please input Email", "a@b.c", "ab.c", false},
        {2, "New Email", "Please input Email", "a@b.c", "x@b.c", true},
        {3, "New heading", "Please input heading", "Room", "Room 2", true},
        {4, "New meeting num", "Please input meeting num", "123", "123", true},
        {4, "New meeting num", "Please input meeting num", "123", "", false},
        {9, "NEW PHone", "Please Input Phone", "", "x", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.label) + " / " + c.input);
        Panel p(c.mode, QString::fromLatin1(c.current));
        EXPECT_EQ(child<QLabel>(p.panel, "label_Phone")->text(), QLatin1String(c.label));
        EXPECT_EQ(child<QLineEdit>(p.panel, "lineEdit_Phone")->placeholderText(),
                  QLatin1String(c.placeholder));
        EXPECT_FALSE(p.save()->isEnabled()) << "the shown value is not a change";
        type(p.panel, QString::fromLatin1(c.input));
        EXPECT_EQ(p.save()->isEnabled(), c.enabled);
    }
    // Off the contact page the field's edits decide nothing.
    Panel p(0, QStringLiteral("Alice"));
    p.panel.setPageIndex(1);
    type(p.panel, QStringLiteral("Bob"));
    // On the contact page "Bob" would be a valid change from "Alice", so only the page index can
    // keep Save disabled here.
    EXPECT_FALSE(p.save()->isEnabled());
}

TEST(ModifyPanel, SaveSendsAChangedValidValueOnly)
{
    struct Case
    {
        int mode;
        const char *current;
        const char *input;
        const char *message; // shown instead of sending, or null
        const char *sent;    // the value sent, or null
    };
    // An unchanged name, phone or meeting number gets a message, while an unchanged e-mail or
    // heading is dropped silently. A sent name is trimmed. An e-mail needs text before the @ and a
    // dot after it that is neither directly behind the @ nor the last character: "a.b@cn" fails
    // because its only dot comes before the @. The two wordings of the e-mail message differ in
    // capital and full stop, and the comparison is exact.
    const Case cases[] = {
        {0, "Alice", "Alice", "This name had login please input re_again", nullptr},
        {0, "Alice", "  Alicia ", nullptr, "Alicia"},
        {1, "13800000001", "13800000001", "This phone had login please input re_again", nullptr},
        {2, "a@b.cn", "a@b.cn", nullptr, nullptr},
        {2, "", "a.b@cn", "please input correct email.", nullptr},
        {2, "", "@b.cn", "please input correct email.", nullptr},
        {2, "", "ab@cn", "please input correct email.", nullptr},
        {2, "", "ab@cn.", "please input correct email.", nullptr},
        {2, "", "ab@.cn", "Please input correct email", nullptr},
        {2, "", "ab@x.cn", nullptr, "ab@x.cn"},
        {2, "", "first.last@example.com", nullptr, "first.last@example.com"},
        {2, "", "a.b@.cn", "Please input correct email", nullptr},
        {2, "", "a.b@cn.", "please input correct email.", nullptr},
        {3, "Room", "Room", nullptr, nullptr},
        {4, "123", "123", "This MeetingNum Duplicate", nullptr},
        {4, "123", "456", nullptr, "456"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        Panel p(c.mode, QString::fromLatin1(c.current));
        QSignalSpy sent(&p.panel, &RPanelModifyWidget::signal_NPEstr);
        type(p.panel, QString::fromLatin1(c.input));
        // The slot is called directly because a disabled button ignores clicks, and the rows with
        // an unchanged name or phone leave Save disabled. This shows that the slot checks the
        // value itself and does not rely on the button's state.
        p.panel.slot_BtnSaveClicked();
        EXPECT_EQ(p.panel.lastMessage(), c.message ? QString::fromLatin1(c.message) : QString());
        if (c.sent) {
            // Stops the test when nothing was sent, since the lines below read the first recorded
            // signal.
            ASSERT_EQ(sent.count(), 1);
            EXPECT_EQ(sent.at(0).at(0).toString(), QLatin1String(c.sent));
            EXPECT_EQ(sent.at(0).at(1).toInt(), c.mode);
            // A second click cannot send the change again while the first is pending;
            // onModifyResult enables the button once more.
            EXPECT_FALSE(p.save()->isEnabled()) << "until the answer";
        } else {
            EXPECT_EQ(sent.count(), 0);
        }
    }
}

TEST(ModifyPanel, TheInputLimitsOfEachMode)
{
    struct Case
    {
        // A pointer to the member function that sets the limit, so that one loop can run all three
        // setters.
        void (RPanelModifyWidget::*limit)();
        const char *typed;
        const char *kept;
    };
    // Refused characters are dropped one by one while the rest of the typing goes on. The phone
    // text keeps its 15 digits and loses "ab" and "+". The meeting number holds 14 digits, of
    // which the first 12 stay. The e-mail loses the space and the angle brackets.
    const Case cases[] = {
        {&RPanelModifyWidget::setPhoneLimit, "138ab00+0001234567", "138000001234567"},
        {&RPanelModifyWidget::setMeetingNumberLimit, "12 34-5678901234", "123456789012"},
        {&RPanelModifyWidget::setEmailLimit, "a b<c>@d.e", "abc@d.e"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Panel p(0);
        (p.panel.*c.limit)();
        type(p.panel, QString::fromLatin1(c.typed));
        EXPECT_EQ(child<QLineEdit>(p.panel, "lineEdit_Phone")->text(), QLatin1String(c.kept));
    }
    Panel name(0);
    name.panel.setNameLimit();
    EXPECT_EQ(child<QLineEdit>(name.panel, "lineEdit_Phone")->maxLength(), 30);
    name.panel.setHeadingLimit();
    // The heading limit replaces the name limit of 30 on the same field, so switching modes must
    // set the limit anew.
    EXPECT_EQ(child<QLineEdit>(name.panel, "lineEdit_Phone")->maxLength(), 50);
    name.panel.setNewPasswordLimit();
    const QValidator *password = child<QLineEdit>(name.panel, "lineEdit_NewPassword")->validator();
    ASSERT_NE(password, nullptr);
    struct Text
    {
        QString text;
        QValidator::State state;
    };
    // Twenty characters pass and the twenty-first is refused. Spaces and ASCII symbols are
    // allowed, accented letters and tabs are not. The five characters of "a b~!" are already
    // acceptable, so the validator sets no such minimum; a password that is too short is reported
    // on saving.
    const Text texts[] = {
        {QString(20, QLatin1Char('x')), QValidator::Acceptable},
        {QString(21, QLatin1Char('x')), QValidator::Invalid},
        {QStringLiteral("a b~!"), QValidator::Acceptable},
        {QString::fromUtf8("abc\xc3\xa9"), QValidator::Invalid},
        {QStringLiteral("tab\there"), QValidator::Invalid},
    };
    // Each entry is copied because validate takes its text by non-const reference and may change
    // it.
    for (Text t : texts) {
        int pos = 0;
        EXPECT_EQ(password->validate(t.text, pos), t.state) << t.text.toStdString();
    }
}

TEST(ModifyPanel, TheOutcomeOfAChange)
{
    struct Case
    {
        const char *status;
        int code;
        const char *message;
        bool passwordsFilled;
        const char *shown;
        bool closes;
        bool tipWords;
    };
    // Status and code decide together. Code 100 is a success only with "noerror"; with "500" the
    // panel stays open and shows the service's message. For 30004 the text depends on whether the
    // new password fields are filled. Code 131074 replaces the service's own "x", whereas code 7
    // passes the service's words on, even when they are empty.
    const Case cases[] = {
        {"200", 30004, "", false, "Please confirm input is complete", false, true},
        {"200", 30004, "", true, "Please enter the correct old password", false, true},
        {"noerror", 100, "", false, "Modify Success", true, false},
        {"500", 100, "saved, mostly", false, "saved, mostly", false, false},
        {"20003", 0, "", false, "phone or email must be filled in one", false, false},
        {"20004", 0, "", false, "Invalid email address", false, false},
        {"20005", 0, "", false, "Invalid phone num", false, false},
        {"20006", 0, "", false, "The mailbox already exists", false, false},
        {"20007", 0, "", false, "The phone already exists", false, false},
        {"40006", 0, "", false, "This MeetingNum Duplicate", false, false},
        {"80005", 0, "", false, "The conference is being held", false, false},
        {"1", 104, "", false, "Passwd error", false, true},
        {"1", 131074, "x", false, "Server Error", false, false},
        {"1", 7, "the service's words", false, "the service's words", false, false},
        {"1", 7, "", false, "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.status) + "/" + std::to_string(c.code));
        Panel p(0, QStringLiteral("Alice"));
        // The current password stays empty: the two new fields alone are enough to switch the text
        // for 30004.
        if (c.passwordsFilled) {
            child<QLineEdit>(p.panel, "lineEdit_NewPassword")->setText(QStringLiteral("n1"));
            child<QLineEdit>(p.panel, "lineEdit_ConfirmNewPassword")->setText(QStringLiteral("n1"));
        }
        // Hidden beforehand, so that a visible label afterwards can only come from the result.
        p.panel.setTipWordsVisible(false);
        p.panel.onModifyResult(QString::fromLatin1(c.status), c.code,
                               QString::fromLatin1(c.message));
        EXPECT_TRUE(p.save()->isEnabled()) << "Save is offered again";
        EXPECT_EQ(p.panel.lastMessage(), QString::fromLatin1(c.shown));
        EXPECT_EQ(!p.panel.isVisible(), c.closes);
        // isHidden reads the label's own state. isVisible would also be false whenever a parent is
        // hidden, as in the row that closes the panel.
        EXPECT_EQ(!child<QLabel>(p.panel, "label_TipWords")->isHidden(), c.tipWords);
        if (c.closes) {
            ASSERT_NE(p.panel.tipDialog(), nullptr);
            EXPECT_EQ(p.panel.tipDialog()->level(), 1);
        }
    }
}

TEST(ModifyPanel, ThePasswordChecks)
{
    struct Case
    {
        const char *what;
        bool simple;
        const char *oldPwd;
        const char *newPwd;
        const char *confirm;
        const char *message; // null: sent
    };
    // Empty fields are checked before a mismatch: "secret12" with no confirmation asks for the new
    // password instead of reporting two different ones. "abc12" has five characters, too short for
    // the simple minimum of 6 and for the service's 8. "passwordX1" has ten, within 8 to 16, and
    // fails only for the word it contains.
    const Case cases[] = {
        {"simple, no old one", true, "", "secret12", "secret12",
         "Please enter the correct old password"},
        {"simple, two new ones", true, "old", "secret12", "secret13",
         "Different Pwd, Please input again"},
        {"simple, no confirmation", true, "old", "secret12", "", "Please input new Pwd"},
        {"simple, too short", true, "old", "abc12", "abc12",
         "Please enter 6-20 letters, numbers or symbols"},
        {"simple, good", true, "old", "secret12", "secret12", nullptr},
        {"the service's rules, too short", false, "old", "abc12", "abc12",
         "Please enter8-16digits"},
        {"the service's rules, a forbidden word", false, "old", "passwordX1", "passwordX1",
         "Password cannot containpassword"},
        {"the service's rules, good", false, "old", "Gr8-Horse!", "Gr8-Horse!", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RPanelModifyWidget panel;
        panel.setPageIndex(1);
        slothjson::RSandripGetPasswordCheckConfigRsp_t rules;
        rules.passwordCheckConfig.minLength = 8;
        rules.passwordCheckConfig.maxLength = 16;
        // The double comma leaves an empty entry. It must not count as a forbidden word, since
        // every password contains the empty string and "Gr8-Horse!" could then never be sent.
        rules.passwordCheckConfig.others = "password,,admin";
        panel.setPasswordCheckConfig(rules);
        // The owner chooses the simple rules after the service had none.
        panel.setSimplePasswordRules(c.simple);
        panel.show();
        // Both spies start after the set-up, so they count only what the save slot emits.
        QSignalSpy sent(&panel, &RPanelModifyWidget::signal_modifyPassword);
        QSignalSpy refresh(&panel, &RPanelModifyWidget::signal_noticesysgetPasswordCheckConfig);
        child<QLineEdit>(panel, "lineEdit_CurrentPassword")->setText(QLatin1String(c.oldPwd));
        child<QLineEdit>(panel, "lineEdit_NewPassword")->setText(QLatin1String(c.newPwd));
        child<QLineEdit>(panel, "lineEdit_ConfirmNewPassword")->setText(QLatin1String(c.confirm));
        panel.slot_BtnSavePasswordClicked();
        // With the service's rules the request goes out on every save, including those the rules
        // then refuse.
        EXPECT_EQ(refresh.count(), c.simple ? 0 : 1) << "the rules are asked for afresh";
        if (c.message) {
            EXPECT_EQ(sent.count(), 0);
            // Only the beginning is compared, so a message may go on after the words in the table.
            EXPECT_TRUE(panel.lastMessage().startsWith(QLatin1String(c.message)))
                << panel.lastMessage().toStdString();
        } else {
            ASSERT_EQ(sent.count(), 1);
            EXPECT_EQ(sent.at(0).at(0).toString(), QLatin1String(c.oldPwd));
            EXPECT_EQ(sent.at(0).at(1).toString(), QLatin1String(c.newPwd));
        }
    }
}

TEST(ModifyPanel, TheRuleTipAndClosingForgetThePasswords)
{
    RPanelModifyWidget panel;
    panel.setPageIndex(1);
    slothjson::RSandripGetPasswordCheckConfigRsp_t rules;
    rules.passwordCheckConfig.minLength = 8;
    rules.passwordCheckConfig.maxLength = 16;
    rules.passwordCheckConfig.others = "admin";
    panel.setPasswordCheckConfig(rules);
    EXPECT_TRUE(panel.updateRuleFlags()) << "a forbidden word is more than the length";
    panel.show();
    QSignalSpy refresh(&panel, &RPanelModifyWidget::signal_noticesysgetPasswordCheckConfig);
    // One click does three things: it asks the owner for the rules, opens the tip with the rules
    // already known and disables Save.
    child<QPushButton>(panel, "Btn_pwdcheckconfigTip")->click();
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_TRUE(panel.ruleTip()->isVisible());
    // Must stop the test on an empty list, because first() on the next line needs an element.
    ASSERT_FALSE(panel.ruleTip()->ruleItems().isEmpty());
    EXPECT_TRUE(panel.ruleTip()->ruleItems().first().startsWith(QString::fromUtf8("1、")));
    EXPECT_FALSE(child<QPushButton>(panel, "Btn_SavePassword")->isEnabled())
        << "until the owner has the rules again";
    // Plays the owner's part, which enables Save again after the rules have arrived.
    panel.setSavePasswordDisabled(false);
    panel.ruleTip()->okButton()->click();

    for (const char *name :
         {"lineEdit_CurrentPassword", "lineEdit_NewPassword", "lineEdit_ConfirmNewPassword"})
        child<QLineEdit>(panel, name)->setText(QStringLiteral("typed"));
    // The slot receives the title bar's button codes; the minimise code is passed in by hand
    // because that button is hidden on this panel.
    panel.slot_buttonClicked(RPublicTitleBarWidget::eButtonMin);
    EXPECT_TRUE(panel.isVisible()) << "only close closes";
    child<RPublicTitleBarWidget>(panel, "rtitleBar")->closeButton()->click();
    EXPECT_FALSE(panel.isVisible());
    // Closing hides the panel but the object lives on, so passwords left in the fields would still
    // be there when it is shown again.
    for (const char *name :
         {"lineEdit_CurrentPassword", "lineEdit_NewPassword", "lineEdit_ConfirmNewPassword"})
        EXPECT_TRUE(child<QLineEdit>(panel, name)->text().isEmpty()) << name;
}

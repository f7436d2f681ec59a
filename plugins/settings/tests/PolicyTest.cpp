// The password page's decisions as tables: the message each password earns,
// with the service's rules and with the simple ones, and the rules tip.
#include "plugins/settings/PwdRulePolicy.h"

#include <gtest/gtest.h>

namespace {

using Acquen::PwdRulePolicy;
using Acquen::RPasswordCheckConfig;
using Kind = PwdRulePolicy::Outcome::Kind;

// Baseline rules the tests copy and alter. The empty piece between the commas in others must be
// skipped: every string contains an empty one, so "Qw!1z7x9" could not be accepted otherwise.
RPasswordCheckConfig rules()
{
    RPasswordCheckConfig r;
    r.minLength = 8;
    r.maxLength = 16;
    r.formatCheck = "1111";
    r.inputCheck = "0010";
    r.caseSensitive = 1;
    r.continuous = 1;
    r.continuousNum = 3;
    r.others = "admin,,secret";
    return r;
}

TEST(PasswordPage, EachPasswordEarnsItsMessageInTheRulesOrder)
{
    PwdRulePolicy policy;
    policy.setRules(rules());
    policy.setUserInfo({QStringLiteral("AliceW"), QStringLiteral("Alice"),
                        QStringLiteral("13800001111"), QStringLiteral("alice@example.com")});
    // The 8 and 16 are minLength and maxLength from rules(). The separator "、" is not ASCII, hence
    // fromUtf8.
    const QString lengthRule = QString::fromUtf8(
        "Please enter8-16digitscontaincapital、Lowercase letters、number、Special "
        "characterserrpassword");
    // Several passwords break more than one rule, so the rows pin the order of the checks. The
    // first pair holds the run "xyz" yet reports the mismatch; "abcd1!xz" holds "abcd" but is told
    // of the missing capital; "Pa13800001111!" holds "1111" but is told of the phone number. A
    // missing old password is reported last, once the new one passes, and it turns the length
    // message from Warning into Beside.
    const struct
    {
        const char *old, *fresh, *confirm;
        Kind kind;
        QString message;
    } cases[] = {
        {"old", "Abc1!xyz", "Abc1!xyw", Kind::Beside, "Different Pwd, Please input again"},
        {"old", "", "Abc1!xyz", Kind::Beside, "Please input new Pwd"},
        {"old", "Ab1!x", "Ab1!x", Kind::Warning, lengthRule},
        {"old", "abcd1!xz", "abcd1!xz", Kind::Warning, lengthRule},
        {"old", "Xsecret1!", "Xsecret1!", Kind::Warning, "Password cannot containsecret"},
        {"old", "Pa13800001111!", "Pa13800001111!", Kind::Warning,
         "Password cannot containcell-phone number"},
        {"old", "Q!1aliceW", "Q!1aliceW", Kind::Warning,
         "Account number, email address, and name case conversion is not supported"},
        {"old", "Qw!1777x", "Qw!1777x", Kind::Warning,
         "Incrementing, decrementing, and repeating consecutive numbers and letters of3or more "
         "digits is not supported"},
        {"old", "Qw!1z7x9", "Qw!1z7x9", Kind::Accept, ""},
        {"", "Ab1!x", "Ab1!x", Kind::Beside, lengthRule},
        {"", "Qw!1z7x9", "Qw!1z7x9", Kind::Beside, "Please input old password"},
    };
    for (const auto &c : cases) {
        const PwdRulePolicy::Outcome out = policy.check(
            QString::fromUtf8(c.old), QString::fromUtf8(c.fresh), QString::fromUtf8(c.confirm));
        EXPECT_EQ(out.kind, c.kind) << c.fresh;
        EXPECT_EQ(out.message, c.message) << c.fresh;
    }

    // Same policy object, so this also shows that a second setRules replaces the first. "ab" is
    // shorter than 8, and the message now ends without the list of character classes.
    RPasswordCheckConfig three = rules();
    three.formatCheck = "111";
    policy.setRules(three);
    const PwdRulePolicy::Outcome out =
        policy.check(QStringLiteral("old"), QStringLiteral("ab"), QStringLiteral("ab"));
    EXPECT_EQ(out.message, QStringLiteral("Please enter8-16digitserrpassword"))
        << "three positions: no classes named";
}

TEST(PasswordPage, WithoutRulesTheSimpleOnesLetAPasswordThrough)
{
    PwdRulePolicy policy;
    policy.setRulesUnavailable();
    EXPECT_TRUE(policy.simpleRules());
    // Here the old password is checked first, unlike with the service's rules. An empty
    // confirmation asks for the new password instead of reporting a mismatch. "abc" has 3
    // characters, below 6, while "abcdef" passes although it is one long run in lower case.
    const struct
    {
        const char *old, *fresh, *confirm;
        Kind kind;
        const char *message;
    } cases[] = {
        {"", "abcdef", "abcdef", Kind::Beside, "Please enter the correct old password"},
        {"old", "abcdef", "abcdeg", Kind::Beside, "Different Pwd, Please input again"},
        {"old", "abcdef", "", Kind::Beside, "Please input new Pwd"},
        {"old", "abc", "abc", Kind::Beside, "Please enter 6-20 letters, numbers or symbols"},
        {"old", "abcdef", "abcdef", Kind::Accept, ""},
    };
    for (const auto &c : cases) {
        const PwdRulePolicy::Outcome out = policy.check(
            QString::fromUtf8(c.old), QString::fromUtf8(c.fresh), QString::fromUtf8(c.confirm));
        EXPECT_EQ(out.kind, c.kind) << c.fresh;
        EXPECT_EQ(out.message, QString::fromUtf8(c.message)) << c.fresh;
    }
    policy.setRules(rules());
    EXPECT_FALSE(policy.simpleRules()) << "rules that arrive end the simple ones";
}

TEST(PasswordPage, TheTipNumbersEveryRuleEachTimeItIsOpened)
{
    PwdRulePolicy policy;
    RPasswordCheckConfig r = rules();
    r.formatCheck = "11";
    policy.setRules(r);
    // Called after setRules and before the lines are built; the result tells whether these rules
    // give a tip to offer.
    EXPECT_TRUE(policy.updateRuleFlags());
    const QStringList first = policy.buildRuleTipLines();
    // Numbering has to restart at 1 on every call; a counter kept between calls would make this
    // list differ from the first.
    const QStringList again = policy.buildRuleTipLines();
    EXPECT_EQ(first, again) << "a second opening lists every rule again";
    QStringList numbers;
    // Wrapped continuation lines begin with spaces and carry no number, so they are passed over.
    // left(2) takes one digit and the "、", which is enough for numbers below 10.
    for (const QString &line : first)
        if (!line.startsWith(QLatin1Char(' ')))
            numbers << line.left(2);
    EXPECT_EQ(numbers, (QStringList{QString::fromUtf8("1、"), QString::fromUtf8("2、"),
                                    QString::fromUtf8("3、"), QString::fromUtf8("4、"),
                                    QString::fromUtf8("5、")}));
    EXPECT_TRUE(first.first().startsWith(QString::fromUtf8("1、8-16 digits、contain")));

    RPasswordCheckConfig plain;
    plain.minLength = 6;
    plain.maxLength = 20;
    // The flags raised by the earlier rules must be cleared here, or the tip would still be
    // offered.
    policy.setRules(plain);
    EXPECT_FALSE(policy.updateRuleFlags()) << "length and classes alone offer no tip";

    // One word of 200 letters without a space, so wrapping has to break inside it.
    const QString longText(200, QLatin1Char('w'));
    const QStringList wrapped = policy.wrapRuleText(longText, 300);
    // Fatal on failure, because first() below needs a non-empty list.
    ASSERT_GT(wrapped.size(), 1);
    EXPECT_FALSE(wrapped.first().startsWith(QLatin1Char(' ')));
    for (int i = 1; i < wrapped.size(); ++i)
        EXPECT_TRUE(wrapped.at(i).startsWith(QStringLiteral("      "))) << i;
    // Width 1 is narrower than the character, so the wrapping must take at least one character per
    // line or it would never finish. "WW" then checks that no character is lost or repeated once
    // the indents are removed.
    EXPECT_EQ(policy.wrapRuleText(QString::fromUtf8("…"), 1), QStringList{QString::fromUtf8("…")})
        << "a piece that does not fit still ends the wrapping";
    EXPECT_EQ(policy.wrapRuleText(QStringLiteral("WW"), 1).join(QString()).remove(QLatin1Char(' ')),
              QStringLiteral("WW"));
}

} // namespace

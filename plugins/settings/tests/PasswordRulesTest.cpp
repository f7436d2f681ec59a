// The password rules as tables: length, classes, personal data, case
// variants, runs and forbidden words.
#include "plugins/settings/RPasswordRuleChecker.h"

#include <gtest/gtest.h>

namespace {

using Acquen::RPasswordCheckConfig;
using Acquen::RPasswordRuleChecker;

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(PasswordRules, LengthBoundsAreInclusive)
{
    RPasswordCheckConfig config;
    RPasswordRuleChecker checker(&config);
    EXPECT_TRUE(checker.isLengthValid(QString())) << "defaults accept only the empty password";
    EXPECT_FALSE(checker.isLengthValid(u("a")));
    config.minLength = 6;
    config.maxLength = 20;
    const struct
    {
        int length;
        bool valid;
    } cases[] = {{5, false}, {6, true}, {20, true}, {21, false}};
    for (const auto &c : cases)
        EXPECT_EQ(checker.isLengthValid(QString(c.length, QLatin1Char('x'))), c.valid) << c.length;
    config.minLength = 30;
    EXPECT_FALSE(checker.isLengthValid(QString(25, QLatin1Char('x'))));
}

TEST(PasswordRules, EveryRequiredClassMustBePresent)
{
    RPasswordCheckConfig config;
    RPasswordRuleChecker checker(&config);
    EXPECT_TRUE(checker.isFormatValid(u("abc"))) << "no rules before the first reload";
    const struct
    {
        const char *flags;
        const char *password;
        bool valid;
    } cases[] = {
        {"1111", "Ab1!", true},  {"1111", "Ab1\xef\xbc\x81", true}, // a full-width exclamation mark
        {"1111", "Ab1_", false}, {"1111", "Ab1-", false},
        {"1111", "Ab1 ", false}, {"1111", "Ab1\"", false},
        {"1111", "ab1!", false}, {"1201", "A!", true},
        {"1201", "a!", false},   {"111", "abc", false}, // a short string keeps its flags in force
        {"111", "Ab1", true},    {"", "anything", true},
        {"1x11", "A1!", true}, // a flag that is no digit stays off
        {"0000", "", true},
    };
    for (const auto &c : cases) {
        config.formatCheck = c.flags;
        checker.reloadRules();
        EXPECT_EQ(checker.isFormatValid(u(c.password)), c.valid) << c.flags << " " << c.password;
    }
    config.formatCheck = "1011";
    checker.reloadRules();
    EXPECT_EQ(checker.formatFlags(), (QList<int>{1, 0, 1, 1}));
}

TEST(PasswordRules, PersonalDataAndItsCaseVariants)
{
    RPasswordCheckConfig config;
    RPasswordRuleChecker checker(&config);
    const QString name = u("Alice"), account = u("AliceW"), phone = u("13800001111"),
                  email = u("alice@example.com");
    const struct
    {
        const char *flags;
        const char *password;
        bool found;
    } personal[] = {
        {"1000", "xxAliceWxx", true},         {"1000", "xxalicewxx", false},
        {"0100", "alice@example.com!", true}, {"0010", "p13800001111", true},
        {"0001", "myAlice1", true},           {"0000", "myAlice1", false},
        {"001", "p13800001111", true},        {"1", "AliceW", true},
    };
    for (const auto &c : personal) {
        config.inputCheck = c.flags;
        checker.reloadRules();
        EXPECT_EQ(checker.containsPersonalInfo(u(c.password), name, account, phone, email), c.found)
            << c.flags << " " << c.password;
    }
    config.inputCheck = "0001";
    checker.reloadRules();
    EXPECT_FALSE(checker.containsPersonalInfo(u("myAlice1"), QString(), account, phone, email))
        << "an empty name finds nothing";

    const struct
    {
        int caseSensitive;
        const char *password;
        bool found;
    } variants[] = {
        {1, "xALICEWx", true},
        {1, "xAliceWx", false},     // its own case is the personal-data rule's
        {1, "AliceW-alicew", true}, // one own-case hit does not hide another case
        {1, "ALICE@EXAMPLE.COM", true},
        {1, "13800001111", false}, // the phone has no letters to change
        {0, "xALICEWx", false},
        {2, "xALICEWx", false},
    };
    for (const auto &c : variants) {
        config.caseSensitive = c.caseSensitive;
        EXPECT_EQ(checker.containsCaseVariant(u(c.password), name, account, phone, email), c.found)
            << c.caseSensitive << " " << c.password;
    }
}

TEST(PasswordRules, RunsOfOneClassFromTheGivenLength)
{
    RPasswordCheckConfig config;
    config.continuous = 1;
    config.continuousNum = 3;
    RPasswordRuleChecker checker(&config);
    using K = RPasswordRuleChecker::ConsecutiveRunKind;
    const struct
    {
        const char *password;
        bool run;
        K kind;
    } cases[] = {
        {"x111y", true, K::RepeatedDigits},
        {"xabcY", true, K::AscendingLetters},
        {"x321y", true, K::DescendingDigits},
        {"abc111", true, K::RepeatedDigits}, // the repeated pass comes first
        {"AAA", true, K::RepeatedLetters},
        {"x12y", false, K::RepeatedLetters},
        {"aAb", false, K::RepeatedLetters},
        {"aBc", false, K::RepeatedLetters},
        {"YZa", false, K::RepeatedLetters},
        {"9:;", false, K::RepeatedLetters},
    };
    for (const auto &c : cases) {
        K kind = K::RepeatedLetters;
        EXPECT_EQ(checker.hasConsecutiveRun(u(c.password), kind), c.run) << c.password;
        if (c.run) {
            EXPECT_EQ(kind, c.kind) << c.password;
        }
    }
    config.continuousNum = 2;
    K kind = K::RepeatedLetters;
    EXPECT_TRUE(checker.hasConsecutiveRun(u("x12"), kind));
    EXPECT_EQ(kind, K::AscendingDigits);
    config.continuous = 0;
    EXPECT_FALSE(checker.hasConsecutiveRun(u("1111"), kind));
}

TEST(PasswordRules, ForbiddenWordsAreMatchedAsWritten)
{
    RPasswordCheckConfig config;
    RPasswordRuleChecker checker(&config);
    const struct
    {
        const char *others;
        const char *password;
        const char *word;
    } cases[] = {
        {"admin,,root", "myroot1", "root"},
        {"admin", "Admin1", ""},
        {"admin, root", "root", ""},
        {"admin, root", "my root", " root"},
        {"", "admin", ""},
        {"pass,word", "password", "pass"},
    };
    for (const auto &c : cases) {
        config.others = c.others;
        QString word;
        const bool found = checker.findForbiddenWord(u(c.password), word);
        EXPECT_EQ(found, *c.word != '\0') << c.others << " " << c.password;
        if (found) {
            EXPECT_EQ(word, u(c.word));
        }
    }
}

} // namespace

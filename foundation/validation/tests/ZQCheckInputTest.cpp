/*
 * Runs a table of inputs through the static checkers of ZQCheckInput and compares each verdict
 * with the expected one. A row names a checker, its input and the answer, and one loop calls them
 * all, so a new rule needs a new row and no new test code. The rows share no state, and their
 * order does not matter.
 */
#include "foundation/validation/ZQCheckInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The rows are brace-initialised by position, so reordering these fields means reordering every
// row.
struct Case
{
    const char *check;
    // Taking the checkers through one signature lets a single loop call them all.
    std::function<bool(QString)> fn;
    QString input;
    bool expected;
};

} // namespace

TEST(ZQCheckInput, Rules)
{
    // One character in a QString, so "abcd" + han has length 5 and passes, "ab" + han has 3 and is
    // too short, and the longest row has 12 and is too long.
    const QString han = QStringLiteral("会");
    // Neighbouring rows sit on both sides of a limit: a password of 5 characters fails and 6
    // passes, a screen password of 9 passes and 10 fails.
    const Case cases[] = {
        {"phone 11 digits", ZQCheckInput::rpCheckPhone, "13800138000", true},
        {"phone starts with 2", ZQCheckInput::rpCheckPhone, "23800138000", false},
        {"phone 10 digits", ZQCheckInput::rpCheckPhone, "1380013800", false},
        {"phone with a letter", ZQCheckInput::rpCheckPhone, "1380013800a", false},
        {"phone 12 digits", ZQCheckInput::rpCheckPhone, "138001380001", false},
        {"pic 01", ZQCheckInput::rpCheckPIC, "01.jpg", true},
        {"pic 25", ZQCheckInput::rpCheckPIC, "25.jpg", true},
        {"pic 00", ZQCheckInput::rpCheckPIC, "00.jpg", false},
        {"pic 26", ZQCheckInput::rpCheckPIC, "26.jpg", false},
        {"pic one digit", ZQCheckInput::rpCheckPIC, "1.jpg", false},
        {"pic png", ZQCheckInput::rpCheckPIC, "01.png", false},
        {"pic any character before jpg", ZQCheckInput::rpCheckPIC, "01xjpg", true},
        {"screen name latin only", ZQCheckInput::rpCheckNonVIPScreenName, "abcde", false},
        {"screen name with han", ZQCheckInput::rpCheckNonVIPScreenName, "abcd" + han, true},
        {"screen name too long", ZQCheckInput::rpCheckNonVIPScreenName, "abcd" + han + "abcdefg",
         false},
        {"screen name too short", ZQCheckInput::rpCheckNonVIPScreenName, "ab" + han, false},
        {"password 5", ZQCheckInput::rpCheckPassword, "12345", false},
        {"password 6", ZQCheckInput::rpCheckPassword, "123456", true},
        {"screen password 9", ZQCheckInput::rpScreenPassword, "123456789", true},
        {"screen password 10", ZQCheckInput::rpScreenPassword, "1234567890", false},
        {"screen password empty", ZQCheckInput::rpScreenPassword, "", true},
        {"nick 1", ZQCheckInput::rpCheckNickName, "a", false},
        {"nick 2", ZQCheckInput::rpCheckNickName, "ab", true},
        {"email plain", ZQCheckInput::rpCheckEmail, "user@example.com", true},
        // The unescaped "." of the pattern matches any character.
        {"email dot matches anything", ZQCheckInput::rpCheckEmail, "user@example", true},
        {"email without domain", ZQCheckInput::rpCheckEmail, "user@", false},
        {"email without at", ZQCheckInput::rpCheckEmail, "user.example.com", false},
        {"vip never", ZQCheckInput::rpCheckVIPScreenName, "anything", false},
        {"verify code always", ZQCheckInput::rpCheckVerifyCode, "", true},
        {"zq email always", ZQCheckInput::zqCheckEmail, "", true},
        {"zq nick always", ZQCheckInput::zqCheckNickName, "", true},
        {"zq password always", ZQCheckInput::zqCheckPassWord, "", true},
        {"zq phone always", ZQCheckInput::zqCheckPhoneNumber, "", true},
        {"zq code always", ZQCheckInput::zqCheckVerifyCode, "", true},
    };
    // EXPECT_EQ does not stop the test, so the rows after a failing one still run; the label and
    // input are printed because every row fails at the same source line.
    for (const Case &c : cases)
        EXPECT_EQ(c.fn(c.input), c.expected) << c.check << ": " << c.input.toStdString();
}

/*
 * Decides which message a password change earns and composes the text of the rules tip. setRules()
 * stores the service's rules and reloads the checker that works on them, while
 * setRulesUnavailable() switches to a small built-in set. check() runs its tests in a fixed order
 * and returns the first failure, with a kind that tells the page how to show it.
 * buildRuleTipLines() refreshes the rule flags, numbers the rules in force and wraps each to a
 * pixel width.
 */
#include "plugins/settings/PwdRulePolicy.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace Acquen {

namespace {

// The class is no QObject and has no tr() of its own, so calls in this file land here and use the
// page's translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("RPanelModifyWidget", text);
}

// Position k of flags belongs to names[k], and only the value 1 counts. Flags 1, 0, 1, 1 with the
// format names give "capital、number、Special characters". A list shorter than four gives an empty
// string.
QString classList(const QList<int> &flags, const char *const names[4])
{
    if (flags.size() < 4)
        return QString();
    QStringList set;
    for (int k = 0; k < 4; ++k)
        if (flags.at(k) == 1)
            set << tr(names[k]);
    return set.join(QString::fromUtf8("、"));
}

} // namespace

// The checker receives the address of m_rules. setRules() assigns into that same object, so the
// address stays valid for as long as the policy lives.
PwdRulePolicy::PwdRulePolicy()
    : m_checker(&m_rules)
{}

void PwdRulePolicy::setRules(const RPasswordCheckConfig &rules)
{
    m_rules = rules;
    // Has to follow the assignment, because the checker reads the new values through the pointer
    // it was given.
    m_checker.reloadRules();
    m_simple = false;
}

void PwdRulePolicy::setRulesUnavailable()
{
    // No rules came ("800", "paramerror", any other failure): the simple
    // rules stand in, rather than a 0-0 length no password can meet.
    m_simple = true;
}

QString PwdRulePolicy::formatClassList() const
{
    // The names are looked up later through a variable, which the translation tools cannot follow.
    // QT_TRANSLATE_NOOP marks them for extraction, and its context must equal the one in tr().
    // Their order has to match formatFlags().
    static const char *const names[4] = {
        QT_TRANSLATE_NOOP("RPanelModifyWidget", "capital"),
        QT_TRANSLATE_NOOP("RPanelModifyWidget", "Lowercase letters"),
        QT_TRANSLATE_NOOP("RPanelModifyWidget", "number"),
        QT_TRANSLATE_NOOP("RPanelModifyWidget", "Special characters")};
    return classList(m_checker.formatFlags(), names);
}

QString PwdRulePolicy::inputClassList() const
{
    static const char *const names[4] = {
        QT_TRANSLATE_NOOP("RPanelModifyWidget", "account number"),
        QT_TRANSLATE_NOOP("RPanelModifyWidget", "e-mail address"),
        QT_TRANSLATE_NOOP("RPanelModifyWidget", "cell-phone number"),
        QT_TRANSLATE_NOOP("RPanelModifyWidget", "full name")};
    return classList(m_checker.inputCheckFlags(), names);
}

// Joins its parts without blanks, so any spacing has to come from the translations. With limits 8
// and 16 the keys form "Please enter8-16digits", then "contain" and the classes when there are at
// least four format flags, then "errpassword".
QString PwdRulePolicy::lengthMessage() const
{
    QString text =
        tr("Please enter") +
        QStringLiteral("%1-%2%3").arg(m_rules.minLength).arg(m_rules.maxLength).arg(tr("digits"));
    if (m_checker.formatFlags().size() >= 4)
        text += tr("contain") + formatClassList();
    return text + tr("errpassword");
}

PwdRulePolicy::Outcome PwdRulePolicy::checkSimple(const QString &oldPassword,
                                                  const QString &newPassword,
                                                  const QString &confirm) const
{
    if (oldPassword.isEmpty())
        return {Outcome::Beside, tr("Please enter the correct old password")};
    // Compares only when both fields are filled. With one of them empty, the next test asks for
    // the new password instead of reporting a difference.
    if (!newPassword.isEmpty() && !confirm.isEmpty() && newPassword != confirm)
        return {Outcome::Beside, tr("Different Pwd, Please input again")};
    if (newPassword.isEmpty() || confirm.isEmpty())
        return {Outcome::Beside, tr("Please input new Pwd")};
    // The 20 in the message is not tested here. It is the cap that the panel's
    // setNewPasswordLimit() puts on the field.
    if (newPassword.size() < 6 || confirm.size() < 6)
        return {Outcome::Beside, tr("Please enter 6-20 letters, numbers or symbols")};
    return {Outcome::Accept, QString()};
}

PwdRulePolicy::Outcome PwdRulePolicy::check(const QString &oldPassword, const QString &newPassword,
                                            const QString &confirm) const
{
    if (m_simple)
        return checkSimple(oldPassword, newPassword, confirm);
    // A missing old password is always refused, but the message varies. A new password "abc" gets
    // the length rule first, while "abcdef" entered twice gets the request for the old password.
    // The 6 is fixed and does not follow m_rules.minLength.
    if (oldPassword.isEmpty()) {
        if (newPassword.size() < 6 || confirm.size() < 6)
            return {Outcome::Beside, lengthMessage()};
        return {Outcome::Beside, tr("Please input old password")};
    }
    if (!newPassword.isEmpty() && !confirm.isEmpty() && newPassword != confirm)
        return {Outcome::Beside, tr("Different Pwd, Please input again")};
    if (newPassword.isEmpty() || confirm.isEmpty())
        return {Outcome::Beside, tr("Please input new Pwd")};
    // From here on only newPassword is examined, because the tests above have made sure that
    // confirm is equal to it.
    if (!m_checker.isLengthValid(newPassword) || !m_checker.isFormatValid(newPassword))
        return {Outcome::Warning, lengthMessage()};
    QString word;
    if (m_checker.findForbiddenWord(newPassword, word))
        return {Outcome::Warning, tr("Password cannot contain") + word};
    if (m_checker.containsPersonalInfo(newPassword, m_user.nickname, m_user.account, m_user.phone,
                                       m_user.email))
        return {Outcome::Warning, tr("Password cannot contain") + inputClassList()};
    if (m_checker.containsCaseVariant(newPassword, m_user.nickname, m_user.account, m_user.phone,
                                      m_user.email))
        return {Outcome::Warning,
                tr("Account number, email address, and name case conversion is not supported")};
    RPasswordRuleChecker::ConsecutiveRunKind kind;
    if (m_checker.hasConsecutiveRun(newPassword, kind))
        return {Outcome::Warning,
                QStringLiteral("%1%2%3")
                    .arg(tr("Incrementing, decrementing, and repeating consecutive numbers and "
                            "letters of"))
                    .arg(m_rules.continuousNum)
                    .arg(tr("or more digits is not supported"))};
    return {Outcome::Accept, QString()};
}

// Returns true when at least one rule beyond length and character classes is in force. With no
// forbidden words and input flags 0, 0, 1, 0, only the user data flag is set by those two rules,
// and that is enough.
bool PwdRulePolicy::updateRuleFlags()
{
    m_forbiddenFlag = !m_rules.others.isEmpty();
    const QList<int> input = m_checker.inputCheckFlags();
    m_userDataFlag = false;
    // qMin keeps at() inside a list with fewer than four flags.
    for (int k = 0; k < qMin(4, input.size()); ++k)
        m_userDataFlag = m_userDataFlag || input.at(k) == 1;
    m_caseFlag = m_rules.caseSensitive == 1;
    m_runsFlag = m_rules.continuous == 1;
    return m_forbiddenFlag || m_userDataFlag || m_caseFlag || m_runsFlag;
}

QStringList PwdRulePolicy::buildRuleTipLines()
{
    // The flags follow the rules each time, so a second opening lists them
    // all again.
    updateRuleFlags();
    const QString mark = QString::fromUtf8("、");
    QStringList lines;
    int counter = 1;
    // The length rule is always there, so its number is fixed. Later rules use ++counter only when
    // they apply, which leaves no gaps: without forbidden words, the personal data rule becomes
    // number 2.
    lines << wrapRuleText(QStringLiteral("1") + mark +
                              QStringLiteral("%1-%2 %3%4%5 %6")
                                  .arg(m_rules.minLength)
                                  .arg(m_rules.maxLength)
                                  .arg(tr("digits"), mark, tr("contain"), formatClassList()),
                          300);
    if (m_forbiddenFlag)
        lines << wrapRuleText(QString::number(++counter) + mark + tr("Password cannot contain") +
                                  QString::fromUtf8(m_rules.others),
                              300);
    const QString input = inputClassList();
    // Both tests matter. A flag list with fewer than four entries can set m_userDataFlag while
    // inputClassList() returns nothing, and the rule would then end without naming anything.
    if (!input.isEmpty() && m_userDataFlag)
        lines << wrapRuleText(QString::number(++counter) + mark + tr("Password cannot contain") +
                                  QLatin1Char(' ') + input,
                              300);
    if (m_caseFlag)
        lines << wrapRuleText(
            QString::number(++counter) + mark +
                tr("Account number, email address, and name case conversion is not supported"),
            300);
    if (m_runsFlag)
        lines << wrapRuleText(
            QStringLiteral("%1%2%3 %4 %5")
                .arg(++counter)
                .arg(mark, tr("Incrementing, decrementing, and repeating consecutive numbers and "
                              "letters of"))
                .arg(m_rules.continuousNum)
                .arg(tr("or more digits is not supported")),
            300);
    return lines;
}

// Returns the longest start of text that Qt leaves when eliding to the width, without the
// ellipsis. At ratio 1.5 a width of 300 is measured as 450 pixels with a 21 pixel font. The result
// fits the list only while the list draws with the same font and size.
QString PwdRulePolicy::fitRuleText(const QString &text, int width) const
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(int(14 * m_ratio));
    const QString elided =
        QFontMetrics(font).elidedText(text, Qt::ElideRight, int(float(width) * m_ratio));
    // Text that fits is returned untouched, so an ellipsis belonging to the text itself is not
    // removed.
    if (elided.size() >= text.size() && elided == text)
        return text;
    QString piece = elided;
    if (piece.contains(QChar(0x2026)))
        piece.remove(QChar(0x2026));
    else if (piece.endsWith(QLatin1String("...")))
        piece.chop(3);
    return piece;
}

QStringList PwdRulePolicy::wrapRuleText(const QString &text, int width)
{
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        // A first line gets the full width and a continuation 6 less: 300 and then 294, before the
        // ratio is applied.
        QString piece = fitRuleText(rest, m_firstTipLine ? width : width - 6);
        // A piece that is empty would never end: the line takes at least one
        // character, however wide.
        if (piece.isEmpty())
            piece = rest.left(1);
        lines << (m_firstTipLine ? piece : QStringLiteral("      ") + piece);
        m_firstTipLine = false;
        // Removes the piece without its indent. Counting the added blanks as well would swallow
        // characters of the rule.
        rest.remove(0, piece.size());
    }
    // Set back for the next call, so every rule starts with an unindented line.
    m_firstTipLine = true;
    return lines;
}

} // namespace Acquen

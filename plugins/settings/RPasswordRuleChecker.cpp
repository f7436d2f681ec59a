#include "plugins/settings/RPasswordRuleChecker.h"

#include <QDebug>
#include <QStringList>

namespace Acquen {

namespace {

QList<int> flagsOf(const QByteArray &text)
{
    // A character that is no digit reads as 0: its rule stays off.
    QList<int> flags;
    for (const char c : text)
        flags << ((c >= '0' && c <= '9') ? c - '0' : 0);
    return flags;
}

} // namespace

RPasswordRuleChecker::RPasswordRuleChecker(const RPasswordCheckConfig *config)
    : m_config(config)
{}

void RPasswordRuleChecker::reloadRules()
{
    m_formatFlags = flagsOf(m_config->formatCheck);
    m_inputFlags = flagsOf(m_config->inputCheck);
}

bool RPasswordRuleChecker::flagOn(const QList<int> &flags, int index) const
{
    return index < flags.size() && flags.at(index) == 1;
}

bool RPasswordRuleChecker::isLengthValid(const QString &password) const
{
    return m_config->minLength <= password.size() && password.size() <= m_config->maxLength;
}

bool RPasswordRuleChecker::isSpecial(QChar c)
{
    static const QString members = QStringLiteral("`~!@#$%^&*()+=|{}':;,[].<>/?") +
                                   QString::fromUtf8("！…（）—【】‘；：”“’。，、？");
    return members.contains(c);
}

bool RPasswordRuleChecker::isFormatValid(const QString &password) const
{
    const auto any = [&password](bool (*test)(QChar)) {
        for (const QChar c : password)
            if (test(c))
                return true;
        return false;
    };
    if (flagOn(m_formatFlags, 0) &&
        !any([](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }))
        return false;
    if (flagOn(m_formatFlags, 1) &&
        !any([](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }))
        return false;
    if (flagOn(m_formatFlags, 2) &&
        !any([](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return false;
    if (flagOn(m_formatFlags, 3) && !any(&RPasswordRuleChecker::isSpecial))
        return false;
    return true;
}

bool RPasswordRuleChecker::containsPersonalInfo(const QString &password, const QString &name,
                                                const QString &account, const QString &phone,
                                                const QString &email) const
{
    const QString values[] = {account, email, phone, name};
    for (int k = 0; k < 4; ++k)
        if (flagOn(m_inputFlags, k) && !values[k].isEmpty() &&
            password.contains(values[k], Qt::CaseSensitive))
            return true;
    return false;
}

bool RPasswordRuleChecker::containsCaseVariant(const QString &password, const QString &name,
                                               const QString &account, const QString &,
                                               const QString &email) const
{
    if (m_config->caseSensitive != 1)
        return false;
    // Any place where the value stands in another letter case counts, also
    // when it stands in its own case elsewhere.
    for (const QString &value : {account, email, name}) {
        if (value.isEmpty())
            continue;
        for (int at = password.indexOf(value, 0, Qt::CaseInsensitive); at >= 0;
             at = password.indexOf(value, at + 1, Qt::CaseInsensitive))
            if (password.midRef(at, value.size()) != value)
                return true;
    }
    return false;
}

bool RPasswordRuleChecker::hasConsecutiveRun(const QString &password,
                                             ConsecutiveRunKind &kind) const
{
    if (m_config->continuous == 0)
        return false;
    struct Class
    {
        ushort low, high;
        bool digits;
    };
    static const Class classes[] = {{'0', '9', true}, {'A', 'Z', false}, {'a', 'z', false}};
    const int limit = m_config->continuousNum;
    for (int pass = 0; pass < 3; ++pass) {
        int counters[3] = {1, 1, 1};
        for (int i = 1; i < password.size(); ++i) {
            const ushort a = password.at(i - 1).unicode();
            const ushort b = password.at(i).unicode();
            for (int k = 0; k < 3; ++k) {
                const Class &c = classes[k];
                const bool inClass = a >= c.low && a <= c.high && b >= c.low && b <= c.high;
                const bool related = pass == 0 ? b == a : pass == 1 ? b == a + 1 : a == b + 1;
                if (inClass && related) {
                    if (++counters[k] >= limit) {
                        static const ConsecutiveRunKind letters[] = {
                            RepeatedLetters, AscendingLetters, DescendingLetters};
                        static const ConsecutiveRunKind digits[] = {RepeatedDigits, AscendingDigits,
                                                                    DescendingDigits};
                        kind = c.digits ? digits[pass] : letters[pass];
                        return true;
                    }
                } else {
                    counters[k] = 1;
                }
            }
        }
    }
    return false;
}

bool RPasswordRuleChecker::findForbiddenWord(const QString &password, QString &word) const
{
    const QStringList parts = QString::fromUtf8(m_config->others).split(QLatin1Char(','));
    for (const QString &part : parts) {
        if (!part.isEmpty() && password.contains(part, Qt::CaseSensitive)) {
            word = part;
            return true;
        }
    }
    return false;
}

} // namespace Acquen

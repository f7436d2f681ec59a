#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Acquen {

// The service's password rules ("passwordCheckConfig").
struct RPasswordCheckConfig
{
    int minLength = 0;
    int maxLength = 0;
    // One digit per class: upper case, lower case, digit, special.
    QByteArray formatCheck;
    // One digit per kind: account, e-mail, phone, name.
    QByteArray inputCheck;
    int caseSensitive = 0;
    int continuous = 0;
    int continuousNum = 0;
    // Comma-separated forbidden words.
    QByteArray others;
};

// Judges a candidate password against the rules, one rule per call, so the
// settings page can name the rule that failed. A flag is on only when its
// digit is exactly 1; a flag string shorter than its group leaves the
// missing flags off and the others in force.
class RPasswordRuleChecker
{
public:
    enum ConsecutiveRunKind {
        RepeatedLetters = 0,
        AscendingLetters = 1,
        DescendingLetters = 2,
        RepeatedDigits = 3,
        AscendingDigits = 4,
        DescendingDigits = 5,
    };

    explicit RPasswordRuleChecker(const RPasswordCheckConfig *config);

    void reloadRules();
    bool isLengthValid(const QString &password) const;
    bool isFormatValid(const QString &password) const;
    bool containsPersonalInfo(const QString &password, const QString &name, const QString &account,
                              const QString &phone, const QString &email) const;
    bool containsCaseVariant(const QString &password, const QString &name, const QString &account,
                             const QString &phone, const QString &email) const;
    bool hasConsecutiveRun(const QString &password, ConsecutiveRunKind &kind) const;
    bool findForbiddenWord(const QString &password, QString &word) const;
    QList<int> formatFlags() const { return m_formatFlags; }
    QList<int> inputCheckFlags() const { return m_inputFlags; }

    // The characters that count as special.
    static bool isSpecial(QChar c);

private:
    bool flagOn(const QList<int> &flags, int index) const;

    const RPasswordCheckConfig *m_config;
    QList<int> m_formatFlags;
    QList<int> m_inputFlags;
};

} // namespace Acquen

#pragma once

#include "plugins/settings/RPasswordRuleChecker.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

namespace Acquen {

// The password page's decisions: which message a new password earns, the
// rule flags that decide whether the rules tip is offered, and the numbered,
// wrapped lines of that tip. Texts come through tr() of the page's context
// ("RPanelModifyWidget"); the page shows them beside the fields or as a
// warning.
class PwdRulePolicy
{
public:
    struct Outcome
    {
        enum Kind { Accept, Beside, Warning } kind = Accept;
        QString message;
    };
    struct UserInfo
    {
        QString account, nickname, phone, email;
    };

    PwdRulePolicy();

    // The service's rules. Without any (the service answered nothing usable)
    // the simple rules hold, so a password can still be changed.
    void setRules(const RPasswordCheckConfig &rules);
    void setRulesUnavailable();
    void setSimpleRules(bool simple) { m_simple = simple; }
    bool simpleRules() const { return m_simple; }
    void setUserInfo(const UserInfo &info) { m_user = info; }

    Outcome check(const QString &oldPassword, const QString &newPassword,
                  const QString &confirm) const;
    // Whether the tip has more than the length and class rules to tell.
    bool updateRuleFlags();
    QStringList buildRuleTipLines();
    // The text in lines at most width pixels wide (times the display
    // ratio); continuation lines are indented by six blanks. Every line takes
    // at least one character, so any text ends.
    QStringList wrapRuleText(const QString &text, int width);
    QString fitRuleText(const QString &text, int width) const;
    void setDisplayRatio(float ratio) { m_ratio = ratio; }

private:
    Outcome checkSimple(const QString &oldPassword, const QString &newPassword,
                        const QString &confirm) const;
    QString formatClassList() const;
    QString inputClassList() const;
    QString lengthMessage() const;

    RPasswordCheckConfig m_rules;
    RPasswordRuleChecker m_checker;
    UserInfo m_user;
    bool m_simple = false;
    bool m_forbiddenFlag = false, m_userDataFlag = false, m_caseFlag = false, m_runsFlag = false;
    bool m_firstTipLine = true;
    float m_ratio = 1.0f;
};

} // namespace Acquen

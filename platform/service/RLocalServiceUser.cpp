// The service's version, the logins (password, SMS code, domain account),
// the user's own details and password, and the client's version check.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/corelib/RLog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

using rlocalservice::answer;
using rlocalservice::num;
using rlocalservice::ok;
using rlocalservice::refusal;
using rlocalservice::sameText;
using Zq::Http::HttpResponse;

// Answers requests about the service's version, logins, the user's own record and the client's
// package. A login finds its user in m_users, makes a token and stores it in m_sessions with the
// user's suid. updateUser and resetPassword later find the same record by the call's suid and
// change it in place, so a new phone number or password counts from the next login. Those three
// hold m_lock while they touch the users or sessions. checkVersion builds its answer from the seed
// and the package, and changes neither.
HttpResponse RLocalService::serviceVersion(Call &)
{
    return answer(ok({{"data", QJsonObject{{"version", "v3"}, {"addr", address()}}}}));
}

HttpResponse RLocalService::sendSmsCode(Call &c)
{
    rtraceLog(2, "RLocalService::sendSmsCode::account {0}", c.value("account").toStdString());
    return answer(ok());
}

HttpResponse RLocalService::checkCertCode(Call &)
{
    return answer(ok());
}

// Changes just the fields the request carries and answers with the record as it stands afterwards.
HttpResponse RLocalService::updateUser(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    for (RSeedUser &u : m_users) {
        if (u.suid != c.suid)
            continue;
        // Presence decides, not content: a field sent empty clears the stored value, while a field
        // left out keeps it.
        if (c.params.contains("nickname"))
            u.nickname = c.value("nickname");
        // The phone number doubles as a login name, so login() accepts the new one from here on.
        if (c.params.contains("phone"))
            u.phone = c.value("phone");
        if (c.params.contains("email"))
            u.email = c.value("email");
        return answer(
            ok({{"token", c.value("token")},
                {"data",
                 QJsonObject{{"email", u.email}, {"nickname", u.nickname}, {"phone", u.phone}}}}));
    }
    // Reached when no user has the call's suid.
    return refusal(30001, QStringLiteral("token invalid"));
}

HttpResponse RLocalService::resetPassword(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    for (RSeedUser &u : m_users) {
        if (u.suid != c.suid)
            continue;
        if (!sameText(c.value("oldPwd"), u.password))
            return answer(
                QJsonObject{{"code", "30006"}, {"errorCode", 30006}, {"des", "wrong password"}});
        // Stored exactly as sent, since login() compares its "pwd" with this same field.
        u.password = c.value("pwd");
        return answer(QJsonObject{{"code", "200"}, {"errorCode", 0}, {"des", ""}});
    }
    return refusal(30001, QStringLiteral("token invalid"));
}

// companyKey is the name under which the company's id goes into the answer, so callers that need
// different names can share this code.
HttpResponse RLocalService::login(Call &call, const char *companyKey)
{
    const QString account = call.value("account");
    const QString loginType = call.value("loginType");
    QString token;
    // Filled under the lock and sent after it: the answer needs nothing from m_users once the
    // block ends.
    QJsonObject data;
    {
        Zq::RMutexLocker lock(m_lock);
        const RSeedUser *user = nullptr;
        // The test for an empty phone matters: without it a request with an empty account would
        // match every user who has no phone number.
        for (const RSeedUser &u : m_users)
            if (u.account == account || (!u.phone.isEmpty() && u.phone == account))
                user = &u;
        bool accepted = false;
        // "4" asks for the SMS code, any other non-empty type for domain and password, and an
        // empty type for the password alone. A user without a stored code or domain cannot use
        // that way in, even if the request sends an empty one.
        if (user && loginType == QLatin1String("4"))
            accepted = !user->smsCode.isEmpty() && sameText(call.value("smsCode"), user->smsCode);
        else if (user && !loginType.isEmpty())
            accepted = !user->adDomain.isEmpty() && user->adDomain == call.value("adDomain") &&
                       sameText(call.value("pwd"), user->password);
        else if (user)
            accepted = sameText(call.value("pwd"), user->password);
        // An unknown account and a wrong password get the same answer.
        if (!accepted) {
            rtraceLog(2, "RLocalService::login::refused account {0}", account.toStdString());
            return refusal(30004, QStringLiteral("wrong account or password"));
        }
        token = newToken();
        m_sessions.insert(token, user->suid);
        data = QJsonObject{{"token", token},
                           {"nickname", user->nickname},
                           {"suid", num(user->suid)},
                           {"email", user->email},
                           {"phone", user->phone},
                           {"timestamp", QString::number(QDateTime::currentMSecsSinceEpoch())},
                           {"stServer", QJsonArray{pushAddress()}},
                           {companyKey, m_seed.company.value("id").toString()},
                           {"account", user->account},
                           {"exclusiveConf", user->personalConference},
                           {"hasEdgeGroup", false}};
        rtraceLog(2, "RLocalService::login::user:{0}", user->suid);
    }
    return answer(ok({{"data", data}}));
}

HttpResponse RLocalService::checkVersion(Call &c)
{
    // Only the Linux client's package is offered; the seed says which.
    if (c.value("clientType") != QLatin1String("linux") || m_seed.clientVersion.isEmpty())
        return answer(QJsonObject{{"respCode", "404"}, {"codeDesc", "no version for the client"}});
    QJsonObject version;
    for (auto it = m_seed.clientVersion.constBegin(); it != m_seed.clientVersion.constEnd(); ++it)
        if (it.key() != QLatin1String("packageBytes"))
            version.insert(it.key(), it.value());
    // Inserted after the copy, so these values replace any the seed has under the same names.
    version.insert("versionNum", m_offeredVersion);
    version.insert("relativePath", m_packagePath);
    // The seed may give the release notes per language ("en", "cn"): the
    // request's "i18n" picks them, English when it names no other.
    const QJsonValue notes = m_seed.clientVersion.value("updateLog");
    // Notes given as plain text were copied above and stay. With an object, "fr" where just "en"
    // and "cn" exist yields the English text, and an empty string if "en" is missing too.
    if (notes.isObject()) {
        const QJsonObject byLanguage = notes.toObject();
        const QString language = c.value("i18n");
        version.insert("updateLog", byLanguage.contains(language)
                                        ? byLanguage.value(language).toString()
                                        : byLanguage.value("en").toString());
    }
    // Size and digest come from the same bytes in m_package, so they agree with each other.
    version.insert("packageSize", QString::number(m_package.size()));
    version.insert("packageSha256",
                   QString::fromLatin1(
                       QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex()));
    // The key is left out altogether when there is no signature, rather than sent empty.
    if (!m_packageSignature.isEmpty())
        version.insert("packageSignature", QString::fromLatin1(m_packageSignature.toBase64()));
    return answer(QJsonObject{{"respCode", "200"}, {"codeDesc", ""}, {"version", version}});
}

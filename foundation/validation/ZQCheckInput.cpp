/*
 * Answers yes or no about a text from its length, from a pattern, or from both. Patterns for a
 * whole text go through wholeMatch, while the screen name check searches within the text. Lengths
 * are QString sizes, which count UTF-16 units, so a character outside the basic plane counts as
 * two.
 */
#include "foundation/validation/ZQCheckInput.h"

#include <QMutexLocker>
#include <QRegExp>

ZQCheckInput *ZQCheckInput::pInstance = nullptr;
QMutex ZQCheckInput::mutex;

namespace {

// exactMatch accepts only a match of the entire text, so a pattern without a closing "$" still
// allows nothing after it.
bool wholeMatch(const QString &pattern, const QString &text)
{
    QRegExp rx(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    return rx.exactMatch(text);
}

} // namespace

ZQCheckInput::ZQCheckInput(QObject *parent)
    : QObject(parent)
{}

ZQCheckInput *ZQCheckInput::instance()
{
    if (!pInstance) {
        QMutexLocker guard(&mutex);
        if (!pInstance)
            pInstance = new ZQCheckInput(nullptr);
    }
    return pInstance;
}

bool ZQCheckInput::rpCheckEmail(QString text)
{
    return wholeMatch(QStringLiteral("^[a-zA-Z0-9_-.]+@[a-zA-Z0-9_-]+(.[a-zA-Z0-9_-]+)+$"), text);
}

// A 1 followed by ten ASCII digits; spaces, a "+" or a country prefix make it fail.
bool ZQCheckInput::rpCheckPhone(QString text)
{
    return text.size() == 11 && wholeMatch(QStringLiteral("^[1][0-9]{10}"), text);
}

bool ZQCheckInput::rpCheckNickName(QString text)
{
    return text.size() >= 2;
}

bool ZQCheckInput::rpCheckPassword(QString text)
{
    return text.size() >= 6;
}

bool ZQCheckInput::rpScreenPassword(QString text)
{
    return text.size() <= 9;
}

// Needs 5 to 11 units and at least one character from U+4E00 to U+9FA5 anywhere: "abcd会" passes,
// "abcde" does not.
bool ZQCheckInput::rpCheckNonVIPScreenName(QString text)
{
    if (text.size() < 5 || text.size() > 11)
        return false;
    return text.contains(
        QRegExp(QStringLiteral("[\\x4e00-\\x9fa5]+"), Qt::CaseSensitive, QRegExp::RegExp));
}

bool ZQCheckInput::rpCheckVIPScreenName(QString text)
{
    Q_UNUSED(text)
    return false;
}

bool ZQCheckInput::rpCheckVerifyCode(QString text)
{
    Q_UNUSED(text)
    return true;
}

// The number has two digits from 01 to 25, so "00", "26" and a lone "7" fail.
bool ZQCheckInput::rpCheckPIC(QString text)
{
    return wholeMatch(QStringLiteral("^((0[1-9])|(1[0-9])|(2[0-5]))(.jpg)$"), text);
}

bool ZQCheckInput::zqCheckEmail(QString text)
{
    Q_UNUSED(text)
    return true;
}

bool ZQCheckInput::zqCheckNickName(QString text)
{
    Q_UNUSED(text)
    return true;
}

bool ZQCheckInput::zqCheckPassWord(QString text)
{
    Q_UNUSED(text)
    return true;
}

bool ZQCheckInput::zqCheckPhoneNumber(QString text)
{
    Q_UNUSED(text)
    return true;
}

bool ZQCheckInput::zqCheckVerifyCode(QString text)
{
    Q_UNUSED(text)
    return true;
}

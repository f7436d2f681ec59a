/*
 * Offers text checks that are called through the class name, without an object. The constructor is
 * protected, so only the class itself and its subclasses can create one.
 */
#pragma once

#include "lomadex_export.h"

#include <QMutex>
#include <QObject>
#include <QString>

// Checks for user-entered text. Every check is a static function without side effects.
class LOMADEX_EXPORT ZQCheckInput : public QObject
{
    Q_OBJECT
public:
    static bool rpCheckEmail(QString text);
    static bool rpCheckPhone(QString text);
    static bool rpCheckNickName(QString text);
    static bool rpCheckPassword(QString text);
    // Sets an upper limit only, so an empty text passes.
    static bool rpScreenPassword(QString text);
    static bool rpCheckNonVIPScreenName(QString text);
    static bool rpCheckVIPScreenName(QString text);
    static bool rpCheckVerifyCode(QString text);
    static bool rpCheckPIC(QString text);

    static bool zqCheckEmail(QString text);
    static bool zqCheckNickName(QString text);
    static bool zqCheckPassWord(QString text);
    static bool zqCheckPhoneNumber(QString text);
    static bool zqCheckVerifyCode(QString text);

protected:
    explicit ZQCheckInput(QObject *parent = nullptr);
    static ZQCheckInput *instance();

private:
    // Null until instance() first runs. The object has no parent, so no QObject tree deletes it.
    static ZQCheckInput *pInstance;
    // Held while pInstance is being created.
    static QMutex mutex;
};

#pragma once

#include <QByteArray>
#include <QString>

#include "quenlorsystem_export.h"

namespace Zq {

// Per-user protection of small secrets stored on disk (a remembered meeting password): the
// secret is sealed with AES-256-GCM under a key that lives in a file only the user can read
// (mode 0600, in a 0700 folder). A sealed value carries a magic prefix, a random nonce and the
// authentication tag, so a value that was not sealed with this key is told apart reliably.
class QUENLORSYSTEM_EXPORT DataProtection
{
public:
    // $XDG_CONFIG_HOME/quenlor/userdata.key, or ~/.config/quenlor/userdata.key.
    static QString defaultKeyFile();

    explicit DataProtection(QString keyFile = defaultKeyFile());

    // Seals `clear`; the key file is created on first use. False (and `sealed` untouched) when
    // no usable key can be had: a missing key never falls back to storing the clear text.
    bool protect(const QByteArray &clear, QByteArray &sealed, QString *error = nullptr) const;
    // Opens a value sealed by protect. False for anything else: another key, a damaged or
    // clear value.
    bool unprotect(const QByteArray &sealed, QByteArray &clear, QString *error = nullptr) const;
    // Whether `value` has the form of a sealed value (it may still fail to open).
    static bool looksProtected(const QByteArray &value);

    QString keyFile() const { return m_keyFile; }

private:
    bool loadKey(QByteArray &key, bool create, QString *error) const;
    bool createKey(QString *error) const;

    QString m_keyFile;
};

} // namespace Zq

#include "platform/service/RCallTicket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>

namespace {

constexpr int kKeyBytes = 32;

constexpr QByteArray::Base64Options kNameCoding =
    QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The ticket's text before its signature: the fields separated by colons,
// the name in base64url so that whatever it holds it cannot end its field.
QByteArray payload(const RCallTicket::Claims &c)
{
    return QStringLiteral("%1:%2:%3:%4:%5")
        .arg(c.confId)
        .arg(c.suid)
        .arg(c.chair ? 1 : 0)
        .arg(c.expires)
        .arg(QString::fromLatin1(c.name.toUtf8().toBase64(kNameCoding)))
        .toUtf8();
}

// What is signed: each field's bytes after their length, so that no two
// lists of fields read alike whatever a field holds.
QByteArray signedFields(const RCallTicket::Claims &c)
{
    QByteArray out("quenlor-call-ticket-1");
    for (const QByteArray &field :
         {c.confId.toUtf8(), QByteArray::number(c.suid), QByteArray(c.chair ? "1" : "0"),
          QByteArray::number(c.expires), c.name.toUtf8()})
        out += '\n' + QByteArray::number(field.size()) + ':' + field;
    return out;
}

QByteArray signature(const QByteArray &key, const RCallTicket::Claims &c)
{
    return QMessageAuthenticationCode::hash(signedFields(c), key, QCryptographicHash::Sha256)
        .toHex();
}

bool readKey(const QString &path, QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    key = QByteArray::fromHex(file.readAll().trimmed());
    return key.size() == kKeyBytes;
}

} // namespace

bool RCallTicket::ensureKey(const QString &dataDir, QByteArray &key, QString &error)
{
    QDir dir(dataDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot make the data folder %1").arg(dataDir);
        return false;
    }
    const QString path = dir.absoluteFilePath(QStringLiteral("call-key"));
    // The service and the call server may start together: one of them makes
    // the key, the other reads it.
    QLockFile lock(dir.absoluteFilePath(QStringLiteral("call-key.lock")));
    if (!lock.lock()) {
        error = QStringLiteral("cannot lock %1").arg(path);
        return false;
    }
    if (readKey(path, key))
        return true;
    quint32 words[kKeyBytes / 4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray fresh(reinterpret_cast<const char *>(words), kKeyBytes);
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QSaveFile file(path);
    const QByteArray text = fresh.toHex() + '\n';
    // The permissions are set before any byte of the key is written.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly) ||
        file.write(text) != text.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    key = fresh;
    return true;
}

QString RCallTicket::addressFile(const QString &dataDir)
{
    return QDir(dataDir).absoluteFilePath(QStringLiteral("callserver.address"));
}

QString RCallTicket::issue(const QByteArray &key, const Claims &claims)
{
    return QString::fromUtf8(payload(claims) + ':' + signature(key, claims));
}

bool RCallTicket::verify(const QByteArray &key, const QString &ticket, qint64 now, Claims &out)
{
    const QStringList parts = ticket.split(QLatin1Char(':'));
    if (key.size() != kKeyBytes || parts.size() != 6 || parts[0].isEmpty())
        return false;
    bool suidOk = false;
    bool expiresOk = false;
    Claims c;
    c.confId = parts[0];
    c.suid = parts[1].toLongLong(&suidOk);
    c.chair = parts[2] == QLatin1String("1");
    c.expires = parts[3].toLongLong(&expiresOk);
    c.name = QString::fromUtf8(QByteArray::fromBase64(parts[4].toLatin1(), kNameCoding));
    if (!suidOk || !expiresOk || c.suid <= 0 || (!c.chair && parts[2] != QLatin1String("0")))
        return false;
    // Only the text issue() writes for these claims: a number written
    // another way, or a name with characters the decoding skips, is not
    // the ticket the service signed.
    if (payload(c) != ticket.left(ticket.lastIndexOf(QLatin1Char(':'))).toUtf8())
        return false;
    const QByteArray expected = signature(key, c);
    // Compared in full whatever the first difference, so that the time
    // taken says nothing of how much of a forged signature was right.
    const QByteArray given = parts[5].toLatin1();
    if (given.size() != expected.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < given.size(); ++i)
        diff |= static_cast<unsigned char>(given[i] ^ expected[i]);
    if (diff != 0 || now >= c.expires)
        return false;
    out = c;
    return true;
}

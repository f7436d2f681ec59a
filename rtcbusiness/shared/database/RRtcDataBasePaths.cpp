/*
 * Turns server addresses and other outside text into folder names for the local databases, and
 * checks where a finished path really leads. addressFolder() shortens an address with the help of
 * replaceAll(), safeFolderComponent() reduces one name to plain characters, and folderStaysUnder()
 * asks the file system. The functions share no state.
 */
#include "rtcbusiness/shared/database/RRtcDataBasePaths.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RDir.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Zq {
namespace RAppBusiness {

std::string dataBaseRootPath()
{
    return RApp::appDir() + RDir::separator() + "database";
}

std::string replaceAll(std::string text, const std::string &from, const std::string &to)
{
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty())
        return text;
    std::string::size_type pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continues behind the inserted text, so a `to` that contains `from` is not replaced
        // again.
        pos += to.size();
    }
    return text;
}

std::string addressFolder(const std::string &addr, bool forMeetingLink)
{
    std::string host;
    const std::string::size_type slash = addr.rfind('/');
    host = slash == std::string::npos ? addr : addr.substr(slash + 1);
    if (host.empty() && !addr.empty()) {
        // "https://x.y.z:8443/" names its server before the slash.
        QString text = QString::fromStdString(addr);
        if (!text.contains(QStringLiteral("://")))
            text.prepend(QStringLiteral("https://"));
        const QUrl url(text);
        if (url.isValid() && !url.host().isEmpty()) {
            QString h = url.host();
            if (h.contains(QLatin1Char(':')))
                h = QStringLiteral("[") + h + QStringLiteral("]");
            if (url.port() != -1)
                h += QStringLiteral(":") + QString::number(url.port());
            host = h.toStdString();
        }
    }
    host = replaceAll(host, ".", "");
    host = replaceAll(host, ":", "");
    if (!forMeetingLink) {
        host = replaceAll(host, "[", "");
        host = replaceAll(host, "]", "");
    }
    return host;
}

std::string safeFolderComponent(const std::string &text)
{
    if (text.empty() || text == "." || text == "..")
        return std::string();
    std::string out;
    out.reserve(text.size());
    for (unsigned char ch : text) {
        const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                           (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        // Works on bytes, so a UTF-8 letter of two bytes becomes "__", and different texts can
        // give the same name: "a.b" and "a/b" both give "a_b".
        out += plain ? char(ch) : '_';
    }
    return out;
}

bool folderStaysUnder(const std::string &root, const std::string &path)
{
    const QString canonicalRoot = QFileInfo(QString::fromStdString(root)).canonicalFilePath();
    const QString canonicalPath = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so that counts as not below the
    // root.
    if (canonicalRoot.isEmpty() || canonicalPath.isEmpty())
        return false;
    // The added slash keeps a sibling such as "/data/database2" from passing as part of
    // "/data/database"; the root itself does not pass either.
    return canonicalPath.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace RAppBusiness
} // namespace Zq

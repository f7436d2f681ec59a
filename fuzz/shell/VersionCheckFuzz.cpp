// libFuzzer target over the client-version check's answer: any body, read as
// the check's reply manager reads it (JSON first, then the check's fields).

#include "app/shell/ZQConfigRestfullManager.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static ZQConfigRestfullManager *manager = new ZQConfigRestfullManager;
    QJsonParseError error;
    const QJsonDocument reply = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char *>(data), int(size)), &error);
    if (error.error != QJsonParseError::NoError)
        return 0;
    QVariant value;
    manager->parseReply(reply, value);
    return 0;
}

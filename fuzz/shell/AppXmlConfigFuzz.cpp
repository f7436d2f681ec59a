// libFuzzer target over "zqappconfig.xml", the file naming the link scheme,
// the program name and the edition: any file read, over the values an
// earlier read left.

#include "app/shell/ZQXmlRead.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString folder =
        QDir::tempPath() + QStringLiteral("/quenlor-fuzz-app-xml-%1").arg(::getpid());
    static const bool made = QDir().mkpath(folder + QStringLiteral("/config/xml/ui"));
    if (!made)
        return 0;
    QFile file(folder + QStringLiteral("/config/xml/ui/zqappconfig.xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    ZQXmlRead *read = ZQXmlRead::instance();
    read->read(folder);
    read->linkProtocolName();
    read->programName();
    read->version();
    return 0;
}

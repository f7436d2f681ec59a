// libFuzzer target over "zqappconfig.xml", the file naming the link scheme,
// the program name and the edition: any file read, over the values an
// earlier read left; the same file read twice gives the same values.

#include "fuzz/support/FuzzScratch.h"
#include "programs/main/shell/ZQXmlRead.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString folder = QString::fromStdString(fuzzsupport::scratchDir());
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
    const auto values =
        std::make_tuple(read->linkProtocolName(), read->programName(), read->version());
    // The same file read again, over the values it left, gives them again.
    read->read(folder);
    if (std::make_tuple(read->linkProtocolName(), read->programName(), read->version()) != values)
        std::abort();
    return 0;
}

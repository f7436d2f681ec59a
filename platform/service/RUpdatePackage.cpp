/*
 * Builds a gzip file in memory: the entries become a ustar archive, zlib compresses it to a raw
 * deflate stream, and the gzip header and trailer are written by hand around it. Writing the
 * header here is what lets a comment of chosen length bring the package to an exact size. Times
 * and owner ids are zero, so equal entries give equal bytes.
 */
#include "platform/service/RUpdatePackage.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBlock = 512;

// For example, mode 0644 in a field of 8 gives "0000644" and a NUL.
void putOctal(char *at, int length, qint64 value)
{
    // length - 1 digits and a terminating NUL.
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(length - 1, '0');
    std::memcpy(at, digits.constData(), size_t(std::min(int(digits.size()), length - 1)));
    at[length - 1] = 0;
}

QByteArray tarOf(const QList<RUpdatePackageEntry> &entries)
{
    QByteArray tar;
    for (const RUpdatePackageEntry &entry : entries) {
        char header[kBlock] = {};
        const QByteArray name = entry.name.toUtf8();
        std::memcpy(header, name.constData(), size_t(std::min(int(name.size()), 100)));
        putOctal(header + 100, 8, entry.mode);
        putOctal(header + 108, 8, 0);
        putOctal(header + 116, 8, 0);
        putOctal(header + 124, 12, entry.content.size());
        putOctal(header + 136, 12, 0);
        header[156] = entry.type;
        std::memcpy(header + 257, "ustar", 6);
        std::memcpy(header + 263, "00", 2);
        // Tar defines the checksum with its own field read as eight spaces, so the blanks go in
        // before the sum and the digits after it.
        std::memset(header + 148, ' ', 8);
        qint64 sum = 0;
        for (const char c : header)
            sum += static_cast<unsigned char>(c);
        putOctal(header + 148, 7, sum);
        header[155] = ' ';
        tar.append(header, kBlock);
        tar.append(entry.content);
        // Fills up the last block: 700 bytes of content get 324 zeros, 1024 get none.
        tar.append(QByteArray(int((kBlock - entry.content.size() % kBlock) % kBlock), '\0'));
    }
    tar.append(QByteArray(2 * kBlock, '\0'));
    return tar;
}

QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream = {};
    // Negative window bits leave out the zlib header and trailer, since gzip brings its own.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return QByteArray();
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    // Anything short of the stream's end yields an empty array.
    return result == Z_STREAM_END ? out : QByteArray();
}

void putLittle32(QByteArray &into, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        into.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

QByteArray makeUpdatePackage(const QList<RUpdatePackageEntry> &entries, qint64 padTo)
{
    const QByteArray tar = tarOf(entries);
    const QByteArray body = rawDeflate(tar);
    // Header 10 bytes, trailer 8; a comment costs its bytes and its NUL.
    const qint64 natural = 10 + body.size() + 8;
    // With natural 600 and padTo 1000 the comment is 399 bytes and its NUL makes 400; -1 means no
    // comment.
    const qint64 comment = padTo > natural ? padTo - natural - 1 : -1;
    QByteArray gz;
    gz.append("\x1f\x8b\x08", 3);
    gz.append(char(comment >= 0 ? 0x10 : 0)); // FCOMMENT
    gz.append(QByteArray(4, '\0'));           // no time: the same package each start
    gz.append('\0');
    gz.append(char(3)); // made on Unix
    if (comment >= 0) {
        gz.append(QByteArray(int(comment), 'p'));
        gz.append('\0');
    }
    gz.append(body);
    putLittle32(
        gz, quint32(crc32(0, reinterpret_cast<const Bytef *>(tar.constData()), uInt(tar.size()))));
    putLittle32(gz, quint32(tar.size()));
    return gz;
}

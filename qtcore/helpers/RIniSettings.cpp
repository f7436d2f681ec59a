#include "qtcore/helpers/RIniSettings.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVector>

namespace Wendrill {

namespace {

// The prefixes after which Qt's reader takes the rest of a value for a
// serialised QVariant (QDateTime values are written with the second).
const QByteArray kStreamed[] = {QByteArrayLiteral("@Variant("), QByteArrayLiteral("@DateTime(")};
constexpr int kLongestPrefix = 10;
// Qt's writers hold the lock for one reading and writing of the file.
constexpr int kLockWaitMs = 5000;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool endsLineOrIsEscaped(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// One logical line as Qt's reader delimits it: a quote runs over line ends, a
// backslash takes the next byte with it, a ';' at the start is a comment and
// one after the value ends it. Returns false at the end of the data.
bool nextLine(const QByteArray &d, int &pos, int &start, int &end, int &equals)
{
    const int n = d.size();
    bool inQuotes = false;
    equals = -1;
    start = pos;
    while (start < n && isSpace(d[start]))
        ++start;
    int i = start;
    while (i < n) {
        if (!endsLineOrIsEscaped(d[i])) {
            ++i;
            continue;
        }
        const char c = d[i++];
        if (c == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i; // the line's end is not the line's
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char next = d[i++];
                if (i < n && ((next == '\n' && d[i] == '\r') || (next == '\r' && d[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (i == start + 1) { // ';' first: a comment to the line's end
            while (i < n && d[i] != '\n' && d[i] != '\r')
                ++i;
            // and the spaces after it, so that an indented section after a
            // comment is still one
            while (i < n && isSpace(d[i]))
                ++i;
            start = i;
        } else if (!inQuotes) {
            --i; // a ';' after the value begins the next line, a comment
            break;
        }
    }
    pos = i;
    end = i;
    return end > start;
}

// Where, in the value d[from, to), an item begins that Qt decodes (its
// escapes, quotes and skipped spaces taken as Qt takes them) to one of the
// prefixes: the position of the item's first character, where one more '@'
// makes Qt read the item as text.
//
// Qt decodes each run of plain bytes (up to the next backslash, quote or
// comma) on its own with the file's codec, and the UTF-8 codec our readers
// set drops a byte-order mark at the start of each such run: such a mark is
// taken as nothing here too, so that the marker after it is found (a reader
// without a codec then reads one '@' more after the mark).
void findStreamedItems(const QByteArray &d, int from, int to, QVector<int> &at)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QByteArray head; // the item's first characters; any beyond Latin-1 as 0x01
    int first = -1;  // where the first of them begins
    bool inQuotes = false;
    bool runStarts = true; // the next plain byte begins a run
    int i = from;
    const auto skipSpaces = [&] {
        while (i < to && (d[i] == ' ' || d[i] == '\t'))
            ++i;
    };
    const auto put = [&](int begin, uint unicode) {
        if (first < 0)
            first = begin;
        if (head.size() < kLongestPrefix)
            head.append(unicode < 0x80 ? char(unicode) : '\x01');
    };
    const auto endItem = [&] {
        for (const QByteArray &prefix : kStreamed) {
            if (head.startsWith(prefix)) {
                at.append(first);
                break;
            }
        }
        head.clear();
        first = -1;
    };
    skipSpaces();
    while (i < to) {
        const int begin = i;
        const char c = d[i];
        const bool runStarted = runStarts;
        runStarts = true;
        if (c == '\\') {
            if (++i >= to)
                break;
            const char e = d[i++];
            bool mapped = false;
            for (const auto &pair : escapes) {
                if (e == pair[0]) {
                    put(begin, uchar(pair[1]));
                    mapped = true;
                    break;
                }
            }
            if (mapped)
                continue;
            if (e == 'x') {
                if (i < to && isHexDigit(d[i])) {
                    quint32 value = 0;
                    while (i < to && isHexDigit(d[i]))
                        value = (value << 4) + quint32(hexValue(d[i++]));
                    put(begin, value & 0xffff); // Qt keeps the low 16 bits
                }
            } else if (e >= '0' && e <= '7') {
                quint32 value = quint32(e - '0');
                while (i < to && d[i] >= '0' && d[i] <= '7')
                    value = (value << 3) + quint32(d[i++] - '0');
                put(begin, value & 0xffff);
            } else if (e == '\n' || e == '\r') {
                if (i < to && (d[i] == '\n' || d[i] == '\r') && d[i] != e)
                    ++i;
            } // any other escaped byte is dropped
        } else if (c == '"') {
            ++i;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            endItem();
            ++i;
            skipSpaces();
        } else if (runStarted && to - i >= 3 && d[i] == '\xef' && d[i + 1] == '\xbb' &&
                   d[i + 2] == '\xbf') {
            i += 3;
            runStarts = false;
        } else {
            put(begin, uchar(c));
            ++i;
            runStarts = false;
        }
    }
    endItem();
}

// The positions of every value and list item in the file that Qt would read as
// a serialised variant.
QVector<int> streamedItems(const QByteArray &bytes)
{
    QVector<int> at;
    // Qt skips a UTF-8 byte-order mark.
    int pos = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    int start = 0;
    int end = 0;
    int equals = -1;
    while (nextLine(bytes, pos, start, end, equals)) {
        if (bytes[start] != '[' && equals >= 0)
            findStreamedItems(bytes, equals + 1, end, at);
    }
    return at;
}

bool readFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

const QString &escapedFirst(const QString &path)
{
    keepSerialisedIniValuesAsText(path);
    return path;
}

// The user's files QSettings(format, scope, organisation, application) reads,
// escaped; returns the organisation as given, for the constructor.
const QString &userFilesEscapedFirst(QSettings::Format format, QSettings::Scope scope,
                                     const QString &organisation, const QString &application)
{
    // Any other format is not INI text (or not a file).
    if (scope != QSettings::UserScope ||
        (format != QSettings::IniFormat && format != QSettings::NativeFormat))
        return organisation;
    // Qt takes this folder once, for its first settings object of the
    // process; the programs never change it after that.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/');
    // Qt's own name for an organisation not given.
    const QString org =
        organisation.isEmpty() ? QStringLiteral("Unknown Organization") : organisation;
    const QString ext =
        format == QSettings::IniFormat ? QStringLiteral(".ini") : QStringLiteral(".conf");
    if (!application.isEmpty())
        keepSerialisedIniValuesAsText(folder + org + QLatin1Char('/') + application + ext);
    keepSerialisedIniValuesAsText(folder + org + ext);
    return organisation;
}

} // namespace

bool keepSerialisedIniValuesAsText(const QString &path)
{
    QByteArray bytes;
    if (!readFile(path, bytes))
        return true; // nothing Qt could read either
    // Without an '@' or an escape no value can begin with one: most files.
    if (!bytes.contains('@') && !bytes.contains('\\'))
        return true;
    if (streamedItems(bytes).isEmpty())
        return true;
    // Under the lock Qt's own writers take, read again: a writer may have
    // been between reading and writing the file. Not waited for without end:
    // a lock that cannot be taken (a folder of its name) would never come.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs) || !readFile(path, bytes)) {
        qWarning() << "INI settings: serialised values in" << path << "could not be escaped";
        return false;
    }
    const QVector<int> at = streamedItems(bytes);
    if (at.isEmpty())
        return true;
    // Byte by byte, so that a file in another encoding keeps every byte.
    QByteArray escaped;
    escaped.reserve(bytes.size() + at.size());
    int from = 0;
    for (const int position : at) {
        escaped.append(bytes.constData() + from, position - from).append('@');
        from = position;
    }
    escaped.append(bytes.constData() + from, bytes.size() - from);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(escaped) < 0 || !out.commit()) {
        qWarning() << "INI settings: serialised values in" << path << "could not be escaped";
        return false;
    }
    qWarning() << "INI settings:" << at.size() << "serialised values in" << path
               << "are kept as text";
    return true;
}

RIniSettings::RIniSettings(const QString &path, QObject *parent)
    : QSettings(escapedFirst(path), QSettings::IniFormat, parent)
{}

RIniSettings::RIniSettings(Format format, Scope scope, const QString &organisation,
                           const QString &application, QObject *parent)
    : QSettings(format, scope, userFilesEscapedFirst(format, scope, organisation, application),
                application, parent)
{}

} // namespace Wendrill

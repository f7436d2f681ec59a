#include "restclient/responses/JsonReaders.h"

#include "restclient/operations/BodyEncoding.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

QString keyText(std::string_view key)
{
    return QString::fromUtf8(key.data(), static_cast<int>(key.size()));
}

// The member under key, or an undefined value when the object has none (a
// member is never undefined, JSON null included). The parsers' keys are
// ASCII, looked up as they stand without building a text for each; any other
// key is decoded from UTF-8 first.
QJsonValue member(const QJsonObject &object, std::string_view key)
{
    if (BodyEncoding::isAscii(key.data(), key.size()))
        return object.value(QLatin1String(key.data(), static_cast<int>(key.size())));
    return object.value(keyText(key));
}

// The verdict of the thread's last parse_json_text, with the text it was
// reached for, so that the frame's question whether an answer is one JSON
// object does not parse again the answer a reply parser has just read. Texts
// past the bound are not kept (they are asked about as before).
struct LastParse
{
    std::string text;
    bool isObject = false;
    bool valid = false;
};
thread_local LastParse t_lastParse;
const std::size_t kMaxRememberedText = 64 * 1024;

bool isJsonObject(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && document.isObject();
}

// Most texts of an answer are ASCII: those are copied straight, any other
// goes through UTF-8 encoding (a lone surrogate becomes a replacement).
std::string utf8(const QString &text)
{
    const QChar *chars = text.constData();
    const int size = text.size();
    if (std::all_of(chars, chars + size, [](QChar c) { return c.unicode() < 0x80; })) {
        std::string out(static_cast<std::size_t>(size), '\0');
        std::transform(chars, chars + size, out.begin(),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        return out;
    }
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::atomic<int> g_audientItemId{0};

} // namespace

void parse_json_text(const std::string &text, QJsonObject &object)
{
    // ASCII is UTF-8 as it stands: parsed in place. Any other text is
    // repaired first (invalid UTF-8 becomes replacement characters).
    const QByteArray bytes =
        BodyEncoding::isAscii(text.data(), text.size())
            ? QByteArray::fromRawData(text.data(), static_cast<int>(text.size()))
            : QString::fromUtf8(text.data(), static_cast<int>(text.size())).toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const bool parsed = error.error == QJsonParseError::NoError;
    // Kept only when the text was read as it stands: a repaired one (invalid
    // UTF-8) may be valid where the text itself is not.
    LastParse &last = t_lastParse;
    last.valid = text.size() <= kMaxRememberedText && std::size_t(bytes.size()) == text.size() &&
                 (bytes.constData() == text.data() ||
                  std::equal(text.begin(), text.end(), bytes.constData()));
    if (last.valid) {
        last.text = text;
        last.isObject = parsed && document.isObject();
    }
    if (!parsed)
        return;
    object = document.isObject() ? document.object() : QJsonObject();
}

bool is_json_object_text(const std::string &text)
{
    const LastParse &last = t_lastParse;
    if (last.valid && last.text == text)
        return last.isObject;
    return isJsonObject(QByteArray::fromStdString(text));
}

void parse_json_field(const QJsonObject &object, std::string_view key, int &out)
{
    out = 0;
    const QJsonValue value = member(object, key);
    if (value.isUndefined())
        return;
    if (!value.isDouble())
        return;
    const double d = value.toDouble();
    if (std::isfinite(d) && std::floor(d) == d && d >= std::numeric_limits<int>::min() &&
        d <= std::numeric_limits<int>::max())
        out = static_cast<int>(d);
}

void parse_json_field(const QJsonObject &object, std::string_view key, std::string &out)
{
    out.clear();
    const QJsonValue value = member(object, key);
    if (value.isUndefined())
        return;
    if (value.isString())
        out = utf8(value.toString());
}

void parse_json_field(const QJsonObject &object, std::string_view key,
                      std::vector<std::string> &out)
{
    const QJsonValue value = member(object, key);
    if (value.isUndefined())
        return;
    if (!value.isArray())
        return;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array)
        out.push_back(element.isString() ? utf8(element.toString()) : std::string());
}

void parse_json_field(const QJsonObject &object, std::string_view key, std::int64_t &out)
{
    out = 0;
    const QJsonValue value = member(object, key);
    if (value.isUndefined())
        return;
    if (value.isDouble()) {
        const double d = std::round(value.toDouble());
        // 2^63 itself is out of range; every smaller double converts exactly.
        if (std::isfinite(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            out = static_cast<std::int64_t>(d);
        return;
    }
    if (value.isString()) {
        bool ok = false;
        const qlonglong v = value.toString().toLongLong(&ok, 10);
        out = ok ? v : 0;
        return;
    }
    if (value.isBool())
        out = value.toBool() ? 1 : 0;
}

void parse_json_field(const QJsonObject &object, std::string_view key, std::uint64_t &out)
{
    out = 0;
    const QJsonValue value = member(object, key);
    if (value.isUndefined())
        return;
    const QString text = value.toVariant().toString();
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        return;
    bool ok = false;
    const qulonglong v = text.toULongLong(&ok, 10);
    out = ok ? v : 0;
}

void parse_json_field(const QJsonObject &object, std::string_view key, bool &out)
{
    out = false;
    out = member(object, key).toBool(false);
}

bool parse_json_field(const QJsonObject &object, std::string_view key, QJsonObject &out)
{
    const QJsonValue value = member(object, key);
    if (value.isUndefined())
        return false;
    if (!value.isObject())
        return false;
    out = value.toObject();
    return true;
}

bool parse_json_field(const QJsonObject &object, std::string_view key, QJsonArray &out)
{
    const QJsonValue value = member(object, key);
    if (value.isUndefined())
        return false;
    if (!value.isArray())
        return false;
    out = value.toArray();
    return true;
}

void parse_json_fieldSuccess(const QJsonObject &object, std::string_view key, bool &isSuccess,
                             int &errorCode)
{
    parse_json_field(object, key, isSuccess);
    if (!isSuccess)
        parse_json_field(object, "errorCode", errorCode);
}

void parse_json_fieldSuccessCode(const QJsonObject &object, std::string_view key, bool &isSuccess,
                                 int &errorCode, std::string &code)
{
    parse_json_fieldSuccess(object, key, isSuccess, errorCode);
    code = isSuccess ? "200" : "404";
}

void has_json_field(const QJsonObject &object, std::string_view key, bool &out)
{
    out = !member(object, key).isUndefined();
}

int nextAudientItemId()
{
    int current = g_audientItemId.load();
    int next = 0;
    do {
        next = current >= std::numeric_limits<int>::max() ? 1 : current + 1;
    } while (!g_audientItemId.compare_exchange_weak(current, next));
    return next;
}

std::string json_id_text(const QJsonObject &object, std::string_view key)
{
    const QJsonValue value = member(object, key);
    if (!value.isDouble() && !value.isString())
        return "0";
    std::int64_t id = 0;
    parse_json_field(object, key, id);
    if (value.isDouble() && std::floor(value.toDouble()) != value.toDouble())
        id = 0;
    return std::to_string(id);
}

void seedAudientItemId(int value)
{
    g_audientItemId.store(value);
}

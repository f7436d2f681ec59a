#include "foundation/ui/UiHelpers.h"

#include "platform/system/RModulePath.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTextCodec>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace Lomadex {

namespace {

QVariant iniValue(const QString &file, const QString &key, const QVariant &def)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(key, def);
}

QString davevoIni()
{
    return getAppConfigPath() + QStringLiteral("davevo.ini");
}

// A settings file named relative to the configuration folder, never to the
// working folder (which is wherever the program was started from).
QString configFile(const QString &name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    return getAppConfigPath() + name;
}

QString stringSetting(const QString &file, const QString &key, const QString &def)
{
    return iniValue(file, key, def).toString();
}

bool boolSetting(const QString &file, const QString &key, bool def)
{
    return iniValue(file, key, def).toBool();
}

// Avatar type of a letter or digit; every other character is type 0.
int typeOfCharacter(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        c = static_cast<unsigned char>(c - 'A' + 'a');
    switch (c) {
    case 'b':
    case 'j':
    case 'r':
    case '1':
        return 1;
    case 'c':
    case 'k':
    case 's':
    case '2':
        return 2;
    case 'd':
    case 'l':
    case 't':
    case '3':
    case '8':
        return 3;
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case '4':
    case '9':
        return 4;
    case 'f':
    case 'm':
    case 'w':
    case '5':
        return 5;
    case 'g':
    case 'n':
    case 'y':
    case '6':
        return 6;
    case 'p':
    case 'v':
    case 'x':
    case 'z':
    case '7':
        return 7;
    default:
        return 0;
    }
}

// GB2312 level-1 characters are ordered by pinyin, so each initial owns one
// range of two-byte codes.
char pinyinInitial(unsigned code)
{
    struct Range
    {
        unsigned first, last;
        char initial;
    };
    static const Range ranges[] = {
        {45217, 45252, 'a'}, {45253, 45760, 'b'}, {45761, 46317, 'c'}, {46318, 46825, 'd'},
        {46826, 47009, 'e'}, {47010, 47296, 'f'}, {47297, 47613, 'g'}, {47614, 48118, 'h'},
        {48119, 49061, 'j'}, {49062, 49323, 'k'}, {49324, 49895, 'l'}, {49896, 50370, 'm'},
        {50371, 50613, 'n'}, {50614, 50621, 'o'}, {50622, 50905, 'p'}, {50906, 51386, 'q'},
        {51387, 51445, 'r'}, {51446, 52208, 's'}, {52218, 52697, 't'}, {52698, 52979, 'w'},
        {52980, 53640, 'x'}, {53689, 54480, 'y'}, {54481, 55289, 'z'},
    };
    for (const Range &r : ranges) {
        if (code >= r.first && code <= r.last)
            return r.initial;
    }
    return 0;
}

} // namespace

QString getAppPath()
{
    const QString path = Zq::RModulePath::programFolder();
    createPath(path);
    return path;
}

QString getAppConfigPath(QString subFolder)
{
    QString path = getAppPath() + QDir::separator() + QStringLiteral("config") + QDir::separator();
    if (!subFolder.isEmpty())
        path += subFolder + QDir::separator();
    createPath(path);
    return path;
}

QString getUserPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString getUserConfigPath()
{
    const QString path =
        getUserPath() + QDir::separator() + QStringLiteral("config") + QDir::separator();
    createPath(path);
    return path;
}

bool createPath(QString path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    return QDir().mkpath(path);
}

void copyFile(QString target, QString source)
{
    const QFileInfo info(target);
    if (info.dir().exists(info.fileName()))
        return;
    // A copy of a built-in (read-only) resource is the user's to edit.
    if (QFile::copy(source, target))
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
}

void copyFileToLocalPath(QString name, QString source)
{
    copyFile(getAppPath() + QDir::separator() + name, source);
}

QString getAppUiStyleQss()
{
    return stringSetting(davevoIni(), QStringLiteral("/UiStyle/qssfolder"), QStringLiteral("blue"));
}

QString getAppUiStyleMeetQss()
{
    return stringSetting(davevoIni(), QStringLiteral("/UiStyle/qssmeetfolder"),
                         QStringLiteral("blue"));
}

bool getAppBackgroundImage()
{
    return boolSetting(davevoIni(), QStringLiteral("/UiStyle/backgroundimage"), false);
}

bool getAppUiStyle(QString iniFile)
{
    return boolSetting(configFile(iniFile), QStringLiteral("/UiStyle/isWenlor"), false);
}

QString getAppLanguage(QString iniFile)
{
    return stringSetting(configFile(iniFile), QStringLiteral("/Language/currentLanguage"),
                         QString());
}

bool getAppLanguageIsChinese(QString iniFile)
{
    return getAppLanguage(iniFile).contains(QStringLiteral("zh"));
}

float displayRadioForWidth(int width)
{
    return width > 1920 ? 1.5f : 1.0f;
}

float displayRadio()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1.0f;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0f;
    return displayRadioForWidth(screen->geometry().width());
}

QString StringToMD5(QString text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString StringTobase64(QString text)
{
    return QString::fromLatin1(text.toLocal8Bit().toBase64());
}

QString UrlEncoder(QString text)
{
    // The percent sign first, so the escapes made below are not escaped again.
    static const char *const pairs[][2] = {
        {"%", "%25"}, {"+", "%2B"}, {" ", "%20"}, {"#", "%23"},
        {"&", "%26"}, {"=", "%3D"}, {":", "%3A"}, {",", "%2C"},
    };
    for (const auto &p : pairs)
        text.replace(QLatin1String(p[0]), QLatin1String(p[1]));
    return text;
}

int getAttendeeHeadType(QString name)
{
    const ushort c = name.isEmpty() ? 0 : name.at(0).unicode();
    if (c < 0x4E00 || c > 0x9FA5)
        return typeOfCharacter(c > 0xFF ? 0 : static_cast<unsigned char>(c));

    // The initial table is one of GB2312 codes: encode as GBK whatever the
    // system's own 8-bit code page is (on Linux it is UTF-8).
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    if (!gbk)
        return 0;
    const QByteArray bytes = gbk->fromUnicode(name);
    const unsigned hi = bytes.size() > 0 ? static_cast<unsigned char>(bytes.at(0)) : 0;
    const unsigned lo = bytes.size() > 1 ? static_cast<unsigned char>(bytes.at(1)) : 0;
    return typeOfCharacter(static_cast<unsigned char>(pinyinInitial((hi << 8) | lo)));
}

qint64 getDateFromMacro(const char *date)
{
    if (!date)
        return 0;
    char month[8] = {0};
    int day = 0;
    int year = 0;
    if (std::sscanf(date, "%7s %d %d", month, &day, &year) != 3)
        return 0;
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char *found = std::strstr(months, month);
    struct tm t;
    std::memset(&t, 0, sizeof t);
    t.tm_mon = found ? int(found - months) / 3 : 0;
    t.tm_mday = day;
    t.tm_year = year - 1900;
    t.tm_isdst = -1;
    return static_cast<qint64>(std::mktime(&t));
}

int getSystemVersion()
{
    // The numbering names Windows releases; every other system is "other".
    return 2;
}

bool needUpdate(QString current, QString candidate)
{
    const QStringList a = current.split(QLatin1Char('.'));
    const QStringList b = candidate.split(QLatin1Char('.'));
    const int common = qMin(a.size(), b.size());
    bool answer = false;
    // The first position whose numbers differ decides: 2.0 is newer than 1.9.
    for (int i = 0; i < common; ++i) {
        const int x = a.at(i).toInt();
        const int y = b.at(i).toInt();
        if (x != y) {
            answer = y > x;
            break;
        }
    }
    if (!answer && a.size() != b.size())
        qDebug() << QStringLiteral("版本号码可能存在不匹配的情况，请重新配置.");
    return answer;
}

QString ZQUtilsVersion()
{
    return QStringLiteral("0.0.1");
}

QPoint popupPosition(const QRect &field, const QSize &popup, const QRect &area)
{
    const auto fit = [](int start, int length, int low, int high) {
        // Pushed inside [low, high); an area too small keeps the start at low.
        if (start + length > high)
            start = high - length;
        return start < low ? low : start;
    };
    int x = field.left();
    if (x + popup.width() > area.left() + area.width())
        x = field.left() + field.width() - popup.width();
    int y = field.top() + field.height();
    if (y + popup.height() > area.top() + area.height() &&
        field.top() - popup.height() >= area.top())
        y = field.top() - popup.height();
    return QPoint(fit(x, popup.width(), area.left(), area.left() + area.width()),
                  fit(y, popup.height(), area.top(), area.top() + area.height()));
}

void placePopup(QWidget *popup, const QWidget *field, const QPoint &offset)
{
    if (!popup || !field)
        return;
    const QRect anchor(field->mapToGlobal(offset), field->size() - QSize(offset.x(), 0));
    QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(anchor.topLeft(), popup->size());
    QWidget *parent = popup->isWindow() ? nullptr : popup->parentWidget();
    if (parent)
        area &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    const QPoint at = popupPosition(anchor, popup->size(), area);
    popup->move(parent ? parent->mapFromGlobal(at) : at);
}

} // namespace Lomadex

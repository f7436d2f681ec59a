/*
 * Serves the windows with folder paths, INI settings, the display language, window placement and
 * small conversions. The program's folder paths are built from getAppPath, and INI files are
 * opened through RIniSettings, so serialised values are escaped before Qt reads them. A user's own
 * language goes before the one in davevo.ini. pinProgramLanguage fixes the result for the process
 * in a mutex-guarded record and an atomic flag, the two pieces of changing state held here. It has
 * to run after start-up has stored its choice, because getAppLanguage then stops looking at the
 * files for davevo.ini.
 */
#include "qtcore/helpers/UiHelpers.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/system/RDisplayScale.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QTextCodec>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Wendrill {

namespace {

// Opens the file anew on each call, so a change on disk is seen at the next read. Opening can
// itself rewrite the file when a serialised value has to be escaped.
QString iniString(const QString &file, const QString &key, const QString &def)
{
    RIniSettings settings(file);
    // The codec must be set before the first value is read; without one Qt 5 takes the bytes as
    // Latin-1 and non-ASCII text comes out garbled.
    settings.setIniCodec("UTF-8");
    return settings.value(key, def).toString();
}

QString davevoIni()
{
    return getAppConfigPath() + QStringLiteral("davevo.ini");
}

// Avatar type of a Latin-1 character; letters of either case and digits have
// a type, every other character is 0.
int typeOfCharacter(unsigned int c)
{
    // Folding to lower case first lets the switch list each letter once: 'B' becomes 'b' and gives
    // 1.
    if (c >= 'A' && c <= 'Z')
        c = c - 'A' + 'a';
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
    // Also reached by 'a', 'h', 'q' and '0', which have no case above.
    default:
        return 0;
    }
}

// GB2312 orders its level-1 characters by pinyin, so each initial owns one
// range of two-byte codes.
char pinyinInitial(unsigned int code)
{
    struct Range
    {
        unsigned int first, last;
        char initial;
    };
    // Both ends of a range belong to it. There is no row for i, u or v, as no pinyin syllable
    // starts with them.
    static const Range ranges[] = {
        {0xB0A1, 0xB0C4, 'a'}, {0xB0C5, 0xB2C0, 'b'}, {0xB2C1, 0xB4ED, 'c'}, {0xB4EE, 0xB6E9, 'd'},
        {0xB6EA, 0xB7A1, 'e'}, {0xB7A2, 0xB8C0, 'f'}, {0xB8C1, 0xB9FD, 'g'}, {0xB9FE, 0xBBF6, 'h'},
        {0xBBF7, 0xBFA5, 'j'}, {0xBFA6, 0xC0AB, 'k'}, {0xC0AC, 0xC2E7, 'l'}, {0xC2E8, 0xC4C2, 'm'},
        {0xC4C3, 0xC5B5, 'n'}, {0xC5B6, 0xC5BD, 'o'}, {0xC5BE, 0xC6D9, 'p'}, {0xC6DA, 0xC8BA, 'q'},
        {0xC8BB, 0xC8F5, 'r'}, {0xC8F6, 0xCBF0, 's'}, {0xCBFA, 0xCDD9, 't'}, {0xCDDA, 0xCEF3, 'w'},
        {0xCEF4, 0xD188, 'x'}, {0xD1B9, 0xD4D0, 'y'}, {0xD4D1, 0xD7F9, 'z'},
    };
    for (const Range &r : ranges) {
        if (code >= r.first && code <= r.last)
            return r.initial;
    }
    // A code in no range, such as a level-2 character (those are ordered by radical), gives 0,
    // which typeOfCharacter maps to type 0.
    return 0;
}

// Keeps a window above (or back among) the others. Window managers honour the
// stay-on-top hint; changing it re-creates the native window, which hides a
// shown window, so it is shown again.
void setStaysOnTop(QWidget *widget, bool onTop, const char *text)
{
    if (!widget)
        return;
    rtraceLog(2, text, widget->objectName().toStdString(), widget->isVisible() ? "true" : "false");
    // A hidden widget is left alone, since show() below would make its window appear. Callers
    // therefore show the widget first.
    if (!widget->isVisible())
        return;
    // The hint belongs to the top-level window, so a child widget passed in acts on the window
    // that holds it.
    QWidget *window = widget->window();
    // When the native window exists and already has the wanted hint, raising is enough and the
    // re-creation with its hiding is avoided.
    if (window->testAttribute(Qt::WA_WState_Created) &&
        window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        window->raise();
        return;
    }
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->show();
    if (onTop)
        window->raise();
}

// -1 means not yet known, 0 not Chinese, 1 Chinese. Once it is 0 or 1, getAppLanguageIsChinese
// answers from it without reading a file or taking a lock.
std::atomic<int> g_chineseLanguage{-1};

// The language of this run, once a start-up kept it.
struct PinnedLanguage
{
    // Guards both fields below, so that no reader sees pinned set while language still holds its
    // earlier text.
    Zq::RMutex lock;
    bool pinned ZQ_GUARDED_BY(lock) = false;
    QString language ZQ_GUARDED_BY(lock);
};
PinnedLanguage &pinnedLanguage()
{
    // Built on the first call, which C++ makes thread-safe, so it does not depend on the order in
    // which static objects are initialised.
    static PinnedLanguage p;
    return p;
}

QString storedAppLanguage(const QString &iniFile)
{
    const QString stored = iniString(getAppConfigPath() + iniFile,
                                     QStringLiteral("/Language/currentLanguage"), QString());
    // Only davevo.ini gives way to the user's own choice; another INI file answers with its own
    // value, empty when it has none.
    return iniFile == QLatin1String("davevo.ini") ? languageBeforeProgramSetting(stored) : stored;
}

} // namespace

void pinProgramLanguage()
{
    // Reads the stored language and not getAppLanguage, which would return an earlier pin. It is
    // done before locking, so no file access happens under the lock.
    const QString now = storedAppLanguage(QStringLiteral("davevo.ini"));
    PinnedLanguage &p = pinnedLanguage();
    Zq::RMutexLocker lock(p.lock);
    p.pinned = true;
    p.language = now;
    // A plain store, so it replaces an answer that getAppLanguageIsChinese kept before the pin.
    g_chineseLanguage.store(now.contains(QStringLiteral("zh")) ? 1 : 0);
}

// On false the caller's string is left as it was.
bool pinnedProgramLanguage(QString &language)
{
    PinnedLanguage &p = pinnedLanguage();
    Zq::RMutexLocker lock(p.lock);
    if (!p.pinned)
        return false;
    language = p.language;
    return true;
}

QString getAppPath()
{
    // The program folder, made absolute; the core library lets tests and
    // QUENLOR_APP_DIR replace it.
    const QString path =
        QDir::cleanPath(QDir(QString::fromStdString(Zq::RApp::appDir())).absolutePath());
    createPath(path);
    return path;
}

// The result ends with a separator, so callers append a file name directly.
QString getAppConfigPath(QString subFolder)
{
    QString path = getAppPath() + QDir::separator() + QStringLiteral("config") + QDir::separator();
    if (!subFolder.isEmpty())
        path += subFolder + QDir::separator();
    createPath(path);
    return path;
}

// Neither creates the folder nor ends with a separator. Qt builds this location from the
// application and organisation names, so those must be set before the call.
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
    if (path.isEmpty())
        return false;
    if (QDir(path).exists())
        return true;
    return QDir().mkpath(path);
}

// The target comes first, the reverse of QFile::copy. The target's folder must already exist,
// because QFile::copy creates none.
void copyFile(const QString &target, const QString &source)
{
    const QFileInfo info(target);
    if (info.absoluteDir().exists(info.fileName()))
        return;
    QFile::copy(source, target);
}

void copyFileToLocalPath(const QString &relativeTarget, const QString &source)
{
    copyFile(getAppPath() + QDir::separator() + relativeTarget, source);
}

QString userLanguageFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quenlor/language.ini");
}

QString userLanguage()
{
    const QString file = userLanguageFile();
    if (!QFileInfo::exists(file))
        return QString();
    return iniString(file, QStringLiteral("/Language/currentLanguage"), QString()).trimmed();
}

bool setUserLanguage(const QString &language)
{
    const QString file = userLanguageFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    RIniSettings settings(file);
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("/Language/currentLanguage"), language);
    // Writes now, so that status() below reports a failed write; otherwise the writing could wait
    // until the object is destroyed.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString languageBeforeProgramSetting(const QString &programSetting)
{
    // Only a choice the programs know counts: a damaged file leaves the
    // program folder's language.
    const QString own = userLanguage();
    // A substring is enough: "zh_CN" wins over a program setting of "en", while "fr" or an empty
    // choice falls through to the program setting.
    if (own.contains(QStringLiteral("zh")) || own.contains(QStringLiteral("en")))
        return own;
    return programSetting;
}

QString getAppLanguage(QString iniFile)
{
    QString pinned;
    if (iniFile == QLatin1String("davevo.ini") && pinnedProgramLanguage(pinned))
        return pinned;
    return storedAppLanguage(iniFile);
}

bool getAppLanguageIsChinese(QString iniFile)
{
    const int known = g_chineseLanguage.load();
    if (known == 0 || known == 1)
        return known == 1;
    const int answer = getAppLanguage(iniFile).contains(QStringLiteral("zh")) ? 1 : 0;
    int expected = -1;
    // Concurrent first calls compute the same answer; the first one stored stays.
    g_chineseLanguage.compare_exchange_strong(expected, answer);
    // Read again instead of returning answer: another thread or pinProgramLanguage may have stored
    // its value first, and then that one holds.
    return g_chineseLanguage.load() == 1;
}

QString getAppUiStyleQss()
{
    return iniString(davevoIni(), QStringLiteral("/UiStyle/qssfolder"), QStringLiteral("blue"));
}

QString getAppUiStyleMeetQss()
{
    return iniString(davevoIni(), QStringLiteral("/UiStyle/qssmeetfolder"), QStringLiteral("blue"));
}

void setAppUiStyleQss(QString skin)
{
    RIniSettings settings(davevoIni());
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("/UiStyle/qssmeetfolder"), skin);
    settings.sync();
}

float displayRadioForWidth(int width)
{
    return Zq::displayRadioForWidth(width);
}

float displayRadio()
{
    return Zq::displayRadio();
}

void moveWidgetCenter(QWidget *widget, QWidget *parent)
{
    if (!widget || !parent)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect();
    if (!parent->isHidden()) {
        const QPoint local((parent->width() - widget->width()) / 2,
                           (parent->height() - widget->height()) / 2);
        // move() takes screen coordinates for a top-level window, hence the mapping. With a parent
        // 800 wide at x = 100 and a widget 400 wide, local x is 200 and global x 300.
        const QPoint global = parent->mapToGlobal(local);
        const QRect centred(global, widget->size());
        // Strictly inside: a rectangle touching a screen edge does not count.
        if (centred.left() > screenRect.left() && centred.top() > screenRect.top() &&
            centred.right() < screenRect.right() && centred.bottom() < screenRect.bottom()) {
            widget->move(global);
            return;
        }
    }
    widget->move((screenRect.width() - widget->width()) / 2,
                 (screenRect.height() - widget->height()) / 2);
}

void SetWindowTopMost(QWidget *widget)
{
    setStaysOnTop(widget, true, "SetWindowTopMost objectName:{0} isVisible:{1}");
}

void SetWindowNOTOPMOST(QWidget *widget)
{
    setStaysOnTop(widget, false, "SetWindowNOTOPMOST objectName:{0} isVisible:{1}");
}

QString StringToMD5(const QString &text)
{
    // Hashes the UTF-8 bytes and gives 32 lower-case hex digits.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool needUpdate(QString current, QString offered)
{
    const QStringList a = current.split(QLatin1Char('.'));
    const QStringList b = offered.split(QLatin1Char('.'));
    const int common = qMin(a.size(), b.size());
    bool answer = false;
    for (int i = 0; i < common; ++i) {
        // Parts compare as numbers, so "1.10" is newer than "1.9". A part that is not a number
        // counts as 0.
        const int x = a.at(i).toInt();
        const int y = b.at(i).toInt();
        if (x != y) {
            answer = x < y;
            break;
        }
    }
    // Extra parts never decide: "1.2" against "1.2.1" gives false and logs this line.
    if (!answer && a.size() != b.size())
        qDebug() << QStringLiteral("版本号码可能存在不匹配的情况，请重新配置.");
    return answer;
}

qint64 getDateFromMacro(const char *date)
{
    if (!date)
        return 0;
    char month[8] = {0};
    int day = 0;
    int year = 0;
    // The width 7 leaves room for the terminating zero in month[8].
    if (std::sscanf(date, "%7s %d %d", month, &day, &year) != 3)
        return 0;
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char *found = month[0] ? std::strstr(months, month) : nullptr;
    struct tm t;
    std::memset(&t, 0, sizeof t);
    // Each name takes three letters, so the offset divided by 3 is the month from 0: "Mar" is
    // found at 6 and gives 2. A name not found counts as January.
    t.tm_mon = found ? int(found - months) / 3 : 0;
    t.tm_mday = day;
    t.tm_year = year - 1900;
    // Lets mktime work out whether summer time applies on that date, so the result is local
    // midnight in either season.
    t.tm_isdst = -1;
    return static_cast<qint64>(std::mktime(&t));
}

int getAttendeeHeadType(const QString &name)
{
    const unsigned int c = name.isEmpty() ? 0u : name.at(0).unicode();
    // Outside the range of Chinese characters only Latin-1 is looked up; anything higher is passed
    // as 0 and gets type 0.
    if (c < 0x4E00 || c > 0x9FA5)
        return typeOfCharacter(c > 0xFF ? 0u : c);

    // The initial table is one of GB2312 codes: encode as GBK whatever this
    // system's own 8-bit encoding is.
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    if (!gbk)
        return 0;
    const QByteArray bytes = gbk->fromUnicode(name.left(1));
    if (bytes.size() < 2)
        return 0;
    // The casts stop bytes above 0x7F from turning negative. For U+4E2D the bytes D6 D0 make
    // 0xD6D0, whose initial is 'z', so the type is 7.
    const unsigned int code =
        (static_cast<unsigned char>(bytes.at(0)) << 8) | static_cast<unsigned char>(bytes.at(1));
    return typeOfCharacter(static_cast<unsigned char>(pinyinInitial(code)));
}

int getSystemVersion()
{
    // The numbering names Windows releases; every other system is "other".
    return 2;
}

QDebug operator<<(QDebug debug, const std::string &text)
{
    const QDebugStateSaver saver(debug);
    // Passed as a C string, the text prints without the quotes QDebug puts around a QString, and
    // it ends at the first zero byte.
    debug << text.c_str();
    return debug;
}

} // namespace Wendrill

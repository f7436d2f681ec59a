#include "foundation/ui/UiHelpers.h"

#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace Lomadex {

namespace {

QVariant iniValue(const QString &file, const QString &key, const QVariant &def)
{
    Wendrill::RIniSettings settings(file);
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

} // namespace

QString getAppPath()
{
    return Wendrill::getAppPath();
}

QString getAppConfigPath(QString subFolder)
{
    return Wendrill::getAppConfigPath(subFolder);
}

QString getUserPath()
{
    return Wendrill::getUserPath();
}

QString getUserConfigPath()
{
    return Wendrill::getUserConfigPath();
}

bool createPath(QString path)
{
    return Wendrill::createPath(path);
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
    // Once a start-up kept the language of this run, every window reads it.
    QString pinned;
    if (iniFile == QLatin1String("davevo.ini") && Wendrill::pinnedProgramLanguage(pinned))
        return pinned;
    const QString stored =
        stringSetting(configFile(iniFile), QStringLiteral("/Language/currentLanguage"), QString());
    // The program's settings hold every user's language; the user's own
    // choice goes first.
    return iniFile == QLatin1String("davevo.ini") ? Wendrill::languageBeforeProgramSetting(stored)
                                                  : stored;
}

bool getAppLanguageIsChinese(QString iniFile)
{
    return getAppLanguage(iniFile).contains(QStringLiteral("zh"));
}

float displayRadioForWidth(int width)
{
    return Wendrill::displayRadioForWidth(width);
}

float displayRadio()
{
    return Wendrill::displayRadio();
}

QString StringToMD5(QString text)
{
    return Wendrill::StringToMD5(text);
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
    return Wendrill::getAttendeeHeadType(name);
}

qint64 getDateFromMacro(const char *date)
{
    return Wendrill::getDateFromMacro(date);
}

int getSystemVersion()
{
    return Wendrill::getSystemVersion();
}

bool needUpdate(QString current, QString candidate)
{
    return Wendrill::needUpdate(current, candidate);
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

namespace {

// A window a notice of `owner` must not be put over: shown, neither the
// notice, its owner nor a popup.
bool keptClearOf(const QWidget *other, const QWidget *notice, const QWidget *owner)
{
    return other != owner && other != notice && other->isVisible() &&
           other->windowType() != Qt::Popup && other->windowType() != Qt::ToolTip;
}

} // namespace

QWidget *windowCovered(const QWidget *notice, QPoint place, const QWidget *owner)
{
    if (!notice)
        return nullptr;
    const QRect area(place, notice->size());
    for (QWidget *other : QApplication::topLevelWidgets())
        if (keptClearOf(other, notice, owner) && other->frameGeometry().intersects(area))
            return other;
    return nullptr;
}

namespace {

const char kOpenWhenClear[] = "lomadex-open-when-clear";

// A notice's wait for the window it would cover: a child of the notice, it
// watches that window and, once it is hidden, tries the opening again.
class ClearWait : public QObject
{
public:
    ClearWait(QWidget *notice, QWidget *blocker, QPoint place, const QWidget *owner,
              std::function<void(QPoint)> open)
        : QObject(notice)
        , m_notice(notice)
        , m_blocker(blocker)
        , m_place(place)
        , m_owner(owner)
        , m_open(std::move(open))
    {
        setObjectName(QLatin1String(kOpenWhenClear));
        blocker->installEventFilter(this);
        // A window deleted while shown sends no hide event.
        connect(blocker, &QObject::destroyed, this, [this] {
            QMetaObject::invokeMethod(this, &ClearWait::retry, Qt::QueuedConnection);
        });
    }
    ~ClearWait() override
    {
        if (m_blocker)
            m_blocker->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_blocker && event->type() == QEvent::Hide)
            // After the window is gone, not inside its own hiding.
            QMetaObject::invokeMethod(this, &ClearWait::retry, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void retry()
    {
        if (m_blocker && m_blocker->isVisible())
            return;
        QPointer<QWidget> notice = m_notice;
        const QPoint place = m_place;
        const QWidget *owner = m_owner;
        std::function<void(QPoint)> open = std::move(m_open);
        setParent(nullptr);
        deleteLater();
        if (notice)
            openWhenClear(notice, place, owner, std::move(open));
    }

    QPointer<QWidget> m_notice;
    QPointer<QWidget> m_blocker;
    QPoint m_place;
    QPointer<const QWidget> m_owner;
    std::function<void(QPoint)> m_open;
};

ClearWait *clearWaitOf(const QWidget *notice)
{
    // By its name: the class has no meta-object of its own to cast by.
    return notice ? static_cast<ClearWait *>(notice->findChild<QObject *>(
                        QLatin1String(kOpenWhenClear), Qt::FindDirectChildrenOnly))
                  : nullptr;
}

} // namespace

bool openWhenClear(QWidget *notice, QPoint place, const QWidget *owner,
                   std::function<void(QPoint)> open)
{
    if (!notice || !open)
        return false;
    cancelOpenWhenClear(notice);
    notice->ensurePolished();
    const QPoint at = placeClearOfWindows(notice, place, owner);
    if (QWidget *blocker = windowCovered(notice, at, owner)) {
        new ClearWait(notice, blocker, place, owner, std::move(open));
        return false;
    }
    open(at);
    return true;
}

void cancelOpenWhenClear(QWidget *notice)
{
    if (ClearWait *wait = clearWaitOf(notice)) {
        wait->setParent(nullptr);
        delete wait;
    }
}

bool waitsToOpen(const QWidget *notice)
{
    return clearWaitOf(notice) != nullptr;
}

QPoint placeClearOfWindows(const QWidget *notice, QPoint place, const QWidget *owner)
{
    if (!notice)
        return place;
    QScreen *screen = owner ? QGuiApplication::screenAt(owner->geometry().center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The notice belongs to its owner: it moves only within the owner's
    // frame (on the screen), never out past its edge.
    QRect bound = screen ? screen->availableGeometry() : QRect();
    if (owner && owner->isVisible())
        bound = bound.isNull() ? owner->frameGeometry() : bound & owner->frameGeometry();
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (!keptClearOf(other, notice, owner))
            continue;
        const QRect blocker = other->frameGeometry();
        if (!blocker.intersects(QRect(place, notice->size())))
            continue;
        // Below it, else above it, each gap given up first where the frame
        // is too short for it.
        const int height = notice->height();
        int below = blocker.bottom() + 13;
        int above = blocker.top() - 12 - height;
        if (!bound.isNull()) {
            below = std::min(below, bound.bottom() + 1 - height);
            above = std::max(above, bound.top());
        }
        if (below > blocker.bottom())
            place.setY(below);
        else if (above + height <= blocker.top())
            place.setY(above);
    }
    return place;
}

} // namespace Lomadex

/*
 * Turns settings and system facts into the start-up's concrete choices: folder, style sheets,
 * language, console texts and translators. chooseLanguage yields one of two language names, and
 * the text and translator functions take such a name. Apart from installTranslators, which pins
 * the language and changes the application, the functions only compute a value from their
 * arguments or from the system.
 */
#include "programs/main/shell/StartupSettings.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace Quenlor {

QString getUserPath()
{
    // The location is built from the organisation and application names, so a call before these
    // are set gives another folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QDir::separator();
}

QString skinFolder(const QString &skin)
{
    return skin == QLatin1String("blue") ? QStringLiteral("default") : skin;
}

QStringList styleSheetList(const QString &appSkin, const QString &meetSkin, double displayFactor)
{
    const QString a = skinFolder(appSkin);
    const QString m = skinFolder(meetSkin);
    const bool hd = displayFactor != 1.0;
    struct Entry
    {
        const char *normal;
        const char *high;
        char skin; // 0 none, 'M' meeting skin, 'A' application skin
    };
    // The order here is the order of the returned list. Entries with a skin letter carry %1 and %2
    // for the skin folder; the one with 0 is a complete path.
    static const Entry entries[] = {
        {":/qss/Resources/mivarexview.qss", ":/qss/Resources/mivarexviewHD.qss", 0},
        {":/%1Qss/Resources/image/skin/%2/qss/RMainWindow.qss",
         ":/%1QssHD/Resources/image/skin/%2/qssHD/RMainWindowHD.qss", 'M'},
        {":/%1Qss/Resources/image/skin/%2/qss/PelmarkShare.qss",
         ":/%1QssHD/Resources/image/skin/%2/qssHD/PelmarkShareHD.qss", 'M'},
        {":/%1Qss/Resources/image/skin/%2/qss/RPanelLeaveMeeting.qss",
         ":/%1QssHD/Resources/image/skin/%2/qssHD/RPanelLeaveMeetingHD.qss", 'A'},
        {":/%1Qss/Resources/image/skin/%2/qss/RPanelAttendManager.qss",
         ":/%1QssHD/Resources/image/skin/%2/qssHD/RPanelAttendManagerHD.qss", 'A'},
        {":/%1Qss/Resources/image/skin/%2/qss/layout.qss",
         ":/%1QssHD/Resources/image/skin/%2/qssHD/layoutHD.qss", 'A'},
        {":/%1Qss/Resources/image/skin/%2/qss/systemsetting.qss",
         ":/%1QssHD/Resources/image/skin/%2/qssHD/systemsettingHD.qss", 'A'},
        {":/%1Qss/Resources/image/skin/%2/qss/RimWidget.qss",
         ":/%1QssHD/Resources/image/skin/%2/qssHD/RimWidgetHD.qss", 'A'},
    };
    QStringList list;
    for (const Entry &e : entries) {
        QString path = QString::fromLatin1(hd ? e.high : e.normal);
        if (e.skin) {
            const QString &skin = e.skin == 'M' ? m : a;
            // Both places get the same name in one pass: skin "blue" becomes "default", and the
            // second entry then gives
            // ":/defaultQss/Resources/image/skin/default/qss/RMainWindow.qss" at a factor of 1.0.
            path = path.arg(skin, skin);
        }
        list.append(path);
    }
    return list;
}

LanguageChoice chooseLanguage(const QString &stored, const QString &systemLocaleName)
{
    LanguageChoice choice;
    const bool zh = stored.contains(QLatin1String("zh"));
    const bool en = stored.contains(QLatin1String("en"));
    // A stored value naming neither language, such as "fr", falls back to the system locale:
    // "zh_TW" gives "zh_CN", "de_DE" gives "en_CN", and writeBack tells the caller that the result
    // differs from what is stored.
    if (stored.isEmpty() || (!zh && !en)) {
        choice.language = systemLocaleName.contains(QLatin1String("zh")) ? QStringLiteral("zh_CN")
                                                                         : QStringLiteral("en_CN");
        choice.writeBack = true;
    } else {
        // Chinese wins when both are found. A stored "zh_TW" is read as "zh_CN" but not marked for
        // writing back.
        choice.language = zh ? QStringLiteral("zh_CN") : QStringLiteral("en_CN");
    }
    return choice;
}

std::string alreadyRunningText(const QString &language)
{
    return language.contains(QLatin1String("zh"))
               ? std::string("对不起,程序已经启动一份了.这份即将关闭\r\n")
               : std::string("Sorry, the program is already running. This copy will close.\n");
}

std::string startFailedText(const QString &language)
{
    return language.contains(QLatin1String("zh"))
               ? std::string("程序启动失败,需要重新启动!!!!")
               : std::string("The program could not start, please start it again.");
}

QList<QTranslator *> installTranslators(const QString &language, const QString &programFolder,
                                        QObject *parent)
{
    // The language of this run, whatever catalogues are found: every window
    // opened from now on shows it, and a choice made later waits for the
    // next start.
    Wendrill::pinProgramLanguage();
    QList<QTranslator *> installed;
    const QString folder = QDir(programFolder).absolutePath() + QStringLiteral("/translations/");
    auto *appTranslator = new QTranslator(parent);
    if (!appTranslator->load(QStringLiteral("Mivarex_") + language, folder)) {
        delete appTranslator;
        return installed;
    }
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    QDir qtDir(qtFolder);
    // Matches by the end of the name, so for "zh_CN" a file such as "qt_zh_CN.qm" is found.
    QStringList files = qtDir.entryList({QStringLiteral("*%1.qm").arg(language)}, QDir::Files);
    if (files.isEmpty()) {
        // A second search uses the locale's BCP 47 name, for catalogues not named in the
        // language_country form.
        const QString bcp47 = QLocale(language).bcp47Name();
        files = qtDir.entryList({QStringLiteral("*%1.qm").arg(bcp47)}, QDir::Files);
    }
    if (files.isEmpty()) {
        // Without a Qt catalogue the program's own is dropped too, so an empty result means that
        // nothing was installed.
        delete appTranslator;
        return installed;
    }
    // Qt searches the translators last installed first, so its own catalogues are asked before the
    // program's.
    QCoreApplication::installTranslator(appTranslator);
    installed.append(appTranslator);
    for (const QString &file : files) {
        auto *translator = new QTranslator(parent);
        if (translator->load(file, qtFolder)) {
            QCoreApplication::installTranslator(translator);
            installed.append(translator);
        } else {
            delete translator;
        }
    }
    return installed;
}

} // namespace Quenlor

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <string>

class QObject;
class QTranslator;

// The start-up's small decisions, kept apart from main so each can be tried
// with the inputs of a table.
namespace Quenlor {

// The per-user application-data folder with a trailing separator. Named
// apart from the foundation's helper of the same name, whose answer differs.
QString getUserPath();

// "blue" is the default skin's old name.
QString skinFolder(const QString &skin);

// The ordered style-sheet list for the application skin and the meeting
// skin: the normal list at a display factor of exactly 1.0, the HD one else.
QStringList styleSheetList(const QString &appSkin, const QString &meetSkin, double displayFactor);

struct LanguageChoice
{
    QString language; // "zh_CN" or "en_CN"
    bool writeBack = false;
};

// The language from the stored choice and the system locale's name.
LanguageChoice chooseLanguage(const QString &stored, const QString &systemLocaleName);

// What a start says on its console, in the chosen language ("zh_CN" Chinese,
// any other English): that another copy runs and this one ends, and that a
// start could not hand its arguments to the running copy.
std::string alreadyRunningText(const QString &language);
std::string startFailedText(const QString &language);

// Loads "Mivarex_<language>" from "<programFolder>/translations/" and, when
// that works, Qt's own translations of the language. Installs them on the
// application and returns the translators (owned by parent).
QList<QTranslator *> installTranslators(const QString &language, const QString &programFolder,
                                        QObject *parent);

} // namespace Quenlor

#pragma once

#include <QList>
#include <QString>

#include "wendrill_export.h"

// The built-in skins; the value indexes the skin list.
enum SKIN_TYPE {
    SKIN_DEFAULT = 0,
    SKIN_PINK = 1,
    SKIN_GREEN = 2,
    SKIN_TEA = 3,
    SKIN_ORANGE = 4,
    SKIN_PURPLE = 5,
    SKIN_BUD = 6,
    SKIN_ORCHID = 7,
};

// The process-wide skin settings, and the one place through which the
// programs install their style sheets on the running application.
class WENDRILL_EXPORT RSettingData
{
public:
    static RSettingData *instance();

    RSettingData(const RSettingData &other) = default;
    RSettingData &operator=(const RSettingData &other) = default;

    const QString &localPath() const;
    void setLocalPath(const QString &path);

    SKIN_TYPE getSkinType() const;
    void setSkinType(SKIN_TYPE type);
    // Stores the type and appends the common style sheets and the skin's own.
    void applySkinType(SKIN_TYPE type);

    // Appends the contents of the listed files, in order and with nothing in
    // between, to the application's style sheet. Files that do not open are
    // skipped. Runs on the GUI thread, once the application object exists.
    // Also substitutes the present CJK family for the one the sheets name
    // (substituteSheetFonts), so that every program draws its texts alike.
    static void setMeetStyle(QList<QString> &files);
    static void substituteSheetFonts();

private:
    RSettingData();
    const QString &GetCurrentSkinPath() const;

    static const QString m_skinList[8];

    QString m_localPath;
    SKIN_TYPE m_skinType = SKIN_DEFAULT;
};

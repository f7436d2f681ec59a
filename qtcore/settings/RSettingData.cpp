#include "qtcore/settings/RSettingData.h"

#include <QApplication>
#include <QFile>
#include <QFont>

const QString RSettingData::m_skinList[8] = {
    QStringLiteral(":/skin/Resources/img/skin/default/default.qss"),
    QStringLiteral(":/pink/Resources/img/skin/pink/default.qss"),
    QStringLiteral(":/green/Resources/img/skin/green/default.qss"),
    QStringLiteral(":/tea/Resources/img/skin/tea/default.qss"),
    QStringLiteral(":/orange/Resources/img/skin/orange/default.qss"),
    QStringLiteral(":/purple/Resources/img/skin/purple/default.qss"),
    QStringLiteral(":/bud/Resources/img/skin/bud/default.qss"),
    QStringLiteral(":/orchid/Resources/img/skin/orchid/default.qss"),
};

RSettingData::RSettingData() = default;

RSettingData *RSettingData::instance()
{
    static RSettingData *data = new RSettingData();
    return data;
}

const QString &RSettingData::localPath() const
{
    return m_localPath;
}

void RSettingData::setLocalPath(const QString &path)
{
    m_localPath = path;
}

SKIN_TYPE RSettingData::getSkinType() const
{
    return m_skinType;
}

void RSettingData::setSkinType(SKIN_TYPE type)
{
    m_skinType = type;
}

const QString &RSettingData::GetCurrentSkinPath() const
{
    static const QString none;
    const int index = static_cast<int>(m_skinType);
    if (index < 0 || index > 7)
        return none;
    return m_skinList[index];
}

void RSettingData::applySkinType(SKIN_TYPE type)
{
    setSkinType(type);
    QList<QString> files = {QStringLiteral(":/qss/Resources/toon.qss"),
                            QStringLiteral(":/qss/Resources/systool.qss"),
                            QStringLiteral(":/qss/Resources/emoji.qss")};
    // A type outside the list has no skin style sheet of its own.
    const QString &skin = GetCurrentSkinPath();
    if (!skin.isEmpty())
        files.append(skin);
    setMeetStyle(files);
}

void RSettingData::substituteSheetFonts()
{
    // The sheets name the Windows CJK family and its other spellings. Where
    // it is missing, Latin texts would fall back to the default family and
    // Chinese ones to whatever fontconfig finds first, which runs wider than
    // the layouts allow; WenQuanYi Micro Hei is close to it in width and is
    // what the packages install. A machine that has the family still draws
    // with it: a substitute is only tried after the family itself.
    static const char *const families[] = {"Microsoft YaHei", "Microsoft YaHei UI", "微软雅黑",
                                           "PingFangSC-Regular"};
    const QString present = QStringLiteral("WenQuanYi Micro Hei");
    for (const char *family : families) {
        const QString name = QString::fromUtf8(family);
        if (!QFont::substitutes(name).contains(present))
            QFont::insertSubstitution(name, present);
    }
}

void RSettingData::setMeetStyle(QList<QString> &files)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    // Before the first sheet resolves a font: a font already resolved keeps
    // its engine.
    substituteSheetFonts();
    QString text;
    for (const QString &name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        text += QString::fromUtf8(file.readAll());
        file.close();
    }
    app->setStyleSheet(app->styleSheet() + text);
}

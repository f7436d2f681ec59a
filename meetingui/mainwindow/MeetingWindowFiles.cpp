#include "meetingui/mainwindow/MeetingWindowFiles.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTranslator>

#include <cmath>

namespace Zq::RDaveVOView {

QString skinStylePath(const QString &name, bool hd)
{
    const QString skin = QStringLiteral("default");
    return (hd ? QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/%3HD.qss")
               : QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/%3.qss"))
        .arg(skin, skin, name);
}

QString readSkinStyleSheet(const QString &name, bool hd)
{
    QFile file(skinStylePath(name, hd));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void scaleContentsMargins(QLayout *layout, double ratio)
{
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(static_cast<int>(std::lround(m.left() * ratio)),
                               static_cast<int>(std::lround(m.top() * ratio)),
                               static_cast<int>(std::lround(m.right() * ratio)),
                               static_cast<int>(std::lround(m.bottom() * ratio)));
}

QString programFile(const QString &relative)
{
    return QDir(Wendrill::getAppPath()).filePath(relative);
}

bool installMeetingTranslator(QTranslator *&translator)
{
    const bool chinese = Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    if (!translator)
        translator = new QTranslator;
    const QString file = programFile(chinese ? QStringLiteral("translations/Mivarex_zh.qm")
                                             : QStringLiteral("translations/Mivarex_en.qm"));
    if (!translator->load(file))
        return false;
    return QCoreApplication::installTranslator(translator);
}

} // namespace Zq::RDaveVOView

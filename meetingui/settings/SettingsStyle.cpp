#include "meetingui/settings/SettingsStyle.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QWidget>

namespace Zq::RDaveVOView {

QString skinStyleSheetPath(const QString &normal, const QString &hd, const QString &skin,
                           float ratio)
{
    return (ratio == 1.5f ? hd : normal).arg(skin, skin);
}

QString readStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    return text;
}

QString meetingWindowStyleSheet(const QString &skin, float ratio)
{
    return readStyleSheet(skinStyleSheetPath(
        QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/RMainWindow.qss"),
        QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/RMainWindowHD.qss"), skin, ratio));
}

void repolish(QWidget *widget)
{
    if (!widget)
        return;
    widget->setStyle(QApplication::style());
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

QWidget *findWidgetByName(const QString &name, bool last)
{
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->objectName() != name)
            continue;
        found = w;
        if (!last)
            break;
    }
    return found;
}

} // namespace Zq::RDaveVOView

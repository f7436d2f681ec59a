#include "meetingui/settings/SettingsStyle.h"

#include "platform/guikit/RScaledLength.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QWidget>

namespace Zq::RDaveVOView {

namespace {

// The device menus when no skin is installed: the look of the meeting's
// other menus (white, a hairline edge, grey section titles, dark entries
// that turn green under the pointer and for the current device). Every text
// is drawn in the family and size the menus measure their width with.
// Written for ratio 1.0.
const char kDeviceMenuSheet[] = R"(
#RAudioDeviceMenu, #RVideoDeviceMenu { background: #FFFFFF; border: 1px solid #E5E6E8; }
QLabel#mictitletext, QLabel#spktitletext, QLabel#titleLabel { background: transparent;
  color: #909399; font-family: "Microsoft YaHei"; font-size: 12px; }
QListView#listView, QListView#listView_2 { background: #FFFFFF; border: none; }
QWidget#lineWidget { background: #F0F1F3; }
QPushButton#btnDisconnectAudio, QPushButton#Btn_AudioDenoisingSet { background: transparent;
  border: none; color: #303133; font-family: "Microsoft YaHei"; font-size: 12px;
  text-align: left; padding-left: 12px; }
QPushButton#btnDisconnectAudio:hover, QPushButton#Btn_AudioDenoisingSet:hover {
  background: #F2F3F5; color: #32B554; }
#RDeviceSelectItem { background: #FFFFFF; }
#RDeviceSelectItem[CurStyle="1"] { background: #F2F3F5; }
#RDeviceSelectItem QLabel#textLabel { background: transparent; color: #303133;
  font-family: "Microsoft YaHei"; font-size: 12px; }
#RDeviceSelectItem QLabel#textLabel[CurStyle="1"] { color: #32B554; }
)";

} // namespace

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

QString deviceMenuStyleSheet(const QString &skin, float ratio)
{
    const QString sheet = meetingWindowStyleSheet(skin, ratio);
    return sheet.isEmpty() ? scaledStyleSheet(QString::fromLatin1(kDeviceMenuSheet), ratio) : sheet;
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

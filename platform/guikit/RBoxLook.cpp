#include "platform/guikit/RBoxLook.h"

#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"

#include <QLayout>
#include <QPushButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace RBoxLook {

namespace {

const char kRoleProperty[] = "boxRole";

const char *roleName(Role role)
{
    switch (role) {
    case Role::Box:
        return "box";
    case Role::Caption:
        return "caption";
    case Role::Text:
        return "text";
    case Role::Quiet:
        return "quiet";
    case Role::Cross:
        return "cross";
    case Role::Outlined:
        return "outlined";
    case Role::Filled:
        return "filled";
    }
    return "";
}

} // namespace

QString styleSheet(float ratio)
{
    return scaledStyleSheet(
        QStringLiteral(
            "*[boxRole=\"box\"] { background: #FFFFFF; border: 1px solid #E5E6E8; }"
            "QLabel[boxRole=\"caption\"] { color: #303133; font-size: 14px; font-weight: bold;"
            " background: transparent; border: none; }"
            "QLabel[boxRole=\"text\"] { color: #585858; font-size: 13px; background: transparent;"
            " border: none; }"
            "QLabel[boxRole=\"quiet\"] { color: #909399; font-size: 13px; background: transparent;"
            " border: none; }"
            // The cross keeps the size makeCross gives it: a window's general
            // button rules (a least height, a padding) neither grow nor
            // shrink it, so the caption row stands the same in every box.
            "QPushButton[boxRole=\"cross\"] { background: transparent; border: none;"
            " border-radius: 4px; padding: 0; min-width: 32px; max-width: 32px;"
            " min-height: 28px; max-height: 28px; }"
            "QPushButton[boxRole=\"cross\"]:hover { background: #EDEFF3; }"
            "QPushButton[boxRole=\"filled\"], QPushButton[boxRole=\"outlined\"] {"
            " font-size: 13px; border-radius: 4px; min-width: 90px; min-height: 28px;"
            " padding: 0 12px; }"
            "QPushButton[boxRole=\"filled\"] { background: #6090FF; color: #FFFFFF;"
            " border: none; }"
            "QPushButton[boxRole=\"filled\"]:hover { background: #4C7BEA; }"
            "QPushButton[boxRole=\"filled\"]:pressed { background: #3F6AD4; }"
            "QPushButton[boxRole=\"outlined\"] { background: #FFFFFF; color: #303133;"
            " border: 1px solid #D9DDE4; }"
            "QPushButton[boxRole=\"outlined\"]:hover { color: #2576FF; border-color: #2576FF; }"
            "QPushButton[boxRole=\"outlined\"]:pressed { background: #EDF3FF; }"),
        ratio);
}

void setRole(QWidget *widget, Role role)
{
    if (!widget)
        return;
    widget->setProperty(kRoleProperty, QString::fromLatin1(roleName(role)));
}

QString linkedText(const QString &richText)
{
    // A sheet cannot reach a label's links, and the palette's link colour is
    // replaced when the sheet polishes the label: the text carries its own.
    return QStringLiteral("<style>a { color: #2576FF; }</style>") + richText;
}

QPushButton *makeCross(QWidget *parent, const QString &name, float ratio)
{
    auto *cross = new QPushButton(parent);
    cross->setObjectName(name);
    cross->setAccessibleName(name);
    setRole(cross, Role::Cross);
    cross->setFocusPolicy(Qt::NoFocus);
    cross->setAutoDefault(false);
    cross->setFlat(true);
    dressCross(cross, ratio);
    return cross;
}

void dressCross(QPushButton *button, float ratio)
{
    if (!button)
        return;
    const QSize glyph(scaledLength(16, ratio), scaledLength(16, ratio));
    RSkinIcon::Colours colours;
    colours.normal = QColor(0x63, 0x65, 0x6A);
    colours.active = QColor(0x25, 0x76, 0xFF);
    button->setText(QString());
    button->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph, colours));
    button->setIconSize(glyph);
    button->setFixedSize(scaledLength(32, ratio), scaledLength(28, ratio));
}

void fitHeight(QWidget *box)
{
    if (!box)
        return;
    box->ensurePolished();
    QLayout *layout = box->layout();
    if (!layout)
        return;
    // Before the box is first shown a changed text does not reach the
    // layouts' cached heights: they are measured afresh (activating a
    // layout measures its inner layouts again too). A frame widget between
    // the box and its layouts would keep its own cached height until the
    // event loop runs, so the box draws its edge itself.
    layout->invalidate();
    layout->activate();
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(box->width())
                                                   : layout->totalSizeHint().height();
    box->resize(box->width(), std::max(box->minimumHeight(), needed));
}

} // namespace RBoxLook

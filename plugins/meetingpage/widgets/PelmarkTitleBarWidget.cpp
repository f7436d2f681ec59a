#include "plugins/meetingpage/widgets/PelmarkTitleBarWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTitleButtons.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace Pelmark {

PelmarkTitleBarWidget::PelmarkTitleBarWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PelmarkTitleBarWidget"));
    setWindowTitle(tr("PelmarkTitleBarWidget"));
    // The head it sits in shows through. It keeps the width of its buttons: the pages that lay
    // it out beside their title keep the buttons where every window keeps them only so.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const struct
    {
        QPushButton **button;
        const char *name;
        const char *accessibleName;
        int flag;
    } buttons[] = {{&m_setting, "settingButton", "titleBarSettingBtn", eButtonSetting},
                   {&m_min, "minButton", "titleBarMinBtn", eButtonMin},
                   {&m_close, "closeButton", "titleBarCloseBtn", eButtonClose}};
    for (const auto &b : buttons) {
        *b.button = new QPushButton(this);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setAccessibleName(QLatin1String(b.accessibleName));
        (*b.button)->setFocusPolicy(Qt::NoFocus);
        const int flag = b.flag;
        connect(*b.button, &QPushButton::clicked, this, [this, flag] { clicked(flag); });
        row->addWidget(*b.button);
    }
    // The pages that use the bar have no settings of their own.
    m_setting->hide();
    setButtonCustomStyle(true);
}

void PelmarkTitleBarWidget::setButtonCustomStyle(bool custom)
{
    m_customStyle = custom;
    // Both looks draw the shared window icons, never the style's own tiny
    // title-bar glyphs: the skin's look is grey turning blue under the
    // pointer, the plain look stays grey.
    const QColor grey(0x58, 0x58, 0x58);
    const RSkinIcon::Colours colours{grey, custom ? QColor(0x25, 0x76, 0xFF) : grey, QColor(),
                                     QColor()};
    const int side = int(16 * Lomadex::displayRadio());
    const QSize size(side, side);
    m_min->setIcon(RSkinIcon::icon(QStringLiteral("window-minimize"), size, colours));
    m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), size, colours));
    m_setting->setIcon(style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    for (QPushButton *b : {m_min, m_close, m_setting}) {
        b->setText(QString());
        b->setIconSize(size);
        b->setFlat(true);
    }
}

void PelmarkTitleBarWidget::setBtnControlPowerIsByParent(bool byParent)
{
    m_byParent = byParent;
}

void PelmarkTitleBarWidget::placeButtonsIn(QWidget *strip)
{
    placeTitleButtons(strip, {m_setting, m_min, m_close}, Lomadex::displayRadio());
}

QPushButton *PelmarkTitleBarWidget::button(int flag) const
{
    switch (flag) {
    case eButtonSetting:
        return m_setting;
    case eButtonMin:
        return m_min;
    case eButtonClose:
        return m_close;
    default:
        return nullptr;
    }
}

void PelmarkTitleBarWidget::setSettingVisible(bool visible)
{
    m_setting->setVisible(visible);
}

void PelmarkTitleBarWidget::setMinVisible(bool visible)
{
    m_min->setVisible(visible);
}

void PelmarkTitleBarWidget::setCloseVisible(bool visible)
{
    m_close->setVisible(visible);
}

void PelmarkTitleBarWidget::setTitleButtonVisible(bool visible)
{
    for (QPushButton *b : {m_setting, m_min, m_close})
        b->setVisible(visible);
}

void PelmarkTitleBarWidget::setHideButton(int flag)
{
    if (QPushButton *b = button(flag))
        b->hide();
}

void PelmarkTitleBarWidget::clicked(int flag)
{
    if (m_byParent) {
        Q_EMIT signal_buttonClicked(flag);
        return;
    }
    // A bar made without a parent is a window of its own and acts on itself.
    QWidget *target = parentWidget() ? parentWidget() : this;
    switch (flag) {
    case eButtonSetting:
        if (m_settingByParent)
            Q_EMIT signal_buttonClicked(flag);
        else
            qDebug() << "Setting button is clicked!!!";
        break;
    case eButtonMin:
        if (m_minByParent)
            Q_EMIT signal_buttonClicked(flag);
        else
            target->showMinimized();
        break;
    case eButtonClose:
        qDebug() << "FFFFFFFFFFFFFFFFFFFF ";
        target->close();
        break;
    default:
        break;
    }
}

} // namespace Pelmark

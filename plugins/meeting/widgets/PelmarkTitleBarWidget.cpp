/*
 * Builds a row of window buttons from a small table and reports each click by its flag. Unless
 * setBtnControlPowerIsByParent has left control to the listener, a click on minimise or close also
 * acts on the window the bar sits in. setButtonCustomStyle switches the look between style icons
 * and text glyphs.
 */
#include "plugins/meeting/widgets/PelmarkTitleBarWidget.h"

#include "plugins/meeting/widgets/MeetingHeader.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace Pelmark {

PelmarkTitleBarWidget::PelmarkTitleBarWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PelmarkTitleBarWidget"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The table holds the addresses of the member pointers, so the loop can create each button and
    // store it in its member in one step.
    const struct
    {
        QPushButton **button;
        const char *name;
        int flag;
    } buttons[] = {{&m_setting, "settingButton", eButtonSetting},
                   {&m_min, "minButton", eButtonMin},
                   {&m_close, "closeButton", eButtonClose}};
    for (const auto &b : buttons) {
        *b.button = new QPushButton(this);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setAccessibleName(QLatin1String(b.name));
        (*b.button)->setFocusPolicy(Qt::NoFocus);
        // A copy, because the lambda outlives the loop and the local table that b refers to.
        const int flag = b.flag;
        connect(*b.button, &QPushButton::clicked, this, [this, flag] { clicked(flag); });
        row->addWidget(*b.button);
    }
    // The pages that use the bar have no settings of their own.
    m_setting->hide();
    // Comes after the loop, as it dresses the buttons created there.
    setButtonCustomStyle(false);
}

void PelmarkTitleBarWidget::setButtonCustomStyle(bool custom)
{
    // The skin's look is a glyph in the sheet's colours; the standard look is
    // the style's own icon.
    m_min->setIcon(custom ? QIcon() : style()->standardIcon(QStyle::SP_TitleBarMinButton));
    // Icon and text replace each other: the unused one is set to empty, so a switch leaves nothing
    // of the former look.
    m_close->setIcon(custom ? QIcon() : style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_setting->setIcon(custom ? QIcon() : style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    m_min->setText(custom ? QStringLiteral("\u2013") : QString());
    m_close->setText(custom ? QStringLiteral("\u2715") : QString());
    m_setting->setText(custom ? QStringLiteral("\u2699") : QString());
}

void PelmarkTitleBarWidget::setBtnControlPowerIsByParent(bool byParent)
{
    m_byParent = byParent;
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

void PelmarkTitleBarWidget::clicked(int flag)
{
    // Listeners hear of the click before the window is minimised or closed below. The settings
    // flag has no action of its own here, only the signal.
    Q_EMIT signal_buttonClicked(flag);
    if (m_byParent)
        return;
    if (flag == eButtonMin)
        window()->showMinimized();
    else if (flag == eButtonClose)
        window()->close();
}

} // namespace Pelmark

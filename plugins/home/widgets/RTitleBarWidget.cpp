/*
 * Lays out setting, minimise and close buttons at the right end of a bar and decides who acts on a
 * click. Each click arrives in slot_onButtonClicked() with its flag. Depending on the "by parent"
 * switches, the slot either emits signal_buttonClicked() for the owner to handle or minimises or
 * closes the parent widget directly. The remaining methods show, hide or restyle the buttons.
 */
#include "plugins/home/widgets/RTitleBarWidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

RTitleBarWidget::RTitleBarWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RTitleBarWidget"));
    resize(646, 45);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setMinimumSize(0, 0);
    outer->addWidget(titleWidget);
    auto *row = new QHBoxLayout(titleWidget);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Being the first and only expanding item, it pushes the buttons to the right.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_setting = new QPushButton(tr("setting"), titleWidget);
    m_setting->setObjectName(QStringLiteral("titleBarSettingBtn"));
    m_min = new QPushButton(tr("Min"), titleWidget);
    m_min->setObjectName(QStringLiteral("titleBarMinBtn"));
    m_close = new QPushButton(tr("Close"), titleWidget);
    m_close->setObjectName(QStringLiteral("titleBarCloseBtn"));
    for (QPushButton *button : {m_setting, m_min, m_close}) {
        row->addWidget(button);
        // Gives accessibility tools the same fixed identifier as the object name, independent of
        // the translated caption.
        button->setAccessibleName(button->objectName());
    }
    setWindowTitle(tr("RTitleBarWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The bar stretches with its parent's width but keeps its height at the size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The setting button starts hidden; an owner that needs it calls setSettingVisible(true).
    m_setting->hide();
    m_min->show();
    m_close->show();
    setButtonCustomStyle(true);
    connect(m_setting, &QPushButton::clicked, this,
            [this] { slot_onButtonClicked(eButtonSetting); });
    connect(m_min, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eButtonMin); });
    connect(m_close, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eButtonClose); });
    // Looks up the buttons that exist at this moment, so it has to run after all three are
    // created; a button added later is not connected.
    for (QPushButton *button : findChildren<QPushButton *>())
        connect(button, &QPushButton::pressed, this, &RTitleBarWidget::slot_onButtonPressed);
    reset();
}

RTitleBarWidget::~RTitleBarWidget() = default;

void RTitleBarWidget::setSettingVisible(bool visible)
{
    m_setting->setVisible(visible);
}

void RTitleBarWidget::setMinVisible(bool visible)
{
    m_min->setVisible(visible);
}

void RTitleBarWidget::setCloseVisible(bool visible)
{
    m_close->setVisible(visible);
}

void RTitleBarWidget::setTitleButtonVisible(bool visible)
{
    setSettingVisible(visible);
    setMinVisible(visible);
    setCloseVisible(visible);
}

// Only ever hides. Flags other than these three are ignored, and showing a button again takes the
// matching visibility setter.
void RTitleBarWidget::setHideButton(eButtonFlags flag)
{
    switch (flag) {
    case eButtonSetting:
        m_setting->hide();
        break;
    case eButtonMin:
        m_min->hide();
        break;
    case eButtonClose:
        m_close->hide();
        break;
    default:
        break;
    }
}

// With false, the minimise and close buttons get the style's standard icons; the setting button
// gets none. With true, only the flag is stored, and icons set earlier remain.
void RTitleBarWidget::setButtonCustomStyle(bool custom)
{
    m_customStyle = custom;
    if (!custom) {
        m_min->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
        m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    }
}

// This switch outranks the per-button ones: while it is on, every button is reported by signal and
// the bar does nothing itself.
void RTitleBarWidget::setBtnControlPowerIsByParent(bool byParent)
{
    m_byParent = byParent;
}

bool RTitleBarWidget::isBtnControlPowerByParent() const
{
    return m_byParent;
}

// Counts only while the general switch is off; then it moves the minimise action alone to the
// owner.
void RTitleBarWidget::setMinBtnControlPowerIsByParent(bool byParent)
{
    m_minByParent = byParent;
}

void RTitleBarWidget::setSettingBtnControlPowerIsByParent(bool byParent)
{
    m_settingByParent = byParent;
}

void RTitleBarWidget::reset() {}

QPushButton *RTitleBarWidget::settingButton() const
{
    return m_setting;
}

QPushButton *RTitleBarWidget::minButton() const
{
    return m_min;
}

QPushButton *RTitleBarWidget::closeButton() const
{
    return m_close;
}

void RTitleBarWidget::slot_onButtonPressed()
{
    m_pressed = true;
}

void RTitleBarWidget::slot_onButtonClicked(RTitleBarWidget::eButtonFlags flag)
{
    // Checked first, so the signal is emitted once and the per-button handling below is skipped.
    if (m_byParent) {
        Q_EMIT signal_buttonClicked(flag);
        return;
    }
    switch (flag) {
    case eButtonSetting:
        // Without its own switch the setting button has no built-in action besides a log line.
        if (m_settingByParent)
            Q_EMIT signal_buttonClicked(flag);
        else
            qDebug() << "Setting button is clicked!!!";
        break;
    case eButtonMin:
        if (m_minByParent)
            Q_EMIT signal_buttonClicked(flag);
        else if (QWidget *parent = parentWidget())
            parent->showMinimized();
        break;
    case eButtonClose:
        // Close has no switch of its own; only the general one turns it into a signal. close()
        // sends a close event, which the parent may refuse.
        if (QWidget *parent = parentWidget())
            parent->close();
        break;
    }
}

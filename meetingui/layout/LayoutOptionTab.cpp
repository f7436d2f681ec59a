/*
 * Builds a strip of two buttons, kept to the left by a stretching spacer, and records the active
 * one in the buttons' "HoverState" property. A click moves the mark to the clicked button and then
 * emits the matching signal; the layout mode itself is not switched here. The marks can also be
 * set from outside, one button at a time, and that emits nothing.
 */
#include "meetingui/layout/LayoutOptionTab.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Changing a dynamic property does not make Qt choose style sheet rules again. Setting the style
// once more polishes the button anew, so a rule that selects on "HoverState" takes effect. The
// number is stored as text: 1 becomes "1", the form the click slots write too.
void setHoverState(QPushButton *button, int state)
{
    button->setProperty("HoverState", QString::number(state));
    button->setStyle(QApplication::style());
}
} // namespace

LayoutOptionTab::LayoutOptionTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LayoutOptionTab"));
    resize(470, 35);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(widget);
    auto *middle = new QVBoxLayout(widget);
    middle->setObjectName(QStringLiteral("verticalLayout_2"));
    middle->setSpacing(0);
    middle->setContentsMargins(0, 0, 0, 0);
    m_optionWidget = new QWidget(widget);
    m_optionWidget->setObjectName(QStringLiteral("layoutoption_widget"));
    middle->addWidget(m_optionWidget);
    m_tabLayout = new QVBoxLayout(m_optionWidget);
    m_tabLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_tabLayout->setSpacing(0);
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; addLayout() below hands it over to m_tabLayout.
    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_buttonLayout->setSpacing(0);
    m_sync = new QPushButton(m_optionWidget);
    m_sync->setObjectName(QStringLiteral("sysc_pushButton"));
    m_host = new QPushButton(m_optionWidget);
    m_host->setObjectName(QStringLiteral("host_pushButton"));
    m_buttonLayout->addWidget(m_sync);
    m_buttonLayout->addWidget(m_host);
    m_buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_tabLayout->addLayout(m_buttonLayout);
    connect(m_sync, &QPushButton::clicked, this, &LayoutOptionTab::slot_sysButtonClick);
    connect(m_host, &QPushButton::clicked, this, &LayoutOptionTab::slot_hostButtonClick);
    m_sync->setAccessibleName(QStringLiteral("sysc_pushButton"));
    m_host->setAccessibleName(QStringLiteral("host_pushButton"));
}

LayoutOptionTab::~LayoutOptionTab() = default;

void LayoutOptionTab::slot_sysButtonClick()
{
    // Both marks change before the signal goes out, so a directly connected receiver already finds
    // the new state.
    m_host->setProperty("HoverState", QStringLiteral("0"));
    m_sync->setProperty("HoverState", QStringLiteral("1"));
    Q_EMIT signal_sysButtonClick();
}

void LayoutOptionTab::slot_hostButtonClick()
{
    m_sync->setProperty("HoverState", QStringLiteral("0"));
    m_host->setProperty("HoverState", QStringLiteral("1"));
    Q_EMIT signal_hostButtonClick();
}

void LayoutOptionTab::setSyncState(int state)
{
    // Marks this button alone. Moving the mark here from the other button also takes
    // setHostState(0).
    setHoverState(m_sync, state);
}

void LayoutOptionTab::setHostState(int state)
{
    setHoverState(m_host, state);
}

void LayoutOptionTab::resetTab()
{
    // Leaves the synchronous button marked without emitting signal_sysButtonClick, so receivers
    // are not told of a change.
    hide();
    m_host->setProperty("HoverState", QStringLiteral("0"));
    m_sync->setProperty("HoverState", QStringLiteral("1"));
}

void LayoutOptionTab::showTab()
{
    qDebug() << "LayoutOptionTab ====================" << m_optionWidget->isHidden();
    // isHidden() looks at the tab's own hidden flag, so a tab that is unseen merely because its
    // parent is closed is left as it is.
    if (isHidden())
        show();
}

void LayoutOptionTab::setTexts(const QString &synchronous, const QString &chairman)
{
    m_sync->setText(synchronous);
    m_host->setText(chairman);
}

void LayoutOptionTab::setTabMargins(int left, int top, int right, int bottom)
{
    m_tabLayout->setContentsMargins(left, top, right, bottom);
}

void LayoutOptionTab::setButtonSpacing(int spacing)
{
    m_buttonLayout->setSpacing(spacing);
}

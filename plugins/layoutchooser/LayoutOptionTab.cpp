/*
 * Builds a strip of two buttons that act as exclusive tabs, left-aligned in one row. A click on
 * either goes to its own slot, which sets that button's "HoverState" to 1 and the other's to 0. No
 * member records the choice, so the buttons' properties are the only state, and the slots emit no
 * signal.
 */
#include "plugins/layoutchooser/LayoutOptionTab.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The style sheet's property selectors are read again only when the widget
// takes its style anew.
void setHoverState(QPushButton *button, int state)
{
    button->setProperty("HoverState", state);
    // setStyle() takes no ownership, so the application's style can be shared by both buttons.
    button->setStyle(QApplication::style());
}

} // namespace

LayoutOptionTab::LayoutOptionTab(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("LayoutOptionTab"));
    resize(369, 31);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("layoutoption_widget"));
    strip->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(strip);
    // Kept as a member because the margins are set on this outer layout, while the spacing between
    // the tabs belongs to m_row.
    m_optionLayout = new QVBoxLayout(strip);
    m_optionLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_optionLayout->setSpacing(0);
    m_optionLayout->setContentsMargins(0, 0, 0, 0);
    m_row = new QHBoxLayout();
    m_row->setObjectName(QStringLiteral("horizontalLayout"));
    m_row->setSpacing(0);
    m_sync = new QPushButton(strip);
    m_sync->setObjectName(QStringLiteral("sysc_pushButton"));
    m_row->addWidget(m_sync);
    m_host = new QPushButton(strip);
    m_host->setObjectName(QStringLiteral("host_pushButton"));
    m_row->addWidget(m_host);
    // Placed after both buttons, the spacer absorbs the spare width and keeps them at the left.
    m_row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_optionLayout->addLayout(m_row);
    // Until a click or a setter call, neither button has the property at all, so a style selector
    // for the value 0 does not match yet either.
    connect(m_sync, &QPushButton::clicked, this, &LayoutOptionTab::slot_sysButtonClick);
    connect(m_host, &QPushButton::clicked, this, &LayoutOptionTab::slot_hostButtonClick);
}

LayoutOptionTab::~LayoutOptionTab() = default;

void LayoutOptionTab::setOptionMargins(int left, int top, int right, int bottom)
{
    m_optionLayout->setContentsMargins(left, top, right, bottom);
}

void LayoutOptionTab::setOptionSpacing(int spacing)
{
    m_row->setSpacing(spacing);
}

void LayoutOptionTab::setOptionTexts(const QString &syncText, const QString &hostText)
{
    m_sync->setText(syncText);
    m_host->setText(hostText);
}

// Touches one button only; choosing a tab from outside takes this call and setHostHoverState()
// with the opposite value.
void LayoutOptionTab::setSyncHoverState(int state)
{
    setHoverState(m_sync, state);
}

void LayoutOptionTab::setHostHoverState(int state)
{
    setHoverState(m_host, state);
}

void LayoutOptionTab::slot_sysButtonClick()
{
    // Clicking the tab already chosen runs the same two steps and ends in the same state.
    setHoverState(m_host, 0);
    setHoverState(m_sync, 1);
}

void LayoutOptionTab::slot_hostButtonClick()
{
    setHoverState(m_sync, 0);
    setHoverState(m_host, 1);
}

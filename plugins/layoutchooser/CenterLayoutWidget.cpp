/*
 * Builds a panel with a row of buttons over an empty centre area and keeps an on/off filter state.
 * Clicks on the change and cancel buttons are passed on as signals, while a filter click flips the
 * state here and shows it through the button's "HoverState" property. The constructor sets no
 * button texts and leaves the row margins to the style, so the owner supplies these through the
 * setters.
 */
#include "plugins/layoutchooser/CenterLayoutWidget.h"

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
    // The property has to be set first: setStyle() triggers the new look, and in the reverse order
    // the button would keep showing its previous state.
    button->setProperty("HoverState", state);
    button->setStyle(QApplication::style());
}

} // namespace

CenterLayoutWidget::CenterLayoutWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CenterLayoutWidget"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    // Lets the style paint this widget's background, so that one given in a style sheet shows.
    body->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addLayout() further down hands it to the column, which then owns
    // it.
    m_buttonRow = new QHBoxLayout();
    m_buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer takes up the spare width and so pushes the buttons to the right edge.
    m_buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_change = new QPushButton(body);
    m_change->setObjectName(QStringLiteral("changepushButton"));
    m_buttonRow->addWidget(m_change);
    m_cancel = new QPushButton(body);
    m_cancel->setObjectName(QStringLiteral("cancelpushButton"));
    m_buttonRow->addWidget(m_cancel);
    m_filterRow = new QHBoxLayout();
    m_filterRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_filterRow->setSpacing(6);
    m_filterButton = new QPushButton(body);
    m_filterButton->setObjectName(QStringLiteral("filterbutton"));
    m_filterRow->addWidget(m_filterButton);
    m_filterLabel = new QLabel(body);
    m_filterLabel->setObjectName(QStringLiteral("filterlabel"));
    m_filterRow->addWidget(m_filterLabel);
    // Nested as a layout of its own, so setButtonRowSpacing() moves the group as a whole and
    // leaves the 6 pixels between filter button and label alone.
    m_buttonRow->addLayout(m_filterRow);
    column->addLayout(m_buttonRow);
    auto *centerColumn = new QVBoxLayout();
    centerColumn->setObjectName(QStringLiteral("centerverticalLayout_3"));
    auto *center = new QWidget(body);
    center->setObjectName(QStringLiteral("centerwidget"));
    centerColumn->addWidget(center);
    auto *centerLayout = new QVBoxLayout(center);
    centerLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    centerLayout->setSpacing(0);
    centerLayout->setContentsMargins(0, 0, 0, 0);
    auto *empty = new QVBoxLayout();
    empty->setObjectName(QStringLiteral("centerverticalLayout"));
    empty->setSpacing(0);
    // No member keeps the centre widget or its layouts; they can be found by object name.
    centerLayout->addLayout(empty);
    column->addLayout(centerColumn);
    // Clicking or tabbing does not move the keyboard focus to these buttons.
    for (QPushButton *b : {m_change, m_cancel, m_filterButton})
        b->setFocusPolicy(Qt::NoFocus);
    connect(m_change, &QPushButton::clicked, this, &CenterLayoutWidget::signal_change);
    connect(m_cancel, &QPushButton::clicked, this, &CenterLayoutWidget::signal_cancel);
    connect(m_filterButton, &QPushButton::clicked, this,
            &CenterLayoutWidget::slot_filteButtonClicked);
}

CenterLayoutWidget::~CenterLayoutWidget() = default;

// Changes the look only: m_filter, and with it filterOn(), stays as it was.
void CenterLayoutWidget::setFilterHoverState(int state)
{
    setHoverState(m_filterButton, state);
}

void CenterLayoutWidget::setButtonRowMargins(int left, int top, int right, int bottom)
{
    m_buttonRow->setContentsMargins(left, top, right, bottom);
}

void CenterLayoutWidget::setButtonRowSpacing(int spacing)
{
    m_buttonRow->setSpacing(spacing);
}

void CenterLayoutWidget::setFilterRowMargins(int left, int top, int right, int bottom)
{
    m_filterRow->setContentsMargins(left, top, right, bottom);
}

void CenterLayoutWidget::setButtonTexts(const QString &changeText, const QString &cancelText,
                                        const QString &filterText)
{
    m_change->setText(changeText);
    m_cancel->setText(cancelText);
    // The filter's text goes to the label beside the button, and clicks on that label are not
    // connected to the switch.
    m_filterLabel->setText(filterText);
}

void CenterLayoutWidget::slot_filteButtonClicked()
{
    // Starting from false, the first click gives true and HoverState 1, the second false and 0. No
    // signal is emitted, so a caller learns the state from filterOn().
    m_filter = !m_filter;
    setHoverState(m_filterButton, m_filter ? 1 : 0);
}

/*
 * Builds the title bar, the two tab titles with their underlines and a separator, and keeps the
 * chosen tab in currentTab. A click goes through slot_Button(), which stores the tab, and
 * reselectTab() repeats the stored one; both redraw through setselected() and then emit
 * signal_templeButtonClicked. New texts end in reselectTab() too, so they also emit. hideTabs()
 * and showTabs() change only what is seen or enabled and leave currentTab as it was.
 */
#include "plugins/meetingpage/meetlist/MeetListHead.h"

#include "plugins/meetingpage/widgets/PelmarkTitleBarWidget.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

QFrame *hline(QWidget *parent, const char *name, int width)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setLineWidth(width);
    return l;
}

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// One tab: its title button, a spring, its underline and its second button.
QVBoxLayout *tabColumn(QPushButton *title, QFrame *underline, QPushButton *second, int spacing)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(spacing);
    column->addWidget(title);
    // The expanding spring takes the spare height, which keeps the title at the top and the
    // underline at the bottom of the column.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *under = new QHBoxLayout;
    under->setSpacing(0);
    under->addItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    under->addWidget(underline);
    under->addItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addLayout(under);
    column->addWidget(second);
    return column;
}

} // namespace

MeetListHead::MeetListHead(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("meetlistHeadPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(758, 96);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new PelmarkTitleBarWidget(this);
    m_titleBar->setObjectName(QStringLiteral("MeetingListHeader"));
    outer->addWidget(m_titleBar, 0, Qt::AlignRight);
    m_titleBar->placeButtonsIn(this);

    auto *tabs = new QWidget(this);
    tabs->setObjectName(QStringLiteral("widget_2"));
    auto *row = new QHBoxLayout(tabs);
    row->setSpacing(10);
    row->setContentsMargins(14, 0, 0, 0);
    pushButton_22 = button(tabs, "pushButton_22");
    pushButton = button(tabs, "pushButton");
    line_2 = hline(tabs, "line_2", 2);
    auto *first = tabColumn(pushButton_22, line_2, pushButton, 8);
    first->setContentsMargins(0, 0, 0, 3);
    pushButton_4 = button(tabs, "pushButton_4");
    pushButton_3 = button(tabs, "pushButton_3");
    line_3 = hline(tabs, "line_3", 2);
    auto *second = tabColumn(pushButton_4, line_3, pushButton_3, 8);
    second->setContentsMargins(3, 0, 0, 3);
    // The columns were built without a parent; adding them here hands them to the row, which then
    // owns them.
    row->addLayout(first);
    row->addLayout(second);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *tabRow = new QHBoxLayout;
    tabRow->setSpacing(10);
    tabRow->addWidget(tabs);
    outer->addLayout(tabRow);

    auto *separator = new QHBoxLayout;
    separator->setSpacing(0);
    separator->setContentsMargins(10, 0, 10, 0);
    line = hline(this, "line", 1);
    separator->addWidget(line);
    outer->addLayout(separator);

    currentTab = 0;
    // Needs both titles and both underlines to exist already. It emits nothing, so building the
    // head announces no tab.
    setselected(false);
    pushButton->hide();
    pushButton_3->hide();
    // Has to come after setselected(false), which has just made this underline visible. No
    // underline shows until a tab is chosen or reselected.
    line_2->hide();
    m_titleBar->setButtonCustomStyle(true);
    m_titleBar->setBtnControlPowerIsByParent(true);
    pushButton->setAccessibleName(QStringLiteral("pushButton"));
    pushButton_22->setAccessibleName(QStringLiteral("pushButton_2"));
    pushButton_3->setAccessibleName(QStringLiteral("pushButton_3"));
    pushButton_4->setAccessibleName(QStringLiteral("pushButton_4"));
    connect(m_titleBar, &PelmarkTitleBarWidget::signal_buttonClicked, this,
            &MeetListHead::signal_titleBarButtonClicked);
    for (QPushButton *b : {pushButton_3, pushButton_4})
        connect(b, &QPushButton::clicked, this, [this] { slot_Button(1); });
    for (QPushButton *b : {pushButton, pushButton_22})
        connect(b, &QPushButton::clicked, this, [this] { slot_Button(0); });
}

void MeetListHead::hideTabs()
{
    // The second buttons are not in this list because the constructor has already hidden them.
    for (QWidget *w : std::initializer_list<QWidget *>{pushButton_22, pushButton_4, line_2, line_3})
        w->hide();
}

void MeetListHead::showTabs(bool enabled)
{
    // The underlines stay hidden here after hideTabs(); the chosen one returns with the next
    // setselected(), for example through setTabTexts() or reselectTab(). With enabled false the
    // titles are visible but do not answer clicks.
    pushButton_22->show();
    pushButton_4->show();
    for (QPushButton *b : {pushButton, pushButton_22, pushButton_3, pushButton_4})
        b->setEnabled(enabled);
}

void MeetListHead::setTabTexts(const QString &first, const QString &second)
{
    pushButton_22->setText(first);
    pushButton_4->setText(second);
    // This emits the tab signal even though the tab is the same, so a directly connected receiver
    // that calls setTabTexts() in answer would loop.
    reselectTab();
}

void MeetListHead::reselectTab()
{
    setselected(currentTab != 0);
    Q_EMIT signal_templeButtonClicked(currentTab);
}

void MeetListHead::slot_Button(int flag)
{
    // Stored before the signal goes out, so a receiver that asks currentTabFlag() already gets the
    // new tab. Any flag other than 0 lights the second tab, but the signal carries the flag as
    // given.
    currentTab = flag;
    setselected(flag != 0);
    Q_EMIT signal_templeButtonClicked(flag);
}

void MeetListHead::setselected(bool bSelected)
{
    // The chosen tab's title carries 1, the other 0; the sheet draws both.
    pushButton_22->setProperty("ButtonStyle", bSelected ? 0 : 1);
    pushButton_4->setProperty("ButtonStyle", bSelected ? 1 : 0);
    // A changed property alone does not make the style sheet's rules apply again; setting the
    // style polishes the button anew, so the new ButtonStyle is drawn.
    for (QPushButton *b : {pushButton_22, pushButton_4})
        b->setStyle(QApplication::style());
    line_2->setVisible(!bSelected);
    line_3->setVisible(bSelected);
}

} // namespace Pelmark

/*
 * Builds the panel around an empty grid, which setItemCount then fills or trims from the tail
 * before it highlights the first item and refits the panel's size. The number on a button is also
 * its identity: a click turns the text back into an index, moves the highlight, emits the signal
 * and closes the panel. The highlight is a dynamic property that the style sheet can select on.
 */
#include "programs/player/RMediaPlayListWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Drops the fraction: 102 at a ratio of 1.25 gives 127.
int scaled(float ratio, double value)
{
    return static_cast<int>(value * ratio);
}

// Qt does not evaluate style sheet rules again when a dynamic property changes, so the widget is
// polished anew to take on its new look.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

RMediaPlayListWidget::RMediaPlayListWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("RMediaPlayListWidget");
    resize(657, 455);
    setWindowTitle(tr("Form"));
    // Read once, so the panel keeps the ratio it was created with.
    m_ratio = Wendrill::displayRadio();

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    body->setObjectName("widget");
    outer->addWidget(body);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName("verticalLayout_2");
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(scaled(m_ratio, 20), 0, 0, scaled(m_ratio, 6));

    auto *header = new QWidget(body);
    header->setObjectName("widget_2");
    bodyLayout->addWidget(header);
    auto *headerOuter = new QHBoxLayout(header);
    headerOuter->setObjectName("horizontalLayout_3");
    headerOuter->setSpacing(0);
    headerOuter->setContentsMargins(0, 0, 0, 0);
    auto *headerRow = new QHBoxLayout();
    headerRow->setObjectName("horizontalLayout");
    headerRow->setContentsMargins(0, 0, scaled(m_ratio, 20), 0);
    headerOuter->addLayout(headerRow);
    m_label = new QLabel(header);
    m_label->setObjectName("label");
    headerRow->addWidget(m_label, 1);
    m_close = new QPushButton(header);
    m_close->setObjectName("btnClose");
    headerRow->addWidget(m_close);

    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName("scrollArea");
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bodyLayout->addWidget(m_scroll);
    auto *contents = new QWidget();
    contents->setObjectName("scrollAreaWidgetContents");
    contents->setGeometry(0, 0, 635, 422);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName("verticalLayout_3");
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout();
    row->setObjectName("horizontalLayout_2");
    row->setSpacing(0);
    contentsLayout->addLayout(row);
    m_grid = new QGridLayout();
    m_grid->setObjectName("gridLayout");
    m_grid->setSpacing(scaled(m_ratio, 8));
    m_grid->setContentsMargins(0, 0, 0, 0);
    row->addLayout(m_grid);
    // This spacer and the one below take up the spare room, which keeps the buttons packed in the
    // top left corner.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    contentsLayout->addItem(new QSpacerItem(20, 403, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_scroll->setWidget(contents);
    m_scroll->verticalScrollBar()->hide();

    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void RMediaPlayListWidget::setItemCount(int count)
{
    count = std::max(0, count);
    // Existing buttons keep their number and cell, since only the tail changes. Index 5 shows "6"
    // and sits in row 1, column 1.
    for (int i = m_buttons.size(); i < count; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName("btnPlayItem");
        button->setText(QString::number(i + 1));
        connect(button, &QPushButton::clicked, this, &RMediaPlayListWidget::onItemClicked);
        m_buttons.append(button);
        m_grid->addWidget(button, i / 4, i % 4);
    }
    // Runs from the end, so that taking a button out does not shift those still to be visited.
    for (int i = m_buttons.size() - 1; i >= count; --i) {
        QPushButton *button = m_buttons.takeAt(i);
        m_grid->removeWidget(button);
        delete button;
    }
    if (!m_buttons.isEmpty())
        setCurrentItem(0);
    resizePanel();
}

void RMediaPlayListWidget::resizePanel()
{
    const int count = m_buttons.size();
    setFixedWidth(scaled(m_ratio, 288));
    if (count <= 4) {
        setFixedHeight(scaled(m_ratio, 102));
    } else if (count <= 20) {
        // Rounds up to whole rows: 5 items take 2, which at a ratio of 1.0 gives 52 + 2 * 38 = 128
        // pixels. Past 20 items the height stays fixed and the grid scrolls.
        const int rows = (count + 3) / 4;
        setFixedHeight(static_cast<int>(52.0 * m_ratio + rows * (30.0 * m_ratio + 8.0 * m_ratio)));
    } else {
        setFixedHeight(scaled(m_ratio, 254));
    }
}

void RMediaPlayListWidget::setListName(const QString &name)
{
    // A copy of the font, used only for measuring; the label's own font is not set here.
    QFont font = m_label->font();
    font.setPixelSize(scaled(m_ratio, 14));
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(name, Qt::ElideRight, scaled(m_ratio, 230));
    m_label->setText(shown);
    // A shortened name is read whole under the mouse.
    m_label->setToolTip(shown == name ? QString() : name);
}

void RMediaPlayListWidget::setCurrentItem(int index)
{
    qDebug() << "RMediaPlayListWidget::setCurrentItem" << index;
    if (index < 0 || index >= m_buttons.size())
        return;
    // The old index may lie past the end after the list has shrunk. Clearing comes before setting,
    // so choosing the current item again leaves it highlighted.
    if (m_current >= 0 && m_current < m_buttons.size()) {
        m_buttons[m_current]->setProperty("selected", false);
        repolish(m_buttons[m_current]);
    }
    m_buttons[index]->setProperty("selected", true);
    repolish(m_buttons[index]);
    m_current = index;
}

void RMediaPlayListWidget::onItemClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    // Relies on the text staying a plain number: "3" gives index 2.
    const int index = button->text().toInt() - 1;
    // The highlight moves before the signal goes out, so a directly connected slot already reads
    // the new currentItem().
    setCurrentItem(index);
    emit signal_ItemClicked(index);
    close();
}

void RMediaPlayListWidget::enterEvent(QEvent *event)
{
    // The scroll bar is hidden from the start and brought up only while the mouse is over the
    // panel.
    m_scroll->verticalScrollBar()->show();
    QWidget::enterEvent(event);
}

void RMediaPlayListWidget::leaveEvent(QEvent *event)
{
    m_scroll->verticalScrollBar()->hide();
    QWidget::leaveEvent(event);
}

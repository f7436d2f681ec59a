/*
 * Nests a body widget, a centre area and a title label, so that each can be given a style sheet of
 * its own by the caller. The thumbnail is added from outside through addItemWidget and sits in the
 * centre area, inset by setItemMargins. Presses that no child takes end in signal_layoutClicked.
 */
#include "plugins/layoutchooser/ModelLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ModelLayout::ModelLayout(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ModelLayout"));
    resize(130, 105);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("widget"));
    outer->addWidget(m_body);
    auto *body = new QVBoxLayout(m_body);
    body->setObjectName(QStringLiteral("verticalLayout"));
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    auto *centerRow = new QHBoxLayout();
    centerRow->setObjectName(QStringLiteral("model_horizontalLayout"));
    centerRow->setSpacing(0);
    m_center = new QWidget(m_body);
    m_center->setObjectName(QStringLiteral("model_centerlayoutwidget"));
    centerRow->addWidget(m_center);
    auto *centerLayout = new QVBoxLayout(m_center);
    centerLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    centerLayout->setSpacing(0);
    centerLayout->setContentsMargins(0, 0, 0, 0);
    m_items = new QVBoxLayout();
    m_items->setObjectName(QStringLiteral("model_verticalLayout"));
    m_items->setSpacing(0);
    centerLayout->addLayout(m_items);
    body->addLayout(centerRow);
    auto *titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("model_titleLayout"));
    titleRow->setSpacing(0);
    m_title = new QLabel(m_body);
    m_title->setObjectName(QStringLiteral("model_titlelabel"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setText(tr("1分屏"));
    titleRow->addWidget(m_title);
    body->addLayout(titleRow);
    m_title->raise();
}

ModelLayout::~ModelLayout() = default;

void ModelLayout::addItemWidget(QWidget *item)
{
    // m_items belongs to the layout of m_center, so the item becomes a child of m_center and is
    // destroyed with the card.
    m_items->addWidget(item);
}

void ModelLayout::setCardStyle(const QString &sheet)
{
    // The sheet also reaches the widgets inside the body. Where the title, the centre or a tile
    // has its own sheet, that one wins over this.
    m_body->setStyleSheet(sheet);
}

void ModelLayout::setTitleStyle(const QString &sheet)
{
    m_title->setStyleSheet(sheet);
}

void ModelLayout::setCenterStyle(const QString &sheet)
{
    m_center->setStyleSheet(sheet);
}

void ModelLayout::setItemMargins(int left, int top, int right, int bottom)
{
    m_items->setContentsMargins(left, top, right, bottom);
}

void ModelLayout::mousePressEvent(QMouseEvent *)
{
    // Reached from the title label, for example, which passes presses on. A RItemLayoutWidget
    // handles the presses over it itself, so those do not arrive here.
    Q_EMIT signal_layoutClicked(3);
}

#include "platform/guikit/RCombobox.h"

#include <QAbstractItemView>
#include <QWheelEvent>

RCombobox::RCombobox(QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("RCombobox"));
    setFocusPolicy(Qt::StrongFocus);
}

RCombobox::~RCombobox() = default;

void RCombobox::showPopup()
{
    if (QAbstractItemView *list = view())
        list->setMinimumWidth(qMax(width(), list->sizeHintForColumn(0) + 24));
    m_popupShown = true;
    QComboBox::showPopup();
}

void RCombobox::hidePopup()
{
    m_popupShown = false;
    QComboBox::hidePopup();
}

void RCombobox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

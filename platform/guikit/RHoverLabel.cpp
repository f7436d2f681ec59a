#include "platform/guikit/RHoverLabel.h"

RHoverLabel::RHoverLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

RHoverLabel::~RHoverLabel() = default;

void RHoverLabel::setHoverToolTip(const QString &tip)
{
    setToolTip(tip);
}

/*
 * Only kind 1 changes the look; other kinds are just recorded and do not undo an earlier
 * layoutUi(1).
 */
#include "platform/guikit/GIRLineEdit.h"

GIRLineEdit::GIRLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("GIRLineEdit"));
}

GIRLineEdit::~GIRLineEdit() = default;

void GIRLineEdit::layoutUi(int kind)
{
    m_kind = kind;
    if (kind == 1) {
        setClearButtonEnabled(true);
        setTextMargins(8, 0, 8, 0);
        setMinimumHeight(32);
    }
}

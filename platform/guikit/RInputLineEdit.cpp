#include "platform/guikit/RInputLineEdit.h"

#include <QPushButton>

RInputLineEdit::RInputLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("inputOkBtn"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QPushButton::clicked, this, &RInputLineEdit::report);
    // Return in the field acts as the button.
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (m_button->isEnabled() && m_button->isVisible())
            report();
    });
}

void RInputLineEdit::setOkBtnText(const QString &text)
{
    m_button->setText(text);
    placeButton();
}

QString RInputLineEdit::okBtnText() const
{
    return m_button->text();
}

void RInputLineEdit::setplaceholderText(const QString &text)
{
    setPlaceholderText(text);
}

void RInputLineEdit::setOkBtnEnable(const bool &enable, bool visible)
{
    m_button->setEnabled(enable);
    m_button->setVisible(visible);
}

bool RInputLineEdit::getEnableOkBtn() const
{
    return m_button->isEnabled();
}

void RInputLineEdit::report()
{
    const QString current = text();
    Q_EMIT sig_okBtnClicked(current, m_button->text());
    Q_EMIT signal_okBtnClicked(current);
}

void RInputLineEdit::setBtnMargins(int left, int, int, int)
{
    m_btnLeft = left;
    placeButton();
}

void RInputLineEdit::setTxtMargins(int left, int top, int right, int bottom)
{
    m_textMargins = QMargins(left, top, right, bottom);
    placeButton();
}

void RInputLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeButton();
}

void RInputLineEdit::placeButton()
{
    // The button fills the field's height at its right end; a left margin
    // given by the page places it, otherwise it takes a quarter of the width.
    // It never gets narrower than its text ("Return to Meeting" is longer
    // than "Join Meeting"), nor wider than the field.
    const int placed = m_btnLeft >= 0 ? qMax(0, width() - m_btnLeft) : width() / 4;
    const int w = qMin(width(), qMax(placed, m_button->sizeHint().width()));
    m_button->setGeometry(width() - w, 0, w, height());
    // What the user types ends before the button, however wide its text
    // made it.
    const QMargins text(m_textMargins.left(), m_textMargins.top(), qMax(m_textMargins.right(), w),
                        m_textMargins.bottom());
    if (textMargins() != text)
        setTextMargins(text);
}

/*
 * Builds a row tile from two labels, icon then title, held in nested horizontal layouts, and
 * scales its spacing for the display. The constructor sets unscaled margins and then runs them
 * once through setMarginByRatio; setIcon and setText fill the labels afterwards, in either order.
 */
#include "plugins/meetingpage/widgets/CustomButton.h"

#include "foundation/ui/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

namespace Pelmark {

CustomButton::CustomButton(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomButton"));
    resize(265, 40);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    outer->addWidget(body);
    auto *inner = new QHBoxLayout(body);
    inner->setObjectName(QStringLiteral("horizontalLayout_3"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_layout = new QHBoxLayout;
    m_layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_layout->setSpacing(11);
    m_layout->setContentsMargins(20, 10, 0, 10);
    m_iconLabel = new QLabel(body);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_layout->addWidget(m_iconLabel);
    m_textLabel = new QLabel(body);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_textLabel->setText(QStringLiteral("开始会议"));
    m_layout->addWidget(m_textLabel);
    // The expanding spacer takes the spare width, so icon and title stay at the left.
    m_layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addLayout(m_layout);

    m_ratio = Lomadex::displayRadio();
    setMarginByRatio(m_ratio);
}

CustomButton::~CustomButton() = default;

void CustomButton::setIcon(const QString &path)
{
    const QPixmap picture(path);
    m_iconLabel->setPixmap(picture);
    // A path that yields no picture clears the icon but leaves the label's size as it was.
    if (!picture.isNull())
        m_iconLabel->setFixedSize(picture.size());
}

void CustomButton::setText(const QString &text)
{
    m_textLabel->setText(text);
}

// Works on the current margins, not on stored base values, so each call multiplies again: at 1.5 a
// left margin of 20 becomes 30, and a second call makes it 45. Fractions are cut, so a spacing of
// 11 becomes 16.
void CustomButton::setMarginByRatio(const float &ratio)
{
    const QMargins m = m_layout->contentsMargins();
    const auto scaled = [ratio](int value) { return int(float(value) * ratio); };
    m_layout->setContentsMargins(scaled(m.left()), scaled(m.top()), scaled(m.right()),
                                 scaled(m.bottom()));
    m_layout->setSpacing(scaled(m_layout->spacing()));
}

} // namespace Pelmark

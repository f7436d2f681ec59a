/*
 * Assembles a title bar in one row, with the title between two spacers and the buttons at the end.
 * Lengths in the constructor grow by m_ratio, while setRatioMargins takes a ratio of its own.
 * Button clicks meet in slot_onButtonClicked, which changes the window itself for maximise and
 * restore but only emits a signal for minimise and close, leaving those to the owner. The slots
 * also set m_maximized and m_pressed, by which mouseMoveEvent decides whether a move stays with
 * the bar or goes on to its parent.
 */
#include "platform/guikit/RPublicTitleBarWidget.h"

#include "platform/guikit/RScaledFont.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/system/RDisplayScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

RPublicTitleBarWidget::RPublicTitleBarWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Zq::displayRadio())
{
    // Lengths are written for ratio 1.0 and grown by the screen's ratio.
    const auto s = [this](int pixels) { return scaledLength(pixels, m_ratio); };
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RPublicTitleBarWidget"));
    resize(560, 32);
    setStyleSheet(QStringLiteral("QWidget{}"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    outer->addWidget(titleWidget);
    auto *frame = new QHBoxLayout(titleWidget);
    frame->setObjectName(QStringLiteral("horizontalLayout_3"));
    frame->setSpacing(0);
    frame->setContentsMargins(s(2), 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(s(4));
    row->setContentsMargins(s(5), 0, 0, 0);
    frame->addLayout(row);
    m_frame = frame;
    m_row = row;
    // Zero wide for now, so the title starts at the left; setTitleText widens this spacer and its
    // partner after the title to centre the text. The layout owns both.
    m_titleSpacer = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->addItem(m_titleSpacer);
    m_icon = new QLabel(titleWidget);
    m_icon->setObjectName(QStringLiteral("icoLabel"));
    m_icon->setFixedSize(s(14), s(15));
    row->addWidget(m_icon);
    m_title = new QLabel(titleWidget);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_title->setStyleSheet(QStringLiteral("font-family:Microsoft YaHei;\ncolor:rgba(88,88,88,1);"));
    m_title->setText(tr("share meeting"));
    scaleWidgetFont(m_title, m_ratio);
    row->addWidget(m_title);
    m_titleEndSpacer = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->addItem(m_titleEndSpacer);
    m_net = new QLabel(titleWidget);
    m_net->setObjectName(QStringLiteral("netlabel"));
    m_net->setMinimumSize(s(24), 0);
    m_net->setMaximumSize(16777215, s(24));
    row->addWidget(m_net);
    row->addItem(new QSpacerItem(17, 17, QSizePolicy::Minimum, QSizePolicy::Minimum));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(s(6));
    buttons->setContentsMargins(0, 0, 0, 0);
    row->addLayout(buttons);
    m_buttons = buttons;
    m_setting = new QPushButton(titleWidget);
    m_setting->setObjectName(QStringLiteral("btnSetting"));
    m_min = new QPushButton(titleWidget);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_close = new QPushButton(titleWidget);
    m_close->setObjectName(QStringLiteral("btnClose"));
    // Drawn from the shared icon set: no image file of a skin to go missing.
    const RSkinIcon::Colours colours{QColor(0x58, 0x58, 0x58), QColor(0x25, 0x76, 0xFF), QColor(),
                                     QColor()};
    const QSize glyph(s(16), s(16));
    m_min->setIcon(RSkinIcon::icon(QStringLiteral("window-minimize"), glyph, colours));
    m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph, colours));
    m_min->setIconSize(glyph);
    m_close->setIconSize(glyph);
    for (QPushButton *button : {m_setting, m_min, m_close}) {
        button->setAccessibleName(button->objectName());
        buttons->addWidget(button);
    }
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Hidden explicitly, these three stay out of sight when the bar is shown, until the matching
    // setter turns them on.
    m_min->hide();
    m_net->hide();
    m_setting->hide();
    connect(m_setting, &QPushButton::clicked, this,
            [this] { slot_onButtonClicked(eButtonSetting); });
    connect(m_min, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eButtonMin); });
    connect(m_close, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eButtonClose); });
    // Covers the buttons that exist at this point, so it has to run after all three are made.
    for (QPushButton *button : findChildren<QPushButton *>())
        connect(button, &QPushButton::pressed, this, &RPublicTitleBarWidget::slot_onButtonPressed);
    setButtonCustomStyle(true);
    // Fixes the height at 30, which overrides the 32 given to resize at the start.
    reset();
}

RPublicTitleBarWidget::~RPublicTitleBarWidget() = default;

// Changes the text alone; alignment and spacers stay as they are, unlike in setTitleText, which
// centres the title.
void RPublicTitleBarWidget::setTitle(const QString &text)
{
    if (m_title->text() != text)
        m_title->setText(text);
}

void RPublicTitleBarWidget::setTitleText(const QString &text)
{
    // An unchanged text returns before the alignment and the spacers are touched.
    if (m_title->text() == text)
        return;
    m_title->setText(text);
    m_title->setAlignment(Qt::AlignCenter);
    ensurePolished();
    // At ratio 1.0 the width is (640 - 200) / 2 = 220, at 1.5 it is (960 - 200) / 2 = 380. It is a
    // preferred width, since an expanding spacer can grow or shrink with the bar.
    m_titleSpacer->changeSize(int((640 * m_ratio - 200) / 2), 20, QSizePolicy::Expanding,
                              QSizePolicy::Minimum);
    m_titleEndSpacer->changeSize(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // A spacer's new size takes effect only once its layout is invalidated.
    m_row->invalidate();
}

void RPublicTitleBarWidget::setButtonCustomStyle(bool custom)
{
    // True only records the choice and leaves the current icons alone; false goes on to replace
    // them with the style's own.
    m_customStyle = custom;
    if (custom)
        return;
    m_min->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton, nullptr, m_min));
    m_maxPixmap = style()
                      ->standardIcon(QStyle::SP_TitleBarMaxButton, nullptr, this)
                      .pixmap(m_min->iconSize());
    m_normalPixmap = style()
                         ->standardIcon(QStyle::SP_TitleBarNormalButton, nullptr, this)
                         .pixmap(m_min->iconSize());
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, m_close));
}

void RPublicTitleBarWidget::reset()
{
    setFixedHeight(30);
}

QString RPublicTitleBarWidget::title() const
{
    return m_title->text();
}

void RPublicTitleBarWidget::setMinVisible(bool visible)
{
    m_min->setVisible(visible);
}

void RPublicTitleBarWidget::setCloseVisible(bool visible)
{
    m_close->setVisible(visible);
}

void RPublicTitleBarWidget::setSettingVisible(bool visible)
{
    m_setting->setVisible(visible);
}

void RPublicTitleBarWidget::setIconVisible(bool visible)
{
    m_icon->setVisible(visible);
}

void RPublicTitleBarWidget::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

void RPublicTitleBarWidget::setNetVisible(bool visible)
{
    m_net->setVisible(visible);
}

void RPublicTitleBarWidget::setRatioMargins(const float &ratio, int left, int top, int right,
                                            int bottom)
{
    // The cast cuts off the fraction: at ratio 1.25 a spacing of 4 becomes 5, and one of 6 becomes
    // 7, from 7.5. Callers pass unscaled lengths.
    const auto scaled = [&ratio](int v) { return int(float(v) * ratio); };
    // Replaces the constructor's margins on the outer row; the inner row keeps its own left
    // margin.
    m_frame->setContentsMargins(scaled(left), scaled(top), scaled(right), scaled(bottom));
    m_row->setSpacing(scaled(4));
    m_buttons->setSpacing(scaled(6));
}

void RPublicTitleBarWidget::slot_onButtonClicked(RPublicTitleBarWidget::eButtonFlags flag)
{
    // A bar without a parent has no window to act on; maximise and restore then only change
    // m_maximized.
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    switch (flag) {
    case eButtonMax:
        m_maximized = true;
        if (window)
            window->showMaximized();
        break;
    case eButtonRestore:
        m_maximized = false;
        if (window)
            window->showNormal();
        break;
    case eButtonMin:
    case eButtonClose:
        Q_EMIT signal_buttonClicked(flag);
        break;
    default:
        break;
    }
}

void RPublicTitleBarWidget::slot_onButtonPressed()
{
    m_pressed = true;
}

void RPublicTitleBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    // An ignored move goes on to the parent, which can use it to drag the window. That happens
    // while m_pressed is set, or while the bar is neither maximised nor hidden. A maximised bar
    // with m_pressed unset keeps the move to itself.
    if (m_pressed || (!m_maximized && !isHidden()))
        event->ignore();
    else
        event->accept();
}

/*
 * Builds a bar from nested layouts and turns button clicks into a signal for the owner. The
 * constructor creates the child widgets; the setters later change their text, picture or
 * visibility. Minimise and close clicks pass through slot_onButtonClicked and leave as
 * signal_buttonClicked, without the bar touching its window. setMaximized differs: it acts on the
 * parent widget directly. The display ratio is read once at construction, so the lengths do not
 * follow a later change of it.
 */
#include "platform/guikit/MostrelTitleBar.h"

#include "platform/guikit/RScaledFont.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/system/RDisplayScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

// The layouts nest: outer fills the bar with titleWidget, frame adds the left margin, and row
// places icon, title, network label and buttons from left to right. The widgets are children of
// the bar or of titleWidget, so Qt deletes them with the bar.
MostrelTitleBar::MostrelTitleBar(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Zq::displayRadio())
{
    // Lengths are written for ratio 1.0 and grown by the screen's ratio.
    const auto s = [this](int pixels) { return scaledLength(pixels, m_ratio); };
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MostrelTitleBar"));
    resize(712, 87);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setMinimumSize(20, 0);
    outer->addWidget(titleWidget);
    auto *frame = new QHBoxLayout(titleWidget);
    frame->setObjectName(QStringLiteral("horizontalLayout_3"));
    frame->setSpacing(0);
    frame->setContentsMargins(s(11), 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(s(4));
    row->setContentsMargins(0, 0, 0, 0);
    frame->addLayout(row);
    m_icon = new QLabel(titleWidget);
    m_icon->setObjectName(QStringLiteral("icoLabel"));
    row->addWidget(m_icon);
    m_title = new QLabel(titleWidget);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    // With the label's default format, a title that looks like markup would be drawn as rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    scaleWidgetFont(m_title, m_ratio);
    row->addWidget(m_title);
    row->addItem(new QSpacerItem(180, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_net = new QLabel(titleWidget);
    m_net->setObjectName(QStringLiteral("netlabel"));
    row->addWidget(m_net);
    row->addItem(new QSpacerItem(17, 17, QSizePolicy::Minimum, QSizePolicy::Minimum));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(s(6));
    buttons->setContentsMargins(0, 0, 0, 0);
    row->addLayout(buttons);
    m_setting = new QPushButton(titleWidget);
    m_setting->setObjectName(QStringLiteral("btnSetting"));
    m_min = new QPushButton(titleWidget);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_close = new QPushButton(titleWidget);
    m_close->setObjectName(QStringLiteral("btnClose"));
    // Drawn from the shared icon set: no image file of a skin to go missing.
    const RSkinIcon::Colours colours{QColor(0x58, 0x58, 0x58), QColor(0x25, 0x76, 0xFF), QColor(),
                                     QColor()};
    // An owner that draws its own cross keeps this size: it grows too.
    const QSize glyph(s(16), s(16));
    m_min->setIcon(RSkinIcon::icon(QStringLiteral("window-minimize"), glyph, colours));
    m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph, colours));
    m_min->setIconSize(glyph);
    m_close->setIconSize(glyph);
    for (QPushButton *button : {m_setting, m_min, m_close}) {
        button->setAccessibleName(button->objectName());
        button->setCursor(Qt::ArrowCursor);
        buttons->addWidget(button);
    }
    // A QWidget subclass does not paint a style sheet's background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(tr("MostrelTitleBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_icon->show();
    m_title->show();
    // An explicit hide outlasts showing the bar: these two appear only once setNetVisible or
    // setSettingVisible asks for them.
    m_net->hide();
    m_setting->hide();
    setButtonCustomStyle(true);
    connect(m_setting, &QPushButton::clicked, this,
            [this] { slot_onButtonClicked(eButtonSetting); });
    connect(m_min, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eButtonMin); });
    connect(m_close, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eButtonClose); });
    // The search goes through all levels below the bar, and finds only buttons that exist by now,
    // so it has to follow their creation.
    for (QPushButton *button : findChildren<QPushButton *>())
        connect(button, &QPushButton::pressed, this, &MostrelTitleBar::slot_onButtonPressed);
    // This overrides the height of 87 given to resize: the bar is 30 pixels high at ratio 1.0 and
    // 45 at 1.5.
    setFixedHeight(s(30));
}

MostrelTitleBar::~MostrelTitleBar() = default;

void MostrelTitleBar::setMinVisible(bool visible)
{
    m_min->setVisible(visible);
}

void MostrelTitleBar::setTitle(QString text)
{
    // An unchanged title is skipped, which spares the label a needless layout update.
    if (m_title->text() != text)
        m_title->setText(text);
}

void MostrelTitleBar::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

// Tries the file first, then the fallback; when both are null the previous picture is removed
// rather than kept. The picture is fitted into a square without distortion: at ratio 1.0 a 40 x 20
// picture becomes 20 x 10.
void MostrelTitleBar::setIcon(QString path, const QPixmap &fallback)
{
    QPixmap pixmap(path);
    if (pixmap.isNull())
        pixmap = fallback;
    if (pixmap.isNull()) {
        m_icon->clear();
        return;
    }
    const int side = scaledLength(20, m_ratio);
    m_icon->setPixmap(pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation));
}

void MostrelTitleBar::setIconVisible(bool visible)
{
    m_icon->setVisible(visible);
}

void MostrelTitleBar::setNetVisible(bool visible)
{
    m_net->setVisible(visible);
}

void MostrelTitleBar::setSettingVisible(bool visible)
{
    m_setting->setVisible(visible);
}

void MostrelTitleBar::setCloseVisible(bool visible)
{
    m_close->setVisible(visible);
}

void MostrelTitleBar::setButtonCustomStyle(bool custom)
{
    m_customStyle = custom;
    Q_UNUSED(custom);
}

void MostrelTitleBar::setMaximized(bool maximized)
{
    // The flag is stored even without a parent, because mouseMoveEvent reads it. The widget
    // maximised or restored is the direct parent, whichever widget that is.
    m_maximized = maximized;
    if (QWidget *parent = parentWidget()) {
        if (maximized)
            parent->showMaximized();
        else
            parent->showNormal();
    }
}

QLabel *MostrelTitleBar::titleLabel() const
{
    return m_title;
}

// The bar keeps ownership of the button. Callers use this to replace the icon, as PelmarkRemind
// and lightCloseCross do.
QPushButton *MostrelTitleBar::closeButton() const
{
    return m_close;
}

QPushButton *MostrelTitleBar::minButton() const
{
    return m_min;
}

void MostrelTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    // QWidget's handler ignores the event, so the move travels on to the parent widget, while
    // accept() ends it here. A maximised bar with no button pressed so far therefore keeps the
    // move to itself.
    if (m_pressed || (!m_maximized && !isHidden()))
        QWidget::mouseMoveEvent(event);
    else
        event->accept();
}

void MostrelTitleBar::slot_onButtonPressed()
{
    m_pressed = true;
}

void MostrelTitleBar::slot_onButtonClicked(MostrelTitleBar::eButtonFlags flag)
{
    switch (flag) {
    case eButtonMax:
        setMaximized(true);
        break;
    case eButtonRestore:
        setMaximized(false);
        break;
    case eButtonMin:
    case eButtonClose:
        // Directly connected slots run before this returns, so an owner may already have closed
        // its window by then.
        Q_EMIT signal_buttonClicked(flag);
        break;
    default:
        break;
    }
}

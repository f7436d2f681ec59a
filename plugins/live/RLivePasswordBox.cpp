/*
 * Asks for a password in a small frameless box and hands the text to its owner through
 * signal_password. It does not judge the password: the owner answers by closing the box or by
 * showing the "wrong password" tip with setTipsVisible(). Construction runs in a fixed order, from
 * widgets to display ratio to translations to texts and sizes, since each later step uses the
 * earlier ones. The box is moved by its own mouse handlers, as it has no system title bar.
 */
#include "plugins/live/RLivePasswordBox.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

namespace Lives {

RLivePasswordBox::RLivePasswordBox(QWidget *parent)
    : QDialog(parent)
{
    // The widgets must exist before initUI() touches them, and the ratio must be known before it
    // scales margins. The translator has to be installed by then too, because initUI() calls tr()
    // once for each text and does not repeat it.
    setupForm();
    m_ratio = Lomadex::displayRadio();
    loadTranslator();
    setFocusPolicy(Qt::ClickFocus);
    // Adds to the present flags; passing the hint alone would drop the dialog's own window type.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    initUI();
}

RLivePasswordBox::~RLivePasswordBox()
{
    // The translator has no parent, so the box has to free it. It is taken out of the application
    // first, so no lookup goes through it after the box is gone.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        m_translator->deleteLater();
    }
}

void RLivePasswordBox::setupForm()
{
    resize(345, 145);
    setWindowTitle(QStringLiteral("Form"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    // initUI() makes the dialog itself translucent, so the visible background is what this bar and
    // widget_bottom paint from the style sheet.
    titleBar->setAttribute(Qt::WA_StyledBackground);
    m_horizontalLayout2 = new QHBoxLayout(titleBar);
    m_horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_horizontalLayout2->setSpacing(0);
    m_horizontalLayout4 = new QHBoxLayout;
    m_horizontalLayout4->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_horizontalLayout4->setSpacing(0);
    m_labelTitle = new QLabel(titleBar);
    m_labelTitle->setObjectName(QStringLiteral("label_title"));
    m_horizontalLayout4->addWidget(m_labelTitle);
    m_horizontalLayout2->addLayout(m_horizontalLayout4);
    m_horizontalLayout2->addItem(
        new QSpacerItem(269, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClose = new QPushButton(titleBar);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_horizontalLayout2->addWidget(m_btnClose);
    verticalLayout->addWidget(titleBar);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget_bottom"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    m_verticalLayout2 = new QVBoxLayout(bottom);
    m_verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    m_verticalLayout2->setSpacing(0);
    m_horizontalLayout3 = new QHBoxLayout;
    m_horizontalLayout3->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_labelTips = new QLabel(bottom);
    m_labelTips->setObjectName(QStringLiteral("label_tips"));
    m_horizontalLayout3->addWidget(m_labelTips);
    m_horizontalLayout3->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_verticalLayout2->addLayout(m_horizontalLayout3);
    m_horizontalLayout = new QHBoxLayout;
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_lineEditPwd = new QLineEdit(bottom);
    m_lineEditPwd->setObjectName(QStringLiteral("lineEditPwd"));
    m_horizontalLayout->addWidget(m_lineEditPwd);
    m_btnOk = new QPushButton(bottom);
    m_btnOk->setObjectName(QStringLiteral("btn_ok"));
    m_horizontalLayout->addWidget(m_btnOk);
    // Keeps the field and the button together at the left; the row above does the same for the
    // tip.
    m_horizontalLayout->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_verticalLayout2->addLayout(m_horizontalLayout);
    verticalLayout->addWidget(bottom);
}

void RLivePasswordBox::loadTranslator()
{
    // The plug-in's catalogue in the program's language, as its other
    // windows load it.
    if (m_translator) {
        // Drops the former catalogue before loading another, so a repeated call does not leave two
        // installed.
        QCoreApplication::removeTranslator(m_translator);
        m_translator->deleteLater();
        m_translator = nullptr;
    }
    m_translator = new QTranslator;
    const QString path =
        Lomadex::getAppPath() + (Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))
                                     ? QStringLiteral("/translations/livelist.zh_CN.qm")
                                     : QStringLiteral("/translations/livelist.en_CN.qm"));
    // Only a catalogue that loads is installed. If the file is missing, tr() falls back to other
    // installed catalogues or to the source texts, such as "confirm". Installing works for the
    // whole application, not just for this box.
    if (m_translator->load(path)) {
        m_translationFile = path;
        QCoreApplication::installTranslator(m_translator);
    }
}

void RLivePasswordBox::initUI()
{
    RWindow::setFramelessWindowHint(this);
    setObjectName(QStringLiteral("RLivePasswordBox"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Scales a design length to the display and cuts it to whole pixels: at a ratio of 1.25, 10
    // becomes 12.5 and then 12.
    const auto scaled = [this](int length) { return int(float(length) * m_ratio); };
    m_horizontalLayout2->setContentsMargins(scaled(20), 0, 0, 0);
    m_verticalLayout2->setContentsMargins(scaled(20), 0, 0, scaled(64));
    // Index 1 lies between the password field at 0 and the confirm button, so the gap separates
    // the two. It relies on the order in which setupForm() fills this row.
    m_horizontalLayout->insertSpacing(1, scaled(12));
    m_horizontalLayout3->setContentsMargins(0, scaled(16), 0, 0);
    // The title is centred in its bar: a top margin of 21 of the bar's 32
    // pixels would leave the title no room for its line.
    m_horizontalLayout4->setContentsMargins(0, 0, 0, 0);
    m_lineEditPwd->setTextMargins(scaled(10), 0, 0, 0);

    m_lineEditPwd->setEchoMode(QLineEdit::Password);
    m_lineEditPwd->setPlaceholderText(tr("Enter the password for live"));
    m_labelTitle->setText(tr("Live of the password"));
    m_btnOk->setText(tr("confirm"));
    m_labelTips->setText(tr("wrong password"));
    // Hidden from the start; the tip appears only when the owner calls setTipsVisible(true).
    m_labelTips->hide();
    // The close button's cross from the shared icon set, grey on the sheet's
    // backgrounds; it takes no focus, which goes to the password field.
    const QSize glyph(scaled(16), scaled(16));
    m_btnClose->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph,
                                        {QColor(0x58, 0x58, 0x58), QColor(), QColor(), QColor()}));
    m_btnClose->setIconSize(glyph);
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    m_lineEditPwd->setFocus();

    m_btnClose->setAccessibleName(QStringLiteral("btnClose"));
    m_lineEditPwd->setAccessibleName(QStringLiteral("lineEditPwd"));
    m_btnOk->setAccessibleName(QStringLiteral("btn_ok"));

    connect(m_btnClose, &QPushButton::clicked, this, &RLivePasswordBox::slot_onClose);
    connect(m_btnOk, &QPushButton::clicked, this, &RLivePasswordBox::slot_onPasswordComplete);
    connect(m_lineEditPwd, &QLineEdit::textChanged, this,
            &RLivePasswordBox::slot_lineeditTextChange);
}

// To show the tip over an emptied field, call clearPassword() first: clearing a text while the tip
// is visible fires slot_lineeditTextChange(), which hides the tip again.
void RLivePasswordBox::setTipsVisible(bool visible)
{
    m_labelTips->setVisible(visible);
}

void RLivePasswordBox::clearPassword()
{
    m_lineEditPwd->clear();
}

// Brings the box back to its first state, without tip or text, so that it can be used for another
// live.
void RLivePasswordBox::reset()
{
    setTipsVisible(false);
    clearPassword();
}

void RLivePasswordBox::slot_onClose()
{
    // close() only hides the dialog, as it is not set to delete itself. Without the reset, the
    // typed password and the tip would still be there the next time it is shown.
    reset();
    close();
}

void RLivePasswordBox::slot_onPasswordComplete()
{
    // The box stays open and keeps the text, so the owner can still show the tip after a refusal.
    Q_EMIT signal_password(m_lineEditPwd->text());
}

void RLivePasswordBox::slot_lineeditTextChange(QString strString)
{
    // The tip goes once the field is empty, not at the first changed character: going from "abc"
    // to "ab" leaves it up.
    if (strString.isEmpty() && m_labelTips->isVisible())
        m_labelTips->hide();
}

void RLivePasswordBox::keyPressEvent(QKeyEvent *event)
{
    // Only Return and Enter act, and only with a text; no key reaches the
    // dialog's own handler, so Escape leaves the box open.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !m_lineEditPwd->text().isEmpty())
        slot_onPasswordComplete();
    event->accept();
}

void RLivePasswordBox::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    // Keeps the distance from the box's corner to the pointer. With the box at (450, 280) and a
    // press at (500, 300) it is (50, 20); a pointer at (520, 310) then gives the corner (470,
    // 290).
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void RLivePasswordBox::mouseMoveEvent(QMouseEvent *event)
{
    // Checks the buttons as well as the flag, so a move with no button held does not drag the box
    // even if the release never arrived here.
    if (m_dragging && event->buttons() != Qt::NoButton) {
        const QPoint target = event->globalPos() - m_dragOffset;
        if (target.manhattanLength() > QApplication::startDragDistance()) {
            move(target);
            m_dragOffset = event->globalPos() - pos();
        }
    }
    QDialog::mouseMoveEvent(event);
}

void RLivePasswordBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Ends the drag whichever button is released, just as a press of any button starts one.
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace Lives

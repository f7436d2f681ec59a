/*
 * Builds a column of flat buttons from one table and turns clicks into signal_buttonClicked with
 * the entry's code. The constructor creates the buttons and files them in m_buttons by code; the
 * setters look them up there and change only the codes that two small filters let through.
 * Visibility changes end in updateSize, which fits the fixed window size to the entries still
 * shown. Hover is kept as a flag for the owner to read, and leaving the menu hides it and reports
 * that.
 */
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace Zq::RDaveVOView {

namespace {

// One row of the column. The code is both the key in m_buttons and the value sent with the click,
// so it has to match an eButtonType value and be unique: a second row with the same code would
// replace the first in the map.
struct Entry
{
    const char *name;
    const char *text;
    int code;
    bool hidesFirst;
    bool fixedHeight;
};

// In the column's order.
const Entry kEntries[] = {
    {"mmenu_btnLive", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Live"), 9, true, false},
    {"mmenu_btnRecord", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Cloud Record"), 7, true,
     false},
    {"mmenu_btnChariModel", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Chairman mode"), 13,
     true, false},
    {"mmenu_btnFreeModel", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Free mode"), 14, true,
     false},
    {"mmenu_btnSubTitle", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Set subtitles"), 15, true,
     false},
    {"mmenu_btnCallWait", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Enable Waiting Room"), 5,
     true, false},
    {"mmenu_btnLock", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Lock Meeting"), 6, true,
     false},
    {"mmenu_btnAllowVisitorApplyToGuest",
     QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Visitors are allowed to apply as guests"), 16,
     true, false},
    {"mmenu_btnCancelVisitorApplyToGuest",
     QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget",
                       "Visitors are prohibited from applying as guests"),
     17, true, false},
    {"pBtnStatisticsInfo", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Statistics"), 0, false,
     true},
    {"pBtnAllowMark",
     QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Allow participants to annotate"), 1, false,
     true},
    {"pBtnForbidMark",
     QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Forbid participants to annotate"), 2, false,
     true},
    {"mmenu_btnLiveLink",
     QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Copy the live stream link"), 10, true, false},
    {"pBtnEndMeeting", QT_TRANSLATE_NOOP("PelmarkShareMoreBarWidget", "Leave"), 3, false, true},
};

// Guards the m_buttons[code] lookup in setButtonText. operator[] on the map would insert a null
// button for an unknown code, so each code accepted here needs a row in kEntries.
bool textSettable(int code)
{
    return code == 3 || code == 5 || code == 6 || code == 7 || code == 9 || code == 10 ||
           code == 13 || code == 14;
}

// Leaves out 0 to 3: statistics follows the ini file, the two annotation entries are switched as a
// pair by setAllowMarkVisible, and the leave entry stays put. Codes 15 to 17 can be hidden here
// although their text is fixed.
bool visibilitySettable(int code)
{
    return code == 5 || code == 6 || code == 7 || code == 9 || code == 10 ||
           (code >= 13 && code <= 17);
}

} // namespace

PelmarkShareMoreBarWidget::PelmarkShareMoreBarWidget(QWidget *parent)
    : QWidget(parent)
{
    // Registers the enum under its full name, the one the signal's signature uses, so that it can
    // also travel through queued connections.
    qRegisterMetaType<eButtonType>("Zq::RDaveVOView::PelmarkShareMoreBarWidget::eButtonType");
    setObjectName(QStringLiteral("PelmarkShareMoreBarWidget"));
    setWindowTitle(tr("More"));
    // Has to come before the first scaled() call; until then the factor is 1.
    m_fScale = Wendrill::displayRadio();
    setFixedSize(scaled(180), scaled(90));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    m_column = new QVBoxLayout(frame);
    m_column->setObjectName(QStringLiteral("verticalLayout"));
    m_column->setSpacing(0);
    for (const Entry &e : kEntries) {
        auto *b = new QPushButton(tr(e.text), frame);
        b->setObjectName(QString::fromLatin1(e.name));
        b->setAccessibleName(b->objectName());
        b->setFlat(true);
        if (e.fixedHeight)
            b->setFixedHeight(30);
        m_column->addWidget(b);
        m_buttons[e.code] = b;
        // Copied into locals so that the lambda holds plain values instead of a reference to the
        // loop variable.
        const int code = e.code;
        const bool hidesFirst = e.hidesFirst;
        // Entries with hidesFirst close the menu before the signal goes out, so a slot that opens
        // a dialog finds the menu already gone. The statistics, annotation and leave entries keep
        // it open.
        connect(b, &QPushButton::clicked, this, [this, code, hidesFirst] {
            if (hidesFirst)
                hide();
            Q_EMIT signal_buttonClicked(static_cast<eButtonType>(code));
        });
    }
    // Allow and forbid are alternatives; the menu starts with allow shown.
    m_buttons[eForbidMark]->hide();
    m_column->setContentsMargins(0, scaled(6), 0, scaled(6));

    const QString ini = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    Wendrill::RIniSettings settings(ini);
    settings.setIniCodec("UTF-8");
    // 0, also the default when the key is missing, lets the record entry be shown; another value
    // keeps it hidden in setButtonVisible.
    m_nRecordBtnSetting = settings.value(QStringLiteral("/TestControlBtn/BtnRecord"), 0).toInt();
    // Without the ini file the statistics entry is hidden. With the file but without the key it is
    // shown.
    m_bStatisticsVisible =
        QFileInfo::exists(ini) &&
        settings.value(QStringLiteral("/rmainwindow/staticwgtvisible"), true).toBool();
    m_buttons[eStatistics]->setVisible(m_bStatisticsVisible);
    updateSize();
}

PelmarkShareMoreBarWidget::~PelmarkShareMoreBarWidget() = default;

// Uses find rather than operator[], so an unknown code gives nullptr and adds nothing to the map.
QPushButton *PelmarkShareMoreBarWidget::button(int code) const
{
    const auto it = m_buttons.find(code);
    return it == m_buttons.end() ? nullptr : it->second;
}

// Other codes are ignored. The menu's size is not touched here; the next updateSize, such as the
// one in showEvent, takes the new caption in.
void PelmarkShareMoreBarWidget::setButtonText(int code, const QString &text)
{
    if (textSettable(code))
        m_buttons[code]->setText(text);
}

void PelmarkShareMoreBarWidget::setButtonVisible(int code, bool visible)
{
    if (visibilitySettable(code)) {
        // The ini setting can only take the record entry away: with the setting at 1, a request to
        // show it still leaves it hidden.
        if (code == eRecord)
            visible = visible && m_nRecordBtnSetting == 0;
        m_buttons[code]->setVisible(visible);
    }
    updateSize();
}

// Shows exactly one of the two annotation entries, or neither while m_bHidePermissionEntries is
// set. The flag takes effect at the next call of this method, not when it is set.
void PelmarkShareMoreBarWidget::setAllowMarkVisible(bool allow)
{
    if (m_bHidePermissionEntries) {
        m_buttons[eAllowMark]->hide();
        m_buttons[eForbidMark]->hide();
    } else {
        m_buttons[eAllowMark]->setVisible(allow);
        m_buttons[eForbidMark]->setVisible(!allow);
    }
    updateSize();
}

// Hides both entries now but leaves m_bHidePermissionEntries as it is, so a later
// setAllowMarkVisible can bring one back.
void PelmarkShareMoreBarWidget::hidePermissionEntries()
{
    m_buttons[eAllowMark]->hide();
    m_buttons[eForbidMark]->hide();
    updateSize();
}

// Sums the heights and takes the widest caption of the entries not hidden. At scale 1 a caption
// 150 pixels wide gives 150 + 2 * 20 = 190, while one of 100 stays at the minimum of 160. The
// starting height of 12 covers the column's margins of 6 above and below. The map runs in code
// order, not column order, which changes neither a sum nor a maximum.
void PelmarkShareMoreBarWidget::updateSize()
{
    QFont font;
    font.setPixelSize(scaled(12));
    const QFontMetrics metrics(font);
    int width = scaled(160);
    int height = scaled(12);
    for (const auto &[code, b] : m_buttons) {
        // Hidden by its own flag, whatever the bar's own visibility.
        if (b->isHidden())
            continue;
        width = std::max(width, metrics.horizontalAdvance(b->text()) + 2 * scaled(20));
        // A maximum height of 30 marks the entries fixed in the constructor; they count as 30
        // whatever their size hint says.
        height +=
            b->sizeHint().height() > 0 && b->maximumHeight() == 30 ? 30 : b->sizeHint().height();
    }
    setFixedSize(width, height);
}

// Only a scale of exactly 1.5 takes the HD sheet; 1.25 or 2 use the normal one. If the resource
// cannot be opened, the sheet is cleared.
void PelmarkShareMoreBarWidget::applySkin()
{
    const QString skin = QStringLiteral("default");
    const QString path =
        m_fScale == 1.5f
            ? QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/PelmarkShareHD.qss")
                  .arg(skin, skin)
            : QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/PelmarkShare.qss")
                  .arg(skin, skin);
    QFile file(path);
    setStyleSheet(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

// Fits the size again first, since captions may have changed while the menu was hidden.
void PelmarkShareMoreBarWidget::showEvent(QShowEvent *event)
{
    updateSize();
    QWidget::showEvent(event);
}

// The flag stays set until setKeptOpen(false), which the share window calls when the user stops
// the share.
void PelmarkShareMoreBarWidget::enterEvent(QEvent *event)
{
    m_bKeptOpen = true;
    QWidget::enterEvent(event);
}

void PelmarkShareMoreBarWidget::leaveEvent(QEvent *event)
{
    rtraceLog(1, "PelmarkShareMoreBarWidget::leaveEvent");
    // Hidden before the signal, so that listeners already see the menu as closed.
    hide();
    Q_EMIT signal_onHideControlBar();
    QWidget::leaveEvent(event);
}

} // namespace Zq::RDaveVOView

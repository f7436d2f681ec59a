/*
 * Registers the audience button component by name and runs the request to become a panelist. A
 * click on the idle button opens the tip, accepting the tip sends signal_askForGuest(true) and
 * makes the button a withdraw button, and the next click sends signal_askForGuest(false) and turns
 * it back. The button's CurStyle decides what a click does, while m_applying records that a
 * request was sent from here. getHomePageButton has to run first, since the view calls have no
 * effect without a button.
 */
#include "meetingui/participants/RAudientComponent.h"

#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>

namespace Zq::RDaveVOView {

namespace {

RReflectBase *createAudientComponent()
{
    // RIAudientView is the second base, so this pointer can differ from the component's own
    // address. Get back to the component with a C++ cast, not a reinterpret_cast.
    return static_cast<RIAudientView *>(new RAudientComponent());
}

const Reflector g_reflector("RAudientComponent", &createAudientComponent);

} // namespace

RAudientComponent::RAudientComponent(QObject *parent, float ratio)
    : IComponent(parent)
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
{}

RAudientComponent::~RAudientComponent()
{
    // Nothing is reported from here: the presenters may be gone already.
    delete m_tip;
}

// While the button lives, it is returned again and the parent is ignored. Once the bar has deleted
// it, the QPointer reads null and the next call builds and connects a new one.
QWidget *RAudientComponent::getHomePageButton(QWidget *parent)
{
    if (m_button)
        return m_button;
    m_button = new RGraphicButton(parent);
    m_button->setObjectName(QStringLiteral("btnUpToGuest"));
    m_button->setAccessibleName(QStringLiteral("m_btnUpToGuest"));
    m_button->setProperty("CurStyle", 0);
    m_button->setAttribute(Qt::WA_StyledBackground);
    m_button->setStyle(QApplication::style());
    m_button->setStretchList({33, 20});
    m_button->setOrientation(Qt::Vertical);
    m_button->setLayoutMargins(
        QMargins(0, static_cast<int>(4 * m_ratio), 0, static_cast<int>(4 * m_ratio)));
    m_button->setTextAndAutoResize(tr("UPGuest"));
    connect(m_button, &RGraphicButton::signal_clicked, this,
            &RAudientComponent::slot_btnUpToGuestClickd);
    // Only an audience member has it: the window's audience switch shows it
    // (an ordinary meeting never switches, so the bar keeps its places).
    m_button->hide();

    // A bar made again gets a new button; the tip stays the one there is.
    if (m_tip)
        return m_button;
    m_tip = new RTipWidget;
    m_tip->setObjectName(QStringLiteral("upToGuestTip"));
    m_tip->setOtherWidgetType(eOtherWidgetType_Default);
    m_tip->setAcceptText(tr("OK"));
    m_tip->setRejectText(tr("Cancel"));
    m_tip->setTipInfo(tr("Request to become a Panelist"));
    m_tip->hide();
    connect(m_tip, &RTipWidget::signal_accept, this, &RAudientComponent::slot_onUpGuestTipAccept);
    connect(m_tip, &RTipWidget::signal_reject, this, &RAudientComponent::slot_onUpGuestTipreject);
    return m_button;
}

int RAudientComponent::curStyle() const
{
    return m_button ? m_button->property("CurStyle").toInt() : -1;
}

void RAudientComponent::setCurStyle(int style)
{
    // A changed property does not restyle a widget by itself. Setting the style again has the
    // button polished anew, so sheet rules that select on CurStyle see the new value.
    m_button->setProperty("CurStyle", style);
    m_button->setStyle(QApplication::style());
}

void RAudientComponent::showTip(bool show)
{
    if (!m_tip || m_tip->isVisible() == show)
        return;
    m_tip->setVisible(show);
    // Shown or gone, the tip is reported so sharing leaves it out.
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_tip->winId()), show);
}

// Either value replaces a pending look: style 1 becomes 0 or 2 and the text goes back to the
// request. m_applying keeps its value, so resetUpToGuestApply can still send the withdrawal.
void RAudientComponent::setUpToGuestEnabled(bool enabled)
{
    if (!m_button)
        return;
    m_button->setMouseState(enabled ? 0 : 3);
    setCurStyle(enabled ? 0 : 2);
    m_button->setTextAndAutoResize(tr("UPGuest"));
    m_button->setEnabled(enabled);
}

// The state numbers run opposite to CurStyle: state 0 is a pending request and gives style 1,
// state 1 is no request and gives style 0. Other values change nothing.
void RAudientComponent::setUpToGuestState(int state)
{
    if (!m_button)
        return;
    if (state == 0) {
        setCurStyle(1);
        m_button->setTextAndAutoResize(tr("cancle request"));
    } else if (state == 1) {
        // The end of a request must not lift a ban: style 2 stays until setUpToGuestEnabled(true).
        if (curStyle() == 2)
            return;
        setCurStyle(0);
        m_button->setTextAndAutoResize(tr("UPGuest"));
    }
}

void RAudientComponent::resetUpToGuestApply(bool)
{
    if (!m_button || !m_applying)
        return;
    signal_askForGuest(false);
    m_applying = false;
    setUpToGuestState(1);
}

void RAudientComponent::hideUpToGuestTip()
{
    showTip(false);
}

bool RAudientComponent::isUpToGuestTipVisible()
{
    return m_tip && m_tip->isVisible();
}

bool RAudientComponent::isUpToGuestApplying()
{
    return m_button && curStyle() == 1 && m_button->isEnabled();
}

void RAudientComponent::slot_btnUpToGuestClickd()
{
    if (m_facts.isJoiningRoom()) {
        signal_showReconnectWidget();
        return;
    }
    if (m_facts.isReconnecting() || !m_button)
        return;
    switch (curStyle()) {
    case 0:
        showTip(true);
        break;
    case 1:
        signal_askForGuest(false);
        m_applying = false;
        setUpToGuestState(1);
        break;
    default:
        break;
    }
}

void RAudientComponent::slot_onUpGuestTipAccept()
{
    showTip(false);
    signal_askForGuest(true);
    m_applying = true;
    setUpToGuestState(0);
}

void RAudientComponent::slot_onUpGuestTipreject()
{
    // The request stays as it was; only the tip goes.
    showTip(false);
}

} // namespace Zq::RDaveVOView

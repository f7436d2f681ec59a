/*
 * Builds the dial-out window and turns its fields into one dial record. The combo boxes carry the
 * record's values as item data, so the visible labels can be translated without changing what is
 * sent. Choosing a kind decides which extra fields are shown, and dialInfo applies the same
 * conditions when it reads them. Pressing Call emits the record; the answer comes back through
 * setDialUpResult.
 */
#include "meetingui/invite/DialUpInvited.h"

#include "platform/guikit/RPopupGuard.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// Replaces the list, so a repeated call does not add duplicates, and the earlier selection is
// lost. The label is shown and the value is kept as item data for dialInfo.
void fillCapabilities(QComboBox *box, const std::list<rudvane::RDialUpCapability> &list)
{
    box->clear();
    for (const rudvane::RDialUpCapability &c : list) {
        // Status 1 marks the ones the service offers.
        if (c.status != 1)
            continue;
        box->addItem(QString::fromStdString(c.label), QString::fromStdString(c.value));
    }
}

// The program's logo for new windows; GUI thread only.
std::function<QString()> &defaultLogo()
{
    // A local static is built on first use, so it is ready even when the setter runs during the
    // start of the program.
    static std::function<QString()> logo;
    return logo;
}

} // namespace

// The function is called at each window's construction, not here, so a changed logo reaches later
// windows while existing ones keep theirs.
void DialUpInvited::setDefaultLogo(std::function<QString()> relativePath)
{
    defaultLogo() = std::move(relativePath);
}

// A ratio of zero or less, such as the default -1, means the display's own ratio is used.
DialUpInvited::DialUpInvited(QWidget *parent, float ratio)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
{
    // Needed for signal_initeCallOn to travel through a queued connection.
    qRegisterMetaType<rudvane::RDialInfo>("rudvane::RDialInfo");
    setObjectName(QStringLiteral("DialUpInvited"));
    setWindowTitle(tr("DialUp Invite"));
    setAttribute(Qt::WA_StyledBackground);
    // Sizes are scaled and cut to whole pixels: at a ratio of 1.5 the window is 630 by 690.
    resize(int(420 * m_ratio), int(460 * m_ratio));
    auto *root = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("labelLogo"));
    m_logo->setFixedSize(int(24 * m_ratio), int(24 * m_ratio));
    // The picture is stretched to the square label, so a logo that is not square appears
    // distorted.
    m_logo->setScaledContents(true);
    auto *title = new QLabel(tr("DialUp Invite"), this);
    title->setObjectName(QStringLiteral("labelTitle"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setText(QStringLiteral("x"));
    head->addWidget(m_logo);
    head->addWidget(title, 1);
    head->addWidget(m_close);
    root->addLayout(head);

    auto *form = new QFormLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("cbxTerminalType"));
    // The item data, not the row number, becomes termType, and updateKind compares it too.
    m_kind->addItem(tr("Terminal"), int(eKind_Terminal));
    m_kind->addItem(tr("MCU"), int(eKind_Mcu));
    m_kind->addItem(tr("Gateway"), int(eKind_Gateway));
    form->addRow(tr("Type"), m_kind);
    m_protocol = new QComboBox(this);
    m_protocol->setObjectName(QStringLiteral("cbxProtocol"));
    // The numbers 1 and 2 are sent as dialType.
    m_protocol->addItem(QStringLiteral("H.323"), 1);
    m_protocol->addItem(QStringLiteral("SIP"), 2);
    form->addRow(tr("Protocol"), m_protocol);
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("editAddress"));
    m_address->setPlaceholderText(tr("IP or number"));
    form->addRow(tr("Address"), m_address);
    m_video = new QComboBox(this);
    m_video->setObjectName(QStringLiteral("cbxVideoProtocol"));
    form->addRow(tr("Video"), m_video);
    m_audio = new QComboBox(this);
    m_audio->setObjectName(QStringLiteral("cbxAudioProtocol"));
    form->addRow(tr("Audio"), m_audio);
    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("cbxSpeed"));
    for (int kbps : {384, 512, 768, 1024, 2048})
        m_speed->addItem(QStringLiteral("%1 kbps").arg(kbps), kbps);
    // Index 3 is 1024 kbps; a rate inserted before it would change the default.
    m_speed->setCurrentIndex(3);
    form->addRow(tr("Rate"), m_speed);
    m_gateway = new QComboBox(this);
    m_gateway->setObjectName(QStringLiteral("cbxGateway"));
    m_gatewayLabel = new QLabel(tr("Gateway"), this);
    form->addRow(m_gatewayLabel, m_gateway);
    // The lists stay open through a deactivation of the program.
    for (QComboBox *box : {m_kind, m_protocol, m_video, m_audio, m_speed, m_gateway})
        RPopupGuard::guardList(box);
    // The separators of the text the peer reads never enter these fields.
    auto *validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^#@]*")), this);
    m_mcuId = new QLineEdit(this);
    m_mcuId->setObjectName(QStringLiteral("editMcuId"));
    // Both MCU fields share this validator, which belongs to the window because a line edit does
    // not take ownership. The pattern also accepts empty text, so either field may be left blank.
    m_mcuId->setValidator(validator);
    m_mcuIdLabel = new QLabel(tr("MeetingID"), this);
    form->addRow(m_mcuIdLabel, m_mcuId);
    m_mcuPassword = new QLineEdit(this);
    m_mcuPassword->setObjectName(QStringLiteral("editMcuPassword"));
    m_mcuPassword->setValidator(validator);
    m_mcuPassword->setEchoMode(QLineEdit::Password);
    m_mcuPasswordLabel = new QLabel(tr("Password"), this);
    form->addRow(m_mcuPasswordLabel, m_mcuPassword);
    root->addLayout(form);

    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("labelTip"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setWordWrap(true);
    m_tip->hide();
    root->addWidget(m_tip);
    m_call = new QPushButton(tr("Call"), this);
    m_call->setObjectName(QStringLiteral("btnCall"));
    root->addWidget(m_call);

    connect(m_address, &QLineEdit::textChanged, this, &DialUpInvited::updateCall);
    // Connected after the box was filled, so adding the items does not run this. The rows are
    // switched before the signal goes out, so listeners find the new layout in place.
    connect(m_kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        updateKind();
        emit signal_switchTerminalType();
    });
    connect(m_call, &QPushButton::clicked, this, [this] {
        if (!m_call->isEnabled())
            return;
        // The previous result is hidden first, so it cannot be taken for the answer to this call.
        m_tip->hide();
        emit signal_initeCallOn(dialInfo());
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // No change signal has reached these handlers yet, so the first state of the rows and the
    // button is set by hand.
    updateKind();
    updateCall();
    if (defaultLogo())
        setLogoFile(defaultLogo()());
}

DialUpInvited::~DialUpInvited() = default;

// An address of spaces alone counts as empty and keeps the button disabled.
void DialUpInvited::updateCall()
{
    m_call->setEnabled(!m_address->text().trimmed().isEmpty());
}

// Labels are hidden along with their fields, or a lone caption would stay in the form. Hidden
// fields keep their contents, so switching from MCU to Terminal and back brings the typed number
// back.
void DialUpInvited::updateKind()
{
    const int kind = m_kind->currentData().toInt();
    const bool mcu = kind == eKind_Mcu;
    m_mcuIdLabel->setVisible(mcu);
    m_mcuId->setVisible(mcu);
    m_mcuPasswordLabel->setVisible(mcu);
    m_mcuPassword->setVisible(mcu);
    // The gateway row needs both the kind and the enabled flag; with the flag off, the Gateway
    // kind can still be chosen but shows no list.
    const bool gateway = m_gatewayEnabled && kind == eKind_Gateway;
    m_gatewayLabel->setVisible(gateway);
    m_gateway->setVisible(gateway);
}

void DialUpInvited::setDialUpInvitedInfo(const rudvane::RDialUpInvitedCapabilitysInfo &info)
{
    fillCapabilities(m_video, info.videoProtocols);
    fillCapabilities(m_audio, info.audioProtocols);
}

void DialUpInvited::updateGateWayInfo(const std::list<rudvane::RGateWayInfo> &gateways,
                                      bool enabled)
{
    // The flag must be set before updateKind reads it, so that an already chosen Gateway kind
    // shows or hides its row at once.
    m_gatewayEnabled = enabled;
    m_gateway->clear();
    for (const rudvane::RGateWayInfo &g : gateways)
        m_gateway->addItem(QString::fromStdString(g.gatewayName),
                           QString::fromStdString(g.gatewayId));
    updateKind();
}

// Empties the list but leaves the enabled flag and the row's visibility alone. A record made
// afterwards carries no gateway id.
void DialUpInvited::clearGateWayInfo()
{
    m_gateway->clear();
}

// Success wins over a description, and the code appears only when a failure has none: code 7 with
// empty text gives "Call failed (7)".
void DialUpInvited::setDialUpResult(bool success, int code, const QString &description)
{
    // The service's words are shown as they are, never as markup.
    if (success)
        m_tip->setText(tr("Call succeeded"));
    else if (!description.isEmpty())
        m_tip->setText(description);
    else
        m_tip->setText(tr("Call failed (%1)").arg(code));
    m_tip->show();
    if (success)
        close();
}

bool DialUpInvited::setLogoFile(const QString &relativePath)
{
    // Cleared first, so each refusal below leaves the label empty instead of showing the former
    // logo.
    m_logo->clear();
    // Cleaning folds inner ".." steps before the check: "img/../logo.png" becomes "logo.png" and
    // goes on, while "img/../../logo.png" becomes "../logo.png" and is refused.
    const QString cleaned = QDir::cleanPath(relativePath);
    if (cleaned.isEmpty() || QDir::isAbsolutePath(cleaned) || cleaned == QLatin1String("..") ||
        cleaned.startsWith(QLatin1String("../")))
        return false;
    const QString file = QDir(Wendrill::getAppPath()).filePath(cleaned);
    QPixmap picture;
    if (!QFileInfo(file).isFile() || !picture.load(file))
        return false;
    m_logo->setPixmap(picture);
    return true;
}

// Reads the fields as they stand, without checking that an address was entered. With MCU, SIP, the
// default rate and " 501 " as address, it gives termType 1, dialType 2, dialSpeed 1024 and
// strDialAddr "501".
rudvane::RDialInfo DialUpInvited::dialInfo() const
{
    rudvane::RDialInfo info;
    info.dialType = m_protocol->currentData().toInt();
    info.termType = m_kind->currentData().toInt();
    info.commType = 0;
    info.strVideoProtocol = m_video->currentData().toString().toStdString();
    info.strAudioProtocol = m_audio->currentData().toString().toStdString();
    info.dialSpeed = m_speed->currentData().toInt();
    info.strDialAddr = m_address->text().trimmed().toStdString();
    // Text left in the hidden MCU fields is not sent for another kind. The number is trimmed but
    // the password is not, as a space may belong to it.
    if (info.termType == eKind_Mcu) {
        info.strMcuConfId = m_mcuId->text().trimmed().toStdString();
        info.strMcuConfPwd = m_mcuPassword->text().toStdString();
    }
    // The id goes out under the same condition that shows the row, and only when the list has an
    // entry; otherwise strGateway keeps its initial value.
    if (m_gatewayEnabled && info.termType == eKind_Gateway && m_gateway->count() > 0)
        info.strGateway = m_gateway->currentData().toString().toStdString();
    return info;
}

} // namespace Zq::RDaveVOView

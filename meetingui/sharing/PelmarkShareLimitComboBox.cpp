#include "meetingui/sharing/PelmarkShareLimitComboBox.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace Zq::RDaveVOView {

PelmarkShareLimitComboBox::PelmarkShareLimitComboBox(QWidget *parent)
    : QLineEdit(parent)
{
    m_ratio = Wendrill::displayRadio();
    m_arrow = new QPushButton(this);
    m_arrow->setObjectName(QStringLiteral("btn_arrow"));
    m_arrow->setFixedSize(int(32 * m_ratio), int(32 * m_ratio));
    // The default skin's drop-down arrow, drawn for ratio 1.0 or 1.5; any
    // other ratio has none.
    const QSize arrow(int(16 * m_ratio), int(16 * m_ratio));
    m_arrow->setIconSize(arrow);
    if (m_ratio == 1.0f)
        m_arrow->setIcon(QIcon(QStringLiteral(
            ":/defaultImage/Resources/image/skin/default/image/icon_meeting_popup_select.png")));
    else if (m_ratio == 1.5f)
        m_arrow->setIcon(QIcon(QStringLiteral(
            ":/defaultImage/Resources/image/skin/default/image/icon_meeting_popup_selecthd.png")));
    m_arrow->setStyleSheet(QStringLiteral(
        "QPushButton{background:transparent;border:none;}QPushButton:hover{background:"
        "transparent;border:none;}QPushButton:pressed{background:transparent;border:none;}"));
    connect(m_arrow, &QPushButton::clicked, this, [this] { Q_EMIT signal_clicked(true); });
    m_unit = new QLabel(tr("Minutes"), this);
    m_unit->setObjectName(QStringLiteral("lb_unit"));
    // As tall as the arrow and at least as wide; wider where the unit's
    // text needs it ("Minutes" does not fit in 32 pixels).
    m_unit->setFixedHeight(int(32 * m_ratio));
    m_unit->setMinimumWidth(int(32 * m_ratio));
    m_unit->setStyleSheet(QStringLiteral("QLabel{background:transparent;border:none;font-family:"
                                         "\"Microsoft YaHei\";font-weight:400;color:#808286;"
                                         "font-size:%1px;}")
                              .arg(m_ratio == 1.5f ? 21 : 14));
    m_unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layout = new QHBoxLayout;
}

PelmarkShareLimitComboBox::~PelmarkShareLimitComboBox()
{
    // Installed, the layout belongs to the line edit; otherwise it is ours.
    if (layout() != m_layout)
        delete m_layout;
}

void PelmarkShareLimitComboBox::setLayoutMode(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    QMargins margins = textMargins();
    if (mode == 0) {
        margins.setRight(m_arrow->width());
        m_layout->addStretch();
        m_layout->addWidget(m_unit, 0, Qt::AlignVCenter);
        m_layout->addWidget(m_arrow, 1, Qt::AlignVCenter);
    } else {
        margins.setLeft(margins.left() + m_arrow->width() + 10);
        m_layout->setSpacing(0);
        m_layout->addWidget(m_unit, 0, Qt::AlignVCenter);
        m_layout->addWidget(m_arrow, 1, Qt::AlignVCenter);
        m_layout->addStretch();
    }
    setTextMargins(margins);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (layout() != m_layout)
        setLayout(m_layout);
}

void PelmarkShareLimitComboBox::setUnitVisible(bool visible)
{
    m_unit->setVisible(visible);
}

void PelmarkShareLimitComboBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT signal_clicked(false);
    // The generic press handling: the text cursor stays where it is.
    QWidget::mousePressEvent(event);
}

} // namespace Zq::RDaveVOView

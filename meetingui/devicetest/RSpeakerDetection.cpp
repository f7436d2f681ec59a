/*
 * Adds a horizontal volume slider to the shared audio page and reports its moves through
 * signal_volumeChanged, while setVolume places it silently.
 */
#include "meetingui/devicetest/RSpeakerDetection.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

RSpeakerDetection::RSpeakerDetection(QWidget *parent)
    : RAudioDetectionPage(QStringLiteral("RSpeakerDetection"), parent)
{
    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setObjectName(QStringLiteral("volumeSlider"));
    m_volume->setRange(0, 255);
    setCaption(tr("Speaker"));
    pageLayout()->insertWidget(kLevelRow, m_volume);
    pageLayout()->addStretch();
    connect(m_volume, &QSlider::valueChanged, this, &RSpeakerDetection::signal_volumeChanged);
    setTestState(true, false);
}

RSpeakerDetection::~RSpeakerDetection() = default;

void RSpeakerDetection::setVolume(int position)
{
    // Holds back valueChanged until the scope ends, so a position set by code is not reported as a
    // user's move. The slider clamps to its range: 300 becomes 255.
    const QSignalBlocker block(m_volume);
    m_volume->setValue(position);
}

int RSpeakerDetection::volume() const
{
    return m_volume->value();
}

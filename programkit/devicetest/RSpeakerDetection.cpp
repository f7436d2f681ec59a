/*
 * Adds a volume slider and a level bar, both on a 0 to 255 scale, to the rows of the base page. A
 * move of the slider by the user leaves as signal_volumeChanged, while positions that come in
 * through setVolume or followVolume stay silent. Playout levels are scaled and reach only the bar.
 */
#include "programkit/devicetest/RSpeakerDetection.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

RSpeakerDetection::RSpeakerDetection(QWidget *parent)
    : RAudioDetectionPage(QStringLiteral("RSpeakerDetection"), parent)
{
    // The slider says what it sets: the speaker's volume.
    auto *volumeCaption = new QLabel(tr("Volume"), this);
    volumeCaption->setObjectName(QStringLiteral("volumeLabel"));
    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setObjectName(QStringLiteral("volumeSlider"));
    m_volume->setAccessibleName(tr("Volume"));
    volumeCaption->setBuddy(m_volume);
    m_volume->setRange(0, 255);
    m_level = new QProgressBar(this);
    m_level->setObjectName(QStringLiteral("levelBar"));
    m_level->setRange(0, 255);
    m_level->setValue(0);
    m_level->setTextVisible(false);
    setCaption(tr("Speaker"));
    setEmptyText(tr("No speaker was found"));
    pageLayout()->insertWidget(kLevelRow, volumeCaption);
    pageLayout()->insertWidget(kLevelRow + 1, m_volume);
    pageLayout()->insertWidget(kLevelRow + 2, m_level);
    pageLayout()->addStretch();
    connect(m_volume, &QSlider::valueChanged, this, &RSpeakerDetection::signal_volumeChanged);
    setTestState(true, false);
}

RSpeakerDetection::~RSpeakerDetection() = default;

void RSpeakerDetection::setVolume(int position)
{
    // Holds until the method returns, so setValue emits no valueChanged and signal_volumeChanged
    // stays quiet.
    const QSignalBlocker block(m_volume);
    m_volume->setValue(position);
}

void RSpeakerDetection::followVolume(int position)
{
    // A position that arrives during a drag is dropped, not kept for later.
    if (!m_volume->isSliderDown())
        setVolume(position);
}

int RSpeakerDetection::volume() const
{
    return m_volume->value();
}

void RSpeakerDetection::showOutputLevel(int level)
{
    // 9000 gives 2295000 / 18000 = 127. The product is taken in 64 bits because a large int times
    // 255 would overflow; levels out of range end at 0 or 255.
    m_level->setValue(qBound(0, int(qint64(level) * 255 / 18000), 255));
}

int RSpeakerDetection::levelShown() const
{
    return m_level->value();
}

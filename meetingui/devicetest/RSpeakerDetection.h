#pragma once

#include "meetingui/devicetest/RAudioDetectionPage.h"

class QSlider;

// The wizard's speaker page: output device, volume and the playback test.
class RSpeakerDetection : public RAudioDetectionPage
{
    Q_OBJECT
public:
    explicit RSpeakerDetection(QWidget *parent = nullptr);
    ~RSpeakerDetection() override;

    // Moves the volume slider without running its change handling.
    void setVolume(int position);
    int volume() const;

Q_SIGNALS:
    void signal_volumeChanged(int position);

protected:
    QString startText() const override { return tr("start"); }
    QString stopText() const override { return tr("stop"); }

private:
    QSlider *m_volume = nullptr;
};

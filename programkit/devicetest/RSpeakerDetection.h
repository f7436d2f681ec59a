#pragma once

#include "programkit/devicetest/RAudioDetectionPage.h"

class QProgressBar;
class QSlider;

// The wizard's speaker page: output device, volume, the playback test and
// the level of what the test plays.
class RSpeakerDetection : public RAudioDetectionPage
{
    Q_OBJECT
public:
    explicit RSpeakerDetection(QWidget *parent = nullptr);
    ~RSpeakerDetection() override;

    // Moves the volume slider without running its change handling.
    void setVolume(int position);
    // A volume changed elsewhere (the desktop's mixer): the slider follows
    // unless the user is dragging it, whose own changes come back late.
    void followVolume(int position);
    int volume() const;
    // Shows a playout level (0 … 18000, as the microphone page) on the
    // 0 … 255 bar.
    void showOutputLevel(int level);
    int levelShown() const;

Q_SIGNALS:
    void signal_volumeChanged(int position);

protected:
    QString startText() const override { return tr("start"); }
    QString stopText() const override { return tr("stop"); }

private:
    QSlider *m_volume = nullptr;
    QProgressBar *m_level = nullptr;
};

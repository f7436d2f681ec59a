/*
 * Turns mouse positions into percentages: press and drag store the choice and move the handle, and
 * release emits that stored choice, followed by sig_sliderStatus(true) to end the false sent on
 * press and move.
 */
#include "programs/player/RMediaPlayerSlider.h"

#include <QMouseEvent>

#include <algorithm>

RMediaPlayerSlider::RMediaPlayerSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 100);
}

int RMediaPlayerSlider::valueAt(int x) const
{
    if (width() <= 0)
        return minimum();
    // At width 200, x = 150 gives 75; a drag past either end is clamped to 0 or 100.
    const double value = minimum() + double(maximum() - minimum()) * double(x) / double(width());
    return static_cast<int>(std::clamp(value, double(minimum()), double(maximum())));
}

void RMediaPlayerSlider::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    emit sig_sliderStatus(false);
    m_pressed = true;
    m_chosen = valueAt(event->pos().x());
    setValue(m_chosen);
}

void RMediaPlayerSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
    emit sig_sliderStatus(false);
    if (m_pressed) {
        m_chosen = valueAt(event->pos().x());
        setValue(m_chosen);
    }
}

void RMediaPlayerSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    m_pressed = false;
    emit sig_sliderMoved(m_chosen);
    emit sig_sliderStatus(true);
}

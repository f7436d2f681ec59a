#pragma once

#include <QString>
#include <QWidget>

#include <array>

#include "mivarexsharewindow_export.h"

class QGraphicsTextItem;
class RWaterMarkGraphicsView;

namespace Zq::RDaveVOView {

// The watermark over a received share: five diagonal grey bands of the
// watermark text across the shared content, letting every click through.
// A band holds the text as often as it takes to cross the overlay's own
// diagonal, laid out again when the overlay's size changes.
class MIVAREXSHAREWINDOW_EXPORT PelmarkShareWaterMark : public QWidget
{
    Q_OBJECT
public:
    explicit PelmarkShareWaterMark(QWidget *parent = nullptr);
    ~PelmarkShareWaterMark() override;

    void setWaterMarkText(const QString &text);
    // How many copies a band of `text` gets over a diagonal of `diagonal`
    // pixels (at least three of a non-empty text).
    static int repeatCount(const QString &text, double diagonal);

    QGraphicsTextItem *band(int index) const { return m_bands[size_t(index)]; }
    RWaterMarkGraphicsView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutText();
    void placeBands();

    RWaterMarkGraphicsView *m_view = nullptr;
    std::array<QGraphicsTextItem *, 5> m_bands{};
    QString m_source;
    QString m_text;
};

} // namespace Zq::RDaveVOView

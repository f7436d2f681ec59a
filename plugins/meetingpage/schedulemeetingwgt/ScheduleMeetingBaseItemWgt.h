#pragma once

#include <QWidget>

class QFile;
class QFrame;
class QLabel;

namespace Pelmark {

class BaseBtn;

// The look of one chosen participant or terminal: its name, cut to 140
// scaled pixels, in a frame with a delete corner. The chooser's delegate
// never shows it; it renders it into each chip of the list.
class ScheduleMeetingBaseItemWgt : public QWidget
{
    Q_OBJECT
public:
    explicit ScheduleMeetingBaseItemWgt(QWidget *parent = nullptr);
    ~ScheduleMeetingBaseItemWgt() override;

    void setDisplayText(const QString &text);
    // "CurStyle" 1 on the frame and the corner while the pointer is on the chip.
    void setHoverStyle(bool hover);
    // The text unchanged when narrower than maxWidth, else cut at the right.
    static QString getElidedText(const QFont &font, const QString &text, int maxWidth);

    QFrame *frame() const { return m_frame; }
    QLabel *displayLabel() const { return m_display; }
    BaseBtn *clickedLabel() const { return m_clicked; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private Q_SLOTS:
    void slot_clicked();

private:
    // Loads the skin's sheet once in the widget's life.
    void loadStyleSheet(const QString &path);
    void repolish(QWidget *w);

    QFrame *m_frame = nullptr;
    QLabel *m_display = nullptr;
    BaseBtn *m_clicked = nullptr;
    QFile *m_styleFile = nullptr;
    float m_ratio = 1.0f;
};

} // namespace Pelmark

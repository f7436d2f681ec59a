#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QColor;
class QLabel;
class QPixmap;
class QSize;
class QPushButton;

// A small back header: an icon and a caption; a left press on it asks to go
// back.
class MIVAREXWINDOW_EXPORT BackWgt : public QWidget
{
    Q_OBJECT
public:
    explicit BackWgt(QWidget *parent = nullptr);
    ~BackWgt() override;

    void setFormLabelText(const QString &text);
    QLabel *caption() const { return m_caption; }
    QPushButton *icon() const { return m_icon; }
    // A back arrow ("<") drawn in `colour`, for back buttons that have no
    // image of their own without the skin.
    static QPixmap backArrow(const QSize &size, const QColor &colour);

Q_SIGNALS:
    void signal_return();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPushButton *m_icon = nullptr;
    QLabel *m_caption = nullptr;
};

#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;

namespace Zq::RDaveVOView {

// One choice of the share-source chooser: a picture, a small icon and a
// text; checked by a click, which it reports with its type, window and
// screen. The chooser's own tile until the widget kit's radio tile is
// merged, with the operations the chooser needs of it.
class MIVAREXWINDOW_EXPORT RApplyShareTile : public QWidget
{
    Q_OBJECT
public:
    explicit RApplyShareTile(QWidget *parent = nullptr);
    ~RApplyShareTile() override;

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    void setHwnd(quint64 window) { m_window = window; }
    quint64 getHwnd() const { return m_window; }
    void setScreenName(const QString &name) { m_screen = name; }
    QString screenName() const { return m_screen; }
    void setText(const QString &text);
    QString text() const;
    void setIcon(const QPixmap &icon);
    // The picture of the tile (a thumbnail) or, for a minimised window, its
    // icon in place of the picture.
    void setLabelImage(const QPixmap &picture);
    void setLabelIconImage(const QPixmap &icon);
    QPixmap labelImage() const { return m_shown; }
    bool showsIcon() const { return m_showsIcon; }

Q_SIGNALS:
    void signal_clicked(int type, quint64 window);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyStyle();

    bool m_checked = false;
    int m_type = 0;
    quint64 m_window = 0;
    QString m_screen;
    bool m_showsIcon = false;
    QPixmap m_shown;
    QLabel *m_picture = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
};

} // namespace Zq::RDaveVOView

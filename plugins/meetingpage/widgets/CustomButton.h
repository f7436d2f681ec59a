#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace Pelmark {

// One tile of the navigation list: the entry's icon and title. It handles no
// event itself, so a press on it reaches the list row beneath.
class CustomButton : public QWidget
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);
    ~CustomButton() override;

    // Shows the picture of a resource path, at the picture's own size.
    void setIcon(const QString &path);
    void setText(const QString &text);
    // Grows the tile's margins and spacing by the display ratio.
    void setMarginByRatio(const float &ratio);

    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *textLabel() const { return m_textLabel; }
    QHBoxLayout *contentLayout() const { return m_layout; }

private:
    float m_ratio = 1.0F;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QHBoxLayout *m_layout = nullptr;
};

} // namespace Pelmark

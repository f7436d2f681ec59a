#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The card that frames one layout thumbnail: the thumbnail area and a title
// label under it.
class ModelLayout : public QWidget
{
    Q_OBJECT
public:
    explicit ModelLayout(QWidget *parent = nullptr);
    ~ModelLayout() override;

    void addItemWidget(QWidget *item);
    void setCardStyle(const QString &sheet);
    void setTitleStyle(const QString &sheet);
    void setCenterStyle(const QString &sheet);
    void setItemMargins(int left, int top, int right, int bottom);

Q_SIGNALS:
    void signal_layoutClicked(int model);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *m_body = nullptr;
    QWidget *m_center = nullptr;
    QVBoxLayout *m_items = nullptr;
    QLabel *m_title = nullptr;
};

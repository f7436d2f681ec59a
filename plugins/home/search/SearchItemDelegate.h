#pragma once

#include <QFrame>
#include <QString>
#include <QStyledItemDelegate>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;
class SearchItemCommonModel;

// The small widget a result row is drawn from: picture, main line and one
// second line.
class SearchItemFrame : public QFrame
{
    Q_OBJECT
public:
    explicit SearchItemFrame(QWidget *parent = nullptr);
    ~SearchItemFrame() override;

    void setRatio(float ratio);
    float ratio() const;
    void setIcon(QString path);
    void setFirstTitle(QString text);
    void setSecondTitle(QString text);
    void setSecondContext(QString text);
    void setSelected(bool selected);
    QString elidedText(QString text, int line) const;

    QLabel *firstTitleLabel() const;
    QLabel *secondTitleLabel() const;
    QLabel *secondContextLabel() const;

private:
    float m_ratio = 1.0f;
    QWidget *m_itemWidget = nullptr;
    QWidget *m_iconWidget = nullptr;
    QWidget *m_firstWidget = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_first = nullptr;
    QLabel *m_secondTitle = nullptr;
    QLabel *m_secondContext = nullptr;
    QHBoxLayout *m_row = nullptr;
    QVBoxLayout *m_lines = nullptr;
};

// Paints each row by rendering the frame with the row's texts, every match
// of the search text marked in the skin's accent colour. Row texts come from
// the server: they are escaped before any mark is put in.
class SearchItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    SearchItemDelegate(SearchItemCommonModel *model, QObject *parent = nullptr);
    ~SearchItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The text escaped, each occurrence of needle wrapped in the tag (whose
    // %1 takes the escaped match); a plain, literal comparison.
    static QString markMatches(const QString &text, const QString &needle, const QString &tag);
    SearchItemFrame *frame() const;

private:
    SearchItemCommonModel *m_model = nullptr;
    SearchItemFrame *m_frame = nullptr;
};

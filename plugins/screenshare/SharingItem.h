#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace Kestiva {

// One row of the share history list: the meeting's name, its number and
// the time of the share.
class SharingItem : public QWidget
{
    Q_OBJECT
public:
    explicit SharingItem(QWidget *parent = nullptr);
    ~SharingItem() override;

    void setItemTexts(const QString &name, const QString &sharingId, const QString &time);
    QString sharingId() const;
    QString name() const;
    QString time() const;

private:
    QLabel *m_name = nullptr;
    QLabel *m_id = nullptr;
    QLabel *m_time = nullptr;
};

} // namespace Kestiva

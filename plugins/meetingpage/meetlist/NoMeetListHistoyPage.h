#pragma once

#include <QWidget>

class QLabel;

namespace Pelmark {

// The placeholder of an empty meeting list: an icon (from the skin) and
// "Conference list is empty", centred.
class NoMeetListHistoyPage : public QWidget
{
    Q_OBJECT
public:
    explicit NoMeetListHistoyPage(QWidget *parent = nullptr);
    void retranslate();
    QLabel *textLabel() const { return noMeetListLable; }

private:
    QLabel *noMeetListIcon = nullptr;
    QLabel *noMeetListLable = nullptr;
};

} // namespace Pelmark

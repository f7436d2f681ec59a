#pragma once

#include <QObject>
#include <QString>

#include "lomadex_export.h"

namespace Lomadex {

// Joins the style sheets of a folder into one text, smallest file first, so
// that the largest file's rules win where two files style the same thing.
class LOMADEX_EXPORT ZQReadQssFile : public QObject
{
    Q_OBJECT
public:
    explicit ZQReadQssFile(QObject *parent = nullptr);
    ~ZQReadQssFile() override;

    QString readAllQssFile(QString folder);
};

} // namespace Lomadex

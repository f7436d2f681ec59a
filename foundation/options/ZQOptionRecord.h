#pragma once

#include <QString>

namespace ZQ {

// What the command-line option parser remembers of one registered option.
struct ZQOptionRecord
{
    int id = -1;
    QString longName;
    QString shortName;
    QString description;
};

} // namespace ZQ

#pragma once

#include "lomadex_export.h"

#include <QFileSystemWatcher>

// The one file-system watcher of the process: components add the paths they care about and
// connect to fileChanged.
class LOMADEX_EXPORT RFileSystemWatcher : public QFileSystemWatcher
{
    Q_OBJECT
public:
    static RFileSystemWatcher *instance();
    ~RFileSystemWatcher() override;

private:
    RFileSystemWatcher();
};

/*
 * Creates the shared watcher on first use, without a parent, and never deletes it.
 */
#include "foundation/display/RFileSystemWatcher.h"

RFileSystemWatcher::RFileSystemWatcher()
    : QFileSystemWatcher(nullptr)
{}

RFileSystemWatcher::~RFileSystemWatcher() = default;

RFileSystemWatcher *RFileSystemWatcher::instance()
{
    static RFileSystemWatcher *watcher = new RFileSystemWatcher;
    return watcher;
}

#include "platform/Trash.h"

#include <gio/gio.h>

namespace kolvex {

// GIO writes the trash entries the way desktop file managers read them. The local file system's
// own GVfs is asked directly, so that no further GIO module is loaded for a local path.
bool moveToUserTrash(const QByteArray& path) {
    if (path.isEmpty())
        return false;
    GFile* file = g_vfs_get_file_for_path(g_vfs_get_local(), path.constData());
    GError* error = nullptr;
    const bool taken = g_file_trash(file, nullptr, &error);
    if (error)
        g_error_free(error);
    g_object_unref(file);
    return taken;
}

}  // namespace kolvex

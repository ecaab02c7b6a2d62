/*
 * Lists a folder's files in one walk, without subfolders. Each file's state is kept with the place
 * where its name starts in one shared text, and a name is cut out between its start and the next
 * file's start. Each read clears what was there before. The indexes that state, name and entry
 * take are places in the last read.
 */
#include "operations/ListedFiles.h"

namespace kolvex {

Listing ListedFiles::read(const OperationContext& context, const OpenFolder& folder) {
    m_files.clear();
    m_names.clear();
    const bool readable = context.fileSystem.walk(folder, {.files = true, .folders = false, .sizeAndTime = true},
                                                  [&](const WalkEntry& entry) {
                                                      // stopPending leaves the request for the main loop
                                                      // to take. Returning false ends the walk at this
                                                      // file, and the files listed before it stay in the
                                                      // list.
                                                      if (stopPending(context))
                                                          return false;
                                                      // The start is taken before the name is appended, so
                                                      // it is where this name begins: "a.txt" then "bb"
                                                      // start at 0 and 5, and the text is 7 long.
                                                      m_files.append({entry.state, m_names.size()});
                                                      m_names.append(entry.name);
                                                      return true;
                                                  });
    // An unreadable folder is reported as such even if some files were listed. A walk stopped
    // before its first file reads as Empty.
    if (!readable)
        return Listing::Unreadable;
    return m_files.isEmpty() ? Listing::Empty : Listing::Listed;
}

QStringView ListedFiles::name(qsizetype index) const {
    const qsizetype at = m_files[index].nameAt;
    // The last file's name runs to the end of the text: with the example above, index 1 gives the
    // slice from 5 to 7, which is "bb".
    const qsizetype end = index + 1 < m_files.size() ? m_files[index + 1].nameAt : m_names.size();
    return QStringView(m_names).sliced(at, end - at);
}

FileEntry ListedFiles::entry(qsizetype index, const QString& folder) const {
    return {folder, name(index).toString(), m_files[index].state};
}

}  // namespace kolvex

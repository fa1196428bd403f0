#pragma once

#include <QString>

// The folder that holds the executable: every data file of the program lives there.
namespace ProgramFolder {

// The folder's path with a trailing separator.
QString path();

// Full path of a file or subfolder of the program folder.
QString file(const QString& name);

// Full path of a file in `folder`, or in the program folder when `folder` is empty: the command line
// works on any folder, the windows on their own.
QString file(const QString& name, const QString& folder);

// Tests point the program at a temporary folder; an empty path restores the executable's folder.
void setPath(const QString& folder);

} // namespace ProgramFolder

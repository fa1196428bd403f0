#pragma once

// The settings files of the program folder, beside the archives and the password file.
namespace SettingsFiles {

inline constexpr char letterhead[] = "Torvale.ini";  // the work-order letterhead, the due-date list's span
inline constexpr char numbering[] = "Contratti.ini"; // the numbering start of the work-order sheets

} // namespace SettingsFiles

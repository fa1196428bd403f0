#pragma once

#include <QString>
#include <optional>

// The access password, stored scrambled as upper-case hexadecimal in "unins000.dll".
namespace Password {

inline constexpr char fileName[] = "unins000.dll";
inline constexpr char section[] = "Accesso";
inline constexpr char key[] = "Valore";

// Two hexadecimal digits per character, every character scrambled however long the text.
QString scramble(QStringView plain);

// The plain text of a stored value; a single trailing digit is ignored; nothing when a pair is not
// hexadecimal.
std::optional<QString> unscramble(QStringView hex);

// The form in which an entry is compared with the stored password: trimmed, ASCII letters in upper
// case, and only characters the stored form can hold.
QString normalizedEntry(QStringView entry);

// The stored password of the program folder's password file, unscrambled and trimmed; empty when the
// file, section or key is missing. Throws StorageError when the file cannot be read or the stored
// value is not hexadecimal.
QString readStored();

// Stores `entry` (normalized as the login compares it) as the new password. Throws StorageError.
void store(QStringView entry);

} // namespace Password

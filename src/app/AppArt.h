#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the login, launcher and splash windows, drawn in code so that they stay sharp
// and need no files beside the program.
namespace AppArt {

enum class Tile { Clients, Fleet, WorkOrders };

// The band at the top of the two password windows: a padlock (login) or a key (change) and a caption.
QPixmap accessBanner(int width, int height, const QString& caption, const QString& subtitle, bool key);

// The launcher's title band: the program's emblem, name and subtitle.
QPixmap launcherTitle(int width, int height);

// A tile's photograph, 298 by 388.
QPixmap tilePhoto(Tile tile);

// A tile's button, 258 by 45, with the application's name; lighter while the mouse is over it.
QPixmap tileButton(const QString& caption, bool hover);

// The pictures of the launcher's bottom bar: an icon and its caption, 52 high and 150 wide unless
// the caption needs more.
enum class Command { Help, About, Site, Exit, Backup };
QPixmap commandPicture(Command command, bool hover);

// The maker's card shown by the splash window.
QPixmap makerCard(int width, int height);

} // namespace AppArt

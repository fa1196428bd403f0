#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Torvale need.
# Only missing packages are installed, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build git
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n
  qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins x11-utils xdotool
  libsimpleini-dev libzip-dev libssl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev sqlite3 zip
  fonts-liberation2 fonts-liberation fonts-dejavu-core
  poppler-utils xvfb xauth imagemagick
  python3 libreoffice-calc-nogui python3-icalendar
  clang-format clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installazione pacchetti mancanti: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=600 update -qq
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

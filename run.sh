#!/usr/bin/env bash
# Installs what is missing, builds Torvale (Release), lays out the program folder dist/Torvale/ and
# starts the program from it. With --build-only it stops before starting.
set -euo pipefail
cd "$(dirname "$0")"

build_only=0
[ "${1:-}" = "--build-only" ] && build_only=1

bash scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVALE_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"
cmake --install "$build" --prefix dist/Torvale

echo "Cartella del programma: $(pwd)/dist/Torvale"
[ "$build_only" -eq 1 ] && exit 0

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Nessuno schermo disponibile: avvio di Torvale in un server X virtuale (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dist/Torvale/torvale
fi
exec dist/Torvale/torvale

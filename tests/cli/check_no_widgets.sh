#!/bin/sh
# torvale-cli runs on servers and in scripts: it must load no widget or printing library, only Qt Core
# and Gui (for the PDF writer and the pictures).
set -eu
cli="$1"
needed=$(readelf -d "$cli" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "no dynamic dependencies read from $cli"; exit 1; }
echo "$needed"
for library in libQt6Widgets libQt6PrintSupport libQt6Multimedia; do
    if echo "$needed" | grep -q "^$library"; then
        echo "torvale-cli needs $library"
        exit 1
    fi
done
echo "$needed" | grep -q '^libQt6Core' || { echo "libQt6Core missing from the list: wrong file?"; exit 1; }

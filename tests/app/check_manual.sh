#!/bin/sh
# The manual laid out at build time: A4, a title page and every help page as a chapter.
set -eu
pdf="$1"
info=$(pdfinfo "$pdf")
echo "$info" | grep -q "A4" || { echo "not A4"; exit 1; }
text=$(pdftotext -layout "$pdf" -)
for title in "Guida all'utilizzo del software" "1. Uno sguardo a Torvale" "2. App Anagrafica Clienti" \
    "3. App Parco Automezzi" "4. App Schede Interventi" "5. Esportazione archivio clienti in Excel" \
    "6. Esportazione archivio veicoli in Excel" '"chiaveiniziale"'; do
    count=$(printf '%s\n' "$text" | grep -cF -- "$title" || true)
    # Chapter titles appear twice: in the contents and at the chapter's start.
    case "$title" in
        [0-9].*) want=2 ;;
        *) want=1 ;;
    esac
    [ "$count" -ge "$want" ] || { echo "missing: $title ($count)"; exit 1; }
done
pages=$(echo "$info" | sed -n 's/^Pages: *//p')
[ "$pages" -ge 7 ] || { echo "only $pages pages"; exit 1; }

#!/usr/bin/env bash
# Builds the benchmarks in Release, generates the 100,000-record archives once (about 1.8 GB in
# bench-data/, or in $TORVALE_BENCH_DATA) and runs torvale-bench and torvale-sortbench. Extra
# arguments go to both, for example --benchmark_filter=clienti.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/bench"
data="${TORVALE_BENCH_DATA:-$root/bench-data}"
export TORVALE_BENCH_DATA="$data"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVALE_BENCH=ON -DTORVALE_TESTS=OFF
cmake --build "$build" --target torvale-genarchive torvale-bench torvale-sortbench --parallel 2

mkdir -p "$data"
declare -A sizes=([interventi]=11895 [clienti]=3011 [autoparco]=3370)
declare -A files=([interventi]=Schede_Interventi_Carrozzeria.pro [clienti]=Clienti.pro [autoparco]=Parco_Automezzi.pro)
for kind in interventi clienti autoparco; do
  file="$data/${files[$kind]}"
  if [ "$(stat -c %s "$file" 2>/dev/null || echo 0)" -ne $((100000 * ${sizes[$kind]})) ]; then
    "$build/bench/torvale-genarchive" "$kind" 100000 "$data"
  fi
done

"$build/bench/torvale-bench" "$@"
"$build/bench/torvale-sortbench" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds in Debug with warnings as errors and runs every test through CTest.
#   ./test.sh             the everyday build and run, in build/debug
#   ./test.sh --sanitize  the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer in
#                         build/asan, stopping at the first error, then a short libFuzzer run of the
#                         record decoders and the INI and password readers (build/fuzz, clang)
set -euo pipefail
cd "$(dirname "$0")"

sanitize=0
case "${1:-}" in
  "") ;;
  --sanitize) sanitize=1 ;;
  *) echo "Uso: ./test.sh [--sanitize]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh

# A compiler cache, where one is installed, makes rebuilds of several checkouts cheap; CI has none.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

start=$SECONDS
if [ "$sanitize" = 0 ]; then
  build=build/debug
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVALE_WERROR=ON -DTORVALE_TESTS=ON "${launcher[@]}"
  cmake --build "$build" --parallel "$(nproc)"
  built=$SECONDS
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 120
  echo "Build e test completati: build $((built - start)) s, test $((SECONDS - built)) s."
  exit 0
fi

# The first report ends the run; the test binaries, torvale-cli and the programs the tests start all
# inherit these settings. Leaks inside the system's own libraries (fonts, the loader) are not ours;
# strndup is not watched because the X keyboard library, which we do not build, trips it.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:allow_user_segv_handler=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_strndup=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"

build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVALE_WERROR=ON -DTORVALE_TESTS=ON \
  -DTORVALE_SANITIZE=ON "${launcher[@]}"
cmake --build "$build" --parallel "$(nproc)"
built=$SECONDS
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
tested=$SECONDS

# libFuzzer needs clang; the fuzz target alone is built, with its libraries, in its own folder.
fuzz=build/fuzz
cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 -DTORVALE_TESTS=ON \
  -DTORVALE_FUZZ=ON "${launcher[@]}"
cmake --build "$fuzz" --target torvale-fuzz --parallel "$(nproc)"
# The fuzzer adds what it finds to its first folder: a scratch copy, never the corpus in git.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp tests/fuzz/corpus/* "$scratch/"
"$fuzz/tests/fuzz/torvale-fuzz" -max_total_time="${TORVALE_FUZZ_SECONDS:-30}" -max_len=16384 -timeout=10 \
  -artifact_prefix="$fuzz/" \
  -print_final_stats=1 "$scratch" tests/fuzz/corpus
echo "Build e test con i sanitizer completati in $((SECONDS - start)) s: build $((built - start)) s," \
  "test $((tested - built)) s, fuzz (build e prova) $((SECONDS - tested)) s."

#!/usr/bin/env bash
# Installs what is missing, builds in Debug with warnings as errors and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

build=build/debug
# A compiler cache, where one is installed, makes rebuilds of several checkouts cheap; CI has none.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVALE_WERROR=ON -DTORVALE_TESTS=ON "${launcher[@]}"
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 120

#!/usr/bin/env bash
# Installs what is missing, builds in Debug with warnings as errors and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

build=build/debug
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVALE_WERROR=ON -DTORVALE_TESTS=ON
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 120

#!/usr/bin/env bash
# Builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DHX_BUILD_BENCH=OFF >/dev/null
cmake --build build --target hengxuan
exec ./build/hengxuan "$@"

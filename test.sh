#!/usr/bin/env bash
# Builds everything and runs every test under Xvfb, then the engine tests
# once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHX_SANITIZE=ON -DHX_BUILD_UI=OFF -DHX_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

# ---- Fuzz regression -------------------------------------------------------
# Every libFuzzer target under fuzz/ (a clang build of its own) runs over its
# seed corpus, then over a fixed number of inputs generated from a fixed seed.
# Generated inputs go to a scratch folder; a failing input is kept in
# build-fuzz/artifacts/.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHX_FUZZ=ON -DHX_BUILD_UI=OFF -DHX_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target hx_fuzz -j "$jobs"
fuzz_scratch=$(mktemp -d)
trap 'rm -rf "$fuzz_scratch"' EXIT
mkdir -p build-fuzz/artifacts
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  mkdir -p "$fuzz_scratch/$name"
  echo "fuzz_$name: seed corpus and 20000 generated inputs"
  if ! "build-fuzz/fuzz_$name" -runs=20000 -seed=1 -artifact_prefix="build-fuzz/artifacts/$name-" \
      "$fuzz_scratch/$name" "fuzz/corpus/$name" >"$fuzz_scratch/$name.log" 2>&1; then
    tail -n 30 "$fuzz_scratch/$name.log"
    echo "fuzz_$name failed; its input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
done

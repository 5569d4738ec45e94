#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# The fuzz corpora are replayed by a g++ build with AddressSanitizer and UBSan (fuzz_replay_*).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRETOS_WERROR=ON -DKRETOS_FUZZ_REPLAY=ON
cmake --build build
ctest --test-dir build --output-on-failure

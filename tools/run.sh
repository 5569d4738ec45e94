#!/usr/bin/env bash
# One command from a fresh checkout to the running program: installs the Debian packages,
# builds (into build/) and starts KRETOS. Arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build --target kretos -j"$(nproc 2>/dev/null || echo 2)"
exec build/bin/kretos

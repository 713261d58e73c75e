#!/usr/bin/env bash
# Configures and builds everything into build/<name> (default: build/dev).
# Usage: scripts/build.sh [name] [extra cmake -D options...]
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-dev}
shift || true
cmake -S . -B "build/$name" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "build/$name"

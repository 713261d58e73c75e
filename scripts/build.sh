#!/usr/bin/env bash
# Configures and builds into build/<name> (default: build/dev): everything, or just the targets named.
# Usage: scripts/build.sh [name] [extra cmake -D options...] [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-dev}
shift || true
options=()
targets=()
for arg in "$@"; do
  case $arg in
    -D*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
cmake -S . -B "build/$name" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "build/$name" "${targets[@]}"

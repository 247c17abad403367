#!/usr/bin/env bash
# Fails, naming the files, when a tracked .cpp or .h differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
drifted=()
for file in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
    drifted+=("$file")
  fi
done
if [ ${#drifted[@]} -gt 0 ]; then
  printf 'format drift (run clang-format -i): %s\n' "${drifted[@]}"
  exit 1
fi
echo "format: ${#files[@]} files clean"

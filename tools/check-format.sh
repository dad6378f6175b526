#!/usr/bin/env bash
# Fails, naming the files, when a tracked .cpp or .h differs from what the committed
# .clang-format makes of it. CLANG_FORMAT picks another binary (the style is clang-format 14's).
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
failed=()
for f in "${files[@]}"; do
  if ! "$clang_format" --dry-run --Werror "$f"; then failed+=("$f"); fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Not formatted with .clang-format (run: $clang_format -i FILE):" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "Format: ${#files[@]} files clean"

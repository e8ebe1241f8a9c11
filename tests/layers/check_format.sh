#!/usr/bin/env bash
# Fails on a C++ file of the project that clang-format would change, and
# names each one: every file follows the repository's .clang-format.
#   check_format.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/install-deps.sh installs it)"
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
fi
changed=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || changed+=("$f")
done
[ ${#changed[@]} -eq 0 ] || printf 'clang-format would change %s\n' "${changed[@]}"
echo "${#files[@]} files read, ${#changed[@]} to format"
[ ${#changed[@]} -eq 0 ]

#!/usr/bin/env bash
# Fails, naming each file, when a C++ file of the project is not as clang-format (.clang-format)
# writes it. Usage: check-format.sh [source-dir]; --fix rewrites them instead.
set -euo pipefail

fix=false
if [[ "${1:-}" == --fix ]]; then
  fix=true
  shift
fi
cd "${1:-$(dirname "$0")/..}"

format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z "$format" ]]; then
  echo "check-format: clang-format is not installed (./scripts/setup-debian.sh installs it)" >&2
  exit 2
fi

# The project's own sources: what git tracks, or every C++ file of its folders outside a checkout.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- 'src/*' 'tests/*' 'bench/*' 'fuzz/*' 'tools/*' | grep -E '\.(cpp|h)$' | grep -v '/node_modules/')
else
  mapfile -t files < <(find src tests bench fuzz tools -path '*/node_modules' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print)
fi

if $fix; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
  exit 0
fi

# --dry-run prints a warning per change; one line per file is enough.
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" --dry-run 2>&1 \
  | grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: (warning|error)' | cut -d: -f1 | sort -u || true)
if [[ -n "$bad" ]]; then
  echo "check-format: not formatted (./scripts/check-format.sh --fix rewrites them):"
  echo "$bad"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"

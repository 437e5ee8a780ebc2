#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the copyright and licence lines at the top of every source, build and
# script file that has no licence line yet (after a #! line or an XML
# declaration). With --check it changes nothing: it lists those files and
# fails when there are any. Safe to run again: files with the line are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
copyright="SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# How a file writes a comment, by its name; nothing for the files left as they
# are: pages, notes, translations and inputs whose bytes the tests compare.
comment_style() {
  case "$1" in
    tests/fuzz/corpus/* | */testdata/* | *.html | *.md | *.ts) ;;
    *.cpp | *.h | *.hpp | *.c) echo slashes ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | .ci/* | *.supp | *.dict | *.desktop | \
      .clang-format | .gitignore) echo hash ;;
    *.xml | *.svg | *.qrc) echo xml ;;
    *.[1-8]) echo troff ;;
  esac
}

# The files in question: those git tracks, or every file outside the build
# folders where there is no repository.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files
  else
    find . -type f ! -path './.git/*' ! -path './build*' ! -path './clean-check/*' | sed 's|^\./||'
  fi
}

# Writes the header in the given style before the file's text (after its
# first line when that must stay first), keeping the file's mode.
add_header() {
  local file=$1 style=$2 first="" rest
  rest=$(mktemp)
  case "$style" in
    slashes) printf '// %s\n// %s\n' "$copyright" "$licence" ;;
    hash) printf '# %s\n# %s\n' "$copyright" "$licence" ;;
    xml) printf '<!--\n%s\n%s\n-->\n' "$copyright" "$licence" ;;
    troff) printf '.\\" %s\n.\\" %s\n' "$copyright" "$licence" ;;
  esac >"$rest.header"
  IFS= read -r first <"$file" || true
  if [[ "$first" == "#!"* || "$first" == "<?xml"* ]]; then
    tail -n +2 "$file" >"$rest"
  else
    first=""
    cat "$file" >"$rest"
  fi
  {
    [ -n "$first" ] && printf '%s\n' "$first"
    cat "$rest.header" "$rest"
  } >"$file"
  rm -f "$rest" "$rest.header"
}

missing=0
while IFS= read -r file; do
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  style=$(comment_style "$file")
  [ -n "$style" ] || continue
  # Near the top only: a file that merely mentions the line further down still lacks it.
  awk 'NR > 12 { exit 1 } /SPDX-License-Identifier:/ { found = 1; exit } END { exit !found }' "$file" &&
    continue
  if ((check)); then
    echo "no licence line: $file"
    missing=$((missing + 1))
  else
    add_header "$file" "$style"
    echo "added: $file"
  fi
done < <(list_files)
if ((check && missing)); then
  echo "$missing file(s) lack the SPDX lines; scripts/spdx-headers.sh adds them" >&2
  exit 1
fi

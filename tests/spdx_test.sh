#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source carries the licence's SPDX line in its first three
# lines (after a #! line), in the comment its format has. Exempt by rule: the
# licence itself, formats that have no comment (JSON, pictures and other
# binary files), the fuzz corpora, whose every byte is an input, and the
# translations' .ts files, which lupdate writes whole (comments dropped).
# Lists the files without one and fails.
# Usage: spdx_test.sh SOURCE_DIR
set -eu
cd "$1"
line='SPDX-License-Identifier: GPL-3.0-or-later'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files)
else  # an unpacked source tarball
  files=$(find . -type f ! -path './build*' ! -path '*/node_modules/*' | sed 's|^\./||')
fi
missing=$(
  echo "$files" | while IFS= read -r file; do
    [ -f "$file" ] || continue
    case $file in
      LICENSE | *.json | *.png | *.bmp | *.webp | fuzz/corpus/* | translations/*.ts) continue ;;
    esac
    grep -Iq . "$file" || continue  # binary
    head -n 3 "$file" | grep -q "$line" || echo "$file"
  done
)
if [ -n "$missing" ]; then
  echo "files without the line \"$line\":" >&2
  echo "$missing" >&2
  exit 1
fi
echo "every file carries the SPDX line"

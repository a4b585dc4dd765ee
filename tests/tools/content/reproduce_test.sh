#!/usr/bin/env bash
# The content generators reproduce the committed assets and the C++ classes bound to the UI packages:
# every file they write into a scratch folder must equal the committed one. A hand edit of a generated
# file, or a generator that lost a part, shows here with the file's name.
#   reproduce_test.sh SOURCE_DIR
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/assets" "$scratch/sources"

PYTHONDONTWRITEBYTECODE=1 WRECKCREW_CONTENT_OUT=$scratch/assets WRECKCREW_SOURCES_OUT=$scratch/sources \
  python3 "$source/tools/content/make_all.py" >/dev/null
WRECKCREW_CONTENT_OUT=$scratch/assets bash "$source/tools/make_sounds.sh"

differ=0
while IFS= read -r -d '' file; do
  rel=${file#"$scratch"/}
  case $rel in
    assets/*) committed=$rel ;;
    sources/*) committed=${rel#sources/} ;;
  esac
  if [ ! -e "$source/$committed" ]; then
    echo "generated but not committed: $committed" >&2
    differ=1
  elif ! cmp -s "$file" "$source/$committed"; then
    echo "differs from what its generator writes: $committed" >&2
    diff -u "$source/$committed" "$file" 2>/dev/null | head -20 >&2 || true
    differ=1
  fi
done < <(find "$scratch" -type f -print0)
if [ "$differ" -ne 0 ]; then
  echo "regenerate with: python3 tools/content/make_all.py && bash tools/make_sounds.sh" >&2
  exit 1
fi
echo "content: $(find "$scratch" -type f | wc -l) generated files equal the committed ones"

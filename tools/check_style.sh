#!/usr/bin/env bash
# The style checks: the naming rule of docs/ARCHITECTURE.md ("Names", clang-tidy with a .clang-tidy per
# layer) and the layout of .clang-format (clang-format --dry-run). Fails on the first difference found.
#   bash tools/check_style.sh           the C++ files changed since the merge base with main (and the
#                                       uncommitted ones); the whole tree when there is no main
#   bash tools/check_style.sh --all     the whole tree
# Needs a configured build folder for the compile commands (BUILD_DIR, default build/debug).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/debug}
jobs=${JOBS:-$(nproc)}
roots='^(engine|foundation|app|sdk|ui|ads|store|startup|game|screens|main|tests|bench)/'

all_files() { git ls-files '*.cpp' '*.h' | grep -E "$roots" || true; }
changed_files() {
    local base
    base=$(git merge-base HEAD main 2>/dev/null) || return 1
    { git diff --name-only --diff-filter=d "$base"; git ls-files --others --exclude-standard; } |
        grep -E '\.(cpp|h)$' | grep -E "$roots" | sort -u || true
}

if [[ ${1:-} == --all ]] || ! files=$(changed_files); then files=$(all_files); fi
[[ -n $files ]] || { echo "check_style: no C++ files to check"; exit 0; }
[[ -f $build/compile_commands.json ]] || { echo "check_style: configure $build first (cmake --preset debug)" >&2; exit 2; }

status=0
# Layout.
if ! echo "$files" | xargs -r clang-format --dry-run --Werror 2>/tmp/check_style_format.$$; then
    grep -E '^[^ ].*: (error|warning):' /tmp/check_style_format.$$ | sed 's/ \[-Wclang-format-violations\]//' | sort -u
    echo "check_style: the files above differ from .clang-format (clang-format -i FILE)" >&2
    status=1
fi
rm -f /tmp/check_style_format.$$

# Names: each changed source, and for a changed header the sources beside it that include it.
sources=$(for f in $files; do
    case $f in
        *.cpp) echo "$f" ;;
        *.h) base=${f%.h}; [[ -f $base.cpp ]] && echo "$base.cpp" ;;
    esac
done | sort -u | grep -vE '^(tests|bench)/' || true)
if [[ -n $sources ]]; then
    found=$(echo "$sources" | xargs -r -P "$jobs" -n 4 clang-tidy -p "$build" --quiet \
        --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-sign-conversion 2>/dev/null | grep -E 'error:|warning:' | sort -u || true)
    if [[ -n $found ]]; then
        echo "$found"
        echo "check_style: the names above break the naming rule of docs/ARCHITECTURE.md" >&2
        status=1
    fi
fi
exit $status

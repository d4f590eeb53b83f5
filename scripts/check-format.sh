#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as the checked-in .clang-format says, without
# changing any file: prints the files that clang-format would change and exits non-zero when there are any.
# It runs clang-format 19, which Debian 12 and Debian 13 both carry, so that the layout is the same on both
# (scripts/install-deps.sh installs it). To mend a file: clang-format-19 -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

format=clang-format-19
for tool in "$format" git; do
    if ! command -v "$tool" >/dev/null; then
        echo "check-format: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done
# A .clang-format that this clang-format cannot read would make every file look different: say so instead.
"$format" --dump-config >/dev/null

# The list comes from git, so that build trees and scratch files are never checked. A list that git cannot
# give, or an empty one, would pass on nothing: both are failures.
if ! listing="$(git ls-files '*.cpp' '*.h')"; then
    echo "check-format: git could not list the tracked C++ files" >&2
    exit 1
fi
mapfile -t files <<<"$listing"
if [ -z "$listing" ] || [ ${#files[@]} -eq 0 ]; then
    echo "check-format: git lists no tracked C++ files, so there is nothing to check; is this a clone?" >&2
    exit 1
fi

differ=()
for file in "${files[@]}"; do
    if ! "$format" --dry-run --Werror "$file" >/dev/null 2>&1; then
        differ+=("$file")
    fi
done

if [ ${#differ[@]} -gt 0 ]; then
    echo "check-format: ${#differ[@]} of ${#files[@]} C++ files differ from .clang-format ($("$format" --version)):"
    printf '    %s\n' "${differ[@]}"
    exit 1
fi
echo "check-format: all ${#files[@]} C++ files follow .clang-format ($("$format" --version))"

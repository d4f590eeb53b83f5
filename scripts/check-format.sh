#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as the checked-in .clang-format says, without
# changing any file: prints the files that clang-format would change and exits non-zero when there are any.
# It runs Debian's unversioned clang-format, which follows the release's default version
# (scripts/install-deps.sh installs it). To mend a file: clang-format -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
# A .clang-format that this clang-format cannot read would make every file look different: say so instead.
clang-format --dump-config >/dev/null

mapfile -t files < <(git ls-files '*.cpp' '*.h')
differ=()
for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        differ+=("$file")
    fi
done

if [ ${#differ[@]} -gt 0 ]; then
    echo "check-format: ${#differ[@]} of ${#files[@]} C++ files differ from .clang-format ($(clang-format --version)):"
    printf '    %s\n' "${differ[@]}"
    exit 1
fi
echo "check-format: all ${#files[@]} C++ files follow .clang-format"

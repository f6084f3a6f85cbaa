#!/usr/bin/env bash
# Draws the program's pictures into its data folder with the pictures tool (the C++ files of
# this folder, built by the build into TOOL_DIR). Only pictures whose drawing code changed
# since their file was written are drawn again.
#
#   bash tools/pictures/build.sh DATA_DIR TOOL_DIR [SHEET.png]
#
# With SHEET.png it also writes the style guide's contact sheet there
# (docs/style-guide-sheet.png in the repository).
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: bash tools/pictures/build.sh DATA_DIR TOOL_DIR [SHEET.png]" >&2
    exit 2
fi
data=$1
tool=$2/tavlora_pictures_tool
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ ! -x "$tool" ]; then
    echo "pictures: $tool is missing; build the target tavlora_pictures_tool first" >&2
    exit 1
fi
# The opaque backgrounds are JPEG files, which cairo cannot write: ImageMagick converts them.
if ! command -v convert >/dev/null; then
    echo "pictures: ImageMagick's convert is missing (Debian package imagemagick)" >&2
    exit 1
fi
mkdir -p "$data"

total=$("$tool" list | wc -l)
stale=$("$tool" stale "$data" "$here")
drawn=0
if [ -n "$stale" ]; then
    drawn=$(printf '%s\n' "$stale" | wc -l)
    # Two jobs at most: the build machine has two cores.
    printf '%s\n' "$stale" | xargs -P 2 -n 12 "$tool" draw "$data"
fi

if [ $# -eq 3 ]; then
    "$tool" sheet "$3"
fi
echo "pictures: $drawn drawn, $((total - drawn)) up to date"

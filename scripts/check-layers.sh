#!/usr/bin/env bash
# The layers of src/ point one way: a file may include only from its own folder and the folders
# below it. From the bottom: platform (SDL, cairo, Pango, files), media (sprites, sounds, text
# files), profiles, framework (the screen base and the trial engine), then screens and games
# side by side (neither includes the other), and the shell on top. SDL's headers are included
# only under platform/. Prints every include against the direction and fails when there is one.
#
#     scripts/check-layers.sh [SRC_DIR]
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}

rank() {
    case $1 in
        platform) echo 0 ;;
        media) echo 1 ;;
        profiles) echo 2 ;;
        framework) echo 3 ;;
        screens | games) echo 4 ;;
        shell) echo 5 ;;
        *) echo -1 ;;
    esac
}

status=0
while IFS= read -r -d '' file; do
    layer=$(basename "$(dirname "$file")")
    own=$(rank "$layer")
    if [ "$own" -lt 0 ]; then
        echo "${file#"$src"/}: not in a known layer"
        status=1
        continue
    fi
    while IFS=: read -r line target; do
        if [[ $target == \<SDL* ]]; then
            if [ "$layer" != platform ]; then
                echo "${file#"$src"/}:$line: $target is included outside platform/"
                status=1
            fi
            continue
        fi
        folder=${target#\"}
        folder=${folder%%/*}
        other=$(rank "$folder")
        [ "$other" -lt 0 ] && continue
        if [ "$other" -gt "$own" ] || { [ "$other" -eq "$own" ] && [ "$folder" != "$layer" ]; }; then
            echo "${file#"$src"/}:$line: $layer/ includes ${target#\"}"
            status=1
        fi
    done < <(grep -n '^#include' "$file" | sed 's/^\([0-9]*\):#include \([<"][^>"]*\).*/\1:\2/')
done < <(find "$src" \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) -print0 | sort -z)
if [ "$status" -eq 0 ]; then
    echo "layers: every include points down"
fi
exit "$status"

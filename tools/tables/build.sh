#!/usr/bin/env bash
# Makes the generated tables (position files, digit lists, reward-game levels) in the data
# folder with the tables tool, which the build compiles from the .cpp files beside this script.
#   bash tools/tables/build.sh DATA_DIR TOOL_DIR
# Nothing is done when every table is newer than the tool and this script.
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 DATA_DIR TOOL_DIR" >&2
    exit 2
fi
data_dir=$1
tool=$2/tavlora_tables_tool
script=${BASH_SOURCE[0]}

if [[ ! -x $tool ]]; then
    echo "tables: the tool $tool is missing; build the target tavlora_tables_tool first" >&2
    exit 1
fi

# The tool names every file it writes; one missing or older file redoes them all (the whole
# set takes well under a second, and the tool removes files of its folders it no longer makes).
outputs=$("$tool" --list)
count=0
stale=0
while IFS= read -r output; do
    count=$((count + 1))
    target=$data_dir/$output
    if [[ ! -f $target || ! $target -nt $tool || ! $target -nt $script ]]; then
        stale=1
    fi
done <<<"$outputs"

if [[ $stale -eq 0 ]]; then
    echo "tables: $count files up to date"
    exit 0
fi
mkdir -p "$data_dir"
"$tool" "$data_dir"
echo "tables: $count files written"

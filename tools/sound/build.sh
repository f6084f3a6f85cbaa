#!/usr/bin/env bash
# Makes the program's music, instrument notes, effects and animal calls (everything under
# sfx/ of the data folder) from the sources in this folder:
#   note lists (.notes) -> MIDI (our tool) -> FluidSynth with the General MIDI sound font,
#   patches (.syn)      -> our synthesiser,
#   recordings (.wav)   -> used as they are,
# then every clip is trimmed of silence, levelled to one loudness and written as WAV or MP3.
# sounds.txt says which source makes which file.
#
#   bash tools/sound/build.sh DATA_DIR TOOL_DIR
#
# Only outputs older than their source (or than this script, the table or the tool) are made
# again, two at a time.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 DATA_DIR TOOL_DIR" >&2
    exit 2
fi
started=$(date +%s.%N)
DATA_DIR=$(mkdir -p "$1" && cd "$1" && pwd)
TOOL_DIR=$(cd "$2" && pwd)
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
TOOL=$TOOL_DIR/tavlora_sound_tool
TABLE=$HERE/sounds.txt
SOUND_FONT=/usr/share/sounds/sf2/FluidR3_GM.sf2

# Every clip sits at this RMS level (dBFS) with its peak at most PEAK_MAX, so that no clip
# sounds much louder than the next (the tool's "level" limits the few peaks that would pass).
# The peak leaves room for the MP3 encoder's overshoot.
TARGET_RMS=-20
PEAK_MAX=-1.5

for program in fluidsynth sox soxi lame awk xargs mktemp; do
    command -v "$program" >/dev/null || { echo "sound: $program is missing" >&2; exit 1; }
done
[ -x "$TOOL" ] || { echo "sound: $TOOL is missing (build tavlora_sound_tool first)" >&2; exit 1; }
[ -r "$SOUND_FONT" ] || { echo "sound: the sound font $SOUND_FONT is missing" >&2; exit 1; }
[ -r "$TABLE" ] || { echo "sound: $TABLE is missing" >&2; exit 1; }

export HERE DATA_DIR TOOL SOUND_FONT TARGET_RMS PEAK_MAX

# Makes one output file. out: its path under DATA_DIR; source: file[:piece] under HERE;
# how: "loop" for a seamless loop, "max=SECONDS" for a clip cut (with a fade) to at most that
# length, "-" otherwise.
make_one() {
    local out=$1 source=$2 how=$3
    local file=${source%%:*} piece= work target effects=() length
    [[ $source == *:* ]] && piece=${source#*:}
    target=$DATA_DIR/$out
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    mkdir -p "$(dirname "$target")"

    case $file in
        *.notes)
            local passes=1 args=()
            [ "$how" = loop ] && passes=2
            [ -n "$piece" ] && args=(--piece "$piece")
            length=$("$TOOL" midi "$HERE/$file" "$work/piece.mid" "${args[@]}" --passes "$passes")
            fluidsynth -ni -g 0.6 -r 44100 -F "$work/raw.wav" "$SOUND_FONT" "$work/piece.mid" \
                >"$work/fluidsynth.log" 2>&1 || { cat "$work/fluidsynth.log" >&2; return 1; }
            ;;
        *.syn)
            "$TOOL" synth "$HERE/$file" "$work/raw.wav"
            # A patch may ask for SoX effects (reverb, echo) on lines starting with "sox".
            read -r -a effects < <(sed -n 's/#.*//; s/^[[:space:]]*sox[[:space:]]\+//p' \
                "$HERE/$file" | tr '\n' ' ') || true
            ;;
        *.wav)
            # A recording (a person's own take of an animal, a musician): used as it is, then
            # trimmed and levelled like every other clip.
            sox -D "$HERE/$file" -e float -b 32 "$work/raw.wav"
            ;;
        *)
            echo "sound: $source: unknown kind of source" >&2
            return 1
            ;;
    esac

    local most=
    [[ $how == max=* ]] && most=${how#max=}
    if [ "$how" = loop ]; then
        # The second pass of a piece rendered twice: it starts with the first pass's tail,
        # just as it sounds when the clip plays again, so the loop has no seam.
        sox -D "$work/raw.wav" -e float -b 32 "$work/shaped.wav" trim "$length" "$length"
    else
        # Silence trimmed at both ends; a short fade at the cut end so it does not click.
        sox -D "$work/raw.wav" -e float -b 32 "$work/shaped.wav" "${effects[@]}" norm -3 \
            silence 1 0.001 -54d reverse silence 1 0.001 -54d fade h 0.03 reverse
        if [ -n "$most" ]; then
            # A ringing tail cut to the longest the game allows, fading over its last 0.4 s.
            length=$(soxi -D "$work/shaped.wav")
            if awk -v l="$length" -v m="$most" 'BEGIN { exit !(l > m) }'; then
                sox -D "$work/shaped.wav" -e float -b 32 "$work/cut.wav" trim 0 "$most" \
                    fade h 0 "$most" 0.4
                mv "$work/cut.wav" "$work/shaped.wav"
            fi
        fi
    fi
    "$TOOL" level "$work/shaped.wav" "$work/level.wav" "$TARGET_RMS" "$PEAK_MAX" >/dev/null

    case $out in
        *.wav)
            sox -D "$work/level.wav" -b 16 "$work/final.wav"
            mv "$work/final.wav" "$target"
            ;;
        *.mp3)
            sox -D "$work/level.wav" -b 16 "$work/final16.wav"
            lame -V4 --silent "$work/final16.wav" "$work/final.mp3"
            mv "$work/final.mp3" "$target"
            ;;
        *)
            echo "sound: $out: neither .wav nor .mp3" >&2
            return 1
            ;;
    esac
}
export -f make_one

# The table: "program path  source  [how]". Program paths use backslashes; files use slashes.
stale=()
wanted=()
total=0
while read -r path source how; do
    [ -z "$path" ] && continue
    [[ $path == \#* ]] && continue
    out=${path//\\//}
    file=${source%%:*}
    [ -r "$HERE/$file" ] || { echo "sound: $TABLE: $HERE/$file is missing" >&2; exit 1; }
    total=$((total + 1))
    wanted+=("$out")
    target=$DATA_DIR/$out
    if [ -e "$target" ] && [ "$target" -nt "$HERE/$file" ] && [ "$target" -nt "$TABLE" ] &&
        [ "$target" -nt "$HERE/build.sh" ] && [ "$target" -nt "$TOOL" ]; then
        continue
    fi
    stale+=("$out" "$source" "${how:--}")
done <"$TABLE"

# Files under sfx/ that the table no longer makes would still be found by the program's
# wildcard lists (end jingles, hit sounds): they go.
if [ -d "$DATA_DIR/sfx" ]; then
    while IFS= read -r -d '' existing; do
        relative=${existing#"$DATA_DIR"/}
        keep=0
        for out in "${wanted[@]}"; do
            [ "$out" = "$relative" ] && { keep=1; break; }
        done
        [ $keep -eq 1 ] || rm -f "$existing"
    done < <(find "$DATA_DIR/sfx" -type f -print0)
fi

made=$((${#stale[@]} / 3))
if [ "$made" -gt 0 ]; then
    printf '%s\0' "${stale[@]}" |
        xargs -0 -n 3 -P 2 bash -c 'set -euo pipefail; make_one "$@"' make_one ||
        { echo "sound: building the sounds failed" >&2; exit 1; }
fi
elapsed=$(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
echo "sound: $made of $total clips made, $((total - made)) up to date (${elapsed} s)"

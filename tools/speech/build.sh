#!/usr/bin/env bash
# Speech: every spoken clip of the program, in every language that has a table here.
#
#   bash tools/speech/build.sh DATA_DIR TOOL_DIR
#
# Each line of <language>.tsv names a clip (program path, backslashes) and the sentence it says.
# A clip comes from tools/speech/recorded/<language>/<path below the language folder> when a
# person has recorded it, otherwise from the synthesiser of its language: Festival's HTS voice
# for english, eSpeak NG for swedish. Every clip is then trimmed of silence, made 22050 Hz
# 16-bit mono and levelled to one loudness, so no clip is much louder than the next.
#
# Incremental: DATA_DIR/speech/.<language>.cache remembers, per clip, the fingerprint it was
# made from (this script, the voice, the sentence, or the recording's checksum). A clip whose
# output exists with the same fingerprint is skipped; clips no longer in a table are removed,
# because the games open whole folders by wildcard and would play a stale clip.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
readonly HERE
readonly SELF="$HERE/build.sh"
readonly LANGUAGES=(english swedish)
readonly RATE=22050
readonly TARGET_RMS_DB=-20   # the loudness every clip is levelled to (whole-clip RMS, dBFS)
readonly PEAK_LIMIT_DB=-1.5  # peaks stay below this after levelling
readonly FESTIVAL_VOICE=cmu_us_slt_arctic_hts

fail()
{
    echo "speech: $*" >&2
    exit 1
}

# Voice settings by language and style. "word" clips (numbers, letters, colours) are said a
# little slower than sentences, with no carrier phrase, so each stands clearly on its own.
voice_settings()
{
    local language=$1 style=$2
    case "$language/$style" in
        english/word) echo "festival $FESTIVAL_VOICE rate=0.65" ;;
        english/sentence) echo "festival $FESTIVAL_VOICE rate=0.82" ;;
        swedish/word) echo "espeak sv+f3 -s 100 -p 55 -g 0" ;;
        swedish/sentence) echo "espeak sv+f3 -s 145 -p 55 -g 2" ;;
        *) fail "no voice for $language" ;;
    esac
}

clip_style()
{
    case "$1" in
        numbers/* | letters/* | shop/colors/*) echo word ;;
        *) echo sentence ;;
    esac
}

# Reads one value from the output of "sox FILE -n stats".
sox_stat()
{
    local file=$1 name=$2
    sox "$file" -n stats 2>&1 | awk -v name="$name" 'index($0, name) == 1 { print $NF; exit }'
}

# Makes one clip. Arguments, joined by the unit separator: language, style, text to say,
# output file, recording (empty when the clip is synthesised).
make_clip()
{
    local language style text out recording
    IFS=$'\x1f' read -r language style text out recording <<<"$1"
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT

    local raw="$work/raw.wav"
    if [[ -n "$recording" ]]; then
        sox "$recording" -c 1 "$raw" 2>"$work/log" || {
            cat "$work/log" >&2
            fail "cannot read recording $recording"
        }
    else
        local settings
        read -r -a settings <<<"$(voice_settings "$language" "$style")"
        case "${settings[0]}" in
            festival)
                local rate=${settings[2]#rate=}
                printf '%s\n' "$text" | text2wave \
                    -eval "(voice_${settings[1]})" \
                    -eval "(set! hts_engine_params (append hts_engine_params '((\"-r\" $rate))))" \
                    -o "$raw" >"$work/log" 2>&1 || {
                    cat "$work/log" >&2
                    fail "festival failed on \"$text\""
                }
                ;;
            espeak)
                espeak-ng -b 1 -v "${settings[1]}" "${settings[@]:2}" -w "$raw" -- "$text" \
                    >"$work/log" 2>&1 || {
                    cat "$work/log" >&2
                    fail "espeak-ng failed on \"$text\""
                }
                ;;
        esac
    fi

    # Leave headroom (the synthesisers write up to full scale and filtering overshoots), trim
    # leading and trailing silence (anything below -45 dBFS of the original), fade the cut
    # ends so they do not click, even out the loudness within the clip with a gentle 2:1
    # compressor, then pad a little so the first sound is not lost by a player that starts
    # late. Intermediate files are floating point, so only the last step rounds to 16 bits.
    local float=(-e floating-point -b 32 -c 1)
    local trimmed="$work/trimmed.wav" shaped="$work/shaped.wav"
    if ! sox -R "$raw" "${float[@]}" "$trimmed" gain -6 highpass 60 \
        silence 1 0.01 -51d reverse silence 1 0.01 -51d reverse 2>"$work/log" ||
        ! sox -R "$trimmed" "${float[@]}" "$shaped" fade h 0.005 -0 0.03 \
            compand 0.005,0.12 -90,-90,-30,-30,0,-15 0 -90 0.005 \
            rate -v "$RATE" pad 0.05 0.10 2>>"$work/log"; then
        cat "$work/log" >&2
        fail "sox failed on $out (an empty clip?)"
    fi

    # Level to the target loudness. A clip with sharp peaks is limited and levelled again.
    local level="$shaped" levelled="$work/levelled.wav" attempt rms gain peak
    for attempt in 1 2 3; do
        rms=$(sox_stat "$level" "RMS lev dB")
        [[ "$rms" =~ ^-?[0-9.]+$ ]] || fail "$out is silent (synthesis made no sound)"
        gain=$(awk -v t="$TARGET_RMS_DB" -v r="$rms" 'BEGIN { printf "%.2f", t - r }')
        sox -R "$level" -b 16 "$levelled" gain "$gain" 2>/dev/null
        peak=$(sox_stat "$levelled" "Pk lev dB")
        if awk -v p="$peak" -v l="$PEAK_LIMIT_DB" 'BEGIN { exit !(p <= l) }'; then
            mkdir -p "$(dirname "$out")"
            mv "$levelled" "$out.tmp"
            mv "$out.tmp" "$out"
            return 0
        fi
        sox -R "$level" "${float[@]}" "$work/limited.wav" gain "$gain" \
            compand 0.001,0.05 -90,-90,-6,-6,0,-3 -3 -90 0.002 2>/dev/null
        mv "$work/limited.wav" "$work/level$attempt.wav"
        level="$work/level$attempt.wav"
    done
    fail "$out cannot be levelled: its peaks stay above $PEAK_LIMIT_DB dBFS"
}

if [[ "${1:-}" == "--clip" ]]; then
    make_clip "$2"
    exit 0
fi

[[ $# -eq 2 ]] || fail "usage: build.sh DATA_DIR TOOL_DIR"
readonly DATA_DIR="$1"
for tool in text2wave espeak-ng sox awk sha1sum xargs; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian: festival, espeak-ng, sox)"
done

SCRIPT_SIGNATURE="$(sha1sum "$SELF" | cut -c1-16)"
readonly SCRIPT_SIGNATURE
readonly SEP=$'\x1f'
jobs_file="$(mktemp)"
trap 'rm -f "$jobs_file"' EXIT
declare -A fingerprint_of
total=0
recorded=0
pending=0
need_festival=0

for language in "${LANGUAGES[@]}"; do
    table="$HERE/$language.tsv"
    [[ -f "$table" ]] || fail "missing table $table"
    out_root="$DATA_DIR/speech/$language"
    cache="$DATA_DIR/speech/.$language.cache"
    prefix="speech\\$language\\"

    declare -A cached=()
    if [[ -f "$cache" ]]; then
        while IFS=$'\t' read -r rel print; do cached["$rel"]="$print"; done <"$cache"
    fi
    declare -A wanted=()
    line_number=0
    while IFS= read -r line || [[ -n "$line" ]]; do
        line_number=$((line_number + 1))
        line="${line%$'\r'}"
        [[ -z "$line" || "$line" == \#* ]] && continue
        IFS=$'\t' read -r path sentence say extra <<<"$line"
        where="$table:$line_number"
        [[ -n "${sentence:-}" && -z "${extra:-}" ]] ||
            fail "$where: want PATH<TAB>SENTENCE[<TAB>SAY]"
        [[ "$path" == "$prefix"*.wav ]] || fail "$where: $path is not a .wav under $prefix"
        [[ "$path" != *" "* ]] || fail "$where: $path has a space (the player cannot open it)"
        rel="${path#"$prefix"}"
        rel="${rel//\\//}"
        [[ -z "${wanted[$rel]:-}" ]] || fail "$where: $path is listed twice"
        wanted["$rel"]=1
        style="$(clip_style "$rel")"
        text="${say:-$sentence}"
        recording="$HERE/recorded/$language/$rel"
        if [[ -f "$recording" ]]; then
            print="$SCRIPT_SIGNATURE recorded $(sha1sum "$recording" | cut -c1-40)"
            recorded=$((recorded + 1))
        else
            recording=""
            print="$SCRIPT_SIGNATURE $(voice_settings "$language" "$style") | $text"
        fi
        fingerprint_of["$language/$rel"]="$print"
        total=$((total + 1))
        out="$out_root/$rel"
        if [[ ! -f "$out" || "${cached[$rel]:-}" != "$print" ]]; then
            printf '%s\0' "$language$SEP$style$SEP$text$SEP$out$SEP$recording" >>"$jobs_file"
            pending=$((pending + 1))
            if [[ -z "$recording" && "$language" == english ]]; then need_festival=1; fi
        fi
    done <"$table"

    # Remove clips that are no longer in the table.
    if [[ -d "$out_root" ]]; then
        while IFS= read -r -d '' file; do
            rel="${file#"$out_root/"}"
            [[ -n "${wanted[$rel]:-}" ]] || rm -f "$file"
        done < <(find "$out_root" -type f -print0)
        find "$out_root" -mindepth 1 -type d -empty -delete
    fi
    unset cached wanted
done

if ((need_festival)); then
    [[ -d "/usr/share/festival/voices/us/$FESTIVAL_VOICE" ]] ||
        fail "Festival voice $FESTIVAL_VOICE is missing (Debian: festvox-us-slt-hts)"
fi
if ((pending > 0)); then
    xargs -0 -P 2 -n 1 bash "$SELF" --clip <"$jobs_file" || fail "some clips were not made"
fi

# Remember what each clip was made from, and put a copy of each table beside its clips so the
# data folder itself tells what every clip says.
mkdir -p "$DATA_DIR/speech"
for language in "${LANGUAGES[@]}"; do
    cache="$DATA_DIR/speech/.$language.cache"
    for key in "${!fingerprint_of[@]}"; do
        if [[ "$key" == "$language/"* ]]; then
            printf '%s\t%s\n' "${key#"$language/"}" "${fingerprint_of[$key]}"
        fi
    done | LC_ALL=C sort >"$cache.new"
    mv "$cache.new" "$cache"
    cmp -s "$HERE/$language.tsv" "$DATA_DIR/speech/$language.tsv" ||
        cp "$HERE/$language.tsv" "$DATA_DIR/speech/$language.tsv"
done

echo "speech: $total clips in ${LANGUAGES[*]} ($pending made, $recorded from recordings)"

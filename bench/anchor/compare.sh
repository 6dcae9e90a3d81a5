#!/usr/bin/env bash
# Sets the game beside the bare SDL2 + Box2D anchor under the same display, measured the same
# way, the two taking turns so a busy machine weighs on both alike:
#   - process start to exit after the first frame (the game's: its logo), and the peak
#     resident set then (GNU time);
#   - the CPU time of a frame: Game1 and Game6 in practice against the anchor's stone dodge,
#     from the CPU of 660 frames less that of 60 (all pace frames to 60 a second);
#   - the menu left alone (its small animations running): the share of a core over 20 s, from
#     the CPU of 25 s less that of 5 s (the logo and the menu's first frames);
#   - how evenly frames reach the display over the 660 frames (bench/anchor/present_times.cpp,
#     built beside the anchor): presents later than 17.5 ms past a whole number of frames.
# Medians of RUNS (min-max beside them).
#
#   bench/anchor/compare.sh BUILD_DIR [RUNS]     (DISPLAY must name a display, e.g. Xvfb)
#
# BUILD_DIR is a Release build with MINIGAMES_BENCH=ON (it holds minigames and
# bench/sdl_box2d_anchor). The game runs with SDL_AUDIODRIVER=dummy; the anchor has no sound.
set -euo pipefail
build=${1:?usage: compare.sh BUILD_DIR [RUNS]}
runs=${2:-5}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
anchor=("$build/bench/sdl_box2d_anchor")
game=("$build/minigames" --data-dir "$data")
shim="$build/bench/libpresent_times.so"

# One run: "wall_ms peak_KiB cpu_s late_presents".
measure() {
  local start end usage late
  start=$(date +%s%N)
  usage=$(LD_PRELOAD="$shim" /usr/bin/time -f '%M %U %S' "$@" 2>&1 >/dev/null | tr -d '\0' |
    awk '/^presents/ {late = $4} /^[0-9]+ [0-9.]+ [0-9.]+$/ {t = $0} END {print t, late + 0}')
  end=$(date +%s%N)
  awk -v w=$(((end - start) / 1000000)) -v u="$usage" 'BEGIN { split(u, f, " "); print w, f[1], f[2] + f[3], f[4] }'
}
# "median (min-max)" of the numbers on standard input.
spread() { sort -g | awk '{v[NR] = $1} END {printf "%g (%g-%g)", v[int((NR + 1) / 2)], v[1], v[NR]}'; }

declare -A rows
for _ in $(seq "$runs"); do
  rows[anchor_first]+="$(measure "${anchor[@]}" --frames 1)"$'\n'
  rows[game_first]+="$(measure "${game[@]}" --frames 1)"$'\n'
  for frames in 60 660; do
    rows[anchor_$frames]+="$(measure "${anchor[@]}" --frames $frames)"$'\n'
    for g in 1 6; do rows[game${g}_$frames]+="$(measure "${game[@]}" --practice Game$g --frames $frames)"$'\n'; done
  done
  for s in 5 25; do rows[menu_$s]+="$(measure "${game[@]}" --seconds $s)"$'\n'; done
done

column() { printf '%s' "${rows[$1]}" | awk -v c="$2" 'NF {print $c}'; }
# Per run: the CPU of the long runs less that of the short ones, over the frames or seconds between.
difference() {
  paste <(column "$1" 3) <(column "$2" 3) | awk -v n="$3" -v k="$4" '{print ($2 - $1) / n * k}' | spread
}
first() {
  printf '%-8s start to exit after the first frame %s ms, peak %s MiB\n' "$1" "$(column "$2" 1 | spread)" \
    "$(column "$2" 2 | awk '{print $1 / 1024}' | spread)"
}
frame() {
  printf '%-8s frame CPU %s ms; late presents in 660 frames %s\n' "$1" "$(difference "$2_60" "$2_660" 600 1000)" \
    "$(column "$2_660" 4 | spread)"
}
first anchor anchor_first
first game game_first
frame anchor anchor
frame Game1 game1
frame Game6 game6
printf 'menu     share of a core left alone %s %%\n' "$(difference menu_5 menu_25 20 100)"

#!/usr/bin/env bash
# Sets the game beside the bare SDL2 + Box2D anchor under the same display, measured the same
# way, the two taking turns so a busy machine weighs on both alike:
#   - process start to exit after the first frame (the game's: its logo), and the peak
#     resident set then (GNU time);
#   - the CPU time of a frame: Game1 in practice against the anchor's stone dodge, from the
#     CPU of 660 frames less that of 60 (both pace frames to 60 a second).
# Medians of RUNS.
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
practice=("${game[@]}" --practice Game1)

# One run: "wall_ms peak_KiB cpu_s".
measure() {
  local start end
  start=$(date +%s%N)
  local usage
  usage=$(/usr/bin/time -f '%M %U %S' "$@" 2>&1 >/dev/null | tail -1)
  end=$(date +%s%N)
  awk -v w=$(((end - start) / 1000000)) -v u="$usage" 'BEGIN { split(u, f, " "); print w, f[1], f[2] + f[3] }'
}
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

declare -A rows
for _ in $(seq "$runs"); do
  rows[anchor_first]+="$(measure "${anchor[@]}" --frames 1)"$'\n'
  rows[game_first]+="$(measure "${game[@]}" --frames 1)"$'\n'
  rows[anchor_60]+="$(measure "${anchor[@]}" --frames 60)"$'\n'
  rows[game_60]+="$(measure "${practice[@]}" --frames 60)"$'\n'
  rows[anchor_660]+="$(measure "${anchor[@]}" --frames 660)"$'\n'
  rows[game_660]+="$(measure "${practice[@]}" --frames 660)"$'\n'
done

median_of() { printf '%s' "${rows[$1]}" | awk -v c="$2" 'NF {print $c}' | median; }
for name in anchor game; do
  awk -v n="$name" -v w="$(median_of "${name}_first" 1)" -v p="$(median_of "${name}_first" 2)" \
      -v a="$(median_of "${name}_60" 3)" -v b="$(median_of "${name}_660" 3)" 'BEGIN {
    printf "%-7s start to exit after the first frame %4d ms, peak %5.1f MiB; frame CPU %.2f ms\n",
           n, w, p / 1024, (b - a) / 600 * 1000 }'
done

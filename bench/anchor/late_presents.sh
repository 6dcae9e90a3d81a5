#!/usr/bin/env bash
# Presents later than 17.5 ms past a whole number of frames (bench/anchor/present_times.cpp) in
# a whole windowed run of the game, beside the bare SDL2 + Box2D anchor, the two in turns:
#   bench/anchor/late_presents.sh BUILD_DIR [RUNS] [STAGES] [ANCHOR_FRAMES]
# (DISPLAY must name a display, e.g. Xvfb). The game plays `--autoplay=random --stages STAGES
# --seed 1` (10 by default) from a fresh data folder; the anchor runs ANCHOR_FRAMES frames
# (3000, 50 s). One line per run each: presents, late ones and the latest, as present_times
# prints them; with PRESENT_TIMES_DIR set, each run's present moments go to a file there.
set -euo pipefail
build=${1:?usage: late_presents.sh BUILD_DIR [RUNS] [STAGES] [ANCHOR_FRAMES]}
runs=${2:-3}
stages=${3:-10}
anchorFrames=${4:-3000}
export SDL_AUDIODRIVER=dummy
shim="$build/bench/libpresent_times.so"
note() { [ -n "${PRESENT_TIMES_DIR:-}" ] && echo "PRESENT_TIMES_FILE=$PRESENT_TIMES_DIR/$1" || echo "PRESENT_TIMES_UNSET=1"; }
for r in $(seq "$runs"); do
  echo "anchor $r: $(env "$(note "anchor-$r")" LD_PRELOAD="$shim" "$build/bench/sdl_box2d_anchor" --frames "$anchorFrames" 2>&1 >/dev/null | grep '^presents')"
  data=$(mktemp -d)
  echo "game   $r: $(env "$(note "game-$r")" LD_PRELOAD="$shim" "$build/minigames" --autoplay=random --stages "$stages" --seed 1 --data-dir "$data" 2>&1 >/dev/null | grep '^presents')"
  rm -rf "$data"
done

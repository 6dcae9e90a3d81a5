#!/usr/bin/env python3
"""The scene changes of drawn runs, from run_bench's frame list:

    RUN_BENCH_SLOW=0 build/bench/bench/run_bench --benchmark_filter='BM_AutoplayedRun/10/1' 2> run-1.frames
    bench/run_entries.py run-1.frames [run-2.frames ...]

Min / median / max over every run given: the entry frames of the mini-games and of the
game-over scene, whole and in their parts (update, draw list and texts, raster), and the
longest update among the 40 frames before each entry (the cover's frames, and the frame the
stage was decided in)."""
import re
import statistics
import sys

FRAME = re.compile(r'frame (\d+) ([\d.]+) ms (entering|in) (\S+) '
                   r'\(update ([\d.]+), draw list and texts ([\d.]+), raster ([\d.]+)\)')


def spread(values):
    values = sorted(values)
    return f'{values[0]:.1f} / {statistics.median(values):.1f} / {values[-1]:.1f} ms'


entries = {'mini-game': [], 'game-over': []}
before = []
frames_total = over = 0
for name in sys.argv[1:]:
    frames = [m for m in map(FRAME.match, open(name)) if m]
    for i, m in enumerate(frames):
        frames_total += 1
        over += float(m.group(2)) > 16.7
        if m.group(3) != 'entering' or m.group(4) in ('Logo', 'Main'):
            continue
        kind = 'game-over' if m.group(4) == 'GameOver' else 'mini-game'
        entries[kind].append([float(m.group(g)) for g in (2, 5, 6, 7)])
        before.append(max((float(f.group(5)) for f in frames[max(0, i - 40):i]), default=0.0))
for kind, rows in entries.items():
    if rows:
        parts = ', '.join(f'{part} {spread([r[j] for r in rows])}'
                          for j, part in enumerate(('whole', 'update', 'texts', 'raster')))
        print(f'{kind} entries ({len(rows)}): {parts}')
if before:
    print(f'longest update of the 40 frames before an entry: {spread(before)}')
print(f'frames over 16.7 ms: {over} of {frames_total}')

#!/usr/bin/env bash
# Runs the benchmarks of a build folder headless. Figures are best read as the ratios the
# benchmarks report next to their reference (a plain copy of one 800x600 frame).
set -euo pipefail
build=${1:-build}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$build/bench/tavlora_bench" --benchmark_min_time=0.5 "${@:2}"

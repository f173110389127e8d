#!/bin/sh
# Makes calculation_golden.txt: the designs that the program of revision REV (default
# dd13edd, the last whose calculation passes each started from every filter calculated so
# far, as the passes do again) gives for the wide-range cases of
# tests/support/WideRangeMeasurement.h. Builds REV's display-free libraries in a temporary
# worktree and runs calculation_golden.cpp against them. Run from anywhere:
#   sh tests/document/data/make_calculation_golden.sh [REV]
set -e
rev=${1:-dd13edd}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
work=$(mktemp -d)
trap 'git -C "$root" worktree remove --force "$work/tree" >/dev/null 2>&1; rm -rf "$work"' EXIT
git -C "$root" worktree add --detach "$work/tree" "$rev" >/dev/null
cmake -S "$work/tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVANE_GUI=OFF >/dev/null
cmake --build "$work/build" -j 3 --target morvane_document >/dev/null
b="$work/build"
# The revision's headers first; the cases and the fakes of this tree after them.
g++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I"$work/tree" -I"$root" \
  "$here/calculation_golden.cpp" -o "$work/calculation_golden" \
  "$b/document/libmorvane_document.a" "$b/filters/libmorvane_filters.a" \
  "$b/graph/libmorvane_graph.a" "$b/framework/core/libmorvane_framework_core.a" \
  "$b/numerics/libmorvane_numerics.a" "$b/matrix/libmorvane_matrix.a" \
  "$b/runtime/libmorvane_runtime.a"
mkdir "$work/run"
"$work/calculation_golden" "$work/run" >"$here/calculation_golden.txt"

#!/usr/bin/env bash
# Builds the fuzz targets with clang into their own folder and runs each for SECONDS.
# Usage: tools/fuzz.sh SECONDS [TARGET...]   (default: every target)
#   FUZZ_BUILD_DIR  build folder (default ./build-fuzz)
#   FUZZ_PARALLEL=1 run the targets at the same time instead of one after another
#   FUZZ_JOBS       build jobs (default: all cores)
#   FUZZ_STACK_KB   stack of each target (default 512): small, so that a reader recursing on its
#                   input overflows within the input sizes a run tries
#   FUZZ_KEEP_GOING=1  go on after a crash (libFuzzer's fork mode) and count the crashes, for
#                   long runs; the run still fails when any crash was found
# Fails when a target crashes, breaks a property or cannot be built; the input that did it is
# kept in FUZZ_BUILD_DIR/crashes and the corpus each run grew in FUZZ_BUILD_DIR/corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
build_dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(automation_line key_value menu_progress parkingjam_level parkingorder_level save_file
    tilebar_level tilematch_level watersort_level)
fi

# Warnings are errors here too, so that clang's warnings are caught as gcc's are.
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOMPENDIUM_FUZZ=ON -DCOMPENDIUM_WERROR=ON >/dev/null
cmake --build "$build_dir" --target fuzz_targets --parallel "${FUZZ_JOBS:-$(nproc)}"

# Stored key-value files are written per input: keep them in memory when we can.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# In a subshell, so that the smaller stack ends with the target.
run_target() (
  local name=$1 corpus="$build_dir/corpus/$1" crashes="$build_dir/crashes"
  local keep_going=()
  if [ "${FUZZ_KEEP_GOING:-0}" = 1 ]; then
    keep_going=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  fi
  mkdir -p "$corpus" "$crashes"
  ulimit -s "${FUZZ_STACK_KB:-512}"
  "$build_dir/tests/fuzz/${name}_fuzz" "$corpus" "$root/tests/fuzz/corpus/$name" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$crashes/$name-" "${keep_going[@]}" \
    >"$build_dir/$name.log" 2>&1
)

summarise() {
  local name=$1 status=$2 log="$build_dir/$1.log" execs result crashes
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ -z "$execs" ]; then  # fork mode: the last status line counts executions and crashes
    execs=$(sed -n 's/^#\([0-9]*\): cov:.*/\1/p' "$log" | tail -n 1)
    crashes=$(sed -n 's/.*oom\/timeout\/crash: *\([0-9/]*\).*/\1/p' "$log" | tail -n 1)
    if [ -n "$crashes" ] && [ "${crashes##*/}" != 0 ] && [ "$status" -eq 0 ]; then status=1; fi
    execs="$execs (oom/timeout/crash ${crashes:-?})"
  fi
  if [ "$status" -eq 0 ]; then
    result=ok
  else
    result="FAILED (exit $status; input: $(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1); log: $log)"
  fi
  printf 'fuzz %-20s %12s execs in %ss  %s\n' "$name" "${execs:-?}" "$seconds" "$result"
}

failed=0
declare -A pids=()
for name in "${targets[@]}"; do
  if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
    run_target "$name" &
    pids[$name]=$!
  else
    status=0
    run_target "$name" || status=$?
    summarise "$name" "$status"
    [ "$status" -eq 0 ] || failed=1
  fi
done
for name in "${!pids[@]}"; do
  status=0
  wait "${pids[$name]}" || status=$?
  summarise "$name" "$status"
  [ "$status" -eq 0 ] || failed=1
done
exit "$failed"

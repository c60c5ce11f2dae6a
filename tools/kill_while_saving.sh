#!/usr/bin/env bash
# Starts the game again and again on one data folder and kills it (SIGKILL) at a random moment of its start,
# while it writes its saved files, then checks what the next start finds: the same device id, and saved files
# that load without being found damaged. A stand-in server on free loopback ports answers the start-up, so the
# start writes what an online start writes.
#
#     tools/kill_while_saving.sh [KILLS] [SEED]      # 200 kills, seed 1 by default; the build in build/release
#
# LUDO_BUILD=dir points at another build. Ends non-zero on the first fault, naming the run and keeping its folder.
set -euo pipefail

KILLS=${1:-200}
SEED=${2:-1}
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=${LUDO_BUILD:-$ROOT/build/release}/bin
WORK=$(mktemp -d "${TMPDIR:-/tmp}/ludo-kills-XXXXXX")
DATA=$WORK/data
mkdir -p "$DATA" "$WORK/standin"
RANDOM=$SEED
STANDIN_PID=
cleanup() {
    [ -n "$STANDIN_PID" ] && kill "$STANDIN_PID" 2>/dev/null && wait "$STANDIN_PID" 2>/dev/null
    return 0
}
trap cleanup EXIT

fail() {
    echo "FAULT: $*" >&2
    echo "kept: $WORK" >&2
    trap - EXIT
    cleanup
    exit 1
}

"$BIN/ludo-standin" --data-dir "$WORK/standin" --http-port 0 --tcp-port 0 >"$WORK/standin.log" 2>&1 &
STANDIN_PID=$!
for _ in $(seq 100); do
    grep -q "ready: web" "$WORK/standin.log" && break
    sleep 0.1
done
WEB=$(sed -n 's/.*ready: web 127\.0\.0\.1:\([0-9]*\),.*/\1/p' "$WORK/standin.log")
[ -n "$WEB" ] || fail "the stand-in did not start: $(cat "$WORK/standin.log")"
printf 'endpoint=http://127.0.0.1:%s/ludo/gate\n' "$WEB" >"$WORK/settings.conf"

# One start to the first menu frame and out; its log in $WORK/start.log.
clean_start() {
    SDL_VIDEODRIVER=offscreen "$BIN/ludo" --data-dir "$DATA" --settings "$WORK/settings.conf" \
        --exit-after-first-menu-frame >"$WORK/start.log" 2>&1 || fail "a clean start failed: $(tail -5 "$WORK/start.log")"
}
device_id() { sed -n 's/^\xef\xbb\xbf\{0,1\}id=//p' "$DATA/device.dat" 2>/dev/null | head -1; }

# What a start found damaged, if anything.
damaged() { grep -E "is damaged|could not be read|cannot be read" "$1" || true; }

clean_start
ID=$(device_id)
[ -n "$ID" ] || fail "no device id after the first start"
# How long a start takes to its menu, in ms: the kills fall within it and a little after.
START_MS=$(sed -n 's/.*first menu frame after \([0-9]*\) ms.*/\1/p' "$WORK/start.log")
WINDOW_MS=$(((${START_MS:-1000} * 3) / 2))

saves=0 early=0 swept=0
for run in $(seq "$KILLS"); do
    delay=$((RANDOM % WINDOW_MS))
    SDL_VIDEODRIVER=offscreen "$BIN/ludo" --data-dir "$DATA" --settings "$WORK/settings.conf" \
        >"$WORK/run.log" 2>&1 &
    pid=$!
    sleep "$(printf '0.%03d' "$delay")"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # Saves the run finished before its end; runs killed before their first.
    done_saves=$(grep -c "has been saved" "$WORK/run.log" || true)
    saves=$((saves + done_saves))
    [ "$done_saves" -gt 0 ] || early=$((early + 1))
    # The start sweeps away what writes cut short by the last kill left.
    swept=$((swept + $(sed -n 's/.*\] \([0-9]*\) temporary files of unfinished saves removed.*/\1/p' "$WORK/run.log" | head -1 | grep . || echo 0)))
    found=$(damaged "$WORK/run.log")
    [ -z "$found" ] || fail "run $run (killed after ${delay} ms) started on damaged files: $found"
    ls "$DATA"/*.damaged >/dev/null 2>&1 && fail "run $run: a damaged file was set aside: $(ls "$DATA")"
    [ "$(device_id)" = "$ID" ] || fail "run $run (killed after ${delay} ms): the device id is now '$(device_id)', was '$ID'"
done

clean_start
found=$(damaged "$WORK/start.log")
[ -z "$found" ] || fail "the start after the last kill found damaged files: $found"
[ "$(device_id)" = "$ID" ] || fail "the device id changed after the last kill"
counter=$(sed -n 's/^startupcounter=//p' "$DATA/device.dat")
# A write cut short leaves its hidden temporary file beside the target.
left=$(find "$DATA" -maxdepth 1 -name '.*.??????' | wc -l)
echo "$KILLS kills within ${WINDOW_MS} ms of the start (seed $SEED): $saves saves completed before the kills," \
    "$early runs killed before their first save; the device id kept ($ID)," \
    "no file found damaged; start counter $counter; $swept temporary files of cut writes swept at the next" \
    "start, $left left; files:" \
    "$(cd "$DATA" && ls | tr '\n' ' ')"
rm -rf "$WORK"

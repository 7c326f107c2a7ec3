#!/usr/bin/env bash
# The programs as a user meets them: window_test.sh BUILD_FOLDER CASE. Run under xvfb-run.
set -euo pipefail
cd "$1"
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# refuses PATTERN COMMAND...: it fails, and says why.
refuses() {
    if "${@:2}" >"$scratch/said" 2>&1; then exit 1; fi
    grep -i -- "$1" "$scratch/said"
}

case $2 in
click)
    ./sampler "$PWD/sampler.png" &
    sampler=$!
    window=$(xdotool search --sync --onlyvisible --name Sampler)
    sleep 3
    while kill -0 $sampler 2>/dev/null; do
        xdotool mousemove --window "$window" 1120 640 click 1 2>/dev/null || true
        sleep 1
    done
    wait $sampler
    ;;
signals)
    for signal in INT TERM; do
        # A background job would inherit an ignored SIGINT.
        env --default-signal=INT ./alloy-city --data-dir "$scratch/$signal" --size 640x360 &
        until [[ -e $scratch/$signal/preferences.db ]]; do
            kill -0 $!
            sleep 0.2
        done
        kill -$signal $!
        wait $!
    done
    ;;
focus)
    # Frames run while the window is shown and in focus, and only then.
    ./sampler "$scratch/sampler.png" "$scratch/frames" &
    window=$(xdotool search --sync --onlyvisible --name Sampler)
    root=$(xdotool search --maxdepth 0 --name "")
    frames() { cat "$scratch/frames" 2>/dev/null || echo 0; }
    # A slow build on a busy machine may draw only a few frames a second, so this waits for a few, not a rate.
    runs() {
        local before tries
        before=$(frames)
        for ((tries = 0; tries < 100; ++tries)); do
            (($(frames) > before + 3)) && return
            sleep 0.1
        done
        return 1
    }
    # A busy machine may pass the focus on late, so the frames have a few seconds to come to a stand.
    stands() {
        local before tries
        for ((tries = 0; tries < 5; ++tries)); do
            before=$(frames)
            sleep 1
            (($(frames) <= before + 1)) && return
        done
        return 1
    }
    until (($(frames) > 10)); do sleep 0.2; done
    xdotool windowfocus "$window"
    runs
    xdotool windowfocus "$root"
    sleep 0.3
    stands
    xdotool windowfocus "$window"
    sleep 0.3
    runs
    xdotool windowunmap "$window"
    sleep 0.3
    stands
    xdotool windowmap "$window"
    xdotool windowfocus "$window"
    sleep 0.3
    runs
    ;;
bad-input)
    ./alloy-city --version | grep "Alloy City"
    refuses "not expected" ./alloy-city --fly
    refuses "WIDTHxHEIGHT" ./alloy-city --size big
    refuses "display" env -u DISPLAY ./alloy-city --data-dir "$scratch"
    [[ $(wc -l <"$scratch/said") == 1 ]]
    # A second copy on a folder in use touches nothing there.
    mkfifo "$scratch/commands"
    ./playtest --data-dir "$scratch/busy" <"$scratch/commands" >/dev/null 2>&1 &
    exec 3>"$scratch/commands"
    until [[ -e $scratch/busy/game.lock ]]; do sleep 0.1; done
    sleep 0.5
    refuses "another copy" ./alloy-city --data-dir "$scratch/busy"
    [[ $(wc -l <"$scratch/said") == 1 ]]
    refuses "another copy" ./playtest --data-dir "$scratch/busy" <<<"state"
    exec 3>&-
    wait $!
    refuses "unknown command" ./playtest --data-dir "$scratch" <<<"fly"
    refuses "not a number" ./playtest --data-dir "$scratch" <<<"wait soon"
    for fps in nan -nan inf 0 2; do refuses "fps" ./playtest --data-dir "$scratch" --fps $fps <<<"state"; done
    ;;
esac

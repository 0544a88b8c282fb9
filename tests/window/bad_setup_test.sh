#!/usr/bin/env bash
# A bad set-up gets one clear line and a failing exit status.    Usage: bad_setup_test.sh GAME
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
profile=$work/vosk-mines
failed=0

# refused TEXT COMMAND...
refused() {
    local output status
    output=$(timeout 60 "${@:2}" 2>&1)
    status=$?
    if ((status < 1 || status > 2)) || [[ $output != "vosk-mines: "*"$1"* || $output == *$'\n'* ]]; then
        printf 'Expected one line with "%s"; got status %s and:\n%s\n' "$1" "$status" "$output"
        failed=1
    fi
}

refused "--fullscreen" "$game" --fullscreen
refused "such as 720x1280" "$game" --size large
refused "no display" env -u SDL_VIDEODRIVER "$game"
refused "no display" env -u SDL_VIDEODRIVER DISPLAY=:4711 "$game"
refused "in use" flock "$profile" "$game"
refused "cannot create the profile" "$game" --profile /dev/null/profile

install -D "$game" "$work/bin/vosk-mines"
refused "assets are missing" "$work/bin/vosk-mines"

echo '{"http": ' >"$profile/config.json"
refused "config.json is malformed" "$game"
echo '{"http": {"timeoutSeconds": "soon"}}' >"$profile/config.json"
refused "http.timeoutSeconds must be a number" "$game"
# Every number has a range.
while read -r section key value range; do
    echo "{\"$section\": {\"$key\": $value}}" >"$profile/config.json"
    refused "$section.$key must be $range" "$game"
done <<'END'
server port -1 a whole number from 1 to 65535
server port 65536 a whole number from 1 to 65535
http timeoutSeconds 1e300 a number from 0.1 to 600
http timeoutSeconds 0 a number from 0.1 to 600
analytics maxBytes 10 a whole number from 1024 to 1073741824
ads videoSeconds 0 a number from 0.1 to 600
ads loadSeconds -1 a number from 0 to 600
END

exit $failed

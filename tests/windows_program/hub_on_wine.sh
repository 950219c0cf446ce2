#!/usr/bin/env bash
# The Windows hub and its launcher as a user meets them, under Wine: one case per call.
#   hub_on_wine.sh fixtures   games of four launchers in the prefix (Steam library, Epic manifest,
#                             Ubisoft and uninstall records)
#   hub_on_wine.sh version    vopa-hub.exe --version: every feature unit loaded
#   hub_on_wine.sh scan       vopa-hub.exe --scan finds those games
#   hub_on_wine.sh window     a first start with a fresh %APPDATA% under Xvfb: the setup wizard, the first
#                             scan, the games page (screenshot); a second start reads the DPAPI-protected
#                             settings the first one wrote
#   hub_on_wine.sh launcher   the packed VopaGameHub.exe started from Downloads installs itself, the
#                             payload and the shortcuts, and starts the installed hub (under Xvfb)
# Environment: WINEPREFIX, VOPA_BIN_DIR (the programs, host path), VOPA_SOURCE_DIR, VOPA_SHOT_DIR.
set -euo pipefail
: "${WINEPREFIX:?}" "${VOPA_BIN_DIR:?}" "${VOPA_SOURCE_DIR:?}"
export WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"  # no shortcuts into the host's menus
wine_run="$VOPA_SOURCE_DIR/cmake/toolchains/wine-run"
drive_c="$WINEPREFIX/drive_c"
# Wine offers the host's fonts to Windows programs; Qt's GDI font engine faults on bitmap-only colour
# fonts (Noto Color Emoji), which a Windows machine does not have. The hub sees the plain ones.
# The file stays in the prefix: Wine keeps its font list as long as the configuration is unchanged.
fonts="$WINEPREFIX/vopa-fonts.conf"
cat >"$fonts" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><dir>/usr/share/fonts/truetype/liberation2</dir></fontconfig>
XML
export FONTCONFIG_FILE="$fonts"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# wait_for <seconds> <command...>: runs the command until it succeeds, at most that long.
wait_for() {
  local limit=$1 end
  shift
  end=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}

# json_holds <file> <python expression over `doc`>: whether the file is JSON for which the expression holds.
json_holds() {
  python3 - "$1" "$2" 2>/dev/null <<'PY'
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
sys.exit(0 if eval(sys.argv[2], {"doc": doc}) else 1)
PY
}
# check_json <file> <expression>: fails with the document when the expression does not hold.
check_json() { json_holds "$1" "$2" || fail "$2 in $(cat "$1" 2>/dev/null)"; }

case_fixtures() {
  "$VOPA_SOURCE_DIR/tests/windows/registry_fixtures.sh"
  local game="$drive_c/Games/Sky Harbor"
  mkdir -p "$game/Binaries/Win64" "$drive_c/ProgramData/Epic/EpicGamesLauncher/Data/Manifests"
  printf 'MZ fixture' >"$game/Binaries/Win64/SkyHarbor.exe"
  cat >"$drive_c/ProgramData/Epic/EpicGamesLauncher/Data/Manifests/0A1B2C3D.item" <<'JSON'
{"FormatVersion": 0, "DisplayName": "Sky Harbor", "AppName": "Harbor", "Namespace": "vopa",
 "CatalogItemId": "c0ffee", "InstallLocation": "C:\\Games\\Sky Harbor",
 "LaunchExecutable": "Binaries/Win64/SkyHarbor.exe"}
JSON
}

# The games every run of the scan must find, by title and launcher.
expect_fixture_games() {
  json_holds "$1" '{("Portal 2", "Steam"), ("Sky Harbor", "Epic Games"), ("Grand Theft Auto V", "Rockstar"),
    ("The Witcher 3: Wild Hunt", "GOG Galaxy"), ("Far Cry 6", "Ubisoft Connect")} <= {(g["title"], g["launcher"]) for g in '"$2"'}'
}

case_version() {
  # Windows programs end their lines with CR LF.
  "$wine_run" "$VOPA_BIN_DIR/vopa-hub.exe" --version | tr -d '\r' >"$work/version.txt" ||
    fail "--version exited with ${PIPESTATUS[0]}"
  cat "$work/version.txt"
  grep -q '^Vopa Game Hub ' "$work/version.txt" || fail "no program name"
  # Every unit of the container, the phone server's and the remote screen's among them.
  [ "$(grep -c ': loaded$' "$work/version.txt")" -ge 14 ] || fail "units missing"
  ! grep -v ': loaded$' "$work/version.txt" | grep -q ':' || fail "a unit did not load"
}

case_scan() {
  "$wine_run" "$VOPA_BIN_DIR/vopa-hub.exe" --scan >"$work/scan.json" || fail "--scan exited with $?"
  expect_fixture_games "$work/scan.json" 'doc["games"]' || fail "games missing: $(cat "$work/scan.json")"
  check_json "$work/scan.json" '"Steam" in doc["launchers"] and "Notepad++" not in [g["title"] for g in doc["games"]]'
}

# The hub's data folder, %APPDATA%\VopaGameHub, as a host path.
data_folder() {
  local appdata
  appdata="$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')"
  echo "$(winepath -u "$appdata" 2>/dev/null)/VopaGameHub"
}

# The outside services (relay, Steam's picture host) answered by a local stand-in that logs requests.
start_stand_in() {
  "$VOPA_SOURCE_DIR/tests/windows_program/request_log_server.py" "$work/requests.log" >"$work/port" &
  pids+=($!)
  wait_for 30 test -s "$work/port" || fail "the stand-in server did not start"
  local origin="http://127.0.0.1:$(cat "$work/port")"
  export VOPA_RELAY_URL="$origin" VOPA_STEAM_CDN1_URL="$origin" VOPA_STEAM_CDN2_URL="$origin"
}

# The X window of the hub whose title is the program's name, widest first; empty while there is none.
hub_window() {
  local id best="" width best_width=0
  for id in $(xdotool search --onlyvisible --name '^Vopa Game Hub$' 2>/dev/null); do
    width="$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
    if [ "${width:-0}" -gt "$best_width" ]; then best="$id" best_width="$width"; fi
  done
  echo "$best"
}
has_hub_window() { [ -n "$(hub_window)" ]; }
window_wider_than() { local id; id="$(hub_window)"; [ -n "$id" ] && xdotool getwindowgeometry "$id" |
  awk -v w="$1" '/Geometry/ { split($2, size, "x"); exit !(size[1] > w) }'; }

# The client tokens the relay stand-in has seen, one per line.
seen_tokens() {
  python3 -c 'import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    token = json.loads(line)["headers"].get("X-Client-Token")
    if token: print(token)' "$work/requests.log" 2>/dev/null | sort -u
}

has_tokens() { [ -n "$(seen_tokens)" ]; }

start_hub() {
  : >"$work/requests.log"
  "$wine_run" "$VOPA_BIN_DIR/vopa-hub.exe" >>"$work/hub.out" 2>&1 &
  hub_pid=$!
  pids+=("$hub_pid")
}

# Closes the hub's main window as a user does (Alt+F4) and waits for the program to end.
close_hub() {
  xdotool windowfocus --sync "$(hub_window)" key alt+F4
  wait_for 60 bash -c "! kill -0 $hub_pid" || fail "the hub did not end after Alt+F4"
}

case_window() {
  local data shots="${VOPA_SHOT_DIR:-$work}"
  mkdir -p "$shots"
  data="$(data_folder)"
  rm -rf "$data"  # a first start
  start_stand_in
  start_hub

  # The setup wizard: a display name, the scan and the online features allowed, then "Save & start".
  wait_for 240 has_hub_window || fail "no wizard window: $(cat "$work/hub.out")"
  xdotool windowfocus --sync "$(hub_window)"
  xdotool key ctrl+a type --delay 20 Mia
  xdotool key Tab Tab space Tab space Tab space
  wait_for 60 json_holds "$data/settings.json" \
    'doc["setup_complete"] and doc["display_name"] == "Mia" and doc["scan_permission"] and doc["online_enabled"]' ||
    fail "the wizard's answers were not saved: $(cat "$data/settings.json" 2>/dev/null)"
  # The first scan fills the library, then the main window shows the games page.
  wait_for 120 expect_fixture_games "$data/games_cache.json" 'doc' || fail "the library holds other games"
  wait_for 120 window_wider_than 1000 || fail "no main window"
  # The secrets are kept apart, sealed with DPAPI; the relay has been sent the token.
  check_json "$data/settings.json" 'doc["client_token"] == ""'
  test -s "$data/secure_settings.bin" || fail "no protected settings"
  wait_for 60 has_tokens || fail "the relay stand-in saw no client token"
  local token
  token="$(seen_tokens)"
  # Wait until the page has been painted (many colours, not a blank frame), then keep the picture.
  wait_for 60 bash -c "import -window root -crop 1440x860+0+0 +repage '$shots/windows_games_page.png' &&
    [ \"\$(convert '$shots/windows_games_page.png' -format %k info:)\" -gt 100 ]" || fail "the window stayed blank"
  close_hub

  # A second start reads the sealed token back: the relay gets the same one, and no wizard appears.
  start_hub
  wait_for 120 window_wider_than 1000 || fail "no main window at the second start"
  wait_for 60 has_tokens || fail "the relay stand-in saw no client token at the second start"
  [ "$(seen_tokens)" = "$token" ] || fail "the second start sent another token: $(seen_tokens) instead of $token"
  close_hub
  ! grep -q "Unhandled\|could not be read" "$work/hub.out" "$data/hub.log" || fail "$(cat "$work/hub.out")"
}

# The packed release started from a Downloads folder: it installs itself and the payload, writes both
# shortcuts and starts the installed hub. The Desktop and Programs folders point at test folders (Wine
# links the real ones to the host's home).
case_launcher() {
  local test_root="$drive_c/vopa-launcher-test" local_data app payload
  local shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
  rm -rf "$test_root"
  mkdir -p "$test_root/Downloads" "$test_root/Desktop" "$test_root/Programs"
  wine reg add "$shell_folders" /v Desktop /t REG_EXPAND_SZ /d 'C:\vopa-launcher-test\Desktop' /f >/dev/null 2>&1
  wine reg add "$shell_folders" /v Programs /t REG_EXPAND_SZ /d 'C:\vopa-launcher-test\Programs' /f >/dev/null 2>&1
  local_data="$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')" 2>/dev/null)/VopaGameHub"
  rm -rf "$local_data"
  "$VOPA_SOURCE_DIR/scripts/package-windows" "$test_root/Downloads/VopaGameHub.exe" >/dev/null

  (cd "$test_root/Downloads" && exec wine VopaGameHub.exe) >>"$work/hub.out" 2>&1 &
  hub_pid=$!
  pids+=("$hub_pid")
  wait_for 240 has_hub_window || fail "the installed hub showed no window: $(cat "$work/hub.out")"
  app="$local_data/App/VopaGameHub10.exe"
  payload="$local_data/Internal/2.8.0"
  for file in "$app" "$payload/vopa-hub.exe" "$payload/vopa-relay.exe" "$payload/Qt6Core.dll" "$payload/Qt6Widgets.dll" \
    "$payload/platforms/qwindows.dll" "$payload/libstdc++-6.dll" "$payload/app_icon.ico" "$payload/app_icon.png" \
    "$test_root/Desktop/Vopa Game Hub.lnk" "$test_root/Programs/Vopa Game Hub.lnk" \
    "$test_root/Downloads/VopaGameHub.exe"; do
    test -s "$file" || fail "missing after the install: $file"
  done
  cmp -s "$VOPA_BIN_DIR/app_icon.ico" "$payload/app_icon.ico" || fail "the icon was not written as packed"
  close_hub
}

case "${1:-}" in
  fixtures) case_fixtures ;;
  version) case_version ;;
  scan) case_scan ;;
  window) case_window ;;
  launcher) case_launcher ;;
  *) fail "unknown case ${1:-}" ;;
esac

#!/usr/bin/env bash
# Registry entries and install folders for the Windows tests, written into the test run's Wine prefix
# with `wine reg add` the way installers leave them on a real machine.
set -euo pipefail
: "${WINEPREFIX:?the Wine prefix of the test run}"
export WINEDEBUG=-all
drive_c="$WINEPREFIX/drive_c"

reg() { wine reg "$@" >/dev/null; }
fresh_key() { wine reg delete "$@" /f >/dev/null 2>&1 || true; }
file() { mkdir -p "$(dirname "$1")" && printf 'MZ fixture' >"$1"; }

# Value types and views for the registry backend.
fresh_key 'HKCU\Software\VopaHubTest'
reg add 'HKCU\Software\VopaHubTest' /ve /d 'default text' /f
reg add 'HKCU\Software\VopaHubTest' /v Text /t REG_SZ /d 'plain text' /f
reg add 'HKCU\Software\VopaHubTest' /v Expand /t REG_EXPAND_SZ /d '%SystemRoot%\system32' /f
reg add 'HKCU\Software\VopaHubTest' /v Number /t REG_DWORD /d 4711 /f
reg add 'HKCU\Software\VopaHubTest' /v Big /t REG_QWORD /d 0x100000002 /f
reg add 'HKCU\Software\VopaHubTest' /v List /t REG_MULTI_SZ /d 'eins\0zwei\0drei' /f
reg add 'HKCU\Software\VopaHubTest' /v Blob /t REG_BINARY /d 00ff10 /f
reg add 'HKCU\Software\VopaHubTest\Alpha' /f
reg add 'HKCU\Software\VopaHubTest\Beta' /f
for view in 32 64; do
  fresh_key 'HKLM\Software\VopaHubTest' /reg:$view
  reg add 'HKLM\Software\VopaHubTest' /v View /d "view $view" /reg:$view /f
done

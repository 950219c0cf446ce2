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

# Games as the launchers and installers register them, found by the game scanner.
file "$drive_c/Games/Far Cry 6/bin/FarCry6.exe"
file "$drive_c/Games/Anno 1800/Bin/Win64/Anno1800.exe"
file "$drive_c/Games/GTAV/GTA5.exe"
file "$drive_c/Games/Witcher 3/bin/x64/witcher3.exe"
file "$drive_c/Program Files (x86)/Steam/steam.exe"
file "$drive_c/Program Files (x86)/Steam/steamapps/common/Portal 2/portal2.exe"
printf '"AppState"\n{\n\t"appid"\t\t"620"\n\t"name"\t\t"Portal 2"\n\t"installdir"\t\t"Portal 2"\n}\n' \
  >"$drive_c/Program Files (x86)/Steam/steamapps/appmanifest_620.acf"

ubisoft='HKLM\SOFTWARE\Ubisoft\Launcher\Installs'
uninstall='SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall'
for view in 32 64; do
  fresh_key "$ubisoft" /reg:$view
  fresh_key "HKLM\\$uninstall\\VopaTest Rockstar GTA V" /reg:$view
  fresh_key "HKLM\\$uninstall\\VopaTest Notepad" /reg:$view
done
# Ubisoft Connect is a 32-bit program: its records land in the 32-bit half (WOW6432Node).
reg add "$ubisoft\\5266" /v InstallDir /d 'C:/Games/Far Cry 6/' /reg:32 /f
reg add "$ubisoft\\5266" /v InstallDir /d 'C:/Games/Far Cry 6/' /reg:64 /f
reg add "$ubisoft\\4553" /v InstallDir /d 'C:\Games\Anno 1800' /reg:64 /f
reg add "$ubisoft\\9999" /v InstallDir /d 'C:\Games\Uninstalled Game' /reg:32 /f
reg add "HKLM\\$uninstall\\VopaTest Rockstar GTA V" /v DisplayName /d 'Grand Theft Auto V' /reg:64 /f
reg add "HKLM\\$uninstall\\VopaTest Rockstar GTA V" /v Publisher /d 'Rockstar Games' /reg:64 /f
reg add "HKLM\\$uninstall\\VopaTest Rockstar GTA V" /v InstallLocation /d 'C:\Games\GTAV' /reg:64 /f
reg add "HKLM\\$uninstall\\VopaTest Rockstar GTA V" /v DisplayIcon /d '"C:\Games\GTAV\GTA5.exe",0' /reg:64 /f
reg add "HKLM\\$uninstall\\VopaTest Notepad" /v DisplayName /d 'Notepad++' /reg:32 /f
reg add "HKLM\\$uninstall\\VopaTest Notepad" /v Publisher /d 'Notepad++ Team' /reg:32 /f
reg add "HKLM\\$uninstall\\VopaTest Notepad" /v InstallLocation /d 'C:\Games' /reg:32 /f
fresh_key "HKCU\\$uninstall\\VopaTest 1207664643_is1"
reg add "HKCU\\$uninstall\\VopaTest 1207664643_is1" /v DisplayName /d 'The Witcher 3: Wild Hunt' /f
reg add "HKCU\\$uninstall\\VopaTest 1207664643_is1" /v Publisher /d 'GOG.com' /f
reg add "HKCU\\$uninstall\\VopaTest 1207664643_is1" /v DisplayIcon /d 'C:\Games\Witcher 3\bin\x64\witcher3.exe' /f
# Steam keeps its folder in the user's key, lower case with forward slashes.
reg add 'HKCU\Software\Valve\Steam' /v SteamPath /d 'c:/program files (x86)/steam' /f

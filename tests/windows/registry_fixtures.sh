#!/usr/bin/env bash
# Registry entries and install folders for the Windows tests, written into the test run's Wine prefix
# the way launchers and installers leave them on a real machine.
#
# All entries go in with one `regedit /S` import: one Wine process instead of one `wine reg` per value
# keeps the fixture at a few seconds even on a loaded machine (sixty `wine reg` starts took up to a minute,
# half the test time limit). The 32-bit registry view is HKLM\Software\Wow6432Node of the 64-bit one.
set -euo pipefail
: "${WINEPREFIX:?the Wine prefix of the test run}"
export WINEDEBUG=-all
drive_c="$WINEPREFIX/drive_c"

file() { mkdir -p "$(dirname "$1")" && printf 'MZ fixture' >"$1"; }

# A quoted .reg string: backslashes and quotes escaped.
text() {
  local s="${1//\\/\\\\}"
  printf '"%s"' "${s//\"/\\\"}"
}
# Standard input as UTF-16LE hex bytes, the form of REG_EXPAND_SZ (hex(2)) and REG_MULTI_SZ (hex(7)).
utf16_hex() {
  iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -s ' \n' '  ' | sed 's/^ //; s/ $//; s/ /,/g'
}

# Games as the launchers and installers register them, found by the game scanner.
file "$drive_c/Games/Far Cry 6/bin/FarCry6.exe"
file "$drive_c/Games/Anno 1800/Bin/Win64/Anno1800.exe"
file "$drive_c/Games/GTAV/GTA5.exe"
file "$drive_c/Games/Witcher 3/bin/x64/witcher3.exe"
file "$drive_c/Program Files (x86)/Steam/steam.exe"
file "$drive_c/Program Files (x86)/Steam/steamapps/common/Portal 2/portal2.exe"
printf '"AppState"\n{\n\t"appid"\t\t"620"\n\t"name"\t\t"Portal 2"\n\t"installdir"\t\t"Portal 2"\n}\n' \
  >"$drive_c/Program Files (x86)/Steam/steamapps/appmanifest_620.acf"

# Programs of the apps library's fixtures.
file "$drive_c/Programs/VopaChat/VopaChat.exe"
file "$drive_c/Programs/VopaTools/bin/VopaTools.exe"
file "$drive_c/Programs/VopaTools/unins000.exe"
file "$drive_c/Programs/VopaSetup/setup.exe"

hkcu='HKEY_CURRENT_USER\Software'
hklm64='HKEY_LOCAL_MACHINE\SOFTWARE'
hklm32='HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node'
uninstall='Microsoft\Windows\CurrentVersion\Uninstall'
app_paths='Microsoft\Windows\CurrentVersion\App Paths'
ubisoft='Ubisoft\Launcher\Installs'

entries() {
  echo 'Windows Registry Editor Version 5.00'
  # A "[-key]" section removes the key with everything below it: each run starts from exactly these.
  for key in "$hkcu\\VopaHubTest" "$hklm64\\VopaHubTest" "$hklm32\\VopaHubTest" \
    "$hklm64\\$ubisoft" "$hklm32\\$ubisoft" \
    "$hklm64\\$uninstall\\VopaTest Rockstar GTA V" "$hklm32\\$uninstall\\VopaTest Rockstar GTA V" \
    "$hklm64\\$uninstall\\VopaTest Notepad" "$hklm32\\$uninstall\\VopaTest Notepad" \
    "$hkcu\\$uninstall\\VopaTest 1207664643_is1" "$hkcu\\Valve\\Steam" \
    "$hkcu\\$uninstall\\VopaApp Chat" "$hklm32\\$uninstall\\VopaApp Tools" "$hklm64\\$uninstall\\VopaApp Component" \
    "$hklm64\\$app_paths\\vopachat.exe" "$hklm64\\$app_paths\\vopasetup.exe"; do
    printf '\n[-%s]\n' "$key"
  done

  # Value types and views for the registry backend.
  printf '\n[%s]\n' "$hkcu\\VopaHubTest"
  echo "@=$(text 'default text')"
  echo "\"Text\"=$(text 'plain text')"
  echo "\"Expand\"=hex(2):$(printf '%s\0' '%SystemRoot%\system32' | utf16_hex)"
  echo '"Number"=dword:00001267'                 # 4711
  echo '"Big"=hex(b):02,00,00,00,01,00,00,00'     # 0x100000002
  echo "\"List\"=hex(7):$(printf 'eins\0zwei\0drei\0\0' | utf16_hex)"
  echo '"Blob"=hex:00,ff,10'
  printf '\n[%s]\n' "$hkcu\\VopaHubTest\\Alpha" "$hkcu\\VopaHubTest\\Beta"
  printf '\n[%s]\n"View"=%s\n' "$hklm64\\VopaHubTest" "$(text 'view 64')" \
    "$hklm32\\VopaHubTest" "$(text 'view 32')"

  # Ubisoft Connect is a 32-bit program: its records land in the 32-bit half (Wow6432Node).
  printf '\n[%s]\n"InstallDir"=%s\n' \
    "$hklm32\\$ubisoft\\5266" "$(text 'C:/Games/Far Cry 6/')" \
    "$hklm64\\$ubisoft\\5266" "$(text 'C:/Games/Far Cry 6/')" \
    "$hklm64\\$ubisoft\\4553" "$(text 'C:\Games\Anno 1800')" \
    "$hklm32\\$ubisoft\\9999" "$(text 'C:\Games\Uninstalled Game')"
  printf '\n[%s]\n' "$hklm64\\$uninstall\\VopaTest Rockstar GTA V"
  echo "\"DisplayName\"=$(text 'Grand Theft Auto V')"
  echo "\"Publisher\"=$(text 'Rockstar Games')"
  echo "\"InstallLocation\"=$(text 'C:\Games\GTAV')"
  echo "\"DisplayIcon\"=$(text '"C:\Games\GTAV\GTA5.exe",0')"
  printf '\n[%s]\n' "$hklm32\\$uninstall\\VopaTest Notepad"
  echo "\"DisplayName\"=$(text 'Notepad++')"
  echo "\"Publisher\"=$(text 'Notepad++ Team')"
  echo "\"InstallLocation\"=$(text 'C:\Games')"
  printf '\n[%s]\n' "$hkcu\\$uninstall\\VopaTest 1207664643_is1"
  echo "\"DisplayName\"=$(text 'The Witcher 3: Wild Hunt')"
  echo "\"Publisher\"=$(text 'GOG.com')"
  echo "\"DisplayIcon\"=$(text 'C:\Games\Witcher 3\bin\x64\witcher3.exe')"
  # Apps: a program named by its icon, one guessed from its folder, a system component, App Paths.
  printf '\n[%s]\n' "$hkcu\\$uninstall\\VopaApp Chat"
  echo "\"DisplayName\"=$(text 'Vopa Chat')"
  echo "\"DisplayIcon\"=$(text '"C:\Programs\VopaChat\VopaChat.exe",0')"
  printf '\n[%s]\n' "$hklm32\\$uninstall\\VopaApp Tools"
  echo "\"DisplayName\"=$(text 'Vopa Tools')"
  echo "\"InstallLocation\"=$(text 'C:\Programs\VopaTools')"
  echo '"SystemComponent"=dword:00000000'
  printf '\n[%s]\n' "$hklm64\\$uninstall\\VopaApp Component"
  echo "\"DisplayName\"=$(text 'Vopa Component')"
  echo "\"DisplayIcon\"=$(text 'C:\Programs\VopaChat\VopaChat.exe')"
  echo '"SystemComponent"=dword:00000001'
  printf '\n[%s]\n@=%s\n' "$hklm64\\$app_paths\\vopachat.exe" "$(text 'C:\Programs\VopaChat\VopaChat.exe')" \
    "$hklm64\\$app_paths\\vopasetup.exe" "$(text 'C:\Programs\VopaSetup\setup.exe')"
  # Steam keeps its folder in the user's key, lower case with forward slashes.
  printf '\n[%s]\n"SteamPath"=%s\n' "$hkcu\\Valve\\Steam" "$(text 'c:/program files (x86)/steam')"
}

# A "Version 5.00" file is UTF-16LE with a byte order mark, like the ones regedit exports; its hex(2) and
# hex(7) data are UTF-16 too (in an 8-bit file regedit would read them as 8-bit text).
{ printf '\xff\xfe' && entries | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE; } >"$drive_c/vopa-registry-fixtures.reg"
wine regedit /S 'C:\vopa-registry-fixtures.reg'
# regedit reports nothing when a line does not parse: check that the last entry arrived.
wine reg query 'HKCU\Software\Valve\Steam' /v SteamPath >/dev/null ||
  { echo "registry_fixtures.sh: the import did not complete" >&2; exit 1; }

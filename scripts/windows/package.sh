#!/usr/bin/env bash
# Builds the Windows installer and the portable copy from the Windows build:
#   build/windows/zindle-<version>-x64-setup.exe   (NSIS: Program Files, a
#       Start-menu entry, an uninstaller under the machine's Uninstall key)
#   build/windows/zindle-<version>-x64-portable.zip (one folder; the settings
#       file is kept beside zindle.exe)
# The toolchain comes first (scripts/windows/toolchain.sh); the programs are
# built with the "windows" preset if they are not yet.
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/windows/toolchain.sh
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
fi
build=build/windows
[ -e "$build/CMakeCache.txt" ] || cmake --preset windows >/dev/null
cmake --build "$build" --target zindle zindle-style

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$build/package
deployed=$stage/Zindle
mkdir -p "$stage"
scripts/windows/deploy.sh "$build" "$deployed" >"$stage/files.txt"

# The install and uninstall steps, one per deployed file.
{
    # Nothing is put anywhere before the first SetOutPath, the top folder's too.
    previous=none
    while read -r file; do
        folder=$(dirname "$file")
        [ "$folder" = . ] && folder= || folder=\\${folder//\//\\}
        if [ "$folder" != "$previous" ]; then
            echo "  SetOutPath \"\$INSTDIR$folder\""
            previous=$folder
        fi
        echo "  File \"$(realpath "$deployed/$file")\""
    done <"$stage/files.txt"
    echo "  SetOutPath \"\$INSTDIR\""
} >"$stage/files.txt.install.nsh"
{
    while read -r file; do echo "  Delete \"\$INSTDIR\\${file//\//\\}\""; done <"$stage/files.txt"
    # Sub-folders, deepest first.
    sed -n 's|/[^/]*$||p' "$stage/files.txt" | sort -ru | while read -r folder; do
        echo "  RMDir \"\$INSTDIR\\${folder//\//\\}\""
    done
} >"$stage/files.txt.uninstall.nsh"

setup=$build/zindle-$version-x64-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFILES="$(realpath "$stage/files.txt")" \
    -DOUTFILE="$(realpath -m "$setup")" scripts/windows/zindle.nsi

portable=$build/zindle-$version-x64-portable.zip
rm -f "$portable"
(cd "$stage" && zip -qr9 "$(realpath -m "../$(basename "$portable")")" Zindle)

ls -l "$setup" "$portable"

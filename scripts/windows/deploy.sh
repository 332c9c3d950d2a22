#!/usr/bin/env bash
# Gathers the Windows programs and exactly what they load into one folder:
# the Qt libraries and plugins, libpng, zlib and the compiler's run-time
# libraries, found by following each file's imports (objdump), stripped.
#
#   deploy.sh <Windows build folder> <destination folder>
#
# Prints the deployed files, one per line, relative to the destination.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
dest=$2
root=$("$here/toolchain.sh" --print-root)
triplet=x86_64-w64-mingw32

# Where the libraries come from, in the order they are looked for.
search=("$root/prefix/bin" "$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")"
    "/usr/$triplet/lib")
# The plugins Qt loads at run time, which no import names.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)

rm -rf "$dest"
mkdir -p "$dest"
queue=()
for program in zindle.exe zindle-style.exe; do
    cp "$build/bin/$program" "$dest/"
    queue+=("$dest/$program")
done
for plugin in "${plugins[@]}"; do
    mkdir -p "$dest/$(dirname "$plugin")"
    cp "$root/prefix/plugins/$plugin" "$dest/$plugin"
    queue+=("$dest/$plugin")
done

# A library that none of the folders has is the system's own (KERNEL32.dll ...).
find_library() {
    local dir
    for dir in "${search[@]}"; do
        [ -e "$dir/$1" ] && { echo "$dir/$1"; return; }
    done
    return 0
}
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
        key=${name,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        library=$(find_library "$name")
        [ -n "$library" ] || continue
        cp "$library" "$dest/"
        queue+=("$dest/$name")
    done < <($triplet-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done

find "$dest" -type f \( -name '*.exe' -o -name '*.dll' \) -exec $triplet-strip --strip-unneeded {} +
(cd "$dest" && find . -type f | sed 's|^\./||' | sort)

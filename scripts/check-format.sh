#!/usr/bin/env bash
# Fails when a C++ source does not follow .clang-format, when a library
# includes a header of a Qt module it must stay free of (Qt Gui or Qt Widgets
# in the Qt Core libraries, Qt Widgets in the document libraries: a module's
# include path would let such an include compile), when a folder of sources
# is under no such rule nor named free of them, or when a shell script draws a
# warning from shellcheck or is not indented by four spaces.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror

qt_headers="$(pkg-config --variable=includedir Qt6Core)"
status=0

# refuse <modules> <what the library links> <folders...>: reports every
# include of a header from one of the modules in the folders' sources.
refuse() {
    local modules=$1 links=$2
    shift 2
    local file line include header module
    while IFS=: read -r file line include; do
        header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<([^>]+)>.*/\1/' <<<"$include")"
        for module in $modules; do
            if [[ "$header" == "$module/"* || -e "$qt_headers/$module/$header" ]]; then
                echo "$file:$line: includes <$header> from $module; this library links $links" >&2
                status=1
            fi
        done
    done < <(git ls-files -co --exclude-standard -- "${@/%//*.cpp}" "${@/%//*.h}" \
        | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' || true)
}

core_only=(src/files src/core src/entry src/settings src/freetype)
no_widgets=(src/richtext src/styling src/export src/cli fuzz)
# Widget code, and the programs and tests that drive it.
any_module=(src/ui src/forms src/about bench tests)
refuse "QtGui QtWidgets" "Qt Core only" "${core_only[@]}"
refuse "QtWidgets" "no widgets" "${no_widgets[@]}"

# A new folder of sources must say which of the lists above it joins.
while read -r folder; do
    known=0
    for rule in "${core_only[@]}" "${no_widgets[@]}" "${any_module[@]}"; do
        [[ "$folder" == "$rule" || "$folder" == "$rule/"* ]] && known=1
    done
    if [ "$known" -eq 0 ]; then
        echo "$folder: holds C++ sources but is in no list of scripts/check-format.sh" >&2
        status=1
    fi
done < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs -r -n1 dirname | sort -u)

# Shell scripts: those named .sh and any other file that starts with a shell's
# #! line. shellcheck reads its settings from .shellcheckrc.
mapfile -t scripts < <(
    {
        git ls-files -co --exclude-standard -- '*.sh'
        git grep -lI --untracked -E '^#!.*[/ ](ba|da)?sh$' -- . ':!*.sh' || true
    } | sort -u
)
shellcheck "${scripts[@]}" || status=1

# Indentation is four spaces a level; a here-document's text is left as its
# reader wants it.
awk '
    FNR == 1 { delim = "" }
    delim != "" { if ($0 == delim) delim = ""; next }
    /^\t/ { print FILENAME ":" FNR ": indented by a tab, not four spaces"; bad = 1 }
    match($0, /^ +/) && RLENGTH % 4 != 0 {
        print FILENAME ":" FNR ": indented by " RLENGTH " spaces, not a multiple of four"
        bad = 1
    }
    !/<<</ && match($0, /<<-?[ ]*["\047]?[A-Za-z_][A-Za-z_0-9]*/) {
        delim = substr($0, RSTART, RLENGTH)
        gsub(/^<<-?[ ]*["\047]?/, "", delim)
    }
    END { exit bad }
' "${scripts[@]}" >&2 || status=1
exit $status

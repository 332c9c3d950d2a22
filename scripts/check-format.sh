#!/usr/bin/env bash
# Fails when a C++ source does not follow .clang-format, or when a library
# includes a header of a Qt module it must stay free of: Qt Gui or Qt Widgets
# in the Qt Core libraries, Qt Widgets in the document libraries (a module's
# include path would let such an include compile).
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

refuse "QtGui QtWidgets" "Qt Core only" src/files src/core src/entry src/settings
refuse "QtWidgets" "no widgets" src/richtext src/styling src/export src/cli
exit $status

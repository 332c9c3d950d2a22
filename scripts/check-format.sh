#!/usr/bin/env bash
# Fails when a C++ source does not follow .clang-format, or when a library
# that must stay free of widgets and painting includes a Qt Gui or Qt Widgets
# header (Qt Core's include path would let such an include compile).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror

qt_headers="$(pkg-config --variable=includedir Qt6Core)"
core_only=(src/core src/entry src/settings)
status=0
while IFS=: read -r file line include; do
    header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<([^>]+)>.*/\1/' <<<"$include")"
    for module in QtGui QtWidgets; do
        if [[ "$header" == "$module/"* || -e "$qt_headers/$module/$header" ]]; then
            echo "$file:$line: includes <$header> from $module; this library links Qt Core only" >&2
            status=1
        fi
    done
done < <(git ls-files -co --exclude-standard -- "${core_only[@]/%//*.cpp}" "${core_only[@]/%//*.h}" \
    | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' || true)
exit $status

#!/usr/bin/env bash
# Installs the build into a prefix of its own, as the package would, checks that every file a
# desktop needs is there, and starts the installed programs: quillomat-cli answers, and quillomat
# shows its window on an X server of its own. Usage: run.sh BUILD_FOLDER
set -euo pipefail

build=$1
source "$(dirname "$0")/../e2e/xsession.sh"
open_work_folder
prefix=$work/prefix

fail() {
  echo "FAIL: $*" >&2
  print_logs
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

id=org.quillomat.Quillomat
for file in bin/quillomat bin/quillomat-cli \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
  share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/64x64/apps/$id.png \
  share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/icons/hicolor/scalable/apps/$id.svg \
  share/man/man1/quillomat.1.gz share/man/man1/quillomat-cli.1.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop file"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
  fail "metainfo"
"$prefix/bin/quillomat-cli" --version | grep -q '^quillomat-cli 0.1' || fail "quillomat-cli --version"

start_x_session
printf '[Main]\nTitle=Hello\n' >"$work/Language.ini"
"$prefix/bin/quillomat" "$work/Language.ini" >"$work/quillomat.log" 2>&1 &
pids+=($!)
timeout 60 xdotool search --sync --onlyvisible --name '^Quillomat  0\.1 by Brannock$' >/dev/null ||
  fail "the installed quillomat showed no window"
echo "installed and started from $prefix"
echo "install: 1 passed, 0 failed"

#!/usr/bin/env bash
# `cmake --install` with DESTDIR lays out the program, its manual page, its completion
# and its documents, and `cpack -G DEB` packs the same into a .deb with the right name,
# version, description and shared-library dependencies, whose program runs once
# unpacked, and which lintian accepts without an error or a warning. Nothing is
# installed on the machine.
# Usage: deb_test.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-deb.XXXXXX")
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
laid_out=(
  usr/bin/velmora
  usr/share/man/man1/velmora.1.gz
  usr/share/bash-completion/completions/velmora
  usr/share/doc/velmora/README.md
  usr/share/doc/velmora/doc/chart-example.svg
  usr/share/doc/velmora/LICENSE
  usr/share/doc/velmora/copyright
  usr/share/doc/velmora/changelog.gz
  usr/share/doc/velmora/examples/married-early.json
)

DESTDIR="$dir/root" cmake --install "$build" --prefix /usr >"$dir/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$dir/install.log")"
for file in "${laid_out[@]}"; do
  [ -f "$dir/root/$file" ] || fail "cmake --install did not lay out /$file"
done
[ -x "$dir/root/usr/bin/velmora" ] || fail "the installed program is not executable"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir/pack" >"$dir/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$dir/cpack.log")"
deb=$(find "$dir/pack" -maxdepth 1 -name 'velmora_*.deb')
[ "$(basename "$deb")" = "velmora_1.0.0_$(dpkg --print-architecture).deb" ] ||
  fail "the package is '$(basename "$deb")'"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmora ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0.0 ] || fail "Version: $(field Version)"
field Description | head -n 1 | grep -q "Social Security" || fail "Description: $(field Description)"
[ "$(field Description | wc -l)" -gt 2 ] || fail "the description has no long text"
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' >"$dir/contents"
for file in "${laid_out[@]}"; do
  grep -qx "$file" "$dir/contents" || fail "the package lacks /$file"
done

dpkg-deb -x "$deb" "$dir/unpacked"
# The C++ runtime is a dependency only where the program is not linked with its own;
# libxml2, loaded when a statement file is read, is one by name.
libraries=(libc6 libncursesw6 libxml2)
objdump -p "$dir/unpacked/usr/bin/velmora" | grep -q 'NEEDED *libstdc++' && libraries+=(libstdc++6)
for library in "${libraries[@]}"; do
  field Depends | grep -q "$library" || fail "Depends lacks $library: $(field Depends)"
done
"$dir/unpacked/usr/bin/velmora" --version | head -n 1 | grep -qx "velmora 1.0.0" ||
  fail "the packed program does not run"
MANWIDTH=80 man -l "$dir/unpacked/usr/share/man/man1/velmora.1.gz" 2>&1 >/dev/null | grep . &&
  fail "the packed manual page does not render cleanly"

# Lintian's own notes on running as root are not about the package.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$dir/lintian" 2>&1 ||
  fail "lintian finds fault with the package: $(grep -v 'root privileges' "$dir/lintian")"
grep -E '^[EW]: ' "$dir/lintian" && fail "lintian warns about the package"
echo "package: ok"

#!/usr/bin/env bash
# Checks a built chemdrill .deb before it is handed out: it depends on
# runtime packages only (never on -dev packages), names the fonts and the
# platform plugins the program loads at run time, and holds the program, its
# link, its material and its desktop files under /usr, and for teachers the
# material generator with the sources it reads and the page about both.
# Usage: check-deb.sh BUILD_DIR   (checks the newest chemdrill_*.deb there)
set -euo pipefail
deb=$(ls -t "$1"/chemdrill_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "check-deb: no chemdrill_*.deb in $1" >&2; exit 1; }
id=io.github.chemdrill.ChemDrill
faults=0
fault() {
  echo "check-deb: $*" >&2
  faults=$((faults + 1))
}

depends=$(dpkg-deb -f "$deb" Depends)
echo "check-deb: Depends: $depends"
# libgif7: chemdrill-material writes the pictures with giflib.
for package in libqt6widgets6 libqt6gui6 libqt6core6 libgif7 qt6-qpa-plugins fonts-ipafont-mincho fonts-ipafont-gothic; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fault "Depends lacks $package"
done
if grep -qE -- '-dev( |,|$)' <<<"$depends"; then fault "Depends names a development package"; fi
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fault "the section is not education"

contents=$(LC_ALL=C.UTF-8 dpkg-deb -c "$deb")
for path in ./usr/lib/chemdrill/chemdrill "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/48x48/apps/$id.png" \
  ./usr/lib/chemdrill/化学式/データ/元素.dat ./usr/lib/chemdrill/係数/問題.dat \
  ./usr/lib/chemdrill/モル/分子量.dat ./usr/lib/chemdrill/反応量/反応式.dat \
  "./usr/lib/chemdrill/モル/問題/m(1).gif" "./usr/lib/chemdrill/モル/問題/m(1)@2x.gif" \
  ./usr/bin/chemdrill-material ./usr/share/doc/chemdrill/teachers.md \
  ./usr/share/chemdrill/material/formula/glyphs.txt ./usr/share/chemdrill/material/formula/cations.txt \
  ./usr/share/chemdrill/material/formula/anions.txt ./usr/share/chemdrill/material/formula/exclusions.txt \
  ./usr/share/chemdrill/material/coefficient/problems.txt ./usr/share/chemdrill/material/mole/substances.txt \
  ./usr/share/chemdrill/material/reaction/substances.txt ./usr/share/chemdrill/material/reaction/reactions.txt; do
  grep -qF " $path" <<<"$contents" || fault "the package lacks $path"
done
grep -qF ' ./usr/bin/chemdrill -> ../lib/chemdrill/chemdrill' <<<"$contents" ||
  fault "the package lacks the link /usr/bin/chemdrill -> ../lib/chemdrill/chemdrill"
# The generator is a program of its own, not a link, and can be run.
grep -qE '^-rwxr-xr-x .* \./usr/bin/chemdrill-material$' <<<"$contents" ||
  fault "/usr/bin/chemdrill-material is not an executable file of mode 0755"

[ "$faults" -eq 0 ] || exit 1
echo "check-deb: $deb is sound"

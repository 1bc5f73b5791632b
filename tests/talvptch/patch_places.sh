#!/bin/sh
# patch_places.sh setup|cleanup DIR
# The places the patch installer's program test needs beyond plain folders,
# made and removed around the test (a CTest fixture):
#   DIR/link      a symbolic link to DIR/own, the program's own folder by
#                 another path;
#   DIR/full      a small tmpfs with few file entries, where a copy meets a
#                 full disk after the free-space check has passed;
#   DIR/readonly  a tmpfs mounted read-only, holding an installation in inst;
#   drive Y:      of the Wine prefix (WINEPREFIX), mapped to DIR, so that
#                 Y:\own is the program's own folder by another drive letter;
#   DIR/twinkit   a kit with TALVIDRA.EXE and talvidra.exe, and
#   DIR/twininst  an installation with both: names that differ only in
#                 letter case, which a Windows program cannot make, but a
#                 file system that tells them apart holds.
# A mount that is refused leaves its folder without the file MOUNTED; the
# test skips its case with a message then. The setup never fails.
set -u
action=${1:-}
dir=${2:-}
if [ -z "$dir" ] || { [ "$action" != setup ] && [ "$action" != cleanup ]; }; then
  echo "usage: patch_places.sh setup|cleanup DIR" >&2
  exit 2
fi

unmount() {
  if mountpoint -q "$1" 2>/dev/null; then
    umount "$1" 2>/dev/null || umount -l "$1" 2>/dev/null || true
  fi
}

drive=${WINEPREFIX:+$WINEPREFIX/dosdevices/y:}
if [ -n "$drive" ] && [ -L "$drive" ] && [ "$(readlink "$drive")" = "$dir" ]; then
  rm -f "$drive"
fi
unmount "$dir/full"
unmount "$dir/readonly"
rm -rf "$dir"
[ "$action" = cleanup ] && exit 0

mkdir -p "$dir/own" "$dir/full" "$dir/readonly" "$dir/twinkit" "$dir/twininst"
ln -s own "$dir/link"
printf 'new module' >"$dir/twinkit/TALVIDRA.EXE"
printf 'other new module' >"$dir/twinkit/talvidra.exe"
printf 'old module' >"$dir/twininst/TALVIDRA.EXE"
printf 'other old module' >"$dir/twininst/talvidra.exe"
printf 'host suite' >"$dir/twininst/MAIN.EXE"
if [ -z "$drive" ] || [ -e "$drive" ] || [ -L "$drive" ]; then
  echo "patch_places: no free drive Y: in the Wine prefix; the drive letter case will be skipped" >&2
else
  ln -s "$dir" "$drive"
fi

# Room for bytes, but few entries: the test takes all but one of them.
if mount -t tmpfs -o size=4m,nr_inodes=64 talvptch_full "$dir/full" 2>/dev/null; then
  : >"$dir/full/MOUNTED"
else
  echo "patch_places: tmpfs mount refused; the full-disk case will be skipped" >&2
fi

if mount -t tmpfs -o size=1m talvptch_readonly "$dir/readonly" 2>/dev/null; then
  mkdir "$dir/readonly/inst"
  printf 'old module' >"$dir/readonly/inst/TALVIDRA.EXE"
  printf 'old settings' >"$dir/readonly/inst/TALVIDRA.INI"
  printf 'host suite' >"$dir/readonly/inst/MAIN.EXE"
  : >"$dir/readonly/MOUNTED"
  mount -o remount,ro "$dir/readonly" 2>/dev/null || unmount "$dir/readonly"
else
  echo "patch_places: tmpfs mount refused; the read-only case will be skipped" >&2
fi
exit 0

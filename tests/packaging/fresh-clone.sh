#!/usr/bin/env bash
# Makes the package in a fresh clone of the project, whose build folder is empty, so that a package that needs an
# earlier build, or a test package, fails here. Then checks that a failing step stops scripts/package with a reason
# and without a path that an installer could be handed.
# usage: tests/packaging/fresh-clone.sh SOURCE-FOLDER   (exits 77 where the source is no git checkout)
set -euo pipefail

source=$1
if [[ ! -e $source/.git ]]; then
    echo "$source is no git checkout, so there is nothing to clone"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The checkout is trusted as far as this script, which comes from it, is: also when another user owns it. The setting
# holds for the clone alone.
printf '[safe]\n\tdirectory = *\n' >"$work/gitconfig"
GIT_CONFIG_GLOBAL=$work/gitconfig git clone --quiet --no-hardlinks "$source" "$work/clone"

if ! "$work/clone/scripts/package" >"$work/out" 2>"$work/err"; then
    tail -n 30 "$work/err" >&2
    echo "scripts/package failed in a fresh clone" >&2
    exit 1
fi
deb=$(tail -n 1 "$work/out")
[[ $deb == *.deb && -f $deb ]] || { echo "the last line is no package: '$deb'" >&2; exit 1; }
contents=$(dpkg-deb --contents "$deb")
for file in usr/bin/QRGlyphwell usr/bin/Scanmoor usr/share/man/man1/QRGlyphwell.1.gz usr/share/man/man1/Scanmoor.1.gz; do
    grep -qF "./$file" <<<"$contents" || { echo "the package lacks $file" >&2; exit 1; }
done

lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" 2>/dev/null ||
    { echo "lintian finds fault with the package" >&2; exit 1; }

# A machine on which a build tool is missing: every command but cmake.
mkdir "$work/bin"
for folder in /usr/local/bin /usr/bin /bin; do
    for command in "$folder"/*; do
        name=${command##*/}
        [[ $name == cmake || -e $work/bin/$name ]] || ln -s "$command" "$work/bin/$name"
    done
done
rm -rf "$work/clone/build"
if PATH=$work/bin "$work/clone/scripts/package" >"$work/out" 2>"$work/err"; then
    echo "scripts/package succeeded without cmake" >&2
    exit 1
fi
[[ ! -s $work/out ]] || { echo "a failed scripts/package printed: $(cat "$work/out")" >&2; exit 1; }
grep -q '^scripts/package: no package was made: configuring the build failed\.$' "$work/err" ||
    { cat "$work/err" >&2; echo "a failed scripts/package gave no reason" >&2; exit 1; }

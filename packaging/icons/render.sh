#!/bin/sh
# Renders the icon's PNG sizes from its SVG, for desktops that take no SVG,
# and the web app's icons: 192 and 512 pixels, and a maskable 512 whose
# picture lies within the middle circle (four fifths of the width) that any
# mask shape keeps, on a full-bleed background of the cell's border colour.
# Run after changing the SVG and commit the results: the build uses them as
# they are. Installs the Debian packages librsvg2-bin (rsvg-convert) and
# pngquant: the web icons are reduced to a palette of 16 colours, about a fifth of
# their size, as the page's first download counts every byte.
set -eu
cd "$(dirname "$0")"
. ../../scripts/packages.sh
install_packages librsvg2-bin pngquant
name=org.elemarium.Elemarium
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" $name.svg --output "$name-$size.png"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The cell (224 of 256 units, rounded) scaled to 0.64 fits the safe circle.
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
    echo '<rect width="256" height="256" fill="#0000AA"/>'
    echo '<g transform="translate(46.08 46.08) scale(0.64)">'
    sed -e '/^<?xml/d' -e '/^<svg /d' -e '/^<\/svg>/d' $name.svg
    echo '</g></svg>'
} >"$scratch/maskable.svg"
for size in 192 512; do
    rsvg-convert --width "$size" --height "$size" $name.svg --output "$scratch/web-$size.png"
done
rsvg-convert --width 512 --height 512 "$scratch/maskable.svg" --output "$scratch/web-maskable-512.png"
for icon in web-192 web-512 web-maskable-512; do
    pngquant --force --strip --speed 1 16 --output "$name-$icon.png" "$scratch/$icon.png"
done

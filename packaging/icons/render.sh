#!/bin/sh
# Renders the icon's PNG sizes from its SVG, for desktops that take no SVG.
# Run after changing the SVG and commit the results: the build uses them as
# they are. Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" org.elemarium.Elemarium.svg \
        --output "org.elemarium.Elemarium-$size.png"
done

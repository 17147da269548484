#!/bin/sh
# Regenerates every picture in images/ from the SVG sources in svg/.
#
# Tools:
#   rsvg-convert  (Debian/Ubuntu package librsvg2-bin)  SVG -> PNG
#   g++ + Qt 6 Gui (package qt6-base-dev, pkg-config)  builds tools/png2jpg.cpp
#                                                      for the JPG pictures
#   python3 (optional)                                 tools/gen_filetypes.py
#                                                      rewrites svg/filetypes/*.svg
# Text is set in "DejaVu Sans" (package fonts-dejavu-core).
#
# Usage: ./render.sh            render all
#        ./render.sh --gen      regenerate the file-type SVGs first
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg="$here/svg"
out="$here/images"
mkdir -p "$out"

if [ "${1:-}" = "--gen" ]; then
    python3 "$here/tools/gen_filetypes.py"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

g++ -O2 -fPIC "$here/tools/png2jpg.cpp" -o "$tmp/png2jpg" \
    $(pkg-config --cflags --libs Qt6Gui)

png() { # name width height
    rsvg-convert -w "$2" -h "$3" "$svg/$1.svg" -o "$out/$1.png"
}
jpg() { # name width height quality
    rsvg-convert -w "$2" -h "$3" "$svg/$1.svg" -o "$tmp/$1.png"
    QT_QPA_PLATFORM=offscreen "$tmp/png2jpg" "$tmp/$1.png" "$out/$1.jpg" "$4"
}

# The backgrounds near a screen's size: the remote decodes them at exactly this size.
jpg bgp 720 1280 82
jpg bgl 1280 720 82
jpg tuneloft 1200 600 85

png logo 512 512
png home 512 512
png tvmode 512 512
png tv 512 512
png nochannel 512 288
png sing 512 512
png nosingerphoto 512 512
png thumbnail 640 360

for f in "$svg"/filetypes/*.svg; do
    name=$(basename "$f" .svg)
    rsvg-convert -w 256 -h 256 "$f" -o "$out/$name.png"
done

echo "rendered into $out"

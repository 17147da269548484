#!/usr/bin/env python3
"""Writes the file-type glyph SVGs into ../svg/filetypes/.

Each glyph is a page with a folded corner, a pictogram for its kind and a
ribbon carrying the extension in capitals.  Add an extension to KINDS and run
this script, then ../render.sh.
"""
import os

KINDS = {
    "video": ["3gp", "avi", "divx", "m4v", "mkv", "mp4", "mpeg", "mpg", "vob", "webm", "wmv"],
    "audio": ["flac", "m4a", "mp3", "ogg", "wav"],
    "other": ["dat"],
}

# ribbon colour (top, bottom) and pictogram colour per kind
PALETTE = {
    "video": ("#26C6DA", "#00838F", "#4DD0E1"),
    "audio": ("#FFCA28", "#FF8F00", "#FFC107"),
    "other": ("#90A4AE", "#546E7A", "#90A4AE"),
}

PICTO = {
    # film frame with a play triangle
    "video": """
  <rect x="84" y="58" width="88" height="66" rx="10" fill="none" stroke="{c}" stroke-width="8"/>
  <path d="M116 74 L148 91 L116 108 Z" fill="{c}" stroke="{c}" stroke-width="4" stroke-linejoin="round"/>""",
    # two beamed notes
    "audio": """
  <path d="M108 118 V66 L160 56 V108" fill="none" stroke="{c}" stroke-width="8" stroke-linejoin="round"/>
  <ellipse cx="98" cy="118" rx="13" ry="10" fill="{c}" transform="rotate(-20 98 118)"/>
  <ellipse cx="150" cy="108" rx="13" ry="10" fill="{c}" transform="rotate(-20 150 108)"/>""",
    # text lines
    "other": """
  <g stroke="{c}" stroke-width="8" stroke-linecap="round">
    <line x1="84" y1="66" x2="140" y2="66"/>
    <line x1="84" y1="88" x2="172" y2="88"/>
    <line x1="84" y1="110" x2="160" y2="110"/>
  </g>""",
}

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="page" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#37474F"/>
      <stop offset="1" stop-color="#263238"/>
    </linearGradient>
    <linearGradient id="band" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{b1}"/>
      <stop offset="1" stop-color="{b2}"/>
    </linearGradient>
  </defs>
  <!-- soft drop shadow -->
  <path d="M56 28 H164 L208 72 V234 Q208 244 198 244 H66 Q56 244 56 234 Z" fill="#000" opacity="0.35"/>
  <!-- page -->
  <path d="M52 22 Q52 14 60 14 H160 L204 58 V228 Q204 238 194 238 H62 Q52 238 52 228 Z" fill="url(#page)"/>
  <path d="M52 22 Q52 14 60 14 H160 L204 58 V228 Q204 238 194 238 H62 Q52 238 52 228 Z" fill="none" stroke="#FFFFFF" stroke-opacity="0.10" stroke-width="2"/>
  <!-- folded corner -->
  <path d="M160 14 V48 Q160 58 170 58 H204 Z" fill="#546E7A"/>
  {picto}
  <!-- ribbon -->
  <path d="M28 158 H228 V202 Q228 212 218 212 H38 Q28 212 28 202 Z" fill="#000" opacity="0.3" transform="translate(0 5)"/>
  <rect x="28" y="150" width="200" height="58" rx="10" fill="url(#band)"/>
  {label}
</svg>
"""

LABEL = ('<text x="128" y="{y}" text-anchor="middle" font-family="DejaVu Sans" '
         'font-weight="bold" font-size="{fs}" fill="#FFFFFF" letter-spacing="{ls}">{t}</text>')


def svg(kind, ext):
    b1, b2, c = PALETTE[kind]
    if ext:
        t = ext.upper()
        fs = 46 if len(t) <= 3 else 38
        ls = 2 if len(t) <= 3 else 1
        label = LABEL.format(y=179 + fs * 0.36, fs=fs, ls=ls, t=t)
    else:
        label = ""
    return TEMPLATE.format(b1=b1, b2=b2, picto=PICTO[kind].format(c=c), label=label)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "svg", "filetypes")
    os.makedirs(out, exist_ok=True)
    for kind, exts in KINDS.items():
        for ext in exts:
            with open(os.path.join(out, ext + ".svg"), "w") as f:
                f.write(svg(kind, ext))
    # generic file: no ribbon text, neutral colours
    generic = svg("other", None).replace(
        '<rect x="28" y="150" width="200" height="58" rx="10" fill="url(#band)"/>', "").replace(
        '<path d="M28 158 H228 V202 Q228 212 218 212 H38 Q28 212 28 202 Z" fill="#000" opacity="0.3" transform="translate(0 5)"/>', "")
    generic = generic.replace('<line x1="84" y1="110" x2="160" y2="110"/>',
                              '<line x1="84" y1="110" x2="172" y2="110"/>\n    '
                              '<line x1="84" y1="132" x2="172" y2="132"/>\n    '
                              '<line x1="84" y1="154" x2="172" y2="154"/>\n    '
                              '<line x1="84" y1="176" x2="172" y2="176"/>\n    '
                              '<line x1="84" y1="198" x2="136" y2="198"/>')
    with open(os.path.join(out, "file.svg"), "w") as f:
        f.write(generic)


if __name__ == "__main__":
    main()

"""The Python half of tools/fonts: text key checks, subset character sets, family
renaming and glyph coverage checks. Needs fontTools; tomllib needs 3.11."""

import argparse
import pathlib
import sys
import tomllib

# Characters a language's texts may pick up later without a font rebuild
# being the first thing anyone notices. Missing ones are simply left out.
ASCII = [(0x20, 0x7E)]
SHARED = [0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x00B7,
          0x00D7, 0x2022, 0x2192, 0x2605, 0x2606, 0x266A]
EXTRA = {
    # 、。「」『』〈〉《》【】〜・ー and the full-width forms.
    "ja": [(0x3000, 0x3003), (0x3008, 0x3011), 0x301C, 0x30FB, 0x30FC,
           (0xFF01, 0xFF5E)],
    "en": [],
    "zh-Hans": [(0x3000, 0x3002), (0x3008, 0x3011), (0xFF01, 0xFF5E)],
    "zh-Hant": [(0x3000, 0x3002), (0x3008, 0x3011), (0xFF01, 0xFF5E)],
    "ko": [(0x3008, 0x3011), 0xFF5E],
}


def expand(items):
    out = set()
    for it in items:
        if isinstance(it, tuple):
            out.update(range(it[0], it[1] + 1))
        else:
            out.add(it)
    return out


def lang_texts(text_root, lang):
    """Yield (file, key, text) for every text of a language. TOML files give
    their values (comments and keys are not shown to players); any other file
    counts whole."""
    d = pathlib.Path(text_root) / lang
    if not d.is_dir():
        sys.exit(f"fonts: no text folder for {lang}: {d}")
    for p in sorted(d.rglob("*")):
        if not p.is_file():
            continue
        rel = p.relative_to(d).as_posix()
        if p.suffix == ".toml":
            with open(p, "rb") as f:
                data = tomllib.load(f)
            for k, v in data.items():
                if not isinstance(v, str):
                    sys.exit(f"fonts: {lang}/{rel}: {k} is not a plain string")
                yield rel, k, v
        elif p.name == "hints.txt":
            # The full-width semicolon only separates a hint from its answer; it is never shown.
            yield rel, None, p.read_text(encoding="utf-8").replace("\uff1b", "\n")
        else:
            yield rel, None, p.read_text(encoding="utf-8")


def shown(text):
    return {ord(c) for c in text if ord(c) >= 0x20 and c != "\x7f"}


def cmd_keys(a):
    """Every language has the same files and, in them, the same keys."""
    sets = {}
    for lang in a.langs:
        s = set()
        for rel, k, _ in lang_texts(a.text_root, lang):
            s.add((rel, k))
        sets[lang] = s
    every = set().union(*sets.values())
    bad = False
    for lang, s in sets.items():
        for rel, k in sorted(every - s):
            print(f"fonts: {lang}/{rel} lacks {k or '(the file)'}")
            bad = True
    if bad:
        sys.exit(1)


def cmd_unicodes(a):
    cps = expand(ASCII + SHARED)
    for lang in a.langs:
        cps |= expand(EXTRA.get(lang, []))
        for _, _, text in lang_texts(a.text_root, lang):
            cps |= shown(text)
    print(",".join(f"{c:X}" for c in sorted(cps)))


def cmd_rename(a):
    from fontTools.ttLib import TTFont
    # Keeping the source timestamp makes a rebuild from unchanged texts
    # byte-identical, so git only sees fonts change when texts do.
    font = TTFont(a.font, recalcTimestamp=False)
    name = font["name"]

    def english(nid):
        r = name.getName(nid, 3, 1, 0x409) or name.getName(nid, 1, 0, 0)
        return r.toUnicode() if r else None

    style = english(17) or english(2) or "Regular"
    family = a.family
    ribbi = style in ("Regular", "Bold", "Italic", "Bold Italic")
    full = family if style == "Regular" else f"{family} {style}"
    ps = family.replace(" ", "") + "-" + style.replace(" ", "")

    # Every old family, full and PostScript name goes, in every language.
    name.names = [r for r in name.names
                  if r.nameID not in (1, 2, 3, 4, 6, 16, 17, 18, 21, 25)]
    if ribbi:
        name.setName(family, 1, 3, 1, 0x409)
        name.setName(style, 2, 3, 1, 0x409)
    else:
        name.setName(full, 1, 3, 1, 0x409)
        name.setName("Regular", 2, 3, 1, 0x409)
        name.setName(family, 16, 3, 1, 0x409)
        name.setName(style, 17, 3, 1, 0x409)
    name.setName(f"{ps};subset", 3, 3, 1, 0x409)
    name.setName(full, 4, 3, 1, 0x409)
    name.setName(ps, 6, 3, 1, 0x409)

    # Style links agree with the new style name.
    os2, head = font["OS/2"], font["head"]
    if ribbi:
        bold = "Bold" in style
        os2.fsSelection &= ~(0x01 | 0x20 | 0x40)
        os2.fsSelection |= 0x20 if bold else 0x40
        head.macStyle = (head.macStyle & ~1) | (1 if bold else 0)
    else:
        os2.fsSelection = (os2.fsSelection & ~(0x01 | 0x20)) | 0x40
        head.macStyle &= ~3

    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [ps]
        top = cff.topDictIndex[0]
        for attr, value in (("FamilyName", family), ("FullName", full)):
            if hasattr(top, attr):
                setattr(top, attr, value)
    font.save(a.font)


def cmd_check(a):
    """Every character a player can be shown has a glyph in its font."""
    from fontTools.ttLib import TTFont
    cmap = TTFont(a.font)["cmap"].getBestCmap()
    bad = 0
    for lang in a.langs:
        for rel, k, text in lang_texts(a.text_root, lang):
            miss = sorted(shown(text) - cmap.keys())
            if miss:
                bad += 1
                chars = " ".join(f"{chr(c)}(U+{c:04X})" for c in miss)
                print(f"fonts: {pathlib.Path(a.font).name}: no glyph for {chars} "
                      f"in {lang}/{rel} {k or ''}")
    if bad:
        sys.exit(1)


def main():
    ap = argparse.ArgumentParser()
    sub = ap.add_subparsers(dest="cmd", required=True)
    for c in ("keys", "unicodes", "check"):
        p = sub.add_parser(c)
        p.add_argument("--text-root", required=True)
        if c == "check":
            p.add_argument("--font", required=True)
        p.add_argument("langs", nargs="+")
    p = sub.add_parser("rename")
    p.add_argument("--font", required=True)
    p.add_argument("--family", required=True)
    a = ap.parse_args()
    {"keys": cmd_keys, "unicodes": cmd_unicodes,
     "rename": cmd_rename, "check": cmd_check}[a.cmd](a)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Puts the phone build together: tools/web/assemble.py WASM_DIR BAKE OUT.

WASM_DIR holds slipaway.js and slipaway.wasm, BAKE is the slipaway-bake program. OUT becomes a
folder of plain static files with relative addresses only, so it works from any folder of any
web server, and asks no other host for anything."""

import gzip
import hashlib
import json
import re
import shutil
import struct
import subprocess
import sys
import tomllib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
PAGE = ROOT / "src" / "hosts" / "web" / "page"


def font_family(path):
    """The family an OpenType font names itself by: its typographic family, else its family."""
    data = path.read_bytes()
    tables = struct.unpack_from(">H", data, 4)[0]
    for i in range(tables):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        if tag != b"name":
            continue
        _, count, strings = struct.unpack_from(">HHH", data, offset)
        names = {}
        for r in range(count):
            platform, encoding, _, name_id, length, at = struct.unpack_from(">HHHHHH", data, offset + 6 + 12 * r)
            raw = data[offset + strings + at : offset + strings + at + length]
            if platform == 3 and encoding in (0, 1, 10):
                names.setdefault(name_id, raw.decode("utf-16-be"))
            elif platform == 1 and encoding == 0:
                names.setdefault(name_id, raw.decode("latin-1"))
        return names.get(16) or names.get(1)
    return None


def version(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()[:10]


def main():
    wasm_dir, bake, out = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    if out.exists():
        shutil.rmtree(out)
    (out / "fonts").mkdir(parents=True)

    for name in ("slipaway.js", "slipaway.wasm"):
        shutil.copy(wasm_dir / name, out / name)

    def run(*args):
        subprocess.run([bake, "--assets", str(ASSETS), *args], check=True)

    run("pack", str(out / "game.pack"))
    run("svg", "boot/logo", str(out / "mark.svg"))
    mark = re.search(r'viewBox="[^"]*?([\d.]+)\s+([\d.]+)"', (out / "mark.svg").read_text(encoding="utf-8"))
    for size in (180, 192, 512):
        run("png", str(PAGE / "icon.svg"), str(size), str(out / f"icon-{size}.png"))
    shutil.copy(PAGE / "manifest.webmanifest", out / "manifest.webmanifest")

    fonts = {}
    for f in sorted((ASSETS / "fonts").iterdir()):
        if f.suffix.lower() in (".otf", ".ttf"):
            shutil.copy(f, out / "fonts" / f.name)
            fonts[font_family(f)] = "fonts/" + f.name
    shutil.copytree(ASSETS / "fonts" / "licenses", out / "fonts" / "licenses")
    # Every family a scene names by itself, beside the one of the player's language.
    named = set()
    for scene in (ASSETS / "scenes").glob("*.toml"):
        named.update(re.findall(r'\bfont\s*=\s*"([^"]+)"', scene.read_text(encoding="utf-8")))
    always = sorted(f for f in named if f in fonts)

    effects = []
    for f in sorted((ASSETS / "audio").rglob("*.mp3")):
        rel = f.relative_to(ASSETS / "audio")
        (out / "audio" / rel.parent).mkdir(parents=True, exist_ok=True)
        shutil.copy(f, out / "audio" / rel)
        if rel.parts[0] == "se":
            effects.append(str(rel.with_suffix("")))
    for notes in (ASSETS / "audio").glob("*.md"):
        shutil.copy(notes, out / "audio" / notes.name)

    offline = {}
    for folder in sorted((ASSETS / "text").iterdir()):
        frame = folder / "frame.toml"
        if frame.is_file():
            text = tomllib.loads(frame.read_text(encoding="utf-8")).get("offline")
            if text:
                offline[folder.name] = text

    files = {}
    for f in sorted(out.rglob("*")):
        if f.is_file():
            files[f.relative_to(out).as_posix()] = {"v": version(f), "size": f.stat().st_size}
    config = {"files": files, "fonts": fonts, "fontsAlways": always, "effects": effects, "offline": offline}

    host = (PAGE / "host.js").read_text(encoding="utf-8")
    page = (PAGE / "index.html").read_text(encoding="utf-8")
    page = page.replace("@CONFIG@", json.dumps(config, ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/"))
    page = page.replace("@HOST@", host).replace("@MARK_W@", mark[1]).replace("@MARK_H@", mark[2])
    (out / "index.html").write_text(page, encoding="utf-8")

    raw = packed = 0
    for f in out.rglob("*"):
        if f.is_file():
            raw += f.stat().st_size
            packed += len(gzip.compress(f.read_bytes(), 9))
    print(f"{out}: {sum(1 for f in out.rglob('*') if f.is_file())} files, {raw / 1024:.0f} KB, "
          f"{packed / 1024:.0f} KB gzipped")


if __name__ == "__main__":
    main()

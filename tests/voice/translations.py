#!/usr/bin/env python3
"""Every text the recorder (and the line printed without a display) shows has
a translation in each committed catalogue: lupdate reads the sources again
into a copy of each .ts file, and the copy may hold no text without a
finished translation, none of the committed file's texts may be gone from the
sources, and a translation carries the same %1, %2 ... as its source.

Usage: translations.py LUPDATE SOURCE-DIR
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LUPDATE, SOURCE = sys.argv[1], Path(sys.argv[2]).resolve()
# Each catalogue: the sources lupdate reads (relative to the .ts folder's
# parent) and its translations.
CATALOGUES = [
    ("src/voice", ["."], "translations/qirazo-voice_{}.ts"),
    ("src/platform/session", ["displayneeded.cpp"], "translations/qirazo-session_{}.ts"),
]
LANGUAGES = ["fr", "ar"]


def messages(path):
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            key = (name, m.findtext("source"), m.findtext("comment") or "")
            out[key] = m.find("translation")
    return out


def placeholders(text):
    return sorted(set(re.findall(r"%\d", text or "")))


faults = []
with tempfile.TemporaryDirectory() as work:
    for folder, sources, pattern in CATALOGUES:
        for lang in LANGUAGES:
            committed = SOURCE / folder / pattern.format(lang)
            if not committed.is_file():
                faults.append(f"{committed}: missing")
                continue
            copy = Path(work) / committed.name
            shutil.copy(committed, copy)
            run = subprocess.run(
                [LUPDATE, "-silent", "-locations", "none", "-no-obsolete",
                 "-source-language", "en", "-target-language", lang,
                 "-I", str(SOURCE / "src"), *sources, "-ts", str(copy)],
                cwd=SOURCE / folder, capture_output=True, text=True)
            if run.returncode != 0 or run.stderr.strip():
                faults.append(f"{committed}: lupdate says: {run.stderr.strip()}")
            read = messages(copy)
            kept = messages(committed)
            if not read:
                faults.append(f"{committed}: lupdate found no text in {sources}")
            for (context, source, comment), t in read.items():
                where = f"{committed.name} [{context}] \"{source}\""
                kind = t.get("type")
                if kind in ("unfinished", "vanished", "obsolete") or not (t.text or "").strip():
                    faults.append(f"{where}: not translated ({kind or 'empty'})")
                elif placeholders(t.text) != placeholders(source):
                    faults.append(f"{where}: placeholders {placeholders(t.text)} "
                                  f"in \"{t.text}\", the source has {placeholders(source)}")
            for key in kept.keys() - read.keys():
                faults.append(f"{committed.name} [{key[0]}] \"{key[1]}\": no longer in the sources")
            print(f"{committed.relative_to(SOURCE)}: {len(read)} texts")

for f in faults:
    print("FAIL:", f)
if faults:
    print("Translate them in the .ts files (cmake --build build --target "
          "qirazo-voice_update_ts qirazo-session_update_ts writes new texts there).")
sys.exit(1 if faults else 0)

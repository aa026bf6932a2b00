"""Checks the language files against the keys the game asks for and against the fonts that draw them.

  check_texts.py keys LANGS KEYS     both files hold the same keys, every key of KEYS, each once, with a text
  check_texts.py glyphs LANGS FONT...  every character of every text has a glyph in each font
"""

import json
import sys
from pathlib import Path

LANGUAGES = ("en", "pl")


def load(langs, language):
    """The members of one language file in file order, so that a key written twice is seen."""
    text = (Path(langs) / f"{language}.json").read_text(encoding="utf-8")
    return json.loads(text, object_pairs_hook=lambda pairs: pairs)


def keys(langs, keyFile):
    wanted = [line for line in Path(keyFile).read_text().split("\n") if line and not line.startswith("#")]
    faults = []
    found = {}
    for language in LANGUAGES:
        members = load(langs, language)
        names = [name for name, _ in members]
        faults += [f"{language}: {name} is written twice" for name in sorted({n for n in names if names.count(n) > 1})]
        faults += [f"{language}: {name} has no text" for name, value in members if not isinstance(value, str) or not value.strip()]
        faults += [f"{language}: {name} is missing" for name in wanted if name not in names]
        found[language] = set(names)
    first, second = LANGUAGES
    faults += [f"{first}: {name} is not in {second}" for name in sorted(found[first] - found[second])]
    faults += [f"{second}: {name} is not in {first}" for name in sorted(found[second] - found[first])]
    return faults


def glyphs(langs, *fonts):
    from fontTools.ttLib import TTFont

    faults = []
    for font in fonts:
        covered = TTFont(font)["cmap"].getBestCmap()
        for language in LANGUAGES:
            for name, value in load(langs, language):
                missing = sorted({c for c in str(value) if c != "\n" and ord(c) not in covered})
                if missing:
                    faults.append(f"{Path(font).name} lacks {' '.join(missing)} of {language}: {name}")
    return faults


if __name__ == "__main__":
    checks = {"keys": keys, "glyphs": glyphs}
    if len(sys.argv) < 4 or sys.argv[1] not in checks:
        sys.exit(__doc__)
    faults = checks[sys.argv[1]](*sys.argv[2:])
    print("\n".join(faults) or "all good")
    sys.exit(1 if faults else 0)

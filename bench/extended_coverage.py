#!/usr/bin/python3
"""How far the extended search carries a reader of the sample dictionary: every
Greek word quoted inside its articles (three letters or more) that is not a
headword itself is looked up with `vorda-cli extended`; the share that gets at
least one article is printed, with the words that get none.

    bench/extended_coverage.py [build/bin/vorda-cli]
"""

import re
import subprocess
import sys

CLI = sys.argv[1] if len(sys.argv) > 1 else "build/bin/vorda-cli"
GREEK = re.compile(r"[\u0370-\u03FF\u1F00-\u1FFF]+")


def run(*arguments):
    return subprocess.run([CLI, *arguments], capture_output=True, text=True).stdout


words = {}
for article in range(int(run("count"))):
    for word in GREEK.findall(run("article", str(article)))[1:]:  # the headword comes first
        if len(word) >= 3:
            words[word] = True
inflected, found, missing = [], [], []
for word in words:
    exact = run("find", word).split("\t")
    if len(exact) > 1 and exact[1] == "1":
        continue  # a headword itself
    inflected.append(word)
    answer = run("extended", word).strip()
    (found if answer else missing).append(word)
print("quoted Greek words: %d, not headwords themselves: %d, with an article: %d (%.0f%%)"
      % (len(words), len(inflected), len(found), 100 * len(found) / max(1, len(inflected))))
print("without an article:", " ".join(missing))

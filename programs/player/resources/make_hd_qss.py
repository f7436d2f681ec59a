"""Writes the high-density style sheet: every pixel length of the normal one
times 1.5 (the 1 px borders stay), images from the HD folder."""
import re
import sys

source, target = sys.argv[1], sys.argv[2]
text = open(source, encoding="utf-8").read()


def scale(match):
    value = int(match.group(1))
    if value == 1:
        return match.group(0)
    return "%dpx" % int(value * 1.5)


text = re.sub(r"(-?\d+)px", scale, text)
text = text.replace(":/Resources/image/irvasta/", ":/Resources/imageHD/irvasta/")
open(target, "w", encoding="utf-8").write(text)

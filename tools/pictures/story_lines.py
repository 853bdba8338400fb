"""The story's own words, read from content/story, for the pictures that show
them (the diary pages): what the player reads and what the picture shows
are then the same text."""
import os
import re

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "story")
DAY = re.compile(r"^(\d+ days? ago|Last night|Yesterday|Today)\) ")


def line(file, step):
    with open(os.path.join(FOLDER, file + ".txt"), encoding="ascii") as f:
        for raw in f:
            key, _, text = raw.rstrip("\n").partition(" ")
            if key == str(step):
                return text.replace("\\n", "\n").replace("\\\\", "\\")
    raise KeyError(f"{file} has no line {step}")


def diary_entry(steps, file="story01"):
    """(day, rows) of a diary entry read out over several steps: the day its
    lines carry, and the words of each line as one row of text."""
    day, words = None, []
    for step in steps:
        found = DAY.match(line(file, step))
        assert found, f"{file} step {step} is not a diary line"
        assert day in (None, found.group(1)), f"{file} step {step} changes the day"
        day = found.group(1)
        words.append(line(file, step)[found.end():])
    return day, words


def wrap(texts, width):
    """Each text in rows of at most width letters, broken between words; a
    text starts on a row of its own."""
    return [row for text in texts for row in wrap_one(text, width)]


def wrap_one(text, width):
    rows, row = [], ""
    for word in text.split():
        if row and len(row) + 1 + len(word) > width:
            rows.append(row)
            row = word
        else:
            row = f"{row} {word}" if row else word
    return rows + [row] if row else rows

"""The shaded icon set as drawings that other pictures can hold."""
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent / "Story"))
from things import SHADED, icons  # noqa: E402


def shaded(name, x, y, side, turn=0):
    """The icon around the point (x, y), with a soft shadow."""
    return (f'<g filter="url(#shadow)"><g transform="translate({x} {y}) rotate({turn}) scale({side / 32}) '
            f'translate(-16 -16)">{icons(SHADED)[name]["body"]}</g></g>')

"""What makes a location fair. The workshop writes none that breaks a rule, and names the item that does."""
import numpy as np

DIFFICULTIES, PER_DIFFICULTY = 5, 8
EVERYDAY_ITEMS = DIFFICULTIES * PER_DIFFICULTY
SAFE = (162, 58, 1118, 610)  # left, top, right, bottom at 1280x720: on every screen and clear of the interface
MIN_ACROSS, MIN_AREA, MIN_VISIBLE, MIN_CONTRAST = 28, 220, 0.6, 0.07


class Unfair(Exception):
    pass


def layout_fault(item, margin=0):
    """What is wrong with where an item lies, or None."""
    if item.visible < MIN_VISIBLE:
        return f'shows only {item.visible:.0%} of itself'
    if max(np.ptp(item.x), np.ptp(item.y)) < MIN_ACROSS + margin or len(item.x) < MIN_AREA + 12 * margin:
        return 'is too small'
    if item.x.min() < SAFE[0] or item.y.min() < SAFE[1] or item.x.max() > SAFE[2] or item.y.max() > SAFE[3]:
        return 'is out of reach or under the interface'
    return None


def check(location, items, contrasts, everyday):
    """`contrasts` maps each item's name to how far it differs from what is behind it; `everyday` counts all but the clues."""
    owners = np.full((720, 1280), -1)
    for index, item in enumerate(items):
        fault = layout_fault(item)
        other = owners[item.y, item.x].max(initial=-1)
        if not fault and other >= 0:
            fault = f'overlaps "{items[other].name}"'
        if not fault and item.contact:
            fault = item.contact
        if not fault and contrasts[item.name] < MIN_CONTRAST:
            fault = 'cannot be told from its background'
        if fault:
            raise Unfair(f'{location}: "{item.name}" {fault}')
        owners[item.y, item.x] = index
    if everyday < EVERYDAY_ITEMS:
        raise Unfair(f'{location}: only {everyday} of {EVERYDAY_ITEMS} items found a fair place')

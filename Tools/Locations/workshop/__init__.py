"""The picture workshop: from a recipe to a location's layered picture. See Docs/Locations.md."""
import os
from pathlib import Path

HOME = Path(__file__).resolve().parent.parent
ROOT = HOME.parent.parent
CACHE = Path(os.environ.get('XDG_CACHE_HOME', Path.home() / '.cache')) / 'lanternfold-workshop'


def cached(name, make):
    """The path of a file in the cache; `make(path)` writes it first if it is not there."""
    path = CACHE / name
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        partial = path.with_name(f'{os.getpid()}-{path.name}')
        make(partial)
        partial.rename(path)
    return path

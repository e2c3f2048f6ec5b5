"""Runs the making of pictures and videos side by side, skipping those whose ingredients are as they were last time."""

import hashlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import Callable, NamedTuple

from source import CONTENT

STAMPS = Path(__file__).resolve().parent / "made.json"
WORKERS = 4


class Job(NamedTuple):
    file: str  # under Content/
    ingredients: object
    make: Callable  # called with the file's path and the arguments
    arguments: tuple


def run(jobs, again):
    stamps = json.loads(STAMPS.read_text()) if STAMPS.exists() else {}
    started, failures = [], []
    with ProcessPoolExecutor(WORKERS, initializer=os.nice, initargs=(15,)) as pool:
        for job in jobs:
            file, stamp = CONTENT / job.file, hashlib.sha1(repr(job.ingredients).encode()).hexdigest()[:10]
            if again or stamps.get(job.file) != stamp or not file.exists():
                file.parent.mkdir(parents=True, exist_ok=True)
                started.append((job.file, stamp, pool.submit(job.make, file, *job.arguments)))
        for count, (name, stamp, result) in enumerate(started, 1):
            if result.exception():
                failures.append(f"{name}: {result.exception()}")
                continue
            stamps[name] = stamp
            STAMPS.write_text(json.dumps(stamps, indent=0, sort_keys=True) + "\n")
            print(f"{count}/{len(started)} {name}", flush=True)
    if failures:
        sys.exit("\n".join(failures))

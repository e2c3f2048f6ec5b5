#!/usr/bin/python3
"""The picture workshop. Docs/Locations.md says how to write a recipe."""
import argparse
import ast
import hashlib
import inspect
import json
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from multiprocessing import get_context
from pathlib import Path

os.environ.setdefault('OPENBLAS_NUM_THREADS', '1')
os.environ.setdefault('OMP_WAIT_POLICY', 'passive')

from workshop import HOME, ROOT, catalogue, export, fairness, layers, studio, survey  # noqa: E402
from workshop.recipe import recipes  # noqa: E402

STAMPS = HOME / 'rendered.json'


def stamp(name):
    return hashlib.sha1(ast.dump(ast.parse(inspect.getsource(recipes()[name].build))).encode()).hexdigest()[:12]


def make(name, drafts):
    """Renders one location, as a draft into the folder `drafts` or else for the game. Returns what is unfair in it, if anything."""
    recipe, started = recipes()[name], time.process_time()
    try:
        scene, items = recipe.stage()
        if not drafts:  # refuse a bad layout before the long part; a draft is drawn anyway, to show what is wrong
            fairness.check(name, items, {item.name: 1 for item in items}, len(items) - len(recipe.searches))
        painter = layers.Painter(scene, layers.DRAFT if drafts else layers.FINAL)
        cutouts = [painter.cutout(item) for item in items if len(item.x)]
        if drafts:
            layers.compose(painter.backdrop, cutouts).save(drafts / f'{name}.png', compress_level=1)
        cutouts = layers.choose(recipe, cutouts)
        if not drafts:
            export.write_location(recipe, painter, cutouts)
    except fairness.Unfair as fault:
        return str(fault)
    print(f'{name}: {len(cutouts)} items, {time.process_time() - started:.0f} s of processor time', flush=True)
    strays = [
        c.item.name
        for c in cutouts
        if c.item.name not in recipe.required and catalogue.belonging(c.item.thing, recipe.themes) == 2
    ]
    if strays:
        print(f'{name}: off its themes: {" ".join(sorted(strays))}', flush=True)
    return None


def make_all(names, drafts, jobs):
    unknown = set(names) - set(recipes())
    if unknown:
        sys.exit(f'No recipe for {", ".join(sorted(unknown))}')
    failed = False
    # A process for each location, because the tracer never frees a set.
    with ProcessPoolExecutor(jobs, get_context('spawn'), max_tasks_per_child=1) as pool:
        for name, source, job in [(name, stamp(name), pool.submit(make, name, drafts)) for name in names]:
            fault = job.exception() or job.result()
            if fault:
                failed = True
                print(
                    fault if isinstance(fault, str) else f'{name}: {fault.__cause__ or repr(fault)}', file=sys.stderr, flush=True
                )
            elif not drafts:
                STAMPS.write_text(json.dumps({**json.loads(STAMPS.read_text()), name: source}, indent=2, sort_keys=True) + '\n')
    sys.exit(failed)


def render(options):
    export.write_names()
    rendered = json.loads(STAMPS.read_text())
    make_all(
        options.names or [name for name in recipes() if options.all or rendered.get(name) != stamp(name)], None, options.jobs
    )


def draft(options):
    options.out.mkdir(parents=True, exist_ok=True)
    make_all(options.names or list(recipes()), options.out, options.jobs)


def _layout(name):
    return survey.layout(recipes()[name])


def report(options):
    """Prints the survey of the whole set, from layouts and from the drafts in `out` (or else the rendered pictures)."""
    names = options.names or list(recipes())
    with ProcessPoolExecutor(options.jobs, get_context('spawn'), max_tasks_per_child=1) as pool:
        layouts = list(pool.map(_layout, names))
    pictures = {}
    for name in names:
        draft = options.out / f'{name}.png'
        pictures[name] = draft if draft.exists() else export.LOCATIONS / name / 'whole.jpg'
    print(survey.report(layouts, {name: path for name, path in pictures.items() if path.exists()}))


def masks(options):
    for name in options.names or [name for name in recipes() if (export.LOCATIONS / name / 'location.json').exists()]:
        export.rewrite_masks(name)


def backdrop(options):
    scene, _ = recipes()[options.name].stage(with_items=False)
    layers.Painter(scene, layers.FINAL._replace(width=options.width, height=options.width * 9 // 16)).backdrop.save(options.file)


def thing(options):
    studio.picture(options.name, options.size, options.pitch, options.turn).save(options.file)


def sheet(options):
    studio.contact_sheet({name: studio.picture(name, 128) for name in options.names or catalogue.things()}, 10).save(options.file)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    def command(function, summary, *positional, **defaults):
        sub = commands.add_parser(function.__name__, help=summary)
        sub.set_defaults(run=function)
        for name in positional:
            sub.add_argument(name, **({'nargs': '*'} if name == 'names' else {}))
        for name, default in defaults.items():
            kind = {'action': 'store_true'} if default is False else {'type': float if default is None else type(default)}
            sub.add_argument(f'--{name}', default=default, **kind)

    command(render, 'render locations into Content/: those named, or those whose recipe changed', 'names', all=False, jobs=2)
    command(draft, 'quick pictures to look at while composing', 'names', out=Path(ROOT / 'build' / 'drafts'), jobs=2)
    command(
        report,
        'the whole set: recurring kinds, food out of place, clones, what rests on nothing, and how dark each picture is',
        'names',
        out=Path(ROOT / 'build' / 'drafts'),
        jobs=2,
    )
    command(masks, "write rendered locations' hit masks again from their item images", 'names')
    command(backdrop, 'a set without its items', 'name', 'file', width=1920)
    command(
        thing, 'one catalogue thing or library model on a transparent ground', 'name', 'file', size=512, pitch=None, turn=-20.0
    )
    command(sheet, 'a contact sheet of things or models; of the whole catalogue if none is named', 'file', 'names')
    options = parser.parse_args()
    options.run(options)


if __name__ == '__main__':
    main()

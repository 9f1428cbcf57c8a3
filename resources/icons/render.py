#!/usr/bin/env python3
"""Renders the icon tables into images and lists them in a resource file.

Usage: render.py RESOURCES_DIR OUTPUT_DIR. The table format is described in resources/README.md.
Only images whose drawing or colours have changed are rendered again.
"""

import hashlib
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BOOTSTRAP_ICONS = Path("/usr/share/bootstrap-icons/svg")
PALETTES = ("Day", "Dusk", "Night")
DEFAULT_SIZE = {".png": "48", ".svg": "24"}
OPTIONS = {"size", "pad", "rotate", "square", "disc", "triangle", "halo"}
# Root attributes that place a drawing; all others (fill, stroke...) style it and are kept.
PLACING_ATTRIBUTES = re.compile(r'\s(?:xmlns(?::\w+)?|width|height|viewBox|class|version)="[^"]*"')


class IconError(Exception):
    pass


def read_style(path):
    """Maps "group.entry" to its Day, Dusk and Night colours."""
    colours = {}
    group = None
    for line in path.read_text(encoding="utf-8").splitlines():
        if match := re.search(r"property QtObject (\w+):", line):
            group = match[1]
        elif match := re.search(r"property color (\w+): (.+)", line):
            name, value = match.groups()
            colours[f"{group}.{name}"] = re.findall(r'"([^"]+)"', value) or colours[value.strip()]
    return colours


class Painter:
    """Composes the SVG text of an image from a drawing, a colour and options."""

    def __init__(self, resources):
        self.folders = (resources / "icons/drawings", BOOTSTRAP_ICONS)
        self.style = read_style(resources / "common/style/Style.qml")

    def colour(self, text, palette):
        if not text.startswith("#") and text not in self.style:
            raise IconError(f"no colour {text} in the style")
        choices = self.style.get(text) or text.split("/")
        return choices[palette % len(choices)]

    def drawing(self, name):
        """Returns the view box of a drawing and its content as one group."""
        for folder in self.folders:
            path = folder / f"{name}.svg"
            if path.exists():
                attributes, body = re.search(r"<svg([^>]*)>(.*)</svg>", path.read_text(encoding="utf-8"), re.S).groups()
                box = [float(number) for number in re.search(r'viewBox="([^"]+)"', attributes)[1].split()]
                return box, f"<g{PLACING_ATTRIBUTES.sub('', attributes)}>{body}</g>"
        raise IconError(f"no drawing named {name}")

    def compose(self, name, colour, options, palette):
        (left, top, box_width, box_height), group = self.drawing(name)
        group = re.sub(r"\{(\w+\.\w+)\}", lambda role: self.colour(role[1], palette), group)
        sides = [int(side) for side in options["size"].split("x")]
        width, height = sides[0], sides[-1]
        margin = 2 * float(options.get("pad", 0)) * min(width, height)
        scale = min((width - margin) / box_width, (height - margin) / box_height)

        layers = []
        if "square" in options:
            layers.append(f'<rect width="{width}" height="{height}" fill="{self.colour(options["square"], palette)}"/>')
        if "disc" in options:
            layers.append(f'<circle cx="{width / 2}" cy="{height / 2}" r="{min(width, height) / 2}" '
                          f'fill="{self.colour(options["disc"], palette)}"/>')
        middle = height / 2
        if "triangle" in options:
            fill = self.colour(options["triangle"], palette)
            corners = f"{width * 0.5},{height * 0.1} {width * 0.95},{height * 0.9} {width * 0.05},{height * 0.9}"
            layers.append(f'<polygon points="{corners}" fill="{fill}" stroke="{fill}" stroke-width="{width * 0.1}" '
                          f'stroke-linejoin="round"/>')
            middle = height * 0.63
        placed = (f'<g transform="translate({width / 2} {middle}) rotate({options.get("rotate", 0)}) '
                  f'scale({scale:.5f}) translate({-left - box_width / 2} {-top - box_height / 2})">{group}</g>')
        if "halo" in options:
            outline = placed.replace("currentColor", self.colour(options["halo"], palette))
            layers += [f'<g transform="translate({dx} {dy})">{outline}</g>'
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]
        layers.append(placed.replace("currentColor", self.colour(colour, palette)))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">{"".join(layers)}</svg>\n')


def table_rows(resources):
    """Yields (where, fields) for each line of the tables."""
    for table in sorted((resources / "icons").glob("*.icons")):
        for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                yield f"{table}:{number}", line.split()


def named_rows(resources):
    """Yields a row for each "qrc:/icons/NAME.svg" that a document or script names."""
    for document in sorted([*resources.rglob("*.qml"), *resources.rglob("*.js")]):
        for name in re.findall(r"qrc:/icons/([\w-]+)\.svg", document.read_text(encoding="utf-8")):
            yield str(document), [f"icons/{name}.svg", name, "tones.ink"]


def images_of(fields, painter):
    """Yields (resource path, SVG text) for one row: three times if its path holds {palette}."""
    if len(fields) < 3:
        raise IconError("a row needs a path, a drawing and a colour")
    path, name, colour, *rest = fields
    if Path(path).suffix not in DEFAULT_SIZE:
        raise IconError(f"{path} is neither a PNG nor an SVG")
    options = {"size": DEFAULT_SIZE[Path(path).suffix], **dict(option.partition("=")[::2] for option in rest)}
    if unknown := options.keys() - OPTIONS:
        raise IconError(f"unknown option {', '.join(unknown)}")
    for palette, word in enumerate(PALETTES if "{palette" in path else PALETTES[:1]):
        named = path.replace("{palette}", word).replace("{palette-lower}", word.lower())
        yield named, painter.compose(name, colour, options, palette)


def write_if_changed(path, text):
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def render(target, svg):
    if target.suffix == ".svg":
        write_if_changed(target, svg)
        return
    source = target.with_name(target.name + ".source")
    if target.exists() and source.exists() and source.read_text(encoding="utf-8") == svg:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--output", target], input=svg.encode(), check=True)
    write_if_changed(source, svg)


def resource_list(images, output):
    # The digest makes the list change, and so the resources be embedded again, whenever an image does.
    digest = hashlib.sha256(repr(sorted(images.items())).encode()).hexdigest()
    files = "".join(f'  <file alias="{path}">{output / path}</file>\n' for path in sorted(images))
    return f'<RCC>\n<!-- {digest} -->\n<qresource prefix="/">\n{files}</qresource>\n</RCC>\n'


def main(resources, output):
    painter = Painter(resources)
    images = {}
    for where, fields in [*table_rows(resources), *named_rows(resources)]:
        try:
            for path, svg in images_of(fields, painter):
                images.setdefault(path, svg)
        except IconError as error:
            print(f"{where}: warning: {error}", file=sys.stderr)
    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(render, [output / path for path in images], images.values()))
    write_if_changed(output / "icons.qrc", resource_list(images, output))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())

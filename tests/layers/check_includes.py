#!/usr/bin/env python3
"""Fails on an include that runs up or sideways between the folders of src/,
and on a rules file that reaches a widget.

    check_includes.py SRC_DIR QT_WIDGETS_INCLUDE_DIR

The folders form layers: app → the exercises → calculator → practice →
shell → util, with chemistry below coefficient, mole and reaction; exercises never
include each other. Every folder's libraries are read from its
CMakeLists.txt (chemdrill_library(name SOURCES …)); a library whose name
ends in _ui, and the widgets, shell and app libraries, are screens. A
rules file may not include a screen's header, nor a header of Qt Widgets.
"""
import os
import re
import sys

# What each folder may include besides itself.
ALLOWED = {
    "util": set(),
    "util/widgets": {"util"},
    "shell": {"util", "util/widgets"},
    "practice": {"shell", "util", "util/widgets"},
    "calculator": {"practice", "shell", "util", "util/widgets"},
    "chemistry": {"util"},
    "formula": {"calculator", "practice", "shell", "util", "util/widgets"},
    "coefficient": {"calculator", "chemistry", "practice", "shell", "util", "util/widgets"},
    "mole": {"calculator", "chemistry", "practice", "shell", "util", "util/widgets"},
    "reaction": {"calculator", "chemistry", "practice", "shell", "util", "util/widgets"},
    "app": {"formula", "coefficient", "mole", "reaction", "calculator", "chemistry",
            "practice", "shell", "util", "util/widgets"},
}
SCREEN_LIBRARIES = {"widgets", "shell", "app"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
LIBRARY = re.compile(r"chemdrill_library\(\s*(\w+)\s+SOURCES\s+([^)]*?)(?:\s+LINKS\s[^)]*)?\)", re.S)


def folder_of(path):
    folder = os.path.dirname(path)
    return folder if folder in ALLOWED else None


def main():
    src, widgets_dir = sys.argv[1], sys.argv[2]
    qt_widgets = set(os.listdir(widgets_dir)) if os.path.isdir(widgets_dir) else set()
    if not qt_widgets:
        print(f"no Qt Widgets headers in {widgets_dir}")
        return 1

    files = []
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                files.append(os.path.relpath(os.path.join(root, name), src))

    # Which library each source file is compiled into.
    library_of = {}
    for root, _, names in os.walk(src):
        if "CMakeLists.txt" not in names:
            continue
        folder = os.path.relpath(root, src)
        text = open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8").read()
        for name, sources in LIBRARY.findall(text):
            for source in sources.split():
                library_of[os.path.normpath(os.path.join(folder, source))] = name

    def is_screen_library(name):
        return name.endswith("_ui") or name in SCREEN_LIBRARIES

    # A header goes with its .cpp; a header on its own is a screen's when it
    # includes one, or a widget.
    texts = {f: open(os.path.join(src, f), encoding="utf-8").read() for f in files}
    screen = {}

    def is_screen(path, seen=()):
        if path in screen:
            return screen[path]
        stem = os.path.splitext(path)[0]
        if stem + ".cpp" in library_of:
            screen[path] = is_screen_library(library_of[stem + ".cpp"])
            return screen[path]
        if path in seen or path not in texts:
            return False
        result = False
        for kind, target in INCLUDE.findall(texts[path]):
            if kind == "<" and target.split("/")[-1] in qt_widgets:
                result = True
            elif kind == '"':
                resolved = resolve(path, target)
                if resolved and is_screen(resolved, seen + (path,)):
                    result = True
        screen[path] = result
        return result

    def resolve(path, target):
        for candidate in (os.path.normpath(os.path.join(os.path.dirname(path), target)),
                          os.path.normpath(target)):
            if candidate in texts:
                return candidate
        return None

    faults = []
    for path in sorted(files):
        folder = folder_of(path)
        if folder is None:
            faults.append(f"{path}: a folder the layers do not know")
            continue
        rules = not is_screen(path) if path.endswith(".h") else (
            path in library_of and not is_screen_library(library_of[path]))
        for kind, target in INCLUDE.findall(texts[path]):
            if kind == "<":
                if rules and target.split("/")[-1] in qt_widgets:
                    faults.append(f"{path}: a rules file includes the widget header <{target}>")
                continue
            resolved = resolve(path, target)
            if resolved is None:
                continue  # generated, or outside src/
            to = folder_of(resolved)
            if to != folder and to not in ALLOWED[folder]:
                faults.append(f"{path}: includes {target}, from {to}/, which {folder}/ may not use")
            elif rules and is_screen(resolved):
                faults.append(f"{path}: a rules file includes the screen header {target}")

    for fault in faults:
        print(fault)
    print(f"{len(files)} files read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

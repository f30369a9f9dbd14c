#!/usr/bin/env python3
"""The front ends (src/cli, src/gui, src/fewest, src/web) stand side by side on the core and the
request layer: none includes another's headers, compiles another's sources, links another's
libraries or puts another's folder on its include path.

Usage: front_end_layers_test.py SRC_DIR [unittest options]"""

import os
import re
import sys
import tempfile
import unittest

FRONT_ENDS = ("cli", "gui", "fewest", "web")
SOURCE_ENDINGS = (".cxx", ".cpp", ".cc", ".c", ".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
COMMAND = re.compile(r"\b(add_library|add_executable|target_link_libraries|target_include_directories)"
                     r"\s*\(([^)]*)\)", re.IGNORECASE)
KEYWORDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "PUBLIC", "PRIVATE", "WIN32", "MACOSX_BUNDLE",
            "SYSTEM", "BEFORE", "AFTER", "EXCLUDE_FROM_ALL"}


def front_end_of(src, path):
    """The front end a path lies in, or None for the core, the request layer and the rest."""
    relative = os.path.relpath(os.path.normpath(path), src)
    first = relative.split(os.sep)[0]
    return first if first in FRONT_ENDS else None


def files_under(folder, endings):
    for root, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(endings):
                yield os.path.join(root, name)


def include_faults(src):
    """An include that names a header found only in another front end, or reaches into one."""
    headers = {}  # header name -> the front ends that hold one
    for front_end in FRONT_ENDS:
        for path in files_under(os.path.join(src, front_end), (".h", ".hpp")):
            headers.setdefault(os.path.basename(path), set()).add(front_end)
    shared = {os.path.basename(p) for p in files_under(src, (".h", ".hpp")) if front_end_of(src, p) is None}
    faults = []
    for front_end in FRONT_ENDS:
        for path in files_under(os.path.join(src, front_end), SOURCE_ENDINGS):
            with open(path, encoding="utf-8", errors="replace") as text:
                for name in INCLUDE.findall(text.read()):
                    here = front_end_of(src, os.path.join(os.path.dirname(path), name))
                    base = os.path.basename(name)
                    owners = headers.get(base, set())
                    if here not in (None, front_end):
                        faults.append(f"{os.path.relpath(path, src)} includes {name} of {here}")
                    elif owners and front_end not in owners and base not in shared:
                        faults.append(f"{os.path.relpath(path, src)} includes {name} of {'/'.join(sorted(owners))}")
    return faults


def cmake_commands(src):
    for path in files_under(src, ("CMakeLists.txt",)):
        with open(path, encoding="utf-8") as text:
            body = re.sub(r"#[^\n]*", "", text.read())
        for command, arguments in COMMAND.findall(body):
            words = [w.strip('"') for w in arguments.split()]
            yield os.path.dirname(path), command.lower(), words[0], [w for w in words[1:] if w not in KEYWORDS]


def build_faults(src):
    """A target that compiles two front ends' sources, links a library of another front end, or puts
    another front end's folder on its include path."""
    commands = list(cmake_commands(src))
    owner = {}  # target -> its front end (None: the core, the request layer)
    faults = []
    for folder, command, target, words in commands:
        if command not in ("add_library", "add_executable"):
            continue
        sources = [w for w in words if w.endswith(SOURCE_ENDINGS) and "$" not in w]
        kinds = {front_end_of(src, os.path.join(folder, w)) for w in sources}
        if len(kinds - {None}) > 1:
            faults.append(f"{target} compiles sources of {', '.join(sorted(k for k in kinds if k))}")
        front_ends = kinds - {None}
        owner[target] = front_ends.pop() if len(front_ends) == 1 else None
    links = {}
    for folder, command, target, words in commands:
        if command == "target_link_libraries":
            links.setdefault(target, []).extend(words)
        elif command == "target_include_directories" and owner.get(target):
            for word in words:
                if "$" in word:
                    continue
                there = front_end_of(src, os.path.join(folder, word))
                if there not in (None, owner[target]):
                    faults.append(f"{target} includes the folder of {there}")
    for target, front_end in owner.items():
        if not front_end:
            continue
        seen, waiting = set(), list(links.get(target, []))
        while waiting:
            library = waiting.pop()
            if library in seen:
                continue
            seen.add(library)
            if owner.get(library) not in (None, front_end):
                faults.append(f"{target} links {library} of {owner[library]}")
            waiting.extend(links.get(library, []))
    return faults


def faults_of(src):
    return include_faults(src) + build_faults(src)


SRC = None


class FrontEndLayers(unittest.TestCase):
    def test_project_front_ends_stand_apart(self):
        self.assertEqual(faults_of(SRC), [])

    # Each case: a small tree of files, and the fault it must be found to hold ("" for none).
    CASES = [
        ("a window file including a command-line header",
         {"cli/standard_output.h": "", "gui/lookup.cxx": '#include "standard_output.h"\n'},
         "gui/lookup.cxx includes standard_output.h of cli"),
        ("an include reaching into another front end's folder",
         {"web/engine.cxx": '#include "../cli/rules.h"\n', "cli/rules.h": ""},
         "web/engine.cxx includes ../cli/rules.h of cli"),
        ("a header that the request layer holds too is shared",
         {"cli/rules.h": "", "request/rules.h": "", "web/engine.cxx": '#include "rules.h"\n'}, ""),
        ("a target compiling another front end's source",
         {"web/CMakeLists.txt": "add_executable(engine web_engine.cxx ../cli/option_rules.cxx)\n"},
         "engine compiles sources of cli, web"),
        ("a front end's library linking another's, through a library between",
         {"CMakeLists.txt": "add_library(cli_lib STATIC cli/a.cxx)\n"
                            "add_library(shared STATIC request/b.cxx)\n"
                            "target_link_libraries(shared PUBLIC cli_lib)\n"
                            "add_library(fewest_lib STATIC fewest/c.cxx)\n"
                            "target_link_libraries(fewest_lib PUBLIC shared) # the core only, it says\n"},
         "fewest_lib links cli_lib of cli"),
        ("another front end's folder on the include path",
         {"web/CMakeLists.txt": "add_executable(engine web_engine.cxx)\n"
                                "target_include_directories(engine PRIVATE ../cli)\n"},
         "engine includes the folder of cli"),
    ]

    def test_faults_are_found(self):
        for name, files, fault in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as src:
                for path, text in files.items():
                    os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
                    with open(os.path.join(src, path), "w", encoding="utf-8") as file:
                        file.write(text)
                self.assertEqual(faults_of(src), [fault] if fault else [])


if __name__ == "__main__":
    SRC = os.path.abspath(sys.argv.pop(1))
    unittest.main()

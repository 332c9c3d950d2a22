#!/usr/bin/python3
"""Reads the main window's accessible tree through AT-SPI and checks it.

Every control a person can reach (focusable, or with an action) has a name,
each named control below has its role, the size boxes are named after their
labels as the size mode changes them, and the move buttons' descriptions
name their keys. Prints the tree; exits 1 with the faults found.
    accessibletree.py <pid of the program>
"""
import sys
import time

import pyatspi

# (role, name) of controls that must be in the tree.
EXPECTED = [
    ("list", "System Fonts"),
    ("list", "Selected Fonts"),
    ("push button", "Add to selected fonts"),
    ("push button", "Remove from selected fonts"),
    ("text", "Text"),
    ("text", "Font Size"),
    ("filler", "Font Size arrows"),
    ("radio button", "All fonts the same size"),
    ("radio button", "Use random sizes"),
    ("radio button", "Lower Case"),
    ("radio button", "Cycle Through the selected fonts"),
    ("push button", "Update"),
    ("push button", "About"),
    ("push button", "Done"),
]

# After "Use random sizes": both boxes and both pairs of arrows.
EXPECTED_RANDOM_SIZES = [
    ("text", "Maximum Font Size"),
    ("text", "Minimum Font Size"),
    ("filler", "Font Size arrows"),
    ("filler", "Minimum Font Size arrows"),
]

# A control whose keys the description of the move button must name.
EXPECTED_DESCRIPTIONS = [
    ("Add to selected fonts", ["Right", "Ins"]),
    ("Remove from selected fonts", ["Left", "Del"]),
]

DEADLINE_SECONDS = 30


def wait_for(condition, what):
    """condition's first true result; ends the check with what() after the
    deadline."""
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: {what()}")
        time.sleep(0.1)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def nodes(root):
    """Every showing node under root, with its depth."""
    stack = [(root, 0)]
    while stack:
        node, depth = stack.pop()
        if node is None:
            continue
        yield node, depth
        states = node.getState()
        if depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
            continue
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        # A list's rows are its items, not controls of the window.
        if node.getRoleName() in ("list", "table"):
            children = []
        stack.extend((child, depth + 1) for child in reversed(children))


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def reachable(node):
    if node.getState().contains(pyatspi.STATE_FOCUSABLE):
        return True
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


def window_of(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == "Zindle!!":
            return child
    return None


def snapshot(window):
    return [(n.getRoleName(), n.name, n.description, depth, reachable(n))
            for n, depth in nodes(window) if depth == 0 or is_showing(n)]


def missing(tree, expected):
    present = {(role, name) for role, name, _, _, _ in tree}
    return [pair for pair in expected if pair not in present]


def main():
    pid = int(sys.argv[1])
    app = wait_for(lambda: application(pid), lambda: "the program is not on the accessibility bus")
    window = wait_for(lambda: window_of(app), lambda: "no window Zindle!! in the accessible tree")

    def complete(expected):
        tree = snapshot(window)
        return tree if not missing(tree, expected) else None

    def report(expected):
        tree = snapshot(window)
        return "controls missing: %s in\n%s" % (missing(tree, expected), "\n".join(
            "%s\"%s\"" % (role, name) for role, name, _, _, _ in tree))

    tree = wait_for(lambda: complete(EXPECTED), lambda: report(EXPECTED))
    for role, name, description, depth, _ in tree:
        print("%s%s \"%s\" %s" % ("  " * depth, role, name, description and f"({description})"))

    faults = []
    for role, name, _, depth, can_reach in tree:
        if depth > 0 and can_reach and not name:
            faults.append(f"a {role} without a name")
    descriptions = {name: description for _, name, description, _, _ in tree}
    for name, keys in EXPECTED_DESCRIPTIONS:
        for key in keys:
            if key not in descriptions.get(name, ""):
                faults.append(f"the description of \"{name}\" does not name {key}")

    # The size mode renames the first box and shows the second.
    random_sizes = next(n for n, _ in nodes(window) if n.name == "Use random sizes")
    random_sizes.queryAction().doAction(0)
    wait_for(lambda: complete(EXPECTED_RANDOM_SIZES), lambda: report(EXPECTED_RANDOM_SIZES))

    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

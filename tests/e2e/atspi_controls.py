#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

"""Prints each control of the window of process PID, as a screen reader finds it through AT-SPI,
one a line: role, name and the names of the labels that label it; then the problems, one a line
starting with "PROBLEM:", of a control without a role or without a name (its own or a label's).
Exits 0 when there are none, 1 otherwise, 2 when the window was not found within 90 seconds
(a build with sanitizers, started beside a whole test run, can take long to appear there).

    atspi_controls.py PID
"""
import sys
import time

import pyatspi

# The roles of what a person operates or reads in the window.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_CHECK_BOX,
}


def find_window(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in app:
            if window is not None and window.name == "Simple Dovrant":
                return window
    return None


def wait_for_window(pid, seconds=90):
    """The window of process pid, once it is on the bus; None after seconds."""
    deadline = time.monotonic() + seconds
    window = find_window(pid)
    while window is None and time.monotonic() < deadline:
        time.sleep(0.5)
        window = find_window(pid)
    return window


def on_the_bus():
    """The applications on the bus, with their processes and windows, as one line."""
    apps = []
    for app in pyatspi.Registry.getDesktop(0):
        try:
            apps.append("%s (process %d: %s)" % (app.name, app.get_process_id(),
                                                ", ".join(repr(w.name) for w in app if w)))
        except Exception as error:
            apps.append("an application that could not be read (%s)" % error)
    return "; ".join(apps) or "no application"


def label_names(node):
    names = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    names.append(relation.getTarget(i).name)
    except Exception:
        pass
    return names


def walk(node, depth=0):
    yield node
    if depth > 6:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    pid = int(sys.argv[1])
    window = wait_for_window(pid)
    if window is None:
        print("PROBLEM: no window \"Simple Dovrant\" of process %d on the AT-SPI bus; it has: %s"
              % (pid, on_the_bus()))
        return 2
    problems = []
    controls = 0
    for node in walk(window):
        role = node.getRole()
        if role not in CONTROL_ROLES and role != pyatspi.ROLE_UNKNOWN:
            continue
        # A list's rows are read with the list.
        if node.parent is not None and node.parent.getRole() in (pyatspi.ROLE_LIST,
                                                                 pyatspi.ROLE_LIST_BOX,
                                                                 pyatspi.ROLE_COMBO_BOX):
            continue
        controls += 1
        labels = label_names(node)
        print("%s | %s | %s" % (node.getRoleName(), node.name, ", ".join(labels)))
        if role == pyatspi.ROLE_UNKNOWN:
            problems.append("a control without a role, named \"%s\"" % node.name)
        if not node.name and not any(labels):
            problems.append("a %s without a name" % node.getRoleName())
    if controls == 0:
        problems.append("no controls found in the window")
    for problem in problems:
        print("PROBLEM: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

"""Follows a run of the window of process PID as a screen reader does, through AT-SPI: the
list gets the focus, the focus moves on to a button (Tab), the delay is set to 2 seconds and
Run EXEs with Delay is pressed; until the run is over, every focus event and every change of
Stop's description is recorded, and the objects that say they are focused are counted, over and
over. Prints what it saw, then the problems, one a line starting with "PROBLEM:":
- a focus event for an entry of the list while the list has no keyboard focus, or for a button
  other than Stop;
- a description change of Stop whose value is not its progress ("Stop (1 of 3 started, next in
  0:02)"), or no such change at all;
- two objects focused at once.
Exits 0 when there are none, 1 otherwise, 2 when the window was not found.

    atspi_run.py PID
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_controls import wait_for_window, walk

RUN = "Run EXEs with Delay"
STOP = "Stop starting programs"
PROGRESS = re.compile(r"^Stop \(\d of 3 started(, next in 0:0\d)?\)$")
LIST_ROLES = (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE)


def describe(node):
    try:
        return "%s %r" % (node.getRoleName(), node.name)
    except Exception:
        return "a gone object"


def focused_objects(window):
    found = []
    for node in walk(window):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                found.append(describe(node))
        except Exception:
            pass
    return found


def find(window, role, name=None):
    for node in walk(window):
        if node.getRole() in (role if isinstance(role, tuple) else (role,)) and (
                name is None or node.name == name):
            return node
    return None


def wait_for(what, check, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if check():
            return True
        time.sleep(0.1)
    print("PROBLEM: waited %d s for %s" % (seconds, what))
    return False


def main():
    pid = int(sys.argv[1])
    window = wait_for_window(pid)
    if window is None:
        print("PROBLEM: no window \"Simple Dovrant\" of process %d on the AT-SPI bus" % pid)
        return 2
    problems = []
    listed = find(window, LIST_ROLES, "Programs to start")
    run = find(window, pyatspi.ROLE_PUSH_BUTTON, RUN)
    spin = find(window, pyatspi.ROLE_SPIN_BUTTON)
    if listed is None or run is None or spin is None:
        print("PROBLEM: the list, the run button or the delay is not on the bus")
        return 1

    # The list has had the focus, then Tab moves it on: one object is focused, not two.
    # Its first entry clicked, as a person gives the list the focus (Qt answers no request for
    # the focus). The list's focus is then that entry's, which is the one focused.
    entries = [listed.getChildAtIndex(i) for i in range(listed.childCount)]
    names = [entry.name for entry in entries if entry is not None]
    if len(names) != 3:
        print("PROBLEM: the list shows %d entries, not 3" % len(names))
        return 1
    box = entries[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True, timeout=10)

    def focus_in_list():
        focused = focused_objects(window)
        return len(focused) == 1 and any(name in focused[0] for name in names)

    if not wait_for("an entry of the list to have the focus", focus_in_list):
        print("focused: %s" % ", ".join(focused_objects(window)))
        return 1
    subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=10)
    wait_for("the focus to leave the list", lambda: not focus_in_list())
    time.sleep(0.3)
    after_tab = focused_objects(window)
    print("focused after Tab: %s" % ", ".join(after_tab))
    if len(after_tab) != 1:
        problems.append("after Tab %d objects are focused: %s" % (len(after_tab),
                                                                  ", ".join(after_tab)))
    spin.queryValue().currentValue = 2

    events = []

    def record(event):
        # What the source is at the time of the event: Stop is the run button renamed.
        source = event.source
        try:
            role, name = source.getRole(), source.name
        except Exception:
            role, name = None, None
        events.append((event.type, role, name, describe(source), event.detail1,
                       event.any_data))

    pyatspi.Registry.registerEventListener(record, "focus:", "object:state-changed:focused",
                                           "object:property-change:accessible-description")
    samples = []
    state = {"pressed": False, "started": None, "ended": False}
    loop = GLib.MainLoop()

    def step():
        if not state["pressed"]:
            state["pressed"] = True
            state["started"] = time.monotonic()
            run.queryAction().doAction(0)
            return True
        try:
            name = run.name
        except Exception:
            name = None
        focused = focused_objects(window)
        samples.append(focused)
        if name == RUN and time.monotonic() - state["started"] > 1:
            state["ended"] = True
            loop.quit()
            return False
        if time.monotonic() - state["started"] > 60:
            loop.quit()
            return False
        return True

    GLib.timeout_add(150, step)
    loop.run()
    pyatspi.Registry.deregisterEventListener(
        record, "focus:", "object:state-changed:focused",
        "object:property-change:accessible-description")
    if not state["ended"]:
        problems.append("the run did not end within 60 s")

    descriptions = []
    for kind, role, name, what, detail1, data in events:
        print("%s | %s | %s | %r" % (kind, what, detail1, data))
        gained = kind.startswith("focus") or (kind.endswith("focused") and detail1 == 1)
        # Straight to Stop, then back to the list once the run is over: not through each control
        # the run disables.
        if gained and role == pyatspi.ROLE_PUSH_BUTTON and name not in (STOP, RUN):
            problems.append("the focus went to %s during the run" % what)
        if gained and role in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL):
            problems.append("the entry %r was reported focused while Stop had the keyboard "
                            "focus" % name)
        if kind.endswith("accessible-description") and name == STOP:
            descriptions.append(data)
    texts = [d for d in descriptions if isinstance(d, str)]
    print("Stop's descriptions: %s" % "; ".join(repr(d) for d in descriptions))
    if not descriptions:
        problems.append("Stop's description never changed during the run")
    for data in descriptions:
        if not isinstance(data, str) or not PROGRESS.match(data):
            problems.append("a change of Stop's description carries %r, not its progress"
                            % (data,))
    if not any("next in" in text for text in texts):
        problems.append("no change of Stop's description told the time to the next start")
    for focused in samples:
        if len(focused) > 1:
            problems.append("%d objects focused at once: %s" % (len(focused),
                                                                ", ".join(focused)))
            break
    for problem in problems:
        print("PROBLEM: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

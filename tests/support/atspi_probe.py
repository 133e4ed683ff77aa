#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers
"""Reads a program's accessibility tree and events over AT-SPI, as a screen reader does.

  atspi_probe.py tree APP     prints the windows of application APP and every object in
                              them as one JSON document, once a window of APP shows
  atspi_probe.py events APP   prints "ready", then one JSON line per event of APP, until
                              its input closes or it is terminated

Start it in events mode before the program: a toolkit sends only the events that some
listener had registered when it last asked the registry.
"""

import json
import signal
import sys

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 20

EVENTS = [
    "object:state-changed:showing",
    "object:state-changed:focused",
    "object:state-changed:checked",
    "object:property-change:accessible-name",
    "window:activate",
]


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def states(obj):
    return sorted(pyatspi.stateToString(s) for s in obj.getState().getStates())


def describe(obj):
    obj.clearCache()
    return {
        "role": obj.getRoleName(),
        "name": obj.name or "",
        "description": obj.description or "",
        "states": states(obj),
    }


def walk(obj, into):
    for index in range(obj.childCount):
        child = obj.getChildAtIndex(index)
        if child is None:
            continue
        into.append(describe(child))
        walk(child, into)


def showing_windows(app):
    windows = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and "showing" in states(window):
            windows.append(window)
    return windows


def tree(name):
    loop = GLib.MainLoop()
    result = {}

    def look():
        app = application(name)
        windows = showing_windows(app) if app is not None else []
        if not windows:
            return True
        for window in windows:
            objects = []
            walk(window, objects)
            entry = describe(window)
            entry["objects"] = objects
            result.setdefault("windows", []).append(entry)
        loop.quit()
        return False

    GLib.timeout_add(100, look)
    GLib.timeout_add_seconds(WAIT_SECONDS, loop.quit)
    loop.run()
    if not result:
        print(json.dumps({"error": "no window of %s showed" % name}), flush=True)
        return 1
    print(json.dumps(result), flush=True)
    return 0


def events(name):
    def report(event):
        try:
            if event.host_application is None or event.host_application.name != name:
                return
            line = describe(event.source)
            line["type"] = event.type
            line["detail1"] = event.detail1
            print(json.dumps(line), flush=True)
        except Exception as error:  # a source that went away while being read
            print(json.dumps({"type": event.type, "error": str(error)}), flush=True)

    def stop(*_):
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(report, *EVENTS)
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_HUP | GLib.IO_IN, stop)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
    print("ready", flush=True)
    pyatspi.Registry.start()
    return 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("tree", "events"):
        print(__doc__, file=sys.stderr)
        return 2
    return tree(sys.argv[2]) if sys.argv[1] == "tree" else events(sys.argv[2])


if __name__ == "__main__":
    sys.exit(main())

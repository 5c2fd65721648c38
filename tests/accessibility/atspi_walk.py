#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
# SPDX-License-Identifier: BSD-3-Clause
"""Walks the demo host as a screen reader sees it, through the AT-SPI bus.

Every dialog and tab is opened by keyboard (keys sent with xdotool); in each window the
accessible tree is read and Tab is pressed round the whole focus chain. A problem is a
control a listener cannot use: an empty name, a control's internal name, two controls of one
window that sound alike, an enabled control Tab never reaches, a colour picker that does not
say its colour, a palette move that announces nothing, a category row without its count, a
window Escape does not close, a canvas that exposes nothing. Problems are printed one a line
with their category, then a count per category. The exit code is 1 when there is a problem
not on the --known list, or a problem on it that no longer occurs (so the list only shrinks).

Run by tests/accessibility/run-atspi-walk, which starts Xvfb, a D-Bus session and the host.
"""

import argparse
import collections
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

INTERNAL_NAME = re.compile(r"^(txt|lbl|cbo|chk|opt|cmd|pic|fra|lvw|icbo|hvr|tab|mnu|iml)[A-Z]\w*$")
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LINK,
    pyatspi.ROLE_COLOR_CHOOSER, pyatspi.ROLE_CANVAS,
}
# What the walk waits for at most; every wait ends as soon as its condition holds.
WAIT = 10.0
SETTLE = 1.5


class Problems:
    def __init__(self):
        self.items = []

    def add(self, category, where, what):
        line = f"{category}: {where}: {what}"
        if line not in self.items:
            self.items.append(line)
            print("PROBLEM " + line, flush=True)

    def report(self, known):
        counts = collections.Counter(line.split(":", 1)[0] for line in self.items)
        print(f"AT-SPI walk: {len(self.items)} problems")
        for category, count in sorted(counts.items()):
            print(f"  {count:4d} {category}")
        new = [line for line in self.items if line not in known]
        gone = [line for line in known if line not in self.items]
        for line in new:
            print("NEW " + line)
        for line in gone:
            print("MENDED (take it off the known list) " + line)
        return 1 if new or gone else 0


def pump(seconds=0.0):
    """Lets the bus deliver what it holds, for at most the time given."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, timeout=WAIT):
    end = time.monotonic() + timeout
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() >= end:
            return None
        time.sleep(0.02)


def safe(call, default=None):
    try:
        return call()
    except Exception:  # an object that went away while it was read
        return default


def children(node):
    count = safe(lambda: node.childCount, 0) or 0
    for i in range(count):
        child = safe(lambda: node.getChildAtIndex(i))
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def states(node):
    return safe(lambda: node.getState()) or pyatspi.StateSet()


def showing(node):
    s = states(node)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def focusable(node):
    s = states(node)
    return (s.contains(pyatspi.STATE_FOCUSABLE) and s.contains(pyatspi.STATE_SENSITIVE)
            and showing(node))


def key_of(node):
    """A node's place in its application's tree: stable while the window stays open."""
    path = []
    while node is not None and safe(lambda: node.getRole()) != pyatspi.ROLE_APPLICATION:
        path.append(safe(lambda: node.getIndexInParent(), -1))
        node = safe(lambda: node.parent)
    return tuple(reversed(path))


def describe(node):
    role = safe(lambda: node.getRoleName(), "?")
    name = safe(lambda: node.name, "")
    return f"{role} '{name}'"


class Walker:
    def __init__(self, app_name, palette, problems, ready=None):
        self.app_name = app_name
        self.palette = palette
        self.problems = problems
        self.focus = None
        self.focus_events = 0
        self.verbose = False
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pump()
        if ready:
            open(ready, "w").close()
        self.app = wait_for(self.find_app, 60)
        if self.app is None:
            raise SystemExit("the host never showed up on the accessibility bus")

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if safe(lambda: app.name) == self.app_name and safe(lambda: app.childCount, 0):
                return app
        return None

    def on_focus(self, event):
        if event.detail1:
            self.focus = event.source
            self.focus_events += 1

    # ---- windows ----------------------------------------------------------------------
    def windows(self):
        return [w for w in children(self.app) if showing(w)]

    def active_window(self):
        for window in self.windows():
            if states(window).contains(pyatspi.STATE_ACTIVE):
                return window
        return None

    def window_title(self, window):
        return safe(lambda: window.name, "") or "(untitled window)"

    def wait_window(self, title_test, timeout=WAIT):
        def found():
            window = self.active_window()
            if window is not None and title_test(self.window_title(window)):
                return window
            return None
        window = wait_for(found, timeout)
        if window is not None:
            self.give_keyboard(self.window_title(window))
        return window

    def give_keyboard(self, title):
        """Qt calls a modal dialog active while the window manager may still hold the keyboard
        on its owner (it keeps new windows from taking the focus); the walk hands it over, as
        a desktop that honours the dialog's request would."""
        pattern = "^" + re.escape(title) + "$"
        subprocess.run(["timeout", str(WAIT), "xdotool", "search", "--sync", "--onlyvisible",
                        "--name", pattern, "windowactivate", "--sync"],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.verbose:
            for what in ("getwindowfocus", "getactivewindow"):
                got = subprocess.run(["xdotool", what, "getwindowname"], capture_output=True,
                                     text=True)
                print(f"    {what}: {got.stdout.strip()} {got.stderr.strip()}")

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            pump(0.05)

    def press_and_wait_focus(self, key, timeout=SETTLE):
        """Presses a key; the newly focused node, or None when focus announced nothing."""
        before = self.focus_events
        self.keys(key)
        if wait_for(lambda: self.focus_events > before, timeout):
            pump(0.05)  # a control may pass its focus on to a child at once
            return self.focus
        return None

    # ---- checks -----------------------------------------------------------------------
    def controls(self, window):
        return [n for n in walk(window)
                if safe(lambda: n.getRole()) in CONTROL_ROLES and showing(n)]

    def audit(self, window, where):
        seen = collections.defaultdict(list)
        for node in self.controls(window):
            role = safe(lambda: node.getRole())
            name = safe(lambda: node.name, "") or ""
            if role == pyatspi.ROLE_CANVAS or (role == pyatspi.ROLE_LIST and self.in_combo(node)):
                continue
            if not name.strip():
                self.problems.add("empty name", where, describe(node))
            elif role == pyatspi.ROLE_COMBO_BOX and name in self.choices_of(node):
                self.problems.add("named by its value", where, describe(node))
            elif INTERNAL_NAME.match(name):
                self.problems.add("internal name", where, describe(node))
            if focusable(node):
                seen[(role, name, safe(lambda: node.description, ""))].append(node)
            self.audit_picker(node, where)
        for (role, name, _), nodes in seen.items():
            if len(nodes) > 1 and name:
                self.problems.add("sound alike", where,
                                  f"{len(nodes)} x {describe(nodes[0])}")
        self.audit_pairs(window, where)

    def in_combo(self, node):
        parent = safe(lambda: node.parent)
        return parent is not None and safe(lambda: parent.getRole()) == pyatspi.ROLE_COMBO_BOX

    def colour_named(self, text):
        return any(colour.lower() in (text or "").lower() for colour in self.palette)

    def is_picker(self, node):
        role = safe(lambda: node.getRole())
        if role == pyatspi.ROLE_COLOR_CHOOSER:
            return True
        return (role == pyatspi.ROLE_PUSH_BUTTON
                and self.colour_named(safe(lambda: node.description, "")))

    def choices_of(self, node):
        """The texts a combo box offers: a name among them is its value, not what it is for."""
        return {safe(lambda: item.name, "") for item in walk(node)
                if safe(lambda: item.getRole()) == pyatspi.ROLE_LIST_ITEM}

    def picker_value(self, node):
        value = safe(lambda: node.queryText())
        text = safe(lambda: value.getText(0, -1), "") if value else ""
        return " ".join([safe(lambda: node.name, ""), text])

    def audit_picker(self, node, where):
        if self.is_picker(node) and not self.colour_named(self.picker_value(node)):
            self.problems.add("picker colour not announced", where, describe(node))

    def audit_pairs(self, window, where):
        """Fields side by side on one row (X and Y of a point) must say which is which."""
        fields = []
        for node in self.controls(window):
            if safe(lambda: node.getRole()) != pyatspi.ROLE_TEXT or not focusable(node):
                continue
            box = safe(lambda: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
            if box is not None:
                fields.append((box.y, box.height, box.x, node))
        fields.sort(key=lambda f: (f[0], f[2]))
        for left, right in zip(fields, fields[1:]):
            if left[0] == right[0] and left[1] == right[1]:
                names = [safe(lambda: f[3].name, "") for f in (left, right)]
                if any(INTERNAL_NAME.match(n or "") for n in names) or names[0] == names[1]:
                    self.problems.add("pair does not say its part", where,
                                      " / ".join(describe(f[3]) for f in (left, right)))

    def tab_walk(self, window, where):
        """Presses Tab round the chain; every enabled control must be reached."""
        wanted = {}
        for node in self.controls(window):
            if focusable(node) and not self.in_combo(node):
                wanted[key_of(node)] = node
        reached = set()
        start = key_of(self.focus) if self.focus is not None else None
        for _ in range(len(wanted) + 3):
            node = self.press_and_wait_focus("Tab")
            if node is None:
                break
            reached.add(key_of(node))
            if self.verbose:
                print(f"    Tab -> {describe(node)}")
            parent = safe(lambda: node.parent)
            if parent is not None:
                reached.add(key_of(parent))  # a combo's edit field stands for the combo
            if key_of(node) == start:
                break
        if self.verbose:
            print(f"    wanted {[describe(n) for n in wanted.values()]}")
        for key, node in wanted.items():
            if safe(lambda: node.getRole()) == pyatspi.ROLE_RADIO_BUTTON:
                # Tab stops at a group's chosen option; arrows move within the group.
                key = key[:-1]
            if key not in reached and not any(r[:len(key)] == key for r in reached):
                self.problems.add("not reached by Tab", where, describe(node))

    def dump(self, node, depth=0):
        s = states(node)
        flags = "".join(letter for letter, state in (("F", pyatspi.STATE_FOCUSABLE),
                                                    ("f", pyatspi.STATE_FOCUSED),
                                                    ("S", pyatspi.STATE_SHOWING),
                                                    ("E", pyatspi.STATE_SENSITIVE),
                                                    ("*", pyatspi.STATE_SELECTED))
                        if s.contains(state))
        print(f"{'  ' * depth}{describe(node)} [{flags}] {safe(lambda: node.description, '')!r}")
        for child in children(node):
            self.dump(child, depth + 1)

    def audit_window(self, window, where):
        if self.verbose:
            print(f"--- {where}")
            self.dump(window)
        self.audit(window, where)
        self.tab_walk(window, where)

    def audit_palette(self, window, where):
        """Opens each enabled picker and moves in its palette: each move must be announced."""
        for picker in [n for n in self.controls(window) if self.is_picker(n) and focusable(n)]:
            if not safe(lambda: picker.queryComponent().grabFocus()):
                continue
            if not wait_for(lambda: self.focus is not None and key_of(self.focus) == key_of(picker),
                            SETTLE):
                continue
            self.keys("space")
            moved = self.press_and_wait_focus("Right")
            if moved is None or not self.colour_named(safe(lambda: moved.name, "")):
                self.problems.add("palette move silent", where, describe(picker))
            self.keys("Escape")
            wait_for(lambda: self.active_window() is not None
                     and key_of(self.active_window()) == key_of(window), SETTLE)

    def audit_lists(self, window, where):
        """A row of a list with columns says them all where the focus lands (its first cell):
        a category is heard with its count."""
        for node in self.controls(window):
            if safe(lambda: node.getRole()) not in (pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE,
                                                    pyatspi.ROLE_TREE_TABLE):
                continue
            kids = list(children(node))
            headers = [k for k in kids
                       if safe(lambda: k.getRole()) == pyatspi.ROLE_TABLE_COLUMN_HEADER]
            cells = [k for k in kids if safe(lambda: k.getRole()) == pyatspi.ROLE_TABLE_CELL]
            if len(headers) < 2:
                continue
            for row in range(0, len(cells), len(headers)):
                first = safe(lambda: cells[row].name, "") or ""
                rest = [safe(lambda: c.name, "") or "" for c in cells[row + 1:row + len(headers)]]
                if any(text and text not in first for text in rest):
                    self.problems.add("row without its count", where, describe(cells[row]))

    # ---- tabs -------------------------------------------------------------------------
    def tab_lists(self, window):
        return [n for n in walk(window)
                if safe(lambda: n.getRole()) == pyatspi.ROLE_PAGE_TAB_LIST and showing(n)]

    def selected_tab(self, strip):
        tabs = list(children(strip))
        for wanted in (pyatspi.STATE_SELECTED, pyatspi.STATE_FOCUSED):
            for i, tab in enumerate(tabs):
                if states(tab).contains(wanted):
                    return i, safe(lambda: tab.name, "")
        return -1, ""

    def page_tabs(self, strip):
        return [t for t in children(strip) if safe(lambda: t.getRole()) == pyatspi.ROLE_PAGE_TAB]

    def switch_tab(self, window, strip, title):
        """Ctrl+Tab to the next tab; when the keys fail, a click selects it, so the walk goes on."""
        index, name = self.selected_tab(strip)
        count = len(self.page_tabs(strip))
        self.check_focus_after_tab_switch(window, title, "ctrl+Tab")
        if wait_for(lambda: self.selected_tab(strip)[0] != index, SETTLE):
            return True
        self.problems.add("tab keys", title, f"Ctrl+Tab does not leave '{name}'")
        target = (index + 1) % count
        tab = self.page_tabs(strip)[target]
        box = safe(lambda: tab.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
        if box is None:
            return False
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1"], check=True)
        return bool(wait_for(lambda: self.selected_tab(strip)[0] == target, SETTLE))

    def each_tab(self, window, title):
        """Yields once per tab in turn, then once more back on the first one: a page's focus
        chain must hold when the user comes back to it."""
        strips = self.tab_lists(window)
        if not strips:
            yield title
            return
        strip = strips[0]
        count = len(self.page_tabs(strip))
        for step in range(count + 1):
            name = self.selected_tab(strip)[1]
            yield f"{title} / {name}" + (" (again)" if step == count else "")
            if step == count or not self.switch_tab(window, strip, title):
                return

    def check_focus_after_tab_switch(self, window, title, key):
        node = self.press_and_wait_focus(key) or self.focus
        if node is not None and safe(lambda: node.getRole()) == pyatspi.ROLE_PUSH_BUTTON:
            self.problems.add("focus after tab switch", title,
                              f"{key} leaves the focus on {describe(node)}")

    # ---- the tour -----------------------------------------------------------------------
    def audit_dialog(self, title):
        window = self.active_window()
        where_list = []
        for where in self.each_tab(window, title):
            where_list.append(where)
            self.audit_window(window, where)
            self.audit_lists(window, where)
            self.audit_palette(window, where)
        return window

    def close_with_escape(self, window, title):
        self.keys("Escape")
        if not wait_for(lambda: key_of(self.active_window() or self.app) != key_of(window)
                        or not showing(window), WAIT / 2):
            self.problems.add("Escape does not close", title, self.window_title(window))
            self.keys("alt+F4")  # the window manager closes it, so the walk goes on
            wait_for(lambda: not showing(window), WAIT / 2)
            return False
        return True

    def main_window(self):
        return wait_for(lambda: next((w for w in self.windows()
                                      if safe(lambda: w.getRole()) == pyatspi.ROLE_FRAME), None))

    def focus_main(self):
        frame = self.main_window()
        if not wait_for(lambda: states(frame).contains(pyatspi.STATE_ACTIVE)):
            raise SystemExit("the host's window never became active")
        self.give_keyboard(self.window_title(frame))
        return frame

    def menu_open(self):
        return any(safe(lambda: n.getRole()) == pyatspi.ROLE_POPUP_MENU and showing(n)
                   for n in walk(self.main_window()))

    def open_from_menu(self, keys, title_test, label):
        """keys: the menu bar's access key, then the item's; the item's waits for the menu."""
        self.focus_main()
        # The first key after the window shows may reach Qt before its menu bar takes keys;
        # a user presses it again.
        for _ in range(3):
            self.keys(keys[0])
            if wait_for(self.menu_open, SETTLE):
                break
            self.keys("Escape")
        else:
            self.problems.add("not opened by keyboard", label, f"{keys[0]} opens no menu")
            return None
        self.keys(*keys[1:])
        window = self.wait_window(title_test)
        if window is None:
            self.problems.add("not opened by keyboard", label, " ".join(keys))
            return None
        wait_for(lambda: self.focus is not None, SETTLE)
        return window


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--app", default="pfd-host")
    parser.add_argument("--palette", required=True,
                        help="a file with the palette's colour names, one a line")
    parser.add_argument("--ready", help="a file to make once the walk listens to the bus")
    parser.add_argument("--known", help="problems not yet mended, one a line, as printed")
    parser.add_argument("--verbose", action="store_true", help="print each window's tree")
    args = parser.parse_args()
    with open(args.palette, encoding="utf-8") as f:
        palette = [line.strip() for line in f if line.strip()]
    problems = Problems()
    walker = Walker(args.app, palette, problems, args.ready)
    walker.verbose = args.verbose
    run_tour(walker, problems)
    known = []
    if args.known:
        with open(args.known, encoding="utf-8") as f:
            known = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    return problems.report(known)


def status_text(frame):
    bars = [n for n in walk(frame) if safe(lambda: n.getRole()) == pyatspi.ROLE_STATUS_BAR]
    return " | ".join(safe(lambda: n.name, "") or "" for bar in bars for n in walk(bar))


def canvas_of(frame):
    return next((n for n in walk(frame) if focusable(n)
                 and safe(lambda: n.getRole()) in (pyatspi.ROLE_CANVAS, pyatspi.ROLE_FILLER)),
                None)


def focus_canvas(walker, frame, canvas):
    """Tab from wherever the focus is in the main window until the canvas holds it."""
    for _ in range(20):
        if walker.focus is not None and key_of(walker.focus) == key_of(canvas):
            return True
        if walker.press_and_wait_focus("Tab") is None:
            return False
    return False


def walk_objects(walker, problems, frame, main_title):
    """Tab walks the canvas's objects; each one's Properties opens with Alt+Enter."""
    canvas = canvas_of(frame)
    if canvas is None or not focus_canvas(walker, frame, canvas):
        problems.add("canvas", "main window", "Tab never reaches the canvas")
        return
    seen = set()
    for _ in range(200):
        before = (status_text(frame), safe(lambda: canvas.description, ""))
        walker.keys("Tab")
        if not wait_for(lambda: (status_text(frame), safe(lambda: canvas.description, ""))
                        != before, SETTLE):
            if not seen:
                problems.add("canvas", "main window", "Tab on the canvas selects no object")
            return
        described = safe(lambda: canvas.description, "") or ""
        if not described:
            problems.add("canvas", "main window", "the selection is not described")
        kind = described.split(",")[0]
        if described in seen:
            return  # round the whole drawing
        seen.add(described)
        check_context_menu(walker, problems, frame)
        if kind in {k.split(",")[0] for k in seen if k != described}:
            continue  # one dialog of each kind of object
        walker.keys("alt+Return")
        window = walker.wait_window(lambda t: t != main_title)
        if window is None:
            problems.add("not opened by keyboard", described, "Alt+Enter")
            continue
        walker.audit_dialog(f"Properties of {described}")
        walker.close_with_escape(window, f"Properties of {described}")
        walker.focus_main()
        if walker.focus is None or key_of(walker.focus) != key_of(canvas):
            focus_canvas(walker, frame, canvas)


def check_context_menu(walker, problems, frame):
    """Shift+F10 opens the context menu at the selection, inside the window."""
    walker.keys("shift+F10")
    menu = wait_for(lambda: next((w for w in walker.windows()
                                  if safe(lambda: w.getRole()) in (pyatspi.ROLE_POPUP_MENU,
                                                                   pyatspi.ROLE_MENU)), None),
                    SETTLE)
    if menu is None:
        problems.add("context menu", "main window", "Shift+F10 opens no menu")
        return
    box = safe(lambda: menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    area = safe(lambda: frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    if box is not None and area is not None and not (
            area.x <= box.x < area.x + area.width and area.y <= box.y < area.y + area.height):
        problems.add("context menu", "main window", "Shift+F10 opens the menu outside the window")
    walker.keys("Escape")
    wait_for(lambda: not showing(menu), SETTLE)


def run_tour(walker, problems):
    frame = walker.focus_main()
    main_title = walker.window_title(frame)
    walker.audit(frame, "main window")
    canvas = [n for n in walk(frame) if focusable(n)
              and safe(lambda: n.getRole()) in (pyatspi.ROLE_CANVAS, pyatspi.ROLE_FILLER)]
    for node in canvas:
        if not safe(lambda: node.name):
            problems.add("empty name", "main window", describe(node))
        if not safe(lambda: node.childCount, 0):
            problems.add("canvas exposes nothing", "main window", describe(node))

    dialogs = [
        (("alt+d", "d"), "Document Properties"),
        (("alt+d", "c"), "Category Visibility"),
        (("alt+t", "w"), "Watermark"),
    ]
    for keys, label in dialogs:
        window = walker.open_from_menu(keys, lambda t: t != main_title, label)
        if window is None:
            continue
        walker.audit_dialog(label)
        walker.close_with_escape(window, label)
    walk_objects(walker, problems, walker.focus_main(), main_title)


if __name__ == "__main__":
    sys.exit(main())

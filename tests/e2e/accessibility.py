"""What a screen reader reads of the running program (its pid the first argument), through AT-SPI.

Every check says what it expected; every wait has a limit. Keys go in with xdotool, as a person
types them; the tree is read as Orca reads it.
"""
import datetime
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def eventually(probe, limit=10.0):
    """The probe's first true answer within the limit, or its last one."""
    deadline = time.monotonic() + limit
    while True:
        try:
            answer = probe()
        except Exception:  # a window or a control not there yet
            answer = None
        if answer or time.monotonic() > deadline:
            return answer
        time.sleep(0.1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def text(node):
    return node.queryText().getText(0, -1)


heard = []


def listen(event):
    try:
        name = event.source.name
    except Exception:  # gone already
        name = None
    heard.append((event.type, name, event.detail1))


def pump(seconds):
    """Takes in the events that arrive within the given seconds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=10)


app = eventually(application, 20)
if app is None:
    print("FAIL: the program is not on the accessibility bus")
    sys.exit(1)

# The main window: its four boxes by name, its buttons with what they do and their keys.
main = eventually(lambda: next((w for w in app if w.name.endswith("Exam day")), None))
check(main is not None, "the main window is there, named after its taskbar title")
boxes = {name: find(main, "text", name) for name in ("Days", "Hours", "Minutes", "Seconds")}
check(all(boxes.values()), "the four boxes are named Days, Hours, Minutes, Seconds")
# Ticking, the window tells its new name and figures, and nothing that did not change.
pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
heard.clear()
pump(2.5)
pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-description")
check(not heard, "no description change while only the count ticks: %s" % heard)
configure = find(main, "push button", "Help/Setup")
top = find(main, "push button", "Always On Top")
back = find(main, "push button", "Disable Always On Top")
check(configure is not None and configure.description == "Configure (F1)",
      '"?" is described as "Configure (F1)" (was its name again)')
check(configure is not None and configure.queryAction().getKeyBinding(0) == "F1",
      '"?" tells its key, F1')
check(top is not None and top.queryAction().getKeyBinding(0) == "T", '"T" tells its key')
check(top is not None and "checked" not in states(top), '"T" is not checked at the start')

# "t": the window is kept above the others, and "T" says so; "B" is the way back, no state (both
# read as checked).
key("t")
check(eventually(lambda: "checked" in states(top)),
      '"T" is checked once "t" keeps the window on top (was no state at all)')
check(back is not None and "checked" not in states(back) and "checkable" not in states(back),
      '"B" is a plain button, not checked: %s' % (states(back) if back else None))
key("b")
check(eventually(lambda: "checked" not in states(top)), '"b" takes the state back')

# The dialog: its role, the spin boxes' values and ranges, the calendar button's name.
key("F1")
dialog = eventually(lambda: next((w for w in app if w.getRoleName() == "dialog"), None))
check(dialog is not None and dialog.name == "Configure",
      'the dialog has the dialog role (was "filler")')
hours = find(dialog, "spin button", "Hours") if dialog else None
if hours is not None:
    value = hours.queryValue()
    check((value.currentValue, value.minimumValue, value.maximumValue) == (12, 0, 23),
          "the hour box reads 12 in 0..23 (was 0 in 0..0): %s in %s..%s"
          % (value.currentValue, value.minimumValue, value.maximumValue))
    hours.queryComponent().grabFocus()
    check(eventually(lambda: "focused" in states(hours)), "the hour box takes the focus")
    key("Up")
    check(eventually(lambda: hours.queryValue().currentValue == 13),
          "after Up the hour box reads 13: %s" % hours.queryValue().currentValue)
    # "25" typed: the 5 would take it past 23, and is refused (it showed 25 and stored 23).
    key("ctrl+a", "2", "5")
    check(eventually(lambda: text(hours).strip() == "2"),
          'typed "25", the hour box shows "2": %r' % text(hours))
    key("ctrl+a", "1", "3")
    check(eventually(lambda: hours.queryValue().currentValue == 13), "the hour box back at 13")
else:
    check(False, "the dialog has an hour box")
# Shift+Tab from the hour box into the date box: the box's focus is told before its selection
# or caret, so that its name is read first (the caret moved first, and only the date was read).
pyatspi.Registry.registerEventListener(
    listen, "object:state-changed:focused", "object:text-caret-moved",
    "object:text-selection-changed")
pump(0.5)
heard.clear()
key("shift+Tab")
pump(1.5)
about_date = [(kind, detail) for kind, name, detail in heard if name == "Date"]
focused_at = next((i for i, (kind, detail) in enumerate(about_date)
                   if kind.startswith("object:state-changed:focused") and detail == 1), None)
moved_at = next((i for i, (kind, _) in enumerate(about_date)
                 if kind.startswith("object:text-")), None)
check(focused_at is not None and (moved_at is None or focused_at < moved_at),
      "Shift+Tab into the date box tells its focus before its caret or selection: %s"
      % about_date)
pyatspi.Registry.deregisterEventListener(
    listen, "object:state-changed:focused", "object:text-caret-moved",
    "object:text-selection-changed")

date_box = find(dialog, "text", "Date") if dialog else None
check(date_box is not None and date_box.description == "month/day/year",
      'the date box tells its order, "month/day/year": %r'
      % (date_box.description if date_box else None))

# The About panel's links: links, their addresses as descriptions, their action the click's.
links = [n for n in walk(dialog) if n.getRoleName() == "link"] if dialog else []
check(len(links) == 3, "three links: %s" % [(n.name, n.getRoleName()) for n in links])
for link in links:
    check(link.description.startswith(("http://", "https://", "mailto:")),
          "%r is described by its address: %r" % (link.name, link.description))
    check(link.queryAction().nActions == 1, "%r has one action" % link.name)
if links:
    record = os.environ.get("RECORD", "")
    links[0].queryAction().doAction(0)
    check(eventually(lambda: os.path.exists(record) and len(open(record).read().splitlines()) == 1),
          "the first link's action opens its address, once: %r"
          % (open(record).read() if os.path.exists(record) else None))
    pump(1)
    check(len(open(record).read().splitlines()) == 1 and
          open(record).read().strip() == links[0].description,
          "opened once, its own address: %r" % open(record).read())

calendar = find(dialog, "push button", "Calendar") if dialog else None
check(calendar is not None and calendar.description == "Alt+Down",
      'the calendar button is named "Calendar" and tells Alt+Down (was unnamed)')

# The drop-down, in the application's tree while it is down (it was not), named with its month
# and year, and renamed as the month turns.
date = find(dialog, "text", "Date") if dialog else None
if date is not None:
    date.queryComponent().grabFocus()
    eventually(lambda: "focused" in states(date))
    # A day and month left with one digit show their leading zero once the box is left.
    key("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "20", "1/5/2030"], check=True, timeout=10)
    key("Tab")
    check(eventually(lambda: text(date) == "01/05/2030"),
          'typed 1/5/2030 and left, the date box reads "01/05/2030": %r' % text(date))
    date.queryComponent().grabFocus()
    eventually(lambda: "focused" in states(date))
    key("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "20", "01/01/2030"], check=True, timeout=10)
    key("alt+Down")
    calendar_window = eventually(lambda: next(
        (w for w in app if w.name == "January, 2030" and "showing" in states(w)), None))
    check(calendar_window is not None,
          'the drop-down is in the tree, named "January, 2030": %s' % [w.name for w in app])
    if calendar_window is not None:
        check(find(calendar_window, "push button", "Next month") is not None,
              'its buttons are named for what they do ("Next month", was "›")')

        def chosen_day():
            table = find(calendar_window, "table")
            return next((c.name for c in walk(table)
                         if c.getRoleName() == "table cell" and "selected" in states(c)), None)
        check(eventually(lambda: chosen_day() == "Tuesday, January 1, 2030"),
              'the chosen day reads "Tuesday, January 1, 2030" (was "1"): %r' % chosen_day())
        # Each arrow moves the focus to the day a screen reader then reads (Down read the day a
        # week and a day on, or none past the last row: Qt numbers its cells with the headers).
        pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
        for press, day in (("Down", "Tuesday, January 8, 2030"),
                           ("Right", "Wednesday, January 9, 2030"),
                           ("Down", "Wednesday, January 16, 2030"),
                           ("Up", "Wednesday, January 9, 2030")):
            heard.clear()
            key(press)
            focused_on = lambda: next((name for kind, name, detail in reversed(heard)
                                       if detail == 1), None)
            got = None
            deadline = time.monotonic() + 5
            while got != day and time.monotonic() < deadline:
                pump(0.1)
                got = focused_on()
            check(got == day and chosen_day() == day,
                  "%s: the focus is told on %r, the day chosen (told %r, chosen %r)"
                  % (press, day, got, chosen_day()))
        pyatspi.Registry.deregisterEventListener(listen, "object:state-changed:focused")
        key("Home")
        key("Next")
        check(eventually(lambda: calendar_window.name == "February, 2030"),
              "Page Down turns its name to February, 2030: %r" % calendar_window.name)
        check(eventually(lambda: chosen_day() == "Friday, February 1, 2030"),
              'and the chosen day reads "Friday, February 1, 2030": %r' % chosen_day())
        key("Escape")
        check(eventually(lambda: all(w.name != "February, 2030" for w in app)),
              "Esc takes the drop-down out of the tree")
else:
    check(False, "the dialog has a date box")

# OK: as the dialog goes, before the next tick, the boxes read the new target's count (13:00).
ok = find(dialog, "push button", "OK") if dialog else None
if ok is not None:
    ok.queryAction().doAction(0)  # Qt presses it a moment later, as a click shown
    deadline = time.monotonic() + 5
    while "showing" in states(dialog) and time.monotonic() < deadline:
        time.sleep(0.01)
    read_at = datetime.datetime.now(datetime.timezone.utc)
    left = datetime.datetime(2030, 1, 1, 13, 0, tzinfo=datetime.timezone.utc) - read_at
    days, hours_left = left.days, left.seconds // 3600
    shown = (text(boxes["Days"]), text(boxes["Hours"]))
    check(shown == (str(days), str(hours_left)),
          "as the dialog goes the boxes read %s days %s hours (the 13:00 target's): %s days %s hours"
          % (days, hours_left, *shown))
    check(main.name.startswith("%d Days %d:" % (days, hours_left)),
          "as the dialog goes the window's name is the new count: %r" % main.name)
else:
    check(False, "the dialog has an OK button")

# The window's menu by keyboard: Repeat's items are checkable, and the one stored is read as checked
# (a file without the choice: Never); choosing Every year turns the states round.
def menu_item(name):
    for window in app:
        for node in walk(window):
            if node.name == name and "menu item" in node.getRoleName():
                return node
    return None


def open_repeat():
    key("shift+F10")
    eventually(lambda: menu_item("Repeat") is not None and "showing" in states(menu_item("Repeat")))
    key("Down", "Down", "Down", "Down", "Right")
    return eventually(lambda: menu_item("Never") if menu_item("Never") is not None
                      and "showing" in states(menu_item("Never")) else None)


never = open_repeat()
check(never is not None, "Shift+F10, then Repeat, shows its items")
if never is not None:
    yearly = menu_item("Every year")
    # Qt 6.4 gives a checkable item the menu item role; its state says whether it is chosen.
    check("menu item" in never.getRoleName() and "checked" in states(never),
          '"Never" is read as a menu item, checked: %s %s'
          % (never.getRoleName(), sorted(states(never))))
    check(yearly is not None and "checked" not in states(yearly),
          '"Every year" is read as not checked')
    key("Down", "Return")
    time.sleep(0.3)
    never = open_repeat()
    yearly = menu_item("Every year")
    check(yearly is not None and "checked" in states(yearly) and "checked" not in states(never),
          'chosen, "Every year" is read as checked and "Never" no longer')
    key("Escape", "Escape")

sys.exit(1 if failures else 0)

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the window over AT-SPI, as a screen reader such as Orca does.

Run inside a private session bus with a display (see CMakeLists.txt):
  read_window.py PROGRAM
Starts PROGRAM in a scratch folder, finds its window on the accessibility bus,
and checks: every field (in both modes) has a name no other field has and a
description that says which loan it belongs to; the mode buttons and the
At a Glance figures are there to be found; typing an amount is announced as a
change of the monthly payment; in the plan window, a plan that fails is not
heard with its old totals, and a goal's "Solving…" and answer are announced.
Then it opens a loan book given on the command line and checks that every
control of its window has a name of its own, that the Now figures can be
found, and that adding a payment is announced as a change of the balance.
Everything is bounded in time, and the program
is ended whatever happens.
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import warnings

import gi

# Debian 12's libatspi marks calls deprecated whose replacements it lacks.
warnings.filterwarnings("ignore", category=DeprecationWarning)

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

START_SECONDS = 30  # for the program to show up on the bus
STEP_SECONDS = 10  # for anything to happen after an action
MAX_NODES = 20000  # a tree larger than this is a fault in itself
MAX_DEPTH = 60

FIELD_ROLES = {Atspi.Role.ENTRY, Atspi.Role.TEXT, Atspi.Role.PASSWORD_TEXT, Atspi.Role.SPIN_BUTTON,
               Atspi.Role.COMBO_BOX, Atspi.Role.CHECK_BOX}
# Which loan a field belongs to, as its description must begin.
LOAN = re.compile(r"^(Loan|Original loan|New loan): \S")
# The plan window's totals line, as it reads while the plan runs.
TOTALS = re.compile(r"^Payment .+?, \d+ payments")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def pump(seconds):
    """Lets the bus deliver what is pending, for up to `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() >= end:
            return value
        pump(0.1)


def states(node):
    return node.get_state_set()


def has(node, state):
    return states(node).contains(state)


class Node:
    """What a screen reader reads of one accessible object."""

    def __init__(self, accessible, parent_role, path):
        self.accessible = accessible
        self.role = accessible.get_role()
        self.name = accessible.get_name() or ""
        self.description = accessible.get_description() or ""
        self.parent_role = parent_role
        self.path = path

    def __str__(self):
        return f"{self.accessible.get_role_name()} '{self.name}' at {self.path}"


def read_tree(root):
    """Every node under root, depth first, bounded in size and depth."""
    found = []
    stack = [(root, None, "")]
    while stack:
        accessible, parent_role, path = stack.pop()
        node = Node(accessible, parent_role, path)
        found.append(node)
        if len(found) > MAX_NODES:
            fail(f"the tree has more than {MAX_NODES} nodes")
            break
        if path.count("/") >= MAX_DEPTH:
            continue
        if node.role == Atspi.Role.LIST and parent_role == Atspi.Role.COMBO_BOX:
            continue  # a list's entries: the list's own field speaks for them
        count = accessible.get_child_count()
        for i in reversed(range(count)):
            child = accessible.get_child_at_index(i)
            if child is not None:
                stack.append((child, node.role, f"{path}/{i}"))
    return found


def fields(tree):
    """The controls a user types into or checks, as the screen reader lands on
    them: a list's own text field speaks for the list, so it is not counted
    twice."""
    return [n for n in tree
            if n.role in FIELD_ROLES and n.parent_role != Atspi.Role.COMBO_BOX
            and (n.role in (Atspi.Role.COMBO_BOX, Atspi.Role.CHECK_BOX) or has(n.accessible, Atspi.StateType.EDITABLE))]


def check_fields(tree, mode):
    shown = [n for n in fields(tree) if has(n.accessible, Atspi.StateType.SHOWING)]
    if not shown:
        fail(f"{mode}: no field is showing")
    names = {}
    for node in fields(tree):
        names.setdefault(node.name, []).append(node)
    for node in shown:
        if not node.name.strip():
            fail(f"{mode}: a field has no name: {node}")
        elif len(names[node.name]) > 1:
            fail(f"{mode}: {len(names[node.name])} fields are called '{node.name}': "
                 + ", ".join(str(n) for n in names[node.name]))
        if not LOAN.match(node.description):
            fail(f"{mode}: {node} is described as '{node.description}', naming no loan")
    print(f"{mode}: {len(shown)} fields showing:", ", ".join(f"'{n.name}'" for n in shown), flush=True)
    return shown


def by_name(tree, name, roles=None):
    return [n for n in tree if n.name == name and (roles is None or n.role in roles)]


def main():
    program = os.path.abspath(sys.argv[1])
    scratch = tempfile.TemporaryDirectory(prefix="tarvelo-atspi-")
    env = dict(os.environ)
    env.update({
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_QPA_PLATFORM": "xcb",
        "HOME": scratch.name,
        "XDG_CONFIG_HOME": os.path.join(scratch.name, "config"),
        "XDG_DATA_HOME": os.path.join(scratch.name, "data"),
    })
    work = os.path.join(scratch.name, "work")
    os.makedirs(work)
    process = subprocess.Popen([program], cwd=work, env=env)
    try:
        run(process)
    finally:
        end(process)
    try:
        run_book(program, env, work)
    finally:
        scratch.cleanup()
    if failures:
        print(f"{len(failures)} failure(s)", flush=True)
        return 1
    print("the window reads as it should", flush=True)
    return 0


def end(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def find_application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def run(process):
    Atspi.init()
    app = wait_for(lambda: process.poll() is None and find_application(process.pid), START_SECONDS)
    if not app:
        fail(f"the program (status {process.poll()}) is not on the accessibility bus after {START_SECONDS} s")
        return
    window = wait_for(lambda: next((w for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
                                    if w is not None and w.get_role() == Atspi.Role.FRAME), None), STEP_SECONDS)
    if not window:
        fail("the application has no window")
        return
    print(f"window: '{window.get_name()}'", flush=True)
    # The panel and the refinance worksheet are made after the first paint.
    pump(1.0)
    tree = read_tree(window)

    schedule = check_fields(tree, "schedule mode")

    for caption in ("Loan Tarvelo", "Should I Refinance?"):
        if not by_name(tree, caption, {Atspi.Role.RADIO_BUTTON}):
            fail(f"no radio button '{caption}' in the tree")

    payment = check_announcement(tree, schedule)
    if payment:
        check_glance(window, payment)
    check_plan_window(app, window)

    refinance = by_name(tree, "Should I Refinance?", {Atspi.Role.RADIO_BUTTON})
    if refinance:
        press(refinance[0].accessible)
        if not wait_for(lambda: has(refinance[0].accessible, Atspi.StateType.CHECKED), STEP_SECONDS):
            fail("pressing 'Should I Refinance?' does not check it")
        pump(1.0)
        shown = check_fields(read_tree(window), "refinance mode")
        if {n.name for n in shown} & {n.name for n in schedule}:
            fail("schedule fields still show in refinance mode")


def plan_window(app):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and "Loan Plan" in (w.get_name() or ""):
            return w
    return None


def check_plan_window(app, window):
    """The plan window, opened from View > Plan…: a plan that fails is heard
    without the old figures, and a goal's "Solving…" and its answer are
    announced."""
    items = by_name(read_tree(window), "Plan\u2026", {Atspi.Role.MENU_ITEM})
    if not items:
        fail("no 'Plan…' menu item")
        return
    press(items[0].accessible)
    plan = wait_for(lambda: plan_window(app), STEP_SECONDS)
    if not plan:
        fail("View > Plan… opens no plan window")
        return
    pump(1.0)
    tree = read_tree(plan)
    totals = [n for n in tree if n.role == Atspi.Role.LABEL and TOTALS.match(n.name)]
    term = by_name(tree, "Term in months", {Atspi.Role.SPIN_BUTTON})
    add = by_name(tree, "Add event", {Atspi.Role.PUSH_BUTTON})
    if not totals or not term or not add:
        fail("the plan window has no totals line, term or Add event button")
        return
    totals, term = totals[0].accessible, term[0].accessible
    # A lump sum a year on, then a term of one month: the plan fails, as
    # the lump sum comes after the payoff.
    press(add[0].accessible)
    pump(0.5)
    Atspi.Value.set_current_value(term, 1)
    if not wait_for(lambda: not TOTALS.match(totals.get_name()), STEP_SECONDS):
        fail(f"a plan that fails still reads its old totals: '{totals.get_name()}'")
    else:
        print(f"failed plan: totals heard as '{totals.get_name()}'", flush=True)
    Atspi.Value.set_current_value(term, 360)
    if not wait_for(lambda: TOTALS.match(totals.get_name()), STEP_SECONDS):
        fail(f"the plan mended reads no totals: '{totals.get_name()}'")

    tabs = by_name(tree, "Goal", {Atspi.Role.PAGE_TAB})
    solve = by_name(read_tree(plan), "Solve the goal", {Atspi.Role.PUSH_BUTTON})
    answer = [n for n in read_tree(plan) if n.role == Atspi.Role.LABEL and n.name == "No answer yet"]
    if not tabs or not solve or not answer:
        fail("the plan window has no Goal tab, Solve button or answer line")
        return
    press(tabs[0].accessible)
    pump(0.5)
    answer = answer[0].accessible
    heard = []

    def on_event(event):
        if event.source == answer:
            heard.append(event.type)

    # Qt sends a name change with no words on it, and a label has no text to
    # change: two changes are "Solving…" and then the answer (the window
    # test sees the first), and the name read after is the answer.
    listener = Atspi.EventListener.new(on_event)
    kind = "object:property-change:accessible-name"
    listener.register(kind)
    pump(0.5)
    press(solve[0].accessible)
    wait_for(lambda: len(heard) >= 2 and answer.get_name().startswith("Pay "), STEP_SECONDS)
    listener.deregister(kind)
    print(f"goal: {len(heard)} name changes heard, the answer read as '{answer.get_name()}'", flush=True)
    if len(heard) < 2:
        fail(f"'Solving…' and the answer were not both announced: {len(heard)} name change(s)")
    if not answer.get_name().startswith("Pay "):
        fail(f"the goal's answer is not heard: '{answer.get_name()}'")


def glance_panel(window):
    """The At a Glance panel (not its tab or menu item), with what of it shows."""
    for node in read_tree(window):
        if node.name == "At a Glance" and node.role in (Atspi.Role.FILLER, Atspi.Role.PANEL):
            return node, [n for n in read_tree(node.accessible) if has(n.accessible, Atspi.StateType.SHOWING)]
    return None, []


def check_glance(window, payment):
    """The panel's figures can be reached, beside the report or through its
    tab, and one of them is the payment the field shows."""
    panel, shown = glance_panel(window)
    if panel and len(shown) <= 1:
        # A narrow window: the panel is a tab behind the report.
        tabs = by_name(read_tree(window), "At a Glance", {Atspi.Role.PAGE_TAB})
        if not tabs:
            fail("the At a Glance panel neither shows nor has a tab")
            return
        press(tabs[0].accessible)
        pump(1.0)  # the panel's contents are made when it first comes into sight
        panel, shown = wait_for(lambda: (lambda p: p if len(p[1]) > 1 else None)(glance_panel(window)),
                                STEP_SECONDS) or (panel, shown)
    if not panel:
        fail("no At a Glance panel in the tree")
        return
    # Qt offers a label's name, not its text, so the name is what is heard.
    figures = [n for n in shown if n.role == Atspi.Role.LABEL and " value" in n.name]
    if not figures:
        fail("the At a Glance panel shows no named figure")
        return
    print(f"At a Glance: {len(figures)} figures heard, e.g. " + "; ".join(f"'{n.name}'" for n in figures[:3]),
          flush=True)
    # The panel's way to the dated plan is a button a screen reader names.
    if not [n for n in shown if n.role == Atspi.Role.PUSH_BUTTON and n.name == "Plan this loan"]:
        fail("the At a Glance panel has no 'Plan this loan' button: "
             + "; ".join(f"'{n.name}'" for n in shown if n.role == Atspi.Role.PUSH_BUTTON))
    digits = re.sub(r"\D", "", payment)
    heard = [n.name for n in figures if re.sub(r"\D", "", n.name.partition(":")[2]) == digits]
    if not heard:
        fail(f"no At a Glance figure is heard as the monthly payment {payment}: "
             + "; ".join(f"'{n.name}'" for n in figures))


def press(accessible):
    """Runs the control's own action as a screen reader's activate key does."""
    names = [Atspi.Action.get_action_name(accessible, i).lower()
             for i in range(Atspi.Action.get_n_actions(accessible))]
    for wanted in ("press", "click", "toggle", "activate"):
        if wanted in names:
            return Atspi.Action.do_action(accessible, names.index(wanted))
    fail(f"nothing to press on {accessible.get_role_name()} '{accessible.get_name()}': {names}")
    return False


def text_of(accessible):
    """What the screen reader reads as the object's text; None when it cannot."""
    try:
        return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))
    except GLib.Error as error:
        fail(f"the text of {accessible.get_role_name()} cannot be read: {error.message}")
        return None


def check_announcement(tree, schedule):
    """Typing an amount changes the monthly payment, and the payment field
    tells the screen reader so."""
    amount = [n for n in schedule if n.name == "Loan amount"]
    payment = by_name(tree, "Monthly payment")
    if not amount or not payment:
        fail("no 'Loan amount' field to type into, or no 'Monthly payment' field to hear")
        return
    payment = payment[0].accessible
    before = text_of(payment)
    heard = []

    def on_event(event):
        if event.source == payment:
            heard.append(event.type)

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:text-changed", "object:property-change:accessible-value", "object:value-changed"):
        listener.register(kind)
    pump(0.5)
    if "EditableText" not in amount[0].accessible.get_interfaces():
        fail("the 'Loan amount' field cannot be typed into over AT-SPI")
        return
    Atspi.EditableText.insert_text(amount[0].accessible, 0, "200000", 6)
    wait_for(lambda: heard, STEP_SECONDS)
    after = text_of(payment)
    for kind in ("object:text-changed", "object:property-change:accessible-value", "object:value-changed"):
        listener.deregister(kind)
    print(f"payment '{before}' -> '{after}', heard: {sorted(set(heard))}", flush=True)
    if after == before:
        fail(f"typing an amount left the monthly payment at '{before}'")
    if not heard:
        fail("the change of the monthly payment was not announced")
    return after


# The loan book window, opened from a file given on the command line.
BOOK_NOW = "Where the loan stands"
BOOK_CONTROL_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.ENTRY, Atspi.Role.TEXT, Atspi.Role.SPIN_BUTTON,
                      Atspi.Role.COMBO_BOX, Atspi.Role.CHECK_BOX, Atspi.Role.TABLE, Atspi.Role.PAGE_TAB_LIST}


def run_book(program, env, work):
    """Saves a book by a scripted run, opens it as `tarvelo FILE.loanbook`,
    and reads its window."""
    book = os.path.join(work, "home.loanbook")
    saved = subprocess.run([program, "--batch", "--set", "term=30", "--set", "rate=6", "--set", "amount=100000",
                            "--plan-start", "2026-02-01", "--book-terms", "note-date=2026-01-01",
                            "--book-save", book], cwd=work, env=env, timeout=60, capture_output=True)
    if saved.returncode != 0 or not os.path.exists(book):
        fail(f"the scripted run did not save the book: {saved.stderr.decode(errors='replace')}")
        return
    process = subprocess.Popen([program, book], cwd=work, env=env)
    try:
        read_book(process)
    finally:
        end(process)


def book_window(app):
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and (child.get_name() or "").startswith("Loan Book"):
            return child
    return None


def read_book(process):
    app = wait_for(lambda: process.poll() is None and find_application(process.pid), START_SECONDS)
    window = app and wait_for(lambda: book_window(app), STEP_SECONDS)
    if not window:
        fail("the loan book given on the command line opens no 'Loan Book' window")
        return
    print(f"book window: '{window.get_name()}'", flush=True)
    pump(1.0)
    tree = read_tree(window)
    controls = [n for n in tree if n.role in BOOK_CONTROL_ROLES and n.parent_role != Atspi.Role.COMBO_BOX]
    names = {}
    for node in controls:
        names.setdefault(node.name, []).append(node)
    for node in controls:
        if not node.name.strip():
            fail(f"book window: a control has no name: {node}")
        elif len(names[node.name]) > 1:
            fail(f"book window: {len(names[node.name])} controls are called '{node.name}'")
    print(f"book window: {len(controls)} controls, each named once", flush=True)
    for wanted in ("Add payment", "Payment amount", "Add statement", "Date to show the loan on", "What-if amount"):
        if not by_name(tree, wanted):
            fail(f"book window: no control '{wanted}'")

    # The Now page's figures, heard as the label's name.
    tabs = [n for n in tree if n.role == Atspi.Role.PAGE_TAB and n.name.replace("&", "") == "Now"]
    if tabs:
        Atspi.Component.grab_focus(tabs[0].accessible)
        press(tabs[0].accessible)
        pump(0.5)
    now = wait_for(lambda: next((n for n in read_tree(window) if n.role == Atspi.Role.LABEL
                                 and n.name.startswith("Balance:")), None), STEP_SECONDS)
    if not now:
        fail("book window: no Now figures ('Balance: ...') to be found")
        return
    before = now.name
    print(f"Now: '{before.splitlines()[0]}'", flush=True)
    check_book_payment(window, now.accessible, before)


def check_book_payment(window, now, before):
    """Adding a payment changes the balance on the Now page, and the change is announced."""
    tree = read_tree(window)
    amount = by_name(tree, "Payment amount")
    add = by_name(tree, "Add payment", {Atspi.Role.PUSH_BUTTON})
    if not amount or not add or "EditableText" not in amount[0].accessible.get_interfaces():
        fail("book window: no 'Payment amount' field to type into or no 'Add payment' button")
        return
    heard = []

    def on_event(event):
        if event.source == now:
            heard.append(event.type)

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:property-change:accessible-name")
    pump(0.5)
    Atspi.EditableText.insert_text(amount[0].accessible, 0, "599.55", 6)
    pump(0.2)
    press(add[0].accessible)
    wait_for(lambda: heard, STEP_SECONDS)
    listener.deregister("object:property-change:accessible-name")
    after = now.get_name() or ""
    print(f"after a payment: '{after.splitlines()[0] if after else ''}', heard: {sorted(set(heard))}", flush=True)
    if after.splitlines()[:1] == before.splitlines()[:1]:
        fail(f"adding a payment left the balance at '{before.splitlines()[0]}'")
    if not heard:
        fail("the change of the balance after a payment was not announced")


if __name__ == "__main__":
    sys.exit(main())

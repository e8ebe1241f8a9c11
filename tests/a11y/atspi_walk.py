#!/usr/bin/python3
"""Drives chemdrill as assistive technology and a keyboard would, on a private
X server. First through the AT-SPI accessibility tree only: finds the menu's
buttons by their accessible names, opens the formula exercise with a press
action and goes back to the menu. Then with key presses only, sent through
the X server: opens the coefficient exercise, answers one box wrong and the
others right, judges, corrects the box, judges again, goes on with 次 and
ends the program with 終了. All the while it records what a screen reader
receives (focus moves, and notifications as they are shown) and checks that
the banner, the verdicts with the score and the new question are among them."""
import itertools
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "chemdrill":
                return app
        time.sleep(0.1)
    return None


def nodes(node):
    try:
        yield node
        for child in node:
            if child is not None:
                yield from nodes(child)
    except Exception:  # a window closing under the walk
        return


def wait_for(predicate, what, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        found = predicate()
        if found:
            return found
        time.sleep(0.05)
    sys.exit(f"atspi: {what} did not appear\n" + "\n".join(heard))


def button(name):
    def find():
        app = application()
        for n in nodes(app) if app else []:
            if n.getRoleName() == "push button" and n.name == name and n.getState().contains(pyatspi.STATE_SHOWING):
                return n
        return None
    return wait_for(find, f"button {name}")


def window(title):
    def find():
        app = application()
        return any(n.name == title and n.getRoleName() in ("frame", "window", "dialog") for n in nodes(app)) if app else False
    return wait_for(find, f"window {title}")


def press(name):
    action = button(name).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


# What a screen reader receives: "focus NAME" and "notification TEXT", in order.
heard = []


def on_focus(event):
    if event.detail1:
        heard.append("focus " + (event.source.name or ""))


def on_showing(event):
    if event.detail1 and event.source.getRoleName() == "notification":
        heard.append("notification " + (event.source.name or ""))


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def focused():
    for line in reversed(heard):
        if line.startswith("focus "):
            return line[len("focus "):]
    return ""


def key(*names, settle=0.4):
    """Key presses through the X server (XTEST), to the window with the focus."""
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)
    end = time.time() + settle
    while time.time() < end:
        pump()
        time.sleep(0.02)


def key_until(name, stop, what, most=40):
    """Presses a key until the focus is on the control `stop` accepts."""
    for _ in range(most):
        if stop(focused()):
            return
        key(name, settle=0.25)
    sys.exit(f"atspi: {what} never took the focus\n" + "\n".join(heard))


def notified(part, after=0):
    return any(line.startswith("notification ") and part in line for line in heard[after:])


SUBSCRIPTS = str.maketrans("₀₁₂₃₄₅₆₇₈₉", "0123456789")


def atoms(formula):
    """Atom counts of a formula such as Al₂(SO₄)₃."""
    tokens = re.findall(r"[A-Z][a-z]?|\(|\)|\d+", formula.translate(SUBSCRIPTS))
    stack = [{}]
    last = None
    for t in tokens:
        if t == "(":
            stack.append({})
            last = None
        elif t == ")":
            last = stack.pop()
            for k, v in last.items():
                stack[-1][k] = stack[-1].get(k, 0) + v
        elif t.isdigit():
            for k, v in (last or {}).items():
                stack[-1][k] += v * (int(t) - 1)
        else:
            stack[-1][t] = stack[-1].get(t, 0) + 1
            last = {t: 1}
    return stack[0]


def balance(equation):
    """The smallest coefficients 1..8 that balance '□A + □B → □C'."""
    left, right = equation.split("→")
    sides = [[atoms(s.strip().replace("□", "")) for s in part.split(" + ")] for part in (left, right)]
    substances = sides[0] + sides[1]
    elements = set().union(*substances)
    for cs in itertools.product(range(1, 9), repeat=len(substances)):
        if all(sum(c * s.get(e, 0) for c, s in zip(cs[:len(sides[0])], sides[0]))
               == sum(c * s.get(e, 0) for c, s in zip(cs[len(sides[0]):], sides[1])) for e in elements):
            return list(cs)
    sys.exit(f"atspi: no coefficients balance {equation}")


def equation():
    def find():
        for n in nodes(application()):
            if n.getRoleName() == "image" and "→" in (n.name or "") and "□" in n.name:
                return n.name
        return None
    return wait_for(find, "the equation")


if application() is None:
    sys.exit("atspi: chemdrill is not on the accessibility bus")
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

# Through the accessibility tree.
for name in ("化学式の練習", "反応式の係数", "モル量の計算", "化学反応の量", "終了"):
    button(name)
press("化学式の練習")
window("化学式の練習")
button("解答判定")
press("メニュー")
window("メニュー")
print("atspi: menu and formula screen worked through the accessibility tree")

# With the keyboard alone.
wait_for(lambda: focused() == "化学式の練習", "the menu's focus")
key("Down")
key("Return")
window("反応式の係数")
wait_for(lambda: focused().startswith("係数1:"), "the focus on box 1")
wait_for(lambda: notified("第1問"), "the first question")
correct = balance(equation())
print(f"atspi: {equation()} takes {correct}")

key("3")  # before a box is chosen
wait_for(lambda: notified("係数欄を選択した後、数字をクリックして下さい"), "the banner")
for j, c in enumerate(correct, 1):
    key("Return")
    key(str(c % 8 + 1 if j == 1 else c))
    wait_for(lambda: notified(f"係数{j}: "), f"box {j} as it now stands")
    key("Right")
key_until("shift+Tab", lambda f: f == "解答判定", "解答判定")
mark = len(heard)
key("Return")
wait_for(lambda: notified("係数1 誤り", mark) and notified(f"{len(correct)} 問中 {len(correct) - 1} 問正解、得点", mark),
         "the verdicts and the score")
wait_for(lambda: focused() == "解答判定", "the judge button back after the legend", seconds=5)
key_until("Tab", lambda f: f.startswith("係数1:"), "box 1")
key("Return")
key("BackSpace")
key(str(correct[0]))
key_until("shift+Tab", lambda f: f == "解答判定", "解答判定")
mark = len(heard)
key("Return")
wait_for(lambda: notified(f"{len(correct)} 問中 {len(correct)} 問正解", mark) and notified("「次」", mark),
         "everything correct and 次")
wait_for(lambda: focused() == "次", "the focus on 次")
key("Return")
wait_for(lambda: notified("第2問"), "the next question")
key("Escape")  # nothing on a practice screen
key_until("shift+Tab", lambda f: f == "終了", "終了")
print("atspi: what a screen reader received:")
for line in heard:
    print("  " + line)
key("Return", settle=0)
print("atspi: the coefficient exercise worked with the keyboard alone")

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Ворнел on a real X server, used only as a person would: keystrokes, window titles, the clipboard.

    vornel_e2e.py --lang ru_RU.UTF-8 BINARY     the whole walk through the program
    vornel_e2e.py --smoke BINARY                start, main window shown, Ctrl+Q, exit code 0

The program runs on the xcb platform in its own Xvfb with openbox. Every typed field is read back
through the X primary selection (End, Shift+Home selects it) before the test relies on it, so a
dropped key shows as what it is and not as a wrong coefficient later. Expected coefficients are
the ones the tables give; the clipboard must hold them in the locale's own decimal form.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import DesktopError, XSession, skip_or_fail, unavailable, wait_until  # noqa: E402

MAIN = "Ворнел v.1.0."
TABLE72, TABLE74, TABLE75 = "Таблица 72", "Таблица 74", "Таблица 75"
HELP, ABOUT = "Помощь", "О программе"
INPUT_ERROR = "Ошибка ввода данных!"
NOTE = "Примечание к таблице"
SENTINEL = "-- nothing selected --"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Walk:
    """One run of the program; each method is one case and leaves the program in a known state."""

    def __init__(self, x, binary, lang, env=None):
        self.x = x
        self.lang = lang
        self.sep = "," if lang.startswith("ru") else "."
        self.log_path = os.path.join(x.env["XDG_RUNTIME_DIR"], "vornel.log")
        self.log = open(self.log_path, "wb")
        app_env = {"LANG": lang, "LC_ALL": "", "QT_QPA_PLATFORM": "xcb", **(env or {})}
        self.app = x.spawn([binary], env=app_env, stdout=self.log, stderr=self.log)
        self.main = None
        self.main_focus = 0  # which of the main window's three buttons holds the focus

    def num(self, text):
        """A number as the user of this locale types and reads it."""
        return text.replace(".", self.sep)

    def output(self):
        self.log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", errors="replace")

    # --- steps shared by the cases ------------------------------------------------------------

    def clipboard(self):
        return self.x.selection("clipboard")

    def expect_clipboard(self, want, what):
        try:
            wait_until(f"clipboard {want!r}", lambda: self.clipboard() == want, 5)
        except DesktopError:
            raise Failure(f"{what}: clipboard holds {self.clipboard()!r}, expected {want!r}")

    def expect_clipboard_empty(self, what):
        # an empty clipboard either has no owner or offers no text
        try:
            wait_until("an empty clipboard", lambda: not self.clipboard(), 5)
        except DesktopError:
            raise Failure(f"{what}: clipboard holds {self.clipboard()!r}, expected it empty")

    def read_field(self):
        """The focused field's text, selected with End, Shift+Home and read from PRIMARY."""
        self.x.set_selection(SENTINEL)
        self.x.key("End", "shift+Home")
        try:
            return wait_until("the field's selection", lambda: (
                lambda s: s if s not in (None, SENTINEL) else None)(self.x.selection("primary")), 3)
        except DesktopError:
            return ""

    def type_field(self, text):
        """Types into the focused field and reads it back."""
        self.x.type(text)
        got = self.read_field()
        check(got == text, f"typed {text!r} but the field holds {got!r}")

    def calculate(self, wid, shown, what, note=False):
        """Enter in window WID; the tables of 74/75 first show their note, closed by Enter."""
        self.x.key("Return")
        if note:
            self.open_window(NOTE)
            self.expect_clipboard_empty(f"{what}: while the note box is shown")
            self.x.key("Return")
            self.x.wait_gone(NOTE)
            self.x.wait_active(wid)
        self.expect_clipboard(self.num(shown), what)
        check(not self.x.windows_titled(INPUT_ERROR), f"{what}: refused")

    def open_window(self, title, timeout=10):
        wid = self.x.wait_window(title, timeout)
        self.x.activate(wid)
        return wid

    def back_in_main(self, calculator):
        self.x.wait_gone(calculator)
        self.main = self.open_window(MAIN)

    def open_table(self, index, title):
        """Opens a table from the main window with Tab and Space on its button."""
        self.x.activate(self.main)
        tabs = (index - self.main_focus) % 3
        self.x.key(*(["Tab"] * tabs), "space")
        self.main_focus = index
        wid = self.open_window(title)
        check(not self.x.windows_titled(MAIN), "the main window stays shown beside the calculator")
        return wid

    def close_by_window_manager(self, wid, title):
        self.x.activate(wid)
        self.x.key("alt+F4")  # openbox closes the active window
        self.x.wait_gone(title)

    # --- the cases ------------------------------------------------------------------------------

    def start(self):
        self.main = self.x.wait_window(MAIN, 20)
        self.x.wait_active(self.main)
        check(self.x.titles() == [MAIN], f"at start the screen shows {self.x.titles()}")

    def open_help(self, owner):
        self.x.activate(owner)
        self.x.key("F1")
        return self.open_window(HELP)

    def open_about(self, owner):
        # the "?" menu from the keyboard: Alt enters the menu bar, Right to "?", Down opens it,
        # Down passes the separator to "О программе"
        self.x.activate(owner)
        self.x.key("alt")
        time.sleep(0.2)
        self.x.key("Right", "Down")
        time.sleep(0.2)
        self.x.key("Down", "Return")
        return self.open_window(ABOUT)

    def help_and_about(self, owner):
        self.close_by_window_manager(self.open_help(owner), HELP)
        self.open_about(owner)
        self.x.key("Escape")
        self.x.wait_gone(ABOUT)
        check(owner in [wid for wid, _ in self.x.visible_windows()],
              "the window that opened help and about is gone")

    def table72(self):
        form2 = self.open_table(0, TABLE72)
        # focus starts in Text1 (lambda), Tab to Text2 (Ry); units MPa at creation
        self.type_field("85")
        self.x.key("Tab")
        self.type_field("315")
        self.calculate(form2, "0.567", "Table 72, lambda 85, Ry 315 MPa")

        # kgf/cm2 chosen in the drop-down with the keyboard, Enter from the drop-down
        self.x.key("shift+Tab")
        self.type_field("64")
        self.x.key("Tab")
        self.type_field("3150")
        self.x.key("Tab", "Down")
        check(self.read_field() == "кгс/см2", "Down in the units list does not give кгс/см2")
        self.calculate(form2, "0.741", "Table 72, lambda 64, Ry 3150 kgf/cm2")
        return form2

    def refused_input(self, form2):
        # the clipboard holds 0.741 from the last case; typed lower-case units are refused
        self.x.key("ctrl+a")
        self.type_field("мпа")
        self.x.key("Return")
        self.open_window(INPUT_ERROR)
        time.sleep(0.3)
        boxes = self.x.windows_titled(INPUT_ERROR)
        check(len(boxes) == 1, f"{len(boxes)} warning boxes for one refused input")
        self.expect_clipboard_empty("while the warning is shown")
        self.x.key("Return")
        self.x.wait_gone(INPUT_ERROR)
        self.x.wait_active(form2)
        self.expect_clipboard_empty("after a refused input")
        # the focus is back in the units field with its text selected, so typing replaces it
        self.type_field("кгс/см2")
        self.calculate(form2, "0.741", "Table 72 after correcting the units")

    def table7x(self, index, title, cases):
        form3 = self.open_table(index, title)
        first = True
        for lam, mef, shown in cases:
            if first:
                self.type_field(self.num(lam))
            else:
                # New empties the fields and puts the focus in Text1; typing after End proves
                # that both fields were emptied, and the clipboard keeps the last result
                before = self.clipboard()
                self.x.key("ctrl+n")
                self.type_field(self.num(lam))
                self.expect_clipboard(before, "New must not touch the clipboard")
            self.x.key("Tab")
            if not first:
                self.x.key("End")
            self.type_field(self.num(mef))
            self.calculate(form3, shown, f"{title}, lambda {lam}, m_ef {mef}", note=True)
            first = False
        return form3

    def quit_calculator(self, wid, title):
        self.x.activate(wid)
        self.x.key("ctrl+q")
        self.back_in_main(title)

    def quit_main(self):
        self.x.activate(self.main)
        self.x.key("ctrl+q")
        try:
            code = self.app.wait(timeout=10)
        except Exception:
            raise Failure(f"still running 10 s after Ctrl+Q; shown: {self.x.titles()}")
        check(code == 0, f"exit code {code}")


def walk(x, binary, lang):
    w = Walk(x, binary, lang)
    cases = [
        ("starts in the main window", w.start),
        ("F1 help and the about box from the main window", lambda: w.help_and_about(w.main)),
    ]
    state = {}

    def t72():
        state["form2"] = w.table72()

    cases += [
        ("Table 72 from the keyboard: two calculations, the clipboard in this locale", t72),
        ("a refused input: one warning box, the clipboard emptied", lambda: w.refused_input(
            state["form2"])),
        ("F1 help and the about box from Table 72", lambda: w.help_and_about(state["form2"])),
        ("Ctrl+Q in Table 72 brings back the main window",
         lambda: w.quit_calculator(state["form2"], TABLE72)),
    ]

    def t74():
        state["form3"] = w.table7x(1, TABLE74, [("2.75", "0.25", "0.634"),
                                                ("0.5", "0.25", "0.922")])

    def t75():
        state["form3"] = w.table7x(2, TABLE75, [("0.5", "0.25", "0.8"), ("0.6", "0.3", "0.766")])

    cases += [
        ("Table 74: note box closed by Enter, Ctrl+N, the clipboard in this locale", t74),
        ("Ctrl+Q in Table 74 brings back the main window",
         lambda: w.quit_calculator(state["form3"], TABLE74)),
        ("Table 75: the inputs of Table 74 give its own coefficient", t75),
        ("Ctrl+Q in Table 75 brings back the main window",
         lambda: w.quit_calculator(state["form3"], TABLE75)),
        ("Ctrl+Q in the main window ends the program with exit code 0", w.quit_main),
    ]
    return w, cases


def smoke(x, binary, lang):
    w = Walk(x, binary, lang)
    return w, [("starts in the main window", w.start),
               ("Ctrl+Q ends it with exit code 0", w.quit_main)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--lang", default="ru_RU.UTF-8")
    parser.add_argument("--smoke", action="store_true")
    args = parser.parse_args()

    reason = unavailable(args.lang)
    if reason:
        return skip_or_fail(reason)

    passed = failed = 0
    with XSession() as x:
        w, cases = (smoke if args.smoke else walk)(x, os.path.abspath(args.binary), args.lang)
        for number, (name, case) in enumerate(cases, 1):
            try:
                case()
            except (Failure, DesktopError) as error:
                failed += 1
                print(f"not ok {number} - {name}: {error}")
                break
            passed += 1
            print(f"ok {number} - {name}")
        if failed:
            print(f"not run: {len(cases) - passed - failed} later cases")
        if w.app.poll() is None:
            w.app.kill()
        output = w.output().strip()
        if output:
            print("program output:\n" + output)
        if not failed and ("Sanitizer" in output or "runtime error:" in output):
            print("not ok - the sanitizers reported the above")
            failed += 1
    print(f"{args.lang}: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Ворнел on a real X server, used only as a person would: keystrokes, window titles, the clipboard.

    vornel_e2e.py --lang ru_RU.UTF-8 BINARY     the whole walk through the program
    vornel_e2e.py --no-atspi BINARY             the walk without reading the accessible tree
    vornel_e2e.py --smoke BINARY                start, main window shown, Ctrl+Q, exit code 0
    vornel_e2e.py --run-script scripts/run      the same through scripts/run over a built build/,
                                                without XDG_RUNTIME_DIR; it must print nothing
    vornel_e2e.py --wine --no-atspi vornel.exe  the same walk through the Windows build under Wine
    vornel_e2e.py --on-display --smoke ...      on the desktop DISPLAY names (the installer check)

The program runs on the xcb platform in its own Xvfb with openbox. Every typed field is read back
through the X primary selection (End, Shift+Home selects it) before the test relies on it, so a
dropped key shows as what it is and not as a wrong coefficient later. Expected coefficients are
the ones the tables give; the clipboard must hold them in the locale's own decimal form.

The walk also reads each window as a screen reader does, over AT-SPI on a session bus of its own
(atspi.py): the names and roles of its controls (accessible_trees.py), the result field's value,
and the text of every warning and note, which must be the expected message word for word. Where
no AT-SPI exists (the Windows build under Wine), the caller turns this off with --no-atspi.
On Linux the walk reads the program's memory map too: the workbook's libraries (libxlsxwriter
with libminizip and libcrypto) are mapped only from the first save of a workbook on.
"""

import argparse
import csv
import datetime
import html.parser
import io
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(os.path.dirname(os.path.dirname(HERE)), "scripts", "lib")]
import accessible_trees as trees  # noqa: E402
import atspi  # noqa: E402
import version  # noqa: E402
from xsession import DesktopError, XSession, skip_or_fail, unavailable, wait_until  # noqa: E402

MAIN = f"Ворнел v.{version.short()}."
TABLE72, TABLE74, TABLE75 = "Таблица 72", "Таблица 74", "Таблица 75"
TABLED1 = "Таблица Д.1 (СП 16.13330.2011)"
MEMBER = "Проверка устойчивости при центральном сжатии"
ECCENTRIC = "Проверка устойчивости при внецентренном сжатии (в плоскости действия момента)"
HELP, ABOUT = "Помощь", "О программе"
INPUT_ERROR = "Ошибка ввода данных!"
NOTE = "Примечание к таблице"
JOURNAL = "Журнал расчётов"
SAVE_DIALOG = "Сохранить журнал"
# The workbook's module and the libraries it pulls in, which the Linux build loads at the first
# save of a workbook and not before (the Windows build links them into the program).
WORKBOOK_LIBRARIES = ("libvornel-workbook.so", "libxlsxwriter.so", "libminizip.so", "libcrypto.so")
SENTINEL = "-- nothing selected --"
OTHER_PROGRAM = "скопировано в другой программе"
TREES = {MAIN: trees.FORM1, TABLE72: trees.FORM2, TABLE74: trees.FORM3_74, TABLE75: trees.FORM3_75,
         TABLED1: trees.FORM4, MEMBER: trees.FORM5, ECCENTRIC: trees.FORM6,
         HELP: trees.FORMTEXT, ABOUT: trees.FRMABOUT}

NOTE_TEXT = ("Полученное значение коэффициента следует принимать не более величины коэффициента "
             "продольного изгиба (см. таблицу 72)")


def read_examples(path=os.path.join(os.path.dirname(HERE), "data", "examples.tsv")):
    """The worked examples that the core and window suites check too, by (name, locale): each a
    dict of the columns of tests/data/examples.tsv, the warning's line break restored. The file
    holds three tables, the lookups', the member checks' and the eccentric checks', each under its
    own header row."""
    examples = {}
    columns = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if cells[0] == "name":
                columns = cells
                continue
            example = dict(zip(columns, cells))
            example["text"] = example["text"].replace("\\n", "\n")
            examples[(example["name"], example["locale"])] = example
    return examples


EXAMPLES = read_examples()
UNITS_REFUSED = "72: units not recognised"
# The examples of each check's warning: a number out of its range, and a text that is no number,
# whose warning adds a hint.
RANGE_WARNINGS = {
    "lambda": ("72: lambda out of range", "72: lambda no number"),
    "Ry MPa": ("72: Ry in MPa out of range", "72: Ry in MPa no number"),
    "Ry kgf": ("72: Ry in kgf/cm2 out of range", "72: Ry in kgf/cm2 no number"),
    "lambda-bar": ("74: lambda-bar out of range", "74: lambda-bar no number"),
    "m_ef": ("74: m_ef out of range", "74: m_ef no number"),
    "lambda-bar D.1": ("Д.1: lambda-bar out of range", "Д.1: lambda-bar no number"),
}
# The member checks of the walk: one by SP 16, one by SNiP, and γc 9 refused.
MEMBER_SP16 = "SP 16: type b, one section for both axes"
MEMBER_SNIP = "SNiP: bilinear at lambda and Ry as computed, axis y governs, not stable"
MEMBER_REFUSED = "refused: gamma_c 9 is a typo"
# Ry typed in kgf/cm² by habit, refused under SP 16 as under SNiP; an axis too stocky to govern
# beside one that does; and a member whose axes both are.
MEMBER_RY_KGF = "refused: SP 16, Ry 2450 typed in kgf/cm2"
MEMBER_STOCKY_AXIS = "SP 16: axis x below table D.1 does not govern, axis y does"
MEMBER_STOCKY = "refused: SP 16, both axes below table D.1, stability does not govern"
# The eccentric checks of the walk: one by SP 16, and by SNiP an m_ef above the table refused.
ECCENTRIC_SP16 = "eccentric, SP 16: bilinear at lambda-bar and m_ef as computed, stable"
ECCENTRIC_REFUSED = "eccentric, refused: m_ef above table 74"
# Table D.1 with no type of section chosen, and its line of type b at lambda-bar 2.3.
TYPE_REFUSED = "Д.1: no type chosen"
LINE_D1 = "Д.1: type b, between lambda-bar 2.2 and 2.4"
# The derivation lines of Table 72 at lambda 85, Ry 315 MPa and of Table 75 at 0.6 and 0.3.
LINE_72 = "72: lambda 85, Ry 315 MPa, bilinear"
LINE_75 = "75: lambda-bar 0.6, m 0.3, neither on a node"

# Refused inputs, typed after Ctrl+N: the two texts ("." is the user's decimal separator; a leading
# "~" writes the number with the other one, which makes it no number here), the units (Table 72),
# the check that refuses them, whether the warning adds the hint for a text that is no number, the
# field that then has the focus (1 or 2), what is typed there to replace its selected text, and
# the coefficient the corrected inputs give.
REFUSED_72 = [
    ("~85.5", "315", "МПа", "lambda", True, 1, "85", "0.567"),
    ("85", "", "МПа", "Ry MPa", True, 2, "315", "0.567"),
    ("64", "~3150.5", "кгс/см2", "Ry kgf", True, 2, "3150", "0.741"),
    ("5", "315", "МПа", "lambda", False, 1, "85", "0.567"),
    ("85", "3150", "МПа", "Ry MPa", False, 2, "315", "0.567"),  # kgf/cm2 with the units on MPa
]
# Table D.1 after its type c was chosen: the list is passed by Tab and keeps c over Ctrl+N.
REFUSED_D1 = [
    ("0.3", "", None, "lambda-bar D.1", False, 1, "1.3", "0.86"),
    ("~1.3", "", None, "lambda-bar D.1", True, 1, "1.3", "0.86"),
    ("", "", None, "lambda-bar D.1", True, 1, "1.3", "0.86"),
    ("14.5", "", None, "lambda-bar D.1", False, 1, "1.3", "0.86"),
]
REFUSED_74 = [
    ("~2.75", "0.25", None, "lambda-bar", True, 1, "2.75", "0.634"),
    ("2.75", "~0.25", None, "m_ef", True, 2, "0.25", "0.634"),
    ("", "0.25", None, "lambda-bar", True, 1, "2.75", "0.634"),
    ("14.5", "0.25", None, "lambda-bar", False, 1, "2.75", "0.634"),
    ("2.75", "21", None, "m_ef", False, 2, "0.25", "0.634"),
]


# The table each calculator's journal rows name, and the units of Ry as the journal writes them
# for each way they are typed into Table 72's list.
TABLE_NUMBERS = {TABLE72: "72", TABLE74: "74", TABLE75: "75", TABLED1: "Д.1"}
JOURNAL_UNITS = {"МПа": "МПа", "кгс/см2": "кгс/см²"}
JOURNAL_HEADINGS = ["Дата и время", "Элемент", "Таблица",
                    "λ (72); λ̄ (74, Д.1); λ̄ef (75)",
                    "Ry (72, проверка); mef (74); m (75); тип сечения (Д.1)", "Единицы Ry",
                    "φ (72, Д.1); φe (74, 75); k (проверка)", "Вывод"]
# The date and time of a row in the locale's short date form, the time after it.
# The English short date has a year of two digits on Linux (M/d/yy) and of four on Windows
# (M/d/yyyy), as each system's locale writes it.
JOURNAL_TIME = {",": re.compile(r"\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d"),
                ".": re.compile(r"\d{1,2}/\d{1,2}/(?:\d\d|\d{4}) \d\d:\d\d:\d\d")}
JOURNAL_HEADER = "<tr>" + "".join(f"<th>{text}</th>" for text in JOURNAL_HEADINGS) + "</tr>"


def overlap(a, b):
    """Whether the rectangles (x, y, width, height) A and B share a pixel."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(a, b):
    """Whether the rectangle A lies wholly in B."""
    return (b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2]
            and a[1] + a[3] <= b[1] + b[3])


class HtmlTable(html.parser.HTMLParser):
    """The cells of the tables in an HTML document, row by row, as a browser reads them."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.cell = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data

    @classmethod
    def rows_of(cls, text):
        parser = cls()
        parser.feed(text)
        parser.close()
        return parser.rows


class HtmlText(html.parser.HTMLParser):
    """The text of an HTML fragment as a word processor reads it, and the runs set in <sub>."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text, self.subscripts, self.depth = [], [], 0

    def handle_starttag(self, tag, attrs):
        if tag == "sub":
            self.depth += 1
            self.subscripts.append("")

    def handle_endtag(self, tag):
        if tag == "sub":
            self.depth -= 1

    def handle_data(self, data):
        self.text.append(data)
        if self.depth:
            self.subscripts[-1] += data


class Failure(Exception):
    pass


def workbook_rows(path, sep, long_year=False):
    """The rows of the workbook at PATH as texts of the journal in the locale whose decimal
    separator is SEP, read by openpyxl: a number cell gives its number in the journal's form, a
    date-time cell its date and time in the locale's short form (the English one with a year of
    four digits where LONG_YEAR, as Windows writes it), an empty cell ""; a cell of
    another kind than the column holds gives a text that fails the comparison. The header row
    is given as it stands."""
    import openpyxl  # Debian's python3-openpyxl, which scripts/test installs

    def text(column, value, number_format):
        if value is None:
            return ""
        if column == 0:
            if not isinstance(value, datetime.datetime):
                return f"not a date-time: {value!r}"
            if sep == ",":
                return value.strftime("%d.%m.%Y %H:%M:%S")
            return f"{value.month}/{value.day}/{value:{'%Y' if long_year else '%y'} %H:%M:%S}"
        if column in (3, 4, 6) and isinstance(value, (int, float)) and not isinstance(value, bool):
            # shown in the decimals of the cell's number format, "0.000"
            decimals = len(number_format.partition(".")[2]) if number_format != "General" else None
            if decimals is None:
                return f"in the format General: {value!r}"
            return f"{float(value):.{decimals}f}".replace(".", sep)
        return value if isinstance(value, str) else f"not a text: {value!r}"

    header, *rows = openpyxl.load_workbook(path).worksheets[0].iter_rows()
    return ([[cell.value for cell in header]]
            + [[text(k, cell.value, cell.number_format) for k, cell in enumerate(row)]
               for row in rows])


def check(condition, message):
    if not condition:
        raise Failure(message)


class Walk:
    """One run of the program; each method is one case and leaves the program in a known state."""

    def __init__(self, x, binary, lang, env=None, bus=None, wine=False):
        self.x = x
        self.lang = lang
        self.sep = "," if lang.startswith("ru") else "."
        self.other_sep = "." if self.sep == "," else ","
        self.log_path = os.path.join(x.env["XDG_RUNTIME_DIR"], "vornel.log")
        self.log = open(self.log_path, "wb")
        # the Windows build runs under Wine (in the prefix WINEPREFIX names) on Qt's Windows
        # platform, whose windows Wine puts on this X display
        self.wine = wine
        app_env = {"LANG": lang, "LC_ALL": "", "QT_QPA_PLATFORM": "windows" if wine else "xcb",
                   **(env or {}), **(bus.app_env if bus else {})}
        self.app = x.spawn(["wine", binary] if wine else [binary], env=app_env, stdout=self.log,
                           stderr=self.log)
        self.tree = bus.tree(self.app.pid) if bus else None  # None: AT-SPI is not read
        self.titles = {}  # the title of each calculator window opened, by its id
        # every accepted calculation of the walk, in its order, as the journal must show it:
        # (table, first input, second input or type, units, result), numbers with a point
        self.computed = []
        self.chosen_type = {}  # the type of section chosen last, by the id of Table D.1's window
        self.main = None
        self.main_focus = 0  # which of the main window's five buttons holds the focus
        self.workbook_saved = False

    def num(self, text):
        """A number as the user of this locale types and reads it."""
        return text.replace(".", self.sep)

    def coefficient(self, text):
        """A coefficient the window shows (0.8) as the journal and the line write it, with three
        decimals (0,800)."""
        whole, _, decimals = text.partition(".")
        return self.num(whole + "." + decimals.ljust(3, "0"))

    def typed(self, text):
        """A text of the refused-input tables as typed: see REFUSED_72."""
        return text[1:].replace(".", self.other_sep) if text.startswith("~") else self.num(text)

    def example(self, name):
        """The text of the worked example NAME in this locale: its derivation line or warning."""
        return EXAMPLES[(name, self.lang.split(".")[0])]["text"]

    def warning(self, check, hint):
        """The warning of CHECK, with the hint for a text that is no number when HINT."""
        return self.example(RANGE_WARNINGS[check][1 if hint else 0])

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

    # --- the accessible tree (nothing is read with --no-atspi) ---------------------------------

    def expect_tree(self, title):
        """The window's controls have their names and roles (accessible_trees)."""
        if self.tree:
            found = trees.problems(self.tree.window(title), TREES[title])
            check(not found, f"the accessible tree of {title!r}:\n  " + "\n  ".join(found))

    def expect_box_text(self, title, want, what):
        """The box titled TITLE is a message box whose text reads WANT."""
        if self.tree:
            box = self.tree.window(title)
            found = trees.problems(box, trees.MESSAGE_BOX)
            check(not found, f"{what}: the box {title!r}:\n  " + "\n  ".join(found))
            got = trees.box_text(box)
            check(got == want, f"{what}: the box {title!r} reads {got!r}, expected {want!r}")

    def expect_result_field(self, wid, want, what):
        """The calculator's result field reads WANT, as a screen reader reads it."""
        if self.tree and wid in self.titles:
            title = self.titles[wid]
            got = trees.field_text(self.tree.window(title), TREES[title].result)
            check(got == want, f"{what}: the result field reads {got!r}, expected {want!r}")

    def expect_focus(self, wid, name, what):
        """The control named NAME in calculator WID has the focus."""
        if self.tree and wid in self.titles:
            title = self.titles[wid]
            try:
                wait_until(f"the focus in {name!r}",
                           lambda: name in trees.focused(self.tree.window(title)), 5)
            except DesktopError:
                focused = trees.focused(self.tree.window(title))
                raise Failure(f"{what}: the focus is in {focused}, expected in {name!r}")

    def read_field(self):
        """The focused field's text, selected with End, Shift+Home and read from PRIMARY; Windows
        has no primary selection, so there it is copied with Ctrl+C and read from the clipboard."""
        which = "clipboard" if self.wine else "primary"
        self.x.set_selection(SENTINEL, which)
        self.x.key("End", "shift+Home", *(["ctrl+c"] if self.wine else []))
        try:
            return wait_until("the field's selection", lambda: (
                lambda s: s if s not in (None, SENTINEL) else None)(self.x.selection(which)), 3)
        except DesktopError:
            return ""

    def type_field(self, text):
        """Types into the focused field and reads it back."""
        self.x.type(text)
        got = self.read_field()
        check(got == text, f"typed {text!r} but the field holds {got!r}")

    def calculate(self, wid, inputs, shown, what, note=False):
        """Enter in window WID, whose inputs are INPUTS (first, second, list: as typed, with a
        point; the list's units or type); the tables of 74/75 first show their note, closed by
        Enter. The accepted calculation goes into the journal's expected rows."""
        self.x.key("Return")
        if note:
            self.open_window(NOTE)
            self.expect_clipboard_empty(f"{what}: while the note box is shown")
            self.expect_box_text(NOTE, NOTE_TEXT, what)
            self.x.key("Return")
            self.x.wait_gone(NOTE)
            self.x.wait_active(wid)
        self.expect_clipboard(self.num(shown), what)
        check(not self.x.windows_titled(INPUT_ERROR), f"{what}: refused")
        self.expect_result_field(wid, self.num(shown), what)
        table = TABLE_NUMBERS[self.titles[wid]]
        first, second, listed = inputs
        if table == "Д.1":
            row = (table, first, listed, "", shown)  # the type where Ry stands
        else:
            row = (table, first, second, JOURNAL_UNITS[listed] if listed else "", shown)
        self.computed.append(row)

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
        tabs = (index - self.main_focus) % len(trees.FORM1.descriptions)
        self.x.key(*(["Tab"] * tabs), "space")
        self.main_focus = index
        wid = self.open_window(title)
        check(not self.x.windows_titled(MAIN), "the main window stays shown beside the calculator")
        self.titles[wid] = title
        return wid

    def close_by_window_manager(self, wid, title):
        self.x.activate(wid)
        # openbox closes the active window on Alt+F4. Alt is let go once the window is gone, as a
        # hand lets go of it, so the window that has the focus then sees it released (Wine, left
        # with Alt held, took the next Alt for a repeat and did not open the menu bar).
        self.x.run(["xdotool", "keydown", "alt"])
        try:
            self.x.key("F4")
            self.x.wait_gone(title)
        finally:
            self.x.run(["xdotool", "keyup", "alt"])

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
        # the "?" menu from the keyboard: F10 opens the first menu (Alt does not enter the menu
        # bar under every style: Adwaita's), Right opens «Отчёт» and Right again "?", the last,
        # on its first item; Down passes the separator to "О программе"
        self.x.activate(owner)
        self.x.key("F10")
        shown = wait_until("the first menu open", self.x.popups, 5)
        for menu in ("«Отчёт»", "«?»"):
            self.x.key("Right")
            before = shown
            shown = wait_until(f"the menu {menu} open in its place",
                               lambda: (lambda now: now and now != before)(self.x.popups()), 5)
        self.x.key("Down", "Return")
        return self.open_window(ABOUT)

    def help_and_about(self, owner):
        helpwin = self.open_help(owner)
        self.expect_tree(HELP)
        self.close_by_window_manager(helpwin, HELP)
        self.open_about(owner)
        self.expect_tree(ABOUT)
        self.x.key("Escape")
        self.x.wait_gone(ABOUT)
        check(owner in [wid for wid, _ in self.x.visible_windows()],
              "the window that opened help and about is gone")

    def table72(self):
        form2 = self.open_table(0, TABLE72)
        self.expect_tree(TABLE72)
        # focus starts in Text1 (lambda), Tab to Text2 (Ry); units MPa at creation
        self.type_field("85")
        self.x.key("Tab")
        self.type_field("315")
        self.calculate(form2, ("85", "315", "МПа"), "0.567", "Table 72, lambda 85, Ry 315 MPa")
        # Ctrl+Shift+C: the derivation line in place of the bare result
        self.x.key("ctrl+shift+c")
        self.expect_clipboard(self.example(LINE_72), "Ctrl+Shift+C after lambda 85, Ry 315 MPa")
        self.expect_line_as_html(LINE_72, {"y"})

        # kgf/cm2 chosen in the drop-down with the keyboard, Enter from the drop-down
        self.x.key("shift+Tab")
        self.type_field("64")
        self.x.key("Tab")
        self.type_field("3150")
        self.x.key("Tab", "Down")
        check(self.read_field() == "кгс/см2", "Down in the units list does not give кгс/см2")
        self.calculate(form2, ("64", "3150", "кгс/см2"), "0.741",
                       "Table 72, lambda 64, Ry 3150 kgf/cm2")
        return form2

    def copy_line(self, wid, example, subscripts):
        """Ctrl+Shift+C in calculator WID puts the derivation line of EXAMPLE on the clipboard."""
        self.x.activate(wid)
        self.x.key("ctrl+shift+c")
        self.expect_clipboard(self.example(example), f"Ctrl+Shift+C: the line of {example}")
        self.expect_line_as_html(example, subscripts)

    def expect_line_as_html(self, example, subscripts):
        """Beside the text, the clipboard offers the line as HTML (text/html, as Qt serves it on
        X, or Wine from Windows' HTML Format): its fragment reads as the plain line once its markup
        is dropped, and sets exactly the SUBSCRIPTS (a set, such as {"e", "ef"}) in <sub>."""
        offered = self.x.selection("clipboard", "text/html") or ""
        # Wine hands X the fragment of Windows' HTML Format alone, without its marks
        fragment = offered
        if "<!--StartFragment-->" in offered:
            fragment = offered.partition("<!--StartFragment-->")[2].partition("<!--EndFragment-->")[0]
        reader = HtmlText()
        reader.feed(fragment)
        reader.close()
        check("".join(reader.text) == self.example(example) and set(reader.subscripts) == subscripts,
              f"Ctrl+Shift+C: the line of {example} as HTML is {offered!r}")

    def edit_withdraws_result(self, form2):
        """After a result, an edited input takes it away: the result field empties, Ctrl+Shift+C
        has no line to copy and the clipboard no longer holds the result; a text another program
        copied after the result stays through the edit. From the units list, where the last
        calculation left the focus, and back to it."""
        self.x.key("shift+Tab", "End", "BackSpace")
        self.x.type("0")
        self.x.key("ctrl+shift+c")
        # the help window that F1 opens shows that the keys before it were handled: a line would
        # be on the clipboard by then
        self.close_by_window_manager(self.open_help(form2), HELP)
        self.x.activate(form2)
        self.expect_result_field(form2, "", "Ry edited after its result")
        self.expect_clipboard_empty("Ry edited after its result, then Ctrl+Shift+C")

        self.x.key("Tab")
        self.calculate(form2, ("64", "3150", "кгс/см2"), "0.741", "Table 72, Ry typed again")
        self.x.set_selection(OTHER_PROGRAM, "clipboard")
        self.expect_clipboard(OTHER_PROGRAM, "another program's copy")
        self.x.key("shift+Tab", "End", "BackSpace")
        self.x.type("0")
        self.x.key("Tab")
        self.expect_result_field(form2, "", "Ry edited after another program's copy")
        check(self.clipboard() == OTHER_PROGRAM,
              f"an edit after another program's copy: the clipboard holds {self.clipboard()!r}")

    def refused_input(self, form2):
        # the clipboard holds another program's text; typed lower-case units are refused
        self.x.key("ctrl+a")
        self.type_field("мпа")
        self.x.key("Return")
        self.dismiss_warning(form2, self.example(UNITS_REFUSED), trees.UNITS, "units мпа")
        # the focus is back in the units field with its text selected, so typing replaces it
        self.type_field("кгс/см2")
        self.calculate(form2, ("64", "3150", "кгс/см2"), "0.741",
                       "Table 72 after correcting the units")

    def dismiss_warning(self, wid, message, field, what):
        """One warning box reading MESSAGE, closed by Enter; the result field and the clipboard
        empty, and the focus in the field named FIELD."""
        # A second box would be there with the first, or show once it is closed; the next case
        # step's calculate() looks for one after its result, which came from later keys.
        self.open_window(INPUT_ERROR)
        boxes = self.x.windows_titled(INPUT_ERROR)
        check(len(boxes) == 1, f"{what}: {len(boxes)} warning boxes for one refused input")
        self.expect_box_text(INPUT_ERROR, message, what)
        self.expect_clipboard_empty(f"{what}: while the warning is shown")
        self.x.key("Return")
        self.x.wait_gone(INPUT_ERROR)
        self.x.wait_active(wid)
        self.expect_clipboard_empty(f"{what}: after a refused input")
        self.expect_result_field(wid, "", what)
        self.expect_focus(wid, field, what)

    def refused_inputs(self, wid, rows, note=False):
        """Each row of REFUSED_72 or REFUSED_74 in calculator WID, from Ctrl+N on: refused, then
        corrected in the field that has the focus, then calculated."""
        inputs = TREES[self.titles[wid]].inputs
        for first, second, units, failed, hint, field, fix, shown in rows:
            what = f"{self.titles[wid]}, {self.typed(first)!r} and {self.typed(second)!r}"
            self.x.key("ctrl+n")
            for text in (first, second):
                if text:
                    self.type_field(self.typed(text))
                self.x.key("Tab")
            if units:
                self.x.key("ctrl+a")
                self.type_field(units)
            self.x.key("Return")
            self.dismiss_warning(wid, self.warning(failed, hint), inputs[field - 1], what)
            # the field to correct has its whole text selected: typing replaces it
            self.type_field(self.typed(fix))
            corrected = [first, second]
            corrected[field - 1] = fix
            listed = units or self.chosen_type.get(wid, "")
            self.calculate(wid, (*corrected, listed), shown, f"{what}, corrected", note=note)

    def table7x(self, index, title, cases):
        form3 = self.open_table(index, title)
        self.expect_tree(title)
        first = True
        for lam, mef, shown in cases:
            if first:
                self.type_field(self.num(lam))
            else:
                # New empties the fields and puts the focus in Text1; typing after End proves
                # that both fields were emptied, and the clipboard keeps the last result
                self.new_keeps_clipboard(form3, self.num(lam))
            self.x.key("Tab")
            if not first:
                self.x.key("End")
            self.type_field(self.num(mef))
            self.calculate(form3, (lam, mef, ""), shown, f"{title}, lambda {lam}, m_ef {mef}",
                           note=True)
            first = False
        return form3

    def new_keeps_clipboard(self, wid, text):
        """Ctrl+N in calculator WID, then TEXT typed into Text1: New empties the fields and puts
        the focus in Text1, and the clipboard keeps the last result."""
        before = self.clipboard()
        self.x.key("ctrl+n")
        if self.wine:
            # reading a field back copies it there: the clipboard is looked at first, once the
            # help window that F1 opens shows that the keys before it were handled
            self.close_by_window_manager(self.open_help(wid), HELP)
            self.x.activate(wid)
            self.expect_clipboard(before, "New must not touch the clipboard")
        self.type_field(text)
        if not self.wine:
            self.expect_clipboard(before, "New must not touch the clipboard")

    def table_d1(self):
        """Table D.1 from the keyboard: refused with no type chosen, the focus then on the list,
        where a letter chooses the type; a result of each type and the derivation line."""
        form4 = self.open_table(3, TABLED1)
        self.expect_tree(TABLED1)
        self.type_field(self.num("2.3"))
        self.x.key("Return")
        self.dismiss_warning(form4, self.example(TYPE_REFUSED), trees.SECTION_TYPE,
                             "Table D.1 with no type")
        self.x.key("b")
        self.chosen_type[form4] = "b"
        self.calculate(form4, ("2.3", "", "b"), "0.777", "Table D.1, type b, lambda-bar 2.3")
        self.x.key("ctrl+shift+c")
        self.expect_clipboard(self.example(LINE_D1), "Ctrl+Shift+C after b at 2.3")
        self.expect_line_as_html(LINE_D1, set())
        for lam, letter, shown in (("1", "a", "0.968"), ("1", "c", "0.901")):
            # back to Text1, whose text Tab selects, then on to the list
            self.x.key("shift+Tab")
            self.type_field(self.num(lam))
            self.x.key("Tab")
            self.expect_focus(form4, trees.SECTION_TYPE, f"Tab to the list for type {letter}")
            # The list shows a screen reader no text to read back: the letter's choice shows in
            # the result. Each letter chooses its type however quickly it follows the one before.
            self.x.key(letter)
            self.chosen_type[form4] = letter
            self.calculate(form4, (lam, "", letter), shown,
                           f"Table D.1, type {letter}, lambda-bar {lam}")
        return form4

    def check_member(self, wid, shown, what):
        """Enter in the member check WID: k, SHOWN, on the clipboard and in its field. Its journal
        row is the member check's own, which member_check reads."""
        self.x.key("Return")
        self.expect_clipboard(shown, what)
        check(not self.x.windows_titled(INPUT_ERROR), f"{what}: refused")
        self.expect_result_field(wid, shown, what)

    def type_member(self, example, norms_key=None):
        """Types the member check EXAMPLE in from the focus on N: the mark (Shift+Tab back to it),
        the numbers with Tab between them (γc's «1» replaced only where the example differs), and
        under SP 16 the types by their letters; NORMS_KEY first chooses the norms in their list."""
        if norms_key:
            self.x.key("shift+Tab", "shift+Tab", norms_key, "Tab")
        else:
            self.x.key("shift+Tab")
        if example["mark"]:
            self.type_field(example["mark"])
        self.x.key("Tab")
        for column in ("N", "A", "lefx", "lefy", "ix", "iy", "Ry", "gc"):
            if column != "gc" or example[column] != "1":
                self.type_field(example[column])
            if column != "gc":
                self.x.key("Tab")
        # under SNiP the types are disabled, and Enter is pressed in γc
        if example["norms"].startswith("СП"):
            self.x.key("Tab", example["typex"], "Tab", example["typey"])

    def member_check(self):
        """The member check from the main window by the keyboard: a check by SP 16 and its line,
        one by SNiP and its line, a refused γc corrected in its focused field, and the journal's
        rows of the three checks."""
        lang = self.lang.split(".")[0]
        sp16 = EXAMPLES[(MEMBER_SP16, lang)]
        snip = EXAMPLES[(MEMBER_SNIP, lang)]
        refused = EXAMPLES[(MEMBER_REFUSED, lang)]
        form5 = self.open_table(4, MEMBER)
        self.expect_tree(MEMBER)
        self.expect_focus(form5, "N, кН", "the member check as it opens")
        self.type_member(sp16)
        self.check_member(form5, sp16["result"], "the member check by SP 16")
        self.x.key("ctrl+shift+c")
        self.expect_clipboard(sp16["text"], "Ctrl+Shift+C after the check by SP 16")
        # New keeps the norms and the types; SNiP is the list's last item
        self.x.key("ctrl+n")
        self.expect_focus(form5, "N, кН", "the member check after Ctrl+N")
        self.type_member(snip, norms_key="End")
        self.check_member(form5, snip["result"], "the member check by SNiP")
        self.x.key("ctrl+shift+c")
        self.expect_clipboard(snip["text"], "Ctrl+Shift+C after the check by SNiP")
        self.x.key("ctrl+n")
        self.type_member(refused, norms_key="Home")
        self.x.key("Return")
        self.dismiss_warning(form5, refused["text"], "γc", "the member check with γc 9")
        self.type_field("1")
        self.check_member(form5, sp16["result"], "the member check with γc corrected")
        # the journal's last three rows: the mark, the check and its norms, k and the line. Centred
        # on a 1024 x 768 screen the check leaves the journal room on no side of it: moved to the
        # screen's top left corner, as a user would, it leaves room below.
        self.x.run(["xdotool", "windowmove", form5, "0", "0"])
        wait_until("the member check in the top left corner",
                   lambda: max(self.frame_rect(form5)[:2]) < 40, 5)
        self.x.key("ctrl+h")
        journal = self.open_window(JOURNAL)
        self.expect_beside(journal, form5)
        self.x.key("ctrl+a", "ctrl+c")
        plain = wait_until("the journal's rows on the clipboard", lambda: (
            lambda s: s if s and s.startswith("Дата") else None)(self.clipboard()), 5)
        got = [line.split("\t") for line in plain.split("\n")[-3:]]
        # the line without the mark, which stands in the row's own «Элемент»
        want = [[e["mark"], f"проверка {e['norms']}, результат k", e["result"],
                 e["text"].removeprefix(e["mark"] + ": ")] for e in (sp16, snip, sp16)]
        check([[cells[1], cells[2], cells[6], cells[7]] for cells in got] == want,
              f"the journal's rows of the member checks: {got}")
        self.close_by_window_manager(journal, JOURNAL)
        self.x.wait_active(form5)
        return form5

    def member_limits(self, wid):
        """The member check WID at the limits of its tables, from Ctrl+N: an Ry of 2450, refused
        with the hint that Ry is typed in MPa and corrected to 240 in its focused field; an axis
        below table D.1 that does not govern beside one that does, with its line; and a member
        with both axes below the table, refused as one whose strength is to be checked."""
        lang = self.lang.split(".")[0]
        ry_kgf = EXAMPLES[(MEMBER_RY_KGF, lang)]
        stocky_axis = EXAMPLES[(MEMBER_STOCKY_AXIS, lang)]
        stocky = EXAMPLES[(MEMBER_STOCKY, lang)]
        self.x.activate(wid)
        self.x.key("ctrl+n")
        self.type_member(ry_kgf)
        self.x.key("Return")
        self.dismiss_warning(wid, ry_kgf["text"], "Ry, МПа", "the member check with Ry 2450")
        self.type_field("240")
        self.check_member(wid, EXAMPLES[(MEMBER_SP16, lang)]["result"],
                          "the member check with Ry corrected to 240")
        self.x.key("ctrl+n")
        self.type_member(stocky_axis)
        self.check_member(wid, stocky_axis["result"], "the member check with a stocky axis x")
        self.x.key("ctrl+shift+c")
        self.expect_clipboard(stocky_axis["text"], "Ctrl+Shift+C after the stocky axis x")
        self.x.key("ctrl+n")
        self.type_member(stocky)
        self.x.key("Return")
        self.dismiss_warning(wid, stocky["text"], "lef,x, м", "the member check of a stocky member")

    def type_eccentric(self, example, norms_key=None):
        """Types the eccentric check EXAMPLE in from the focus on N, as type_member does: the mark,
        then the nine numbers with Tab between them, γc's «1» replaced only where it differs."""
        if norms_key:
            self.x.key("shift+Tab", "shift+Tab", norms_key, "Tab")
        else:
            self.x.key("shift+Tab")
        if example["mark"]:
            self.type_field(example["mark"])
        for column in ("N", "M", "A", "Wc", "lef", "i", "Ry", "gc", "eta"):
            self.x.key("Tab")
            if column != "gc" or example[column] != "1":
                self.type_field(example[column])

    def eccentric_check(self):
        """The eccentric check from the main window by the keyboard: a check by SP 16 and its
        line, then by SNiP an m_ef above table 74 refused, the focus then on M."""
        lang = self.lang.split(".")[0]
        sp16 = EXAMPLES[(ECCENTRIC_SP16, lang)]
        refused = EXAMPLES[(ECCENTRIC_REFUSED, lang)]
        form6 = self.open_table(5, ECCENTRIC)
        self.expect_tree(ECCENTRIC)
        self.expect_focus(form6, "N, кН", "the eccentric check as it opens")
        self.type_eccentric(sp16)
        self.check_member(form6, sp16["result"], "the eccentric check by SP 16")
        self.x.key("ctrl+shift+c")
        self.expect_clipboard(sp16["text"], "Ctrl+Shift+C after the eccentric check")
        self.x.key("ctrl+n")
        self.expect_focus(form6, "N, кН", "the eccentric check after Ctrl+N")
        self.type_eccentric(refused, norms_key="End")
        self.x.key("Return")
        self.dismiss_warning(form6, refused["text"], "M, кН·м", "the eccentric check, m_ef 36")
        return form6

    def new_keeps_the_type(self, wid):
        """Ctrl+N empties lambda-bar and keeps the type c: Enter gives c's value at once."""
        self.new_keeps_clipboard(wid, "1")
        self.calculate(wid, ("1", "", self.chosen_type[wid]), "0.901",
                       "Table D.1 after Ctrl+N, type c kept")

    def journal(self, wid, shown_first=True):
        """Ctrl+H in calculator WID shows the journal beside it with a row of every calculation
        the walk has made (self.computed), in the order calculated; Ctrl+A and Ctrl+C copy them
        as tab-separated lines and as an HTML table, each after the header row; Ctrl+S saves them (save_journal);
        Alt+F4 closes it and calculator WID is active again. Opened again, the journal shows its
        last rows, not its first (SHOWN_FIRST false): a screen reader reads the last row there."""
        rows = list(self.computed)
        self.x.activate(wid)
        self.x.key("ctrl+h")
        journal = self.open_window(JOURNAL)
        # Beside the calculator, frame to frame, not over it, and whole on the screen, once the
        # program has placed it again on its frame's arrival; and still there when it is closed.
        self.expect_beside(journal, wid)
        if self.tree:
            window = self.tree.window(JOURNAL)
            check(window.role in ("frame", "dialog"),
                  f"the journal is a {window.role!r} to a screen reader, not a window")
            nodes = window.nodes
            check(any(node.role == "table" for node in nodes), "the journal shows no table")
            cells = [node.name for node in nodes if node.role == "table cell"]
            headers = [node.name for node in nodes if "header" in node.role]
            if shown_first:
                # the first row after its date and time, no member named
                table, first, second, units, result = rows[0]
                first_row = ["", table, self.num(first), self.num(second), units,
                             self.coefficient(result), self.example(LINE_72)]
                check(cells[1:8] == first_row and JOURNAL_TIME[self.sep].fullmatch(cells[0]),
                      f"the journal's first row, as a screen reader reads it: {cells[:8]}")
            else:
                table, first, second, units, result = rows[-1]
                last_row = [table, self.num(first), self.num(second), units,
                            self.coefficient(result)]
                check(any(cells[k:k + 5] == last_row for k in range(len(cells))),
                      f"the journal's last row {last_row}, as a screen reader reads it: {cells}")
            # each quantity of a column on a line of its own
            check(JOURNAL_HEADINGS[6].replace("; ", "\n") in headers,
                  f"the journal's column headers: {headers}")
        self.x.key("ctrl+a", "ctrl+c")
        want = [(table, self.num(first), self.num(second), units, self.coefficient(result))
                for table, first, second, units, result in rows]
        try:
            plain = wait_until("the journal's rows on the clipboard", lambda: (
                lambda s: s if s and s.count("\n") == len(rows) else None)(self.clipboard()), 5)
        except DesktopError:
            raise Failure(f"Ctrl+C in the journal: the clipboard holds {self.clipboard()!r}")
        header, *lines = plain.split("\n")
        check(header.split("\t") == JOURNAL_HEADINGS,
              f"the journal's copy begins with {header!r}, not its header row")
        got = [tuple(line.split("\t")) for line in lines]
        check(all(len(cells) == 8 for cells in got), f"the journal's lines: {got}")
        check([cells[2:7] for cells in got] == want,
              f"the journal's rows: {[cells[2:7] for cells in got]}, expected {want}")
        check(all(JOURNAL_TIME[self.sep].fullmatch(cells[0]) and cells[1] == "" for cells in got),
              f"the journal's dates and members: {[cells[:2] for cells in got]}")
        check(got[0][7] == self.example(LINE_72), f"the journal's first line: {got[0][7]!r}")
        html = self.x.selection("clipboard", "text/html") or ""
        check("<table>" in html and JOURNAL_HEADER in html and html.count("<tr>") == len(rows) + 1,
              f"the journal as HTML: {html!r}")
        # the inputs' and the result's cells also carry their number with a point, the date and
        # time its serial number with the display format of the locale's date
        # shown in the decimals of their text (0,567 in 0.000)
        def cell(k, text):
            if k not in (3, 4, 6):
                return f"<td>{text}</td>"
            value = format(float(text.replace(self.sep, ".")), ".15g")
            decimals = len(text.partition(self.sep)[2])
            shown = "0." + "0" * decimals if decimals else "0"
            return (f'<td sdval="{value}" sdnum="1033;0;{shown}" x:num="{value}" '
                    f'style="mso-number-format:&quot;{shown}&quot;">{text}</td>')
        year = "y" * len(got[0][0].split()[0].split("/" if self.sep == "." else ".")[2])
        date_format = (r"dd\.mm\.yyyy hh:mm:ss" if self.sep == ","
                       else r"m\/d\/" + year + " hh:mm:ss")
        first_row = re.compile(
            r'<tr><td sdval="(\d+\.\d+)" sdnum="1033;0;' + re.escape(date_format)
            + r'" x:num="\1" style="mso-number-format:&quot;' + re.escape(date_format) + '&quot;">'
            + re.escape(got[0][0]) + "</td>"
            + re.escape("".join(cell(k, c) for k, c in enumerate(got[0]) if k > 0) + "</tr>"))
        check(first_row.search(html),
              f"the journal as HTML lacks its first row {first_row.pattern!r}: {html!r}")
        self.save_journal(journal, [JOURNAL_HEADINGS] + [list(cells) for cells in got])
        check(self.beside(journal, wid), f"the journal moved over the calculator: its frame "
                                         f"{self.frame_rect(journal)}, the calculator's "
                                         f"{self.frame_rect(wid)}")
        self.close_by_window_manager(journal, JOURNAL)
        self.x.wait_active(wid)

    def beside(self, wid, asker):
        """Whether the frame of window WID lies whole on the screen and shares no pixel with the
        frame of window ASKER. Under Wine the program knows the frames Wine would draw, and
        openbox draws its own, a few pixels apart: there the frames may differ by that much."""
        slack = 8 if self.wine else 0
        placed = self.frame_rect(wid)
        inner = (placed[0] + slack, placed[1] + slack, placed[2] - 2 * slack, placed[3] - 2 * slack)
        return not overlap(inner, self.frame_rect(asker)) and inside(inner, self.frame_rect())

    def expect_beside(self, wid, asker):
        try:
            wait_until("the window beside the one that opened it", lambda: self.beside(wid, asker),
                       5)
        except DesktopError:
            raise Failure(f"the frame {self.frame_rect(wid)} beside the frame "
                          f"{self.frame_rect(asker)} on {self.frame_rect()}")

    def frame_rect(self, wid=None):
        """(x, y, width, height) of the window manager's frame around WID, or of the screen."""
        where = ["-id", self.x.frame_of(wid)] if wid else ["-root"]
        info = self.x.run(["xwininfo", *where]).stdout.decode().splitlines()

        def field(name):
            return int(next(line for line in info if name in line).split(":")[1])
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))

    def mapped_workbook_libraries(self):
        """Those of WORKBOOK_LIBRARIES the program has mapped now (/proc/PID/maps)."""
        with open(f"/proc/{self.app.pid}/maps") as maps:
            paths = {line.split()[-1] for line in maps if "/" in line}
        return [name for name in WORKBOOK_LIBRARIES
                if any(os.path.basename(path).startswith(name) for path in paths)]

    def expect_workbook_libraries(self, loaded, when):
        if self.wine:
            return
        mapped = self.mapped_workbook_libraries()
        want = list(WORKBOOK_LIBRARIES) if loaded else []
        check(mapped == want, f"{when}, the program has mapped {mapped or 'none'} of "
                              f"{', '.join(WORKBOOK_LIBRARIES)}; expected {want or 'none'}")

    def save_journal(self, journal, want):
        """Ctrl+S in the journal JOURNAL saves every row, the header row WANT[0] first, as CSV and
        then as HTML, by the filter chosen in the save dialog; each file read back as a
        spreadsheet and a browser read it holds WANT."""
        for suffix in ("xlsx", "csv", "html"):
            # a new name each time: the dialog would ask before replacing a file
            path = os.path.join(self.x.env["XDG_RUNTIME_DIR"], f"journal-{len(want) - 1}-rows")
            if suffix == "xlsx" and not self.workbook_saved:
                self.expect_workbook_libraries(False, "before the first workbook is saved")
            self.x.activate(journal)
            self.x.key("ctrl+s")
            self.open_window(SAVE_DIALOG)
            # the workbook's filter first, HTML's second and CSV's third, in the list after the
            # name's field
            downs = {"xlsx": 0, "html": 1, "csv": 2}[suffix]
            if downs:
                self.x.key("Tab", *["Down"] * downs, "shift+Tab")
            # the proposed name is replaced by the whole path, without a suffix: the dialog adds
            # the filter's
            self.x.key("End", "shift+Home")
            self.x.type("Z:" + path.replace("/", "\\") if self.wine else path)
            self.x.key("Return")
            path += "." + suffix
            self.x.wait_gone(SAVE_DIALOG)
            # back in the journal (Wine leaves the focus nowhere once its dialog is gone)
            self.x.activate(journal)
            data = wait_until(f"the journal saved as {path}",
                              lambda: os.path.exists(path) and open(path, "rb").read(), 5)
            if suffix == "xlsx":
                self.expect_workbook_libraries(True, "once a workbook is saved")
                self.workbook_saved = True
                rows = workbook_rows(path, self.sep, long_year=len(want[1][0].split()[0].split("/")[-1]) == 4)
            elif suffix == "csv":
                check(data.startswith(b"\xef\xbb\xbf"), f"{path} begins with {data[:8]!r}")
                delimiter = ";" if self.sep == "," else ","
                text = data[3:].decode("utf-8")
                check(text.endswith("\r\n"), f"{path} ends with {text[-8:]!r}")
                rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=delimiter))
            else:
                rows = HtmlTable.rows_of(data.decode("utf-8"))
            wrong = [(k, row, want[k]) for k, row in enumerate(rows[:len(want)]) if row != want[k]]
            check(rows == want, f"{path} read back: {len(rows)} rows, {len(want)} expected; "
                                f"the first row that differs, as read and as expected: {wrong[:1]}")
            # a later save of the walk writes a new file, not over this one (no question)
            os.remove(path)

    def quit_calculator(self, wid, title):
        self.x.activate(wid)
        self.x.key("ctrl+q")
        self.back_in_main(title)

    def quit_main(self):
        # Under Wine a first Ctrl+Q in a window just shown is lost now and then, before Wine has
        # handed the focus on to the program: while the window stays, Ctrl+Q is pressed again,
        # three times at most.
        presses = 3 if self.wine else 1
        self.x.activate(self.main)
        for press in range(1, presses + 1):
            self.x.key("ctrl+q")
            try:
                code = self.app.wait(timeout=5)
                break
            except subprocess.TimeoutExpired:
                if press < presses and self.x.windows_titled(MAIN):
                    continue
            try:
                code = self.app.wait(timeout=10)
                break
            except subprocess.TimeoutExpired:
                raise Failure(f"still running 15 s after Ctrl+Q; shown: {self.x.titles()}")
        if press > 1:
            print(f"(the program ended on the Ctrl+Q number {press})")
        check(code == 0, f"exit code {code}")


def walk(x, binary, lang, bus, wine=False):
    w = Walk(x, binary, lang, bus=bus, wine=wine)
    cases = [("starts in the main window", w.start)]
    if w.tree:
        cases.append(("the main window's accessible tree: its buttons and menu items",
                      lambda: w.expect_tree(MAIN)))
    cases += [
        ("F1 help and the about box from the main window", lambda: w.help_and_about(w.main)),
    ]
    state = {}

    def t72():
        state["form2"] = w.table72()

    cases += [
        ("Table 72 from the keyboard: two calculations, the clipboard in this locale", t72),
        ("an edited input takes the result away, from the clipboard too",
         lambda: w.edit_withdraws_result(state["form2"])),
        ("a refused input: one warning box, the clipboard emptied", lambda: w.refused_input(
            state["form2"])),
        ("Table 72's refused inputs: each warning's text, then corrected in the focused field",
         lambda: w.refused_inputs(state["form2"], REFUSED_72)),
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
        ("Table 74's refused inputs: each warning's text, then corrected in the focused field",
         lambda: w.refused_inputs(state["form3"], REFUSED_74, note=True)),
        ("Ctrl+Q in Table 74 brings back the main window",
         lambda: w.quit_calculator(state["form3"], TABLE74)),
        ("Table 75: the inputs of Table 74 give its own coefficient", t75),
        ("Ctrl+Shift+C after lambda-bar 0.6, m 0.3: the line as a report writes it",
         lambda: w.copy_line(state["form3"], LINE_75, {"e", "ef"})),
        ("Ctrl+H: the journal of every calculation; Ctrl+A, Ctrl+C as text and as an HTML table",
         lambda: w.journal(state["form3"])),
        ("Ctrl+Q in Table 75 brings back the main window",
         lambda: w.quit_calculator(state["form3"], TABLE75)),
    ]

    def td1():
        state["form4"] = w.table_d1()

    cases += [
        ("Table D.1 from the keyboard: no type refused, then each type, the derivation line", td1),
        ("Table D.1's refused inputs: each warning's text, then corrected with the type kept",
         lambda: w.refused_inputs(state["form4"], REFUSED_D1)),
        ("Table D.1: Ctrl+N keeps the type and the clipboard",
         lambda: w.new_keeps_the_type(state["form4"])),
        ("Ctrl+H in Table D.1: its rows, named Д.1 with the type, after the other tables'",
         lambda: w.journal(state["form4"], shown_first=False)),
        ("Ctrl+Q in Table D.1 brings back the main window",
         lambda: w.quit_calculator(state["form4"], TABLED1)),
    ]

    def member():
        state["form5"] = w.member_check()

    cases += [
        ("the member check from the keyboard: SP 16 and SNiP with their lines, a refused γc, "
         "the journal's rows", member),
        ("the member check at its tables' limits: Ry in kgf/cm² refused, a stocky axis that does "
         "not govern, a member too stocky for its stability to govern",
         lambda: w.member_limits(state["form5"])),
        ("Ctrl+Q in the member check brings back the main window",
         lambda: w.quit_calculator(state["form5"], MEMBER)),
    ]

    def eccentric():
        state["form6"] = w.eccentric_check()

    cases += [
        ("the eccentric check from the keyboard: SP 16 with its line, an m_ef above the table "
         "refused by SNiP", eccentric),
        ("Ctrl+Q in the eccentric check brings back the main window",
         lambda: w.quit_calculator(state["form6"], ECCENTRIC)),
        ("Ctrl+Q in the main window ends the program with exit code 0", w.quit_main),
    ]
    return w, cases


def smoke(x, binary, lang, _bus, wine=False):
    w = Walk(x, binary, lang, wine=wine)
    return w, [("starts in the main window", w.start),
               ("Ctrl+Q ends it with exit code 0", w.quit_main)]


def run_script(x, script, lang, _bus, wine=False):
    """scripts/run as a newcomer starts it from a root shell: no XDG_RUNTIME_DIR, and the build
    up to date, so nothing is built."""
    w = Walk(x, script, lang, env={"XDG_RUNTIME_DIR": None})

    def quiet():
        output = w.output().strip()
        check(not output, f"scripts/run printed:\n{output}")

    return w, [("starts in the main window", w.start),
               ("Ctrl+Q ends it with exit code 0", w.quit_main),
               ("printed nothing: no build step, no warning of Qt's", quiet)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--lang", default="ru_RU.UTF-8")
    parser.add_argument("--smoke", action="store_true",
                        help="only start and quit; reads no accessible tree")
    parser.add_argument("--run-script", action="store_true",
                        help="BINARY is scripts/run: start and quit it, and it prints nothing")
    parser.add_argument("--no-atspi", dest="atspi", action="store_false",
                        help="do not read the accessible tree (where no AT-SPI exists)")
    parser.add_argument("--wine", action="store_true",
                        help="BINARY is the Windows build: run it with wine (a Windows path, "
                             "such as C:\\Program Files\\Vornel\\vornel.exe, is passed as it is)")
    parser.add_argument("--on-display", action="store_true",
                        help="run on the desktop DISPLAY names instead of one of its own")
    args = parser.parse_args()
    use_atspi = args.atspi and not args.smoke and not args.run_script

    reason = unavailable(args.lang) or (use_atspi and atspi.unavailable())
    if reason:
        return skip_or_fail(reason)
    if not use_atspi and not args.smoke and not args.run_script:
        print("the accessible tree is not read (--no-atspi)")

    passed = failed = 0
    if args.on_display and not os.environ.get("DISPLAY"):
        parser.error("--on-display: DISPLAY is not set")
    binary = os.path.abspath(args.binary) if os.path.exists(args.binary) else args.binary
    with XSession(display=os.environ["DISPLAY"] if args.on_display else None) as x:
        bus = atspi.start_bus(x) if use_atspi else None
        cases_of = run_script if args.run_script else smoke if args.smoke else walk
        w, cases = cases_of(x, binary, args.lang, bus, wine=args.wine)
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

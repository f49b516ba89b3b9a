# SPDX-License-Identifier: MIT
"""What each window of Ворнел shows a screen reader, and the checks of a window read by atspi.Tree.

Every object a person operates (a field, a list, a button, a menu item) must have a name of its
own, a button the caption it shows, a description that is not its name again, and the right
role, so that a screen reader can say what it is and what it is for. The expected controls of
each window are listed below in the tree's order, menus first; a window is compared with its
list as a whole, so a control that is missing, unnamed, named after another one or of another
kind shows as a difference.
"""

import difflib
import typing

import version  # scripts/lib, on the path of every script that imports this

# The roles of the objects a person operates.
CONTROL_ROLES = frozenset({
    "text", "entry", "password text", "combo box", "list item", "push button", "toggle button",
    "check box", "radio button", "spin button", "slider", "menu", "menu item",
    "check menu item", "radio menu item",
})


class Expected(typing.NamedTuple):
    role: str  # of the window itself
    controls: typing.List[typing.Tuple[str, str]]  # (role, name) in the tree's order
    labels: typing.Tuple[str, ...] = ()  # texts some label must show
    label_lines: typing.Optional[int] = None  # a label shows a text of this many lines
    inputs: typing.Tuple[str, ...] = ()  # the names of the two input fields, Text1 and Text2
    result: typing.Optional[str] = None  # the name of the result field, Text3
    descriptions: typing.Tuple[typing.Tuple[str, str], ...] = ()  # (control's name, description)
    no_labels: typing.Tuple[str, ...] = ()  # texts no label may show: marks read with their letter


# «Файл», «Отчёт», «?», in this order in every window.
MAIN_MENUS = [("menu item", "Файл"), ("menu item", "Выход"),
              ("menu item", "Отчёт"), ("menu item", "Журнал расчётов"),
              ("menu item", "Сохранить журнал…"), ("menu item", "Список элементов"),
              ("menu item", "?"), ("menu item", "Помощь"), ("menu item", "О программе")]
CALCULATOR_MENUS = [("menu item", "Файл"), ("menu item", "Новый"), ("menu item", "Выход"),
                    ("menu item", "Отчёт"), ("menu item", "Копировать с выводом"),
                    ("menu item", "Журнал расчётов"), ("menu item", "Сохранить журнал…"),
                    ("menu item", "Список элементов"),
                    ("menu item", "?"), ("menu item", "Помощь"), ("menu item", "О программе")]
# Form5 hands its member to the member list, below its copy command.
FORM5_MENUS = (CALCULATOR_MENUS[:5] + [("menu item", "В список")] + CALCULATOR_MENUS[5:])

# Each button is described by the label beside it.
FORM1 = Expected("frame", MAIN_MENUS + [
    ("push button", "Таблица 72"), ("push button", "Таблица 74"), ("push button", "Таблица 75"),
    ("push button", "Таблица Д.1"), ("push button", "Проверка"), ("push button", "Внецентренное"),
    ("push button", "Список"),
], descriptions=(
    ("Таблица 72", "(определение коэффициента продольного изгиба центрально-сжатых элементов)"),
    ("Таблица 74", "(коэффициенты для проверки устойчивости внецентренно-сжатых (сжато-изгибаемых) "
                   "сплошностенчатых стержней в плоскости действия момента, совпадающей с "
                   "плоскостью симметрии)"),
    ("Таблица 75", "(коэффициенты для проверки устойчивости внецентренно-сжатых (сжато-изгибаемых) "
                   "сквозных стержней в плоскости действия момента, совпадающей с плоскостью "
                   "симметрии)"),
    ("Таблица Д.1", "(коэффициент устойчивости при центральном сжатии по СП 16.13330.2011: по "
                    "условной гибкости и типу сечения)"),
    ("Проверка", "(проверка устойчивости центрально-сжатого стержня по СП 16.13330.2011 или СНиП "
                 "II-23-81*: от расчётных длин, радиусов инерции и усилия к коэффициенту "
                 "использования)"),
    ("Внецентренное", "(проверка устойчивости внецентренно-сжатого сплошностенчатого стержня в "
                      "плоскости действия момента: от усилий, сечения и η к коэффициенту "
                      "использования)"),
    ("Список", "(список элементов конструкции, вставленный из электронной таблицы или открытый "
               "из файла)"),
))
LAMBDA, RY = "Поле ввода значения гибкости", "Поле ввода значения расчетного сопротивления стали"
UNITS = "Единицы измерения расчетного сопротивления стали"
PHI = "Значение коэффициента продольного изгиба"
# The button is named by the caption it shows and described by its tip.
RUN_DESCRIBED = (("Расчет", "Запуск на расчет"),)
# As the window opens, with its units list on "МПа" and closed. The list is announced by what it
# is, as is the field inside it, which holds the focus and takes the typed units.
FORM2 = Expected("frame", CALCULATOR_MENUS + [
    ("text", LAMBDA), ("text", RY),
    ("combo box", UNITS), ("text", UNITS),
    ("push button", "Расчет"),
    ("text", PHI),
], inputs=(LAMBDA, RY), result=PHI, descriptions=RUN_DESCRIBED)

LAMBDA_BAR = "Поле ввода значения условной гибкости"
ECCENTRICITY = "Поле ввода значения приведенного относительного эксцентриситета"
PHI_E = "Значение коэффициента для расчета на устойчивость"
# Both tables; the hidden field that holds the table is not shown, so not in the tree a person
# meets. Each symbol is one name, its bar and subscript included; the subscripts are not
# announced on their own.
FORM3_CONTROLS = CALCULATOR_MENUS + [
    ("text", LAMBDA_BAR), ("text", ECCENTRICITY),
    ("push button", "Расчет"),
    ("text", PHI_E),
]
FORM3_74 = Expected("frame", FORM3_CONTROLS, labels=("λ\u0304", "mef", "φe"),
                    inputs=(LAMBDA_BAR, ECCENTRICITY), result=PHI_E, no_labels=("ef", "e"),
                    descriptions=RUN_DESCRIBED)
FORM3_75 = Expected("frame", FORM3_CONTROLS, labels=("λ\u0304ef", "m", "φe"),
                    inputs=(LAMBDA_BAR, ECCENTRICITY), result=PHI_E, no_labels=("ef", "e"),
                    descriptions=RUN_DESCRIBED)
SECTION_TYPE = "Тип сечения"
PHI_D1 = "Значение коэффициента устойчивости при центральном сжатии"
# The list of types takes no typing: it is the list alone, named for what it is, with no field in
# it. Lambda-bar is one name, its bar included.
FORM4 = Expected("frame", CALCULATOR_MENUS + [
    ("text", LAMBDA_BAR), ("combo box", SECTION_TYPE),
    ("push button", "Расчет"),
    ("text", PHI_D1),
], labels=("λ\u0304", SECTION_TYPE, "φ"), inputs=(LAMBDA_BAR, SECTION_TYPE), result=PHI_D1,
    descriptions=RUN_DESCRIBED)
# The member check: each input and output named by the label beside it, lambda-bar with its bar.
MEMBER_NUMBERS = ("N, кН", "A, см²", "lef,x, м", "lef,y, м", "ix, см", "iy, см", "Ry, МПа", "γc")
MEMBER_OUTPUTS = ("λx", "λy", "λ\u0304x", "λ\u0304y", "φ", "k", "Вывод")
FORM5 = Expected("frame", FORM5_MENUS + [
    ("combo box", "Нормы"), ("text", "Марка элемента"),
    *(("text", name) for name in MEMBER_NUMBERS),
    ("combo box", "Тип сечения, ось x"), ("combo box", "Тип сечения, ось y"),
    ("push button", "Расчет"),
    *(("text", name) for name in MEMBER_OUTPUTS),
], inputs=MEMBER_NUMBERS[:2], result="k", descriptions=RUN_DESCRIBED)
# The eccentric check: each input and output named by the label beside it, lambda-bar with its
# bar, η by the tables it is taken from.
ECCENTRIC_NUMBERS = ("N, кН", "M, кН·м", "A, см²", "Wc, см³", "lef, м", "i, см", "Ry, МПа", "γc",
                     "η (табл. Д.2 СП 16 / табл. 73 СНиП)")
ECCENTRIC_OUTPUTS = ("λ", "λ\u0304", "e, см", "m", "mef", "φe", "k", "Вывод")
FORM6 = Expected("frame", CALCULATOR_MENUS + [
    ("combo box", "Нормы"), ("text", "Марка элемента"),
    *(("text", name) for name in ECCENTRIC_NUMBERS),
    ("push button", "Расчет"),
    *(("text", name) for name in ECCENTRIC_OUTPUTS),
], inputs=ECCENTRIC_NUMBERS[:2], result="k", descriptions=RUN_DESCRIBED)
FORMTEXT = Expected("dialog", [], label_lines=30)
FRMABOUT = Expected("dialog", [("push button", "OK")],
                    labels=(f"Ворнел, версия {version.short()}.", version.release_month()))
# The warning and the note; their texts are compared by the walk (box_text).
MESSAGE_BOX = Expected("alert", [("push button", "OK")])


def controls(window):
    return [node for node in window.nodes if node.role in CONTROL_ROLES]


def problems(window, expected):
    """What is wrong with WINDOW (an atspi.Window) against EXPECTED, as lines; empty when all
    is right."""
    found = []
    if window.role != expected.role:
        found.append(f"the window {window.name!r} has the role {window.role!r}, "
                     f"expected {expected.role!r}")
    for node in controls(window):
        if not node.name.strip():
            found.append(f"a {node.role} without a name: {node.path}")
        elif node.description == node.name:
            found.append(f"the {node.role} {node.name!r} is described by its name again")
    got = [f"{role}: {name!r}" for role, name in ((n.role, n.name) for n in controls(window))]
    want = [f"{role}: {name!r}" for role, name in expected.controls]
    if got != want:
        diff = difflib.ndiff(want, got)
        found.append("its controls (- expected, + found):\n    " + "\n    ".join(
            line.rstrip() for line in diff if not line.startswith("?")))
    labels = [node.name for node in window.nodes if node.role == "label"]
    for text in expected.labels:
        if text not in labels:
            found.append(f"no label shows {text!r}; the labels: {labels}")
    for text in expected.no_labels:
        if text in labels:
            found.append(f"a label {text!r} is announced on its own; the labels: {labels}")
    for name, description in expected.descriptions:
        got = [node.description for node in controls(window) if node.name == name]
        if got != [description]:
            found.append(f"{name!r} is described as {got}, expected {description!r}")
    if expected.label_lines is not None and not any(
            len(text.split("\n")) == expected.label_lines for text in labels):
        found.append(f"no label shows a text of {expected.label_lines} lines; the labels have "
                     f"{[len(text.split(chr(10))) for text in labels]}")
    return found


def box_text(window):
    """The text a message box shows: its labels, one after the other."""
    return "\n".join(node.name for node in window.nodes if node.role == "label")


def field_text(window, name):
    """The content of the text field named NAME; None when the window has no such field."""
    for node in window.nodes:
        if node.role == "text" and node.name == name:
            return node.text
    return None


def focused(window):
    """The names of the focused controls (a combo box and the field inside it are both)."""
    return [node.name for node in controls(window) if node.focused]

# SPDX-License-Identifier: MIT
"""read_workbook.py FILE: prints what a spreadsheet's reader (openpyxl) finds in an XLSX file, as
JSON: each sheet's title, its frozen cell and its columns' widths, and every cell of its rows
with its kind ("n" a number, "d" a date-time, "s" a text, null an empty cell), its value (a
date-time in ISO 8601), its number format, and whether it is bold and wraps its text.

Exit 77 where openpyxl is not installed, with "not installed" in the words on stderr; 2 where
the file is no workbook.
"""

import datetime
import json
import sys

try:
    import openpyxl
except ImportError:
    print("not installed: openpyxl (python3-openpyxl; scripts/test installs it)",
          file=sys.stderr)
    sys.exit(77)


def cell_of(cell):
    value = cell.value
    if value is None:
        kind = None
    elif isinstance(value, datetime.datetime):
        kind, value = "d", value.isoformat()
    elif isinstance(value, bool):
        kind = "b"
    elif isinstance(value, (int, float)):
        kind, value = "n", float(value)
    else:
        kind = "s"
    return {"kind": kind, "value": value, "format": cell.number_format,
            "bold": bool(cell.font.b), "wrap": bool(cell.alignment.wrap_text)}


def main(path):
    try:
        book = openpyxl.load_workbook(path)
    except Exception as error:  # noqa: BLE001 - any failure to read is the finding
        print(f"not a workbook: {error}", file=sys.stderr)
        return 2
    sheets = []
    for sheet in book.worksheets:
        widths = {key: dimension.width for key, dimension in sheet.column_dimensions.items()}
        rows = [[cell_of(cell) for cell in row] for row in sheet.iter_rows()]
        sheets.append({"title": sheet.title, "frozen": sheet.freeze_panes,
                       "widths": widths, "rows": rows})
    json.dump(sheets, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

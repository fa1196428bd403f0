#!/usr/bin/python3
"""Reads an exported worksheet and prints what it found as JSON.

read_sheet.py FILE: as a browser's HTML parser reads it: the declared charset, every tag seen, and
the table's rows of cells (text with references resolved, line breaks as "\n") with each cell's
width attribute.
read_sheet.py --calc FILE: as the spreadsheet program reads it: the rows of cells of its first
worksheet, through LibreOffice Calc's conversion to CSV."""
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
from html.parser import HTMLParser


class Sheet(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tags = set()
        self.rows = []
        self.widths = []
        self.cell = None
        self.charset = None

    def handle_starttag(self, tag, attrs):
        self.tags.add(tag)
        a = dict(attrs)
        if tag == "meta" and "content" in a:
            self.charset = a["content"].split("charset=")[-1]
        elif tag == "tr":
            self.rows.append([])
            self.widths.append([])
        elif tag == "td":
            self.cell = []
            self.widths[-1].append(a.get("width"))
        elif tag == "br" and self.cell is not None:
            self.cell.append("\n")

    def handle_endtag(self, tag):
        if tag == "td":
            self.rows[-1].append("".join(self.cell))
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell.append(data)


def calc(path):
    work = tempfile.mkdtemp()
    try:
        # A profile of its own, so that parallel tests and the user's own office never meet.
        subprocess.run(["libreoffice", "-env:UserInstallation=file://" + work + "/profile", "--headless",
                        "--infilter=HTML (StarCalc)", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                        "--outdir", work, path], check=True, capture_output=True, timeout=120)
        name = os.path.splitext(os.path.basename(path))[0] + ".csv"
        with open(os.path.join(work, name), encoding="utf-8", newline="") as f:
            rows = [row for row in csv.reader(f)]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    json.dump({"rows": rows}, sys.stdout, ensure_ascii=True)


if sys.argv[1] == "--calc":
    calc(sys.argv[2])
    sys.exit(0)

data = open(sys.argv[1], "rb").read()
sheet = Sheet()
sheet.feed(data.decode("cp1252"))
sheet.close()
json.dump({"charset": sheet.charset, "tags": sorted(sheet.tags), "rows": sheet.rows, "widths": sheet.widths},
          sys.stdout, ensure_ascii=True)

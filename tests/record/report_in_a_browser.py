#!/usr/bin/env python3
"""Opens the teacher's report in Debian's chromium, headless, as a teacher would, and checks it.

Writes the report of a class record (four learners over three weeks, two with hostile names, one
with a long one) in English and in German, then for each page:
- HTML Tidy finds nothing to say (no error, no warning);
- the page names nothing outside itself: no script, no source, no link but to its own parts;
- served over HTTP with its content-security rule taken off, the browser asks for nothing but
  the page (a planted image shows that the check sees a request);
- no element is wider than the window, at 1366 pixels and, with the print styles, at the printed
  width of A4 and of Letter;
- a screenshot at 1366 x 768, and the page printed to PDF on A4 and on Letter: one page for the
  class and one per learner, each learner's page starting with their name.
Leaves the screenshots, the PDFs and their pages as PNG in the folder given, to be looked at.
Usage: report_in_a_browser.py PROGRAM OUTPUT_FOLDER
"""
import datetime
import functools
import html.parser
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

LEARNERS = [
    "Ada Lovelace",
    "<script>alert(1)</script>",
    '"><img src=x onerror=alert(1)>',
    "Maximiliane-Alexandra Zuckerberg-Sigmaringen von Hohenzollern-Hechingen",
]
# The printable width of a page with the report's 12 mm margins, in CSS pixels (96 per inch).
PRINTED_WIDTHS = {"A4": round((210 - 24) / 25.4 * 96), "Letter": round((215.9 - 24) / 25.4 * 96)}
HEADER = ("time (wexo4 record 1),learner,exercise,shape,rung,step,line,column,act,entered,result,"
          "finished,mistake,hint,points,score")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def need(*tools):
    for tool in tools:
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed")
            sys.exit(77)


def csv_field(text):
    return '"' + text.replace('"', '""') + '"' if any(c in text for c in ',"') else text


def class_record():
    """Every learner on eight days of the last three weeks, six exercises a day, with slips."""
    rows = [HEADER]
    today = datetime.date.today()
    for number, learner in enumerate(LEARNERS):
        for day in range(8):
            date = today - datetime.timedelta(days=22 - day * 3 + number % 2)
            clock = datetime.datetime.combine(date, datetime.time(9, number * 7))
            for exercise in range(6):
                top, by = 123 + 37 * exercise + day, 23 + number + exercise
                rung = min(10, 2 + day // 2 + number)
                name = f"{top}x{by}"

                def row(step, act, result="", finished="", mistake="", hint=0, line=1, column=0):
                    nonlocal clock
                    clock += datetime.timedelta(seconds=7)
                    cell = ("", "", "") if step == "" else (step, line, column)
                    rows.append(",".join(str(field) for field in [
                        clock.isoformat() + "+01:00", csv_field(learner), name, "3x2", rung,
                        *cell, act, "5" if act == "digit" else "", result, finished, mistake,
                        hint, 0, 0]))

                row("", "new-problem")
                for step in range(1, 11):
                    row(step, "box", "right", line=1 + step // 4, column=step % 3)
                    if (step + day + number) % (3 + number) == 0:
                        row(step, "digit", "wrong", mistake=["forgot-carry", "times-table",
                                                             "wrote-carry"][(step + day) % 3])
                        row(step, "hint", hint=1)
                    if exercise == 5 and step == 6:
                        break  # the last exercise of the day abandoned
                    row(step, "digit", "right", "yes" if step == 10 else "")
    return "\r\n".join(rows) + "\r\n"


def chromium(*arguments, timeout=90):
    profile = tempfile.mkdtemp(prefix="chromium-")
    try:
        return subprocess.run(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", f"--user-data-dir={profile}",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--disable-extensions", "--hide-scrollbars", *arguments],
            capture_output=True, text=True, timeout=timeout, check=False)
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def without_csp(page):
    return re.sub(r'<meta http-equiv="Content-Security-Policy"[^>]*>\n?', "", page)


class Markup(html.parser.HTMLParser):
    """What the page's markup asks of a browser, its texts left aside."""

    def __init__(self):
        super().__init__()
        self.faults = []
        self.styles = ""
        self.in_style = False
        self.policy = None

    def handle_starttag(self, tag, attributes):
        if tag in ("script", "img", "object", "embed", "iframe", "link", "image", "use"):
            self.faults.append(f"a <{tag}>")
        for name, value in attributes:
            if name in ("src", "srcset", "xlink:href") or name.startswith("on"):
                self.faults.append(f"{name}= on <{tag}>")
            if name == "href" and not (value or "").startswith("#"):
                self.faults.append(f"a link out of the page: {value}")
            if name == "http-equiv" and value == "Content-Security-Policy":
                self.policy = dict(attributes).get("content")
        self.in_style = tag == "style"

    def handle_endtag(self, tag):
        self.in_style = False

    def handle_data(self, data):
        if self.in_style:
            self.styles += data


def check_names_nothing_outside(page, where):
    markup = Markup()
    markup.feed(page)
    if re.search(r"url\(|@import", markup.styles):
        markup.faults.append("a style from elsewhere")
    if markup.faults:
        fail(f"{where} asks for more than itself: {markup.faults}")
    if markup.policy is None or not markup.policy.startswith("default-src 'none'"):
        fail(f"{where} lacks its content-security rule: {markup.policy}")


class Recorder(http.server.SimpleHTTPRequestHandler):
    asked = []

    def log_message(self, *arguments):
        pass

    def do_GET(self):
        Recorder.asked.append(self.path)
        super().do_GET()


def requests_of(folder, name, netlog):
    """What the browser asks for when it opens the page served over HTTP: the paths the server
    was asked for, and the page's own requests to anywhere else, from chromium's net log."""
    Recorder.asked = []
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Recorder, directory=folder))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        chromium(f"--log-net-log={netlog}", "--virtual-time-budget=3000", "--dump-dom",
                 f"{origin}/{name}")
    finally:
        server.shutdown()
    with open(netlog, encoding="utf-8") as log:
        events = json.load(log)["events"]
    # The key names the page's site, without its port.
    elsewhere = {event["params"]["url"] for event in events
                 if "http://127.0.0.1" in event.get("params", {}).get("network_isolation_key", "")
                 and not event["params"].get("url", origin).startswith(origin)}
    return [path for path in Recorder.asked if path != "/favicon.ico"], elsewhere


def check_requests(folder, page, where):
    with open(os.path.join(folder, "served.html"), "w", encoding="utf-8") as served:
        served.write(without_csp(page))
    asked, elsewhere = requests_of(folder, "served.html", os.path.join(folder, "net.json"))
    if asked != ["/served.html"] or elsewhere:
        fail(f"{where} made the browser ask for {asked} and {sorted(elsewhere)}")
    # The check sees a request: a page with an image of its own folder and one from elsewhere.
    with open(os.path.join(folder, "planted.html"), "w", encoding="utf-8") as planted:
        planted.write(without_csp(page).replace(
            "</body>", '<img src="x.png" alt=""><img src="http://192.0.2.1/y.png" alt=""></body>'))
    asked, elsewhere = requests_of(folder, "planted.html", os.path.join(folder, "net.json"))
    if "/x.png" not in asked or "http://192.0.2.1/y.png" not in elsewhere:
        fail(f"the planted images went unseen: {asked}, {sorted(elsewhere)}")


MEASURE = """<script>
const width = document.documentElement.clientWidth;
const wide = [];
for (const element of document.body.querySelectorAll("*")) {
  const box = element.getBoundingClientRect();
  if (box.width > 0 && (box.right > width + 0.5 || box.left < -0.5)) {
    wide.push(element.tagName + (element.id ? "#" + element.id : "") + " " +
              Math.round(box.left) + ".." + Math.round(box.right));
  }
}
if (document.documentElement.scrollWidth > width) wide.push("the page scrolls sideways");
document.body.setAttribute("data-wide", JSON.stringify({width: width, wide: wide.slice(0, 5)}));
</script></body>"""


def check_widths(folder, page, where):
    for name, width, printed in [("screen", 1366, False)] + [
            (paper, width, True) for paper, width in PRINTED_WIDTHS.items()]:
        measured = without_csp(page)
        if printed:
            measured = measured.replace("@media print{", "@media all{")
        measured = measured.replace("</body>", MEASURE)
        path = os.path.join(folder, "measure.html")
        with open(path, "w", encoding="utf-8") as measure:
            measure.write(measured)
        dom = chromium(f"--window-size={width},900", "--virtual-time-budget=3000", "--dump-dom",
                       f"file://{path}").stdout
        found = re.search(r'data-wide="([^"]*)"', dom)
        if not found:
            fail(f"{where}: the width was not measured on {name}")
        result = json.loads(found.group(1).replace("&quot;", '"'))
        if result["wide"]:
            fail(f"{where} on {name} ({result['width']} px): wider than the page: {result['wide']}")


def pdf_pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.MULTILINE).group(1))


def page_text(pdf, number):
    return subprocess.run(["pdftotext", "-layout", "-f", str(number), "-l", str(number), pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


def check_print(folder, output, page, where, language):
    for paper in PRINTED_WIDTHS:
        path = os.path.join(folder, f"print-{paper}.html")
        with open(path, "w", encoding="utf-8") as printed:
            printed.write(page.replace("</style>", f"@page{{size:{paper}}}</style>"))
        pdf = os.path.join(output, f"report-{language}-{paper}.pdf")
        chromium(f"--print-to-pdf={pdf}", "--no-pdf-header-footer", f"file://{path}")
        pages = pdf_pages(pdf) if os.path.exists(pdf) else 0
        if pages != 1 + len(LEARNERS):
            fail(f"{where} prints on {pages} {paper} pages, not {1 + len(LEARNERS)}")
        for number, learner in enumerate(LEARNERS, start=2):
            # The class page lists the learners, sorted by need; each page of its own begins
            # with a name, and every name has one.
            first = " ".join(page_text(pdf, number).split())
            if not any(first.startswith(" ".join(name.split())[:30]) for name in LEARNERS):
                fail(f"{where}: {paper} page {number} does not start with a learner: {first[:80]}")
        names = " ".join(" ".join(page_text(pdf, n).split()) for n in range(2, 2 + len(LEARNERS)))
        for learner in LEARNERS:
            if " ".join(learner.split())[:30] not in names:
                fail(f"{where}: {learner} has no page of their own on {paper}")
        subprocess.run(["pdftoppm", "-r", "60", "-png", pdf,
                        os.path.join(output, f"report-{language}-{paper}")], check=True)


def main():
    need("chromium", "tidy", "pdfinfo", "pdftotext", "pdftoppm")
    program, output = sys.argv[1], sys.argv[2]
    os.makedirs(output, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="report-")
    try:
        record = os.path.join(folder, "class.csv")
        with open(record, "w", encoding="utf-8", newline="") as file:
            file.write(class_record())
        for language, locale in [("en", "C.UTF-8"), ("de", "de_DE.UTF-8")]:
            path = os.path.join(folder, f"report-{language}.html")
            environment = dict(os.environ, LANG=locale, LC_ALL=locale, LANGUAGE=language)
            environment.pop("DISPLAY", None)
            written = subprocess.run([program, "--report", record, "--output", path],
                                     capture_output=True, text=True, env=environment, check=False)
            if written.returncode != 0 or written.stdout.strip() != path:
                fail(f"--report in {locale} answered {written.returncode}: {written.stdout}"
                     f"{written.stderr}")
            with open(path, encoding="utf-8") as file:
                page = file.read()
            where = f"the report in {locale}"
            tidy = subprocess.run(["tidy", "-e", "-q", path], capture_output=True, text=True,
                                  check=False)
            if tidy.returncode != 0:
                fail(f"tidy on {where}:\n{tidy.stderr}")
            check_names_nothing_outside(page, where)
            check_requests(folder, page, where)
            check_widths(folder, page, where)
            shot = os.path.join(output, f"report-{language}-1366x768.png")
            chromium("--window-size=1366,768", f"--screenshot={shot}", f"file://{path}")
            if not os.path.exists(shot):
                fail(f"no screenshot of {where}")
            check_print(folder, output, page, where, language)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print(f"PASS: the report in English and German opens, validates, asks for nothing, fits, "
          f"and prints a page for the class and one per learner on A4 and Letter ({output})")


if __name__ == "__main__":
    main()

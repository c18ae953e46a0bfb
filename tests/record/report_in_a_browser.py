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
Then a class of 30, every child with a long name and the most to practise (written by
class_record_writer), in English, German and Polish, printed on A4 and on Letter: the class table
on one page, every name on it, nothing in it cut off, and a page per child after it; and a class of
45 that goes on over a second page under its header again; and the class of 30 over its last
one day, some children with no practice on it.
Leaves the screenshots, the PDFs and their pages as PNG in the folder given, to be looked at.
Usage: report_in_a_browser.py PROGRAM OUTPUT_FOLDER CLASS_RECORD_WRITER
"""
import datetime
import functools
import itertools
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
# The printable width of a page with the report's 10 mm margins, in CSS pixels (96 per inch).
PRINTED_WIDTHS = {"A4": round((210 - 20) / 25.4 * 96), "Letter": round((215.9 - 20) / 25.4 * 96)}
LOCALES = {"en": "C.UTF-8", "de": "de_DE.UTF-8", "pl": "pl_PL.UTF-8"}
# Long names as a class has them, double first names and double family names, the longest
# words of each language; first names times family names give the class.
CLASS_NAMES = {
    "en": (["Christopher-Alexander", "Elizabeth Katherine", "Maximilian Jonathan",
            "Alexandra Charlotte", "Bartholomew", "Gwendolyn Rosalind", "Jacqueline",
            "Nathaniel Frederick", "Evangeline"],
           ["Montgomery-Whitfield", "Fitzgerald-Worthington", "Higginbotham",
            "Featherstonehaugh", "Wolstenholme"]),
    "de": (["Maximilian-Alexander", "Anna-Katharina", "Friederike Johanna", "Konstantin",
            "Hans-Christoph", "Marie-Luise", "Wolfgang Amadeus", "Bartholomäus", "Kunigunde"],
           ["Schwarzenberger-Lichtenstein", "Müller-Lüdenscheidt", "Grünewald-Oberhäuser",
            "Schönfeld", "Hohenzollern-Sigmaringen"]),
    "pl": (["Przemysław", "Małgorzata Agnieszka", "Krzysztof Grzegorz", "Bożydar", "Wiesława",
            "Zdzisław Bartłomiej", "Bolesław", "Jadwiga Władysława", "Mieczysław"],
           ["Brzęczyszczykiewicz", "Szczepańska-Wierzbicka", "Chrząszczewski",
            "Grzegorzewska-Źdźbło", "Konstantynopolitańczyk"]),
}
# The first header of the class table.
TABLE_STARTS = {"en": "Learner", "de": "Kind", "pl": "Uczeń"}
# The class printed: language, paper, children, pages the class table takes.
CLASS_PRINTS = [(language, paper, 30, 1) for language in LOCALES for paper in PRINTED_WIDTHS] + [
    ("en", "A4", 45, 2)]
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
for (const cell of document.body.querySelectorAll("th, td")) {
  if (cell.scrollWidth > cell.clientWidth + 1) {
    wide.push(cell.tagName + " " + JSON.stringify(cell.textContent.slice(0, 40)) + " overflows");
  }
}
if (document.documentElement.scrollWidth > width) wide.push("the page scrolls sideways");
document.body.setAttribute("data-wide", JSON.stringify({width: width, wide: wide.slice(0, 5)}));
</script></body>"""


def check_widths(folder, page, where, papers=None):
    """No element wider than the window at 1366 pixels, nor than the printed page of each
    paper, and no cell whose content it cuts off; the papers alone where named."""
    sizes = [] if papers else [("screen", 1366, False)]
    for name, width, as_printed in sizes + [(paper, width, True) for paper, width in
                                            PRINTED_WIDTHS.items() if not papers or paper in papers]:
        measured = without_csp(page)
        if as_printed:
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


def page_text(pdf, number, layout="-layout"):
    """The text of a page of the PDF, laid out as printed, or with "-raw" in the order drawn."""
    return subprocess.run(["pdftotext", layout, "-f", str(number), "-l", str(number), pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


def printed(folder, page, paper, pdf):
    """The page printed to PDF on the paper, by chromium; its number of pages."""
    path = os.path.join(folder, f"print-{paper}.html")
    with open(path, "w", encoding="utf-8") as printed_page:
        printed_page.write(page.replace("</style>", f"@page{{size:{paper}}}</style>"))
    run = chromium(f"--print-to-pdf={pdf}", "--no-pdf-header-footer", f"file://{path}")
    if not os.path.exists(pdf):
        fail(f"chromium printed no {pdf}: {run.returncode} {run.stderr[-800:]}")
    return pdf_pages(pdf)


def check_print(folder, output, page, where, language):
    for paper in PRINTED_WIDTHS:
        pdf = os.path.join(output, f"report-{language}-{paper}.pdf")
        pages = printed(folder, page, paper, pdf)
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


def report_of(program, record, path, language, *options):
    """The report of the record in the language, written to the path: its page."""
    locale = LOCALES[language]
    environment = dict(os.environ, LANG=locale, LC_ALL=locale, LANGUAGE=language)
    environment.pop("DISPLAY", None)
    written = subprocess.run([program, "--report", record, "--output", path, *options],
                             capture_output=True, text=True, env=environment, check=False)
    if written.returncode != 0 or written.stdout.strip() != path:
        fail(f"--report in {locale} answered {written.returncode}: {written.stdout}"
             f"{written.stderr}")
    with open(path, encoding="utf-8") as file:
        return file.read()


def flat(text):
    return " ".join(text.split())


def check_class_prints(program, writer, folder, output):
    """A class of 30 in each language on each paper: the class table on one page, holding
    every child, nothing in it cut off, then a page for each child; 45 go on over two pages."""
    first_day = (datetime.date.today() - datetime.timedelta(days=22)).isoformat()
    pages_of = {}
    for language, paper, children, class_pages in CLASS_PRINTS:
        where = f"a class of {children} in {language} on {paper}"
        if (language, children) not in pages_of:
            first, family = CLASS_NAMES[language]
            names = [f"{given} {name}" for given, name in
                     itertools.islice(itertools.product(first, family), children)]
            with open(os.path.join(folder, "names.txt"), "w", encoding="utf-8") as listed:
                listed.write("\n".join(names) + "\n")
            record = os.path.join(folder, f"class-{language}-{children}.csv")
            subprocess.run([writer, record, os.path.join(folder, "names.txt"), first_day],
                           check=True, capture_output=True)
            page = report_of(program, record, os.path.join(folder, "class.html"), language)
            pages_of[(language, children)] = (names, page)
        names, page = pages_of[(language, children)]
        if children == 30:
            check_widths(folder, page, where, [paper])
        pdf = os.path.join(output, f"class-{children}-{language}-{paper}.pdf")
        pages = printed(folder, page, paper, pdf)
        if pages != class_pages + children:
            fail(f"{where} prints on {pages} pages, not {class_pages} and one per child")
        # In the order drawn, a name broken over two lines reads whole once the spaces go.
        table = "".join("".join(page_text(pdf, number, "-raw").split())
                        for number in range(1, class_pages + 1))
        missing = [name for name in names if "".join(name.split()) not in table]
        if missing:
            fail(f"{where}: the class table lacks {missing[:3]}")
        if class_pages > 1 and not flat(page_text(pdf, 2)).startswith(TABLE_STARTS[language]):
            fail(f"{where}: the class table goes on without its header")
        first_child = flat(page_text(pdf, class_pages + 1))
        if not any(first_child.startswith(flat(name)) for name in names):
            fail(f"{where}: the page after the class does not start with a child: "
                 f"{first_child[:60]}")
        subprocess.run(["pdftoppm", "-r", "60", "-png", "-f", "1", "-l", str(class_pages + 1),
                        pdf, os.path.join(output, f"class-{children}-{language}-{paper}")],
                       check=True)
    check_period(program, folder, output, os.path.join(folder, "class-de-30.csv"))


def check_period(program, folder, output, record):
    """The class of 30 on yesterday alone, in German: half the children practised then and half
    not; the page validates, says the period in German, lists every child and prints a page
    for the class and one per child."""
    since = datetime.date.today() - datetime.timedelta(days=1)
    path = os.path.join(folder, "period.html")
    page = report_of(program, record, path, "de", "--since", since.isoformat(), "--until",
                     since.isoformat())
    tidy = subprocess.run(["tidy", "-e", "-q", path], capture_output=True, text=True, check=False)
    if tidy.returncode != 0:
        fail(f"tidy on the report of a period:\n{tidy.stderr}")
    months = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
              "Oktober", "November", "Dezember"]
    said = f"{since.day}. {months[since.month - 1]} {since.year} bis"
    made = re.search(r'<p class="made">([^<]*)</p>', page)
    if not made or said not in made.group(1):
        fail(f"the report of a period does not say it began on {said}: {made and made.group(1)}")
    rows = page.count('<th scope="row" rowspan="2"')
    if rows != 30 or "In diesem Zeitraum keine Aufgabe geübt." not in page:
        fail("the report of a period does not list every child, or none without practice in it")
    pdf = os.path.join(output, "period-de-A4.pdf")
    pages = printed(folder, page, "A4", pdf)
    if pages != 31:
        fail(f"the report of a period prints on {pages} A4 pages, not 31")


def main():
    need("chromium", "tidy", "pdfinfo", "pdftotext", "pdftoppm")
    program, output, writer = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(output, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="report-")
    try:
        record = os.path.join(folder, "class.csv")
        with open(record, "w", encoding="utf-8", newline="") as file:
            file.write(class_record())
        for language in ["en", "de"]:
            path = os.path.join(folder, f"report-{language}.html")
            page = report_of(program, record, path, language)
            where = f"the report in {LOCALES[language]}"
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
        check_class_prints(program, writer, folder, output)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print(f"PASS: the report in English and German opens, validates, asks for nothing, fits, "
          f"and prints a page for the class and one per learner on A4 and Letter; a class of 30 "
          f"prints its table on one page in English, German and Polish ({output})")


if __name__ == "__main__":
    main()

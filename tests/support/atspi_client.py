"""What the Python test clients share that drive the real program on a
virtual X display and read it as a screen reader does, over AT-SPI: the
accessibility bus, the program and its window by pid, reads of its
accessibles, the notifications it shows, the window's geometry and pictures,
waits with a deadline and the verdicts.

A wait that passes its deadline fails the client with what did not happen:
nothing here goes on with whatever it has by then. The clients run inside a
session bus of their own (testlib.sh's run_atspi_client)."""

import atexit
import os
import subprocess
import time

# Set once the accessibility bus is up (start), which must be before the
# bindings connect.
pyatspi = None
GLib = None

WAIT_SECONDS = 10.0
# A look at a changing thing is taken this often.
POLL_SECONDS = 0.02
# The window's geometry is settled once it is the same on this many looks
# this far apart (the program fits its size after the frame is known, a
# window manager answers a request later), its picture on two.
GEOMETRY_LOOKS = 4
PICTURE_LOOKS = 2
SETTLED_SECONDS = 0.1

failures = []


class Failure(SystemExit):
    """Ends the client with a verdict of failure."""

    def __init__(self, message):
        super().__init__(f"FAIL: {message}")


def fail(message):
    raise Failure(message)


def check(label, passed, detail):
    """One verdict, printed; the client fails at its end if any failed."""
    print(f"{'PASS' if passed else 'FAIL'}: {label}: {detail}", flush=True)
    if not passed:
        failures.append(label)
    return passed


def exit_code():
    return 1 if failures else 0


def run(*args):
    return subprocess.run(list(args), check=True, capture_output=True, text=True).stdout


def xdotool(*args):
    return run("xdotool", *args)


def pump():
    """Delivers the AT-SPI events that have arrived."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def poll(condition, seconds=WAIT_SECONDS):
    """The first true value CONDITION returns within SECONDS, or None."""
    deadline = time.monotonic() + seconds
    while True:
        if GLib is not None:
            pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(POLL_SECONDS)


def wait_for(what, condition, seconds=WAIT_SECONDS):
    """Waits as poll does; fails with WHAT (what was to happen) once SECONDS
    have passed."""
    value = poll(condition, seconds)
    if not value:
        fail(f"{what} did not happen within {seconds:g} s")
    return value


def _bus_is_up():
    return subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                           "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                          capture_output=True).returncode == 0


def start():
    """Starts the accessibility bus and connects to it; returns pyatspi."""
    global pyatspi, GLib
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    atexit.register(bus.terminate)
    wait_for("the accessibility bus coming up", _bus_is_up)
    import pyatspi as bindings
    from gi.repository import GLib as glib
    pyatspi, GLib = bindings, glib
    return pyatspi


class Program:
    """The real program on Qt's X platform, its X window once mapped. Used as
    a context manager, it is ended at the end, and must end then."""

    def __init__(self, path, *arguments):
        self.process = subprocess.Popen([path, *arguments],
                                        env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
        self.pid = self.process.pid

        # Looked for here: xdotool's --sync waits half a second between looks.
        def windows():
            if self.process.poll() is not None:
                fail(f"the program (pid {self.pid}) ended with {self.process.returncode}"
                     " before it mapped a window")
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                                  capture_output=True, text=True).stdout.split()
        mapped = poll(windows, 20)
        if not mapped:
            self.end()
            fail(f"the program (pid {self.pid}) mapped no window within 20 s")
        self.window = mapped[0]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.end()

    def focus(self):
        xdotool("windowfocus", "--sync", self.window)

    def end(self, seconds=10):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail(f"the program did not end within {seconds} s of being asked to")

    def applications(self):
        """The program's applications in the AT-SPI tree: with the GTK
        platform theme, GTK's bridge shows one of its own beside Qt's."""
        def found():
            return [app for app in pyatspi.Registry.getDesktop(0)
                    if app is not None and app.get_process_id() == self.pid and app.childCount]
        return wait_for("the program showing its window over AT-SPI", found)

    def application(self):
        """The program's application that shows its window, Qt's."""
        def found():
            return next((app for app in self.applications()
                         if find(app, lambda node: node.getRole() == pyatspi.ROLE_NOTIFICATION)),
                        None)
        return wait_for("the program's window with its notification over AT-SPI", found)

    def accessibles(self):
        """Every showing accessible of the program with a name, by name."""
        named = {}

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.getState().contains(pyatspi.STATE_SHOWING) and child.name:
                    named.setdefault(child.name, child)
                walk(child)
        for app in self.applications():
            walk(app)
        return named


def find(node, test):
    """The first accessible under NODE, NODE itself included, that passes TEST."""
    if test(node):
        return node
    for child in node:
        if child is not None and (found := find(child, test)) is not None:
            return found
    return None


def find_all(node, test):
    """Every accessible under NODE, NODE itself included, that passes TEST."""
    found = [node] if test(node) else []
    for child in node:
        if child is not None:
            found += find_all(child, test)
    return found


def text_of(accessible):
    accessible.clearCache()
    return accessible.queryText().getText(0, -1)


# The program's words for a box's column and line, as its boxes are named:
# "first line, tens column", "top number, ones column".
COLUMNS = ["ones", "tens", "hundreds", "thousands", "ten thousands", "hundred thousands",
           "millions"]
LINES = ["first line", "second line", "third line"]


def factor_box_names(which, digits):
    """The boxes of a factor of DIGITS digits, '<which>' the top or the bottom
    number, from its leftmost digit."""
    return [f"{which}, {COLUMNS[column]} column" for column in reversed(range(digits))]


def answer_box_name(step, multiplier):
    """The answer box a step of the written method (written_method.Step)
    fills, on the sheet of a product by MULTIPLIER."""
    working = len(str(multiplier))
    line = "answer line" if step.line > working else LINES[step.line - 1]
    return f"{line}, {COLUMNS[step.column]} column"


def factor(boxes, which):
    """The number whose boxes (by name) are named '<which>, <column> column'."""
    value = 0
    for column, name in enumerate(COLUMNS):
        if (box := boxes.get(f"{which}, {name} column")) is not None:
            value += int(text_of(box)) * 10 ** column
    return value


def has_state(accessible, state):
    accessible.clearCache()
    return accessible.getState().contains(state)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class Heard:
    """What the program shows a screen reader: each showing of its
    notification, with the text it has then, and the focus moving. Made
    before the program starts, so that the program knows someone listens."""

    def __init__(self):
        self.announcements = []
        self.focus_moves = 0
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def _on_showing(self, event):
        source = event.source
        if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            # Without this, the name read is the one the client saw last time.
            source.clearCache()
            self.announcements.append(source.name)

    def _on_focus(self, event):
        if event.detail1:
            self.focus_moves += 1

    def wait_for_announcement(self, what, count=1):
        """Waits until COUNT announcements have been heard since the last take."""
        wait_for(what, lambda: len(self.announcements) >= count)

    def take(self, through=None):
        """The announcements heard since the last take. Given an accessible of
        the program, first asks it for its name, so that whatever the program
        said before it answers has been heard."""
        if through is not None:
            through.clearCache()
            _ = through.name
        pump()
        heard, self.announcements = self.announcements, []
        return heard

    def after_sentinel(self, what):
        """Presses Tab and returns the announcements heard once its move of the
        focus is: the program handles keys in order, so whatever the keys
        before it said has been heard by then."""
        moves = self.focus_moves
        xdotool("key", "Tab")
        wait_for(f"the focus moving with Tab after {what}", lambda: self.focus_moves > moves)
        return self.take()


def outer_geometry(window):
    """The window with its frame, as (x, y, width, height)."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    width, height = int(values["Width"]), int(values["Height"])
    frame = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(part) for part in frame.split("=")[1].split(",")) \
        if "=" in frame else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def _settled(look, what, seconds, count):
    """LOOK's value once it is the same on COUNT looks SETTLED_SECONDS apart."""
    looks = [look()]
    deadline = time.monotonic() + seconds
    while len(looks) < count or any(one != looks[-1] for one in looks[-count:]):
        if time.monotonic() > deadline:
            fail(f"{what} did not settle within {seconds:g} s")
        time.sleep(SETTLED_SECONDS)
        looks.append(look())
    return looks[-1]


def settled_geometry(window, before=None, seconds=5.0, looks=GEOMETRY_LOOKS):
    """The outer geometry once it has stopped changing (the same on LOOKS
    looks); given the geometry from before a request, once it has changed
    from that first."""
    if before is not None:
        wait_for(f"the window leaving {before}",
                 lambda: outer_geometry(window) != before, seconds)
    return _settled(lambda: outer_geometry(window), "the window's geometry", seconds, looks)


def screen_size():
    values = {}
    for line in run("xwininfo", "-root").splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return int(values["Width"]), int(values["Height"])


def screenshot():
    """The whole screen, as a PIL image."""
    from PIL import ImageGrab
    return ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")


def region_of(picture, region):
    """What PICTURE shows of REGION ((x, y, width, height), or all of it), to
    compare with another look."""
    if region is None:
        return picture.tobytes()
    x, y, width, height = region
    return picture.crop((x, y, x + width, y + height)).tobytes()


def settled_screenshot(what, region=None, before=None, seconds=5.0):
    """The screen's pixels once what it shows of REGION has stopped changing;
    given what it showed of REGION before (region_of), once that has changed
    first. WHAT names what is drawn."""
    last = {}

    def look():
        last["picture"] = screenshot()
        return region_of(last["picture"], region)
    if before is not None:
        wait_for(f"the window drawing {what}", lambda: look() != before, seconds)
    _settled(look, f"the drawing of {what}", seconds, PICTURE_LOOKS)
    return last["picture"].load()

# SPDX-License-Identifier: MIT
"""The program's accessible tree, read over AT-SPI as a screen reader reads it.

Qt on Linux speaks AT-SPI over D-Bus. start_bus() gives an X session a D-Bus session bus of its
own and starts on it the AT-SPI bus launcher (which runs the accessibility bus) and the registry,
each a child of the session, so they end with it, also when the test dies; the program is then
started with `app_env`. Tree(pid) reads that program's windows through pyatspi (Debian's
python3-pyatspi), which is imported only once the bus is there: libatspi finds the accessibility
bus once, when it is first used, from AT_SPI_BUS_ADDRESS.

Every call that waits is bounded: the start-up waits by wait_until, each D-Bus call of dbus-send
by its reply timeout, and libatspi's own calls by its timeout (pyatspi.setTimeout below).
"""

import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import typing

from xsession import TIMEOUT_SCALE, DesktopError, wait_until

TOOLS = ("dbus-daemon", "dbus-send")
# The launcher and the registry are not on the PATH; Debian keeps them here.
HELPER_DIRS = ("/usr/libexec", "/usr/lib/at-spi2-core")
LAUNCHER, REGISTRY = "at-spi-bus-launcher", "at-spi2-registryd"
REGISTRY_NAME = "org.a11y.atspi.Registry"


def _helper(name):
    for folder in HELPER_DIRS:
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    return None


def unavailable():
    """Why the accessible tree cannot be read here (a tool or module missing), or None."""
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    missing += [name for name in (LAUNCHER, REGISTRY) if _helper(name) is None]
    if missing:
        return f"not installed: {' '.join(missing)} (scripts/test installs it)"
    if importlib.util.find_spec("pyatspi") is None:
        # Debian installs it for its own Python; a pyenv or virtualenv python3 does not see it
        return (f"this Python ({sys.executable}) cannot import pyatspi "
                "(Debian's python3-pyatspi, for /usr/bin/python3; scripts/test installs it)")
    return None


class Bus:
    """The session bus and the accessibility bus of one X session (see start_bus)."""

    def __init__(self, session, a11y):
        self.session = session
        self.a11y = a11y
        # What the program needs to join them: Qt asks the session bus for the accessibility
        # bus (given AT_SPI_BUS_ADDRESS as well, Qt 6.4 joins it but never registers with the
        # registry), and reads its tree out only to a listener that asked for it, unless told
        # to always.
        self.app_env = {"DBUS_SESSION_BUS_ADDRESS": session,
                        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def tree(self, pid):
        return Tree(pid)


def _dbus_send(address, dest, path, method, *args):
    """One method call; its reply as dbus-send prints it (literal), or None on any error."""
    try:
        result = subprocess.run(
            ["dbus-send", f"--bus={address}", "--print-reply=literal",
             f"--reply-timeout={int(2000 * TIMEOUT_SCALE)}", f"--dest={dest}", path, method,
             *args], capture_output=True, text=True, timeout=5 * TIMEOUT_SCALE)
    except subprocess.TimeoutExpired:
        return None
    return result.stdout.strip() if result.returncode == 0 else None


def _name_has_owner(address, name):
    return _dbus_send(address, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                      "org.freedesktop.DBus.NameHasOwner", f"string:{name}") == "boolean true"


def start_bus(x):
    """Starts the buses and the registry inside X SESSION x and returns the Bus once the registry
    answers; sets this process's environment so that Tree reads from them."""
    runtime = x.env["XDG_RUNTIME_DIR"]
    log_path = os.path.join(runtime, "atspi.log")
    log = open(log_path, "ab")

    def started(what, probe, timeout=10):
        try:
            return wait_until(what, probe, timeout)
        except DesktopError as error:
            log.flush()
            with open(log_path, "rb") as f:
                raise DesktopError(f"{error}: {f.read().decode(errors='replace')}") from None

    session = f"unix:path={runtime}/session-bus"
    x.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--address={session}"],
            stdout=log, stderr=log)
    started("the session bus", lambda: _dbus_send(
        session, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.GetId"))

    # The launcher runs the accessibility bus as a child of its own and ends it on SIGTERM; a
    # SIGKILL would leave that bus running.
    env = {"DBUS_SESSION_BUS_ADDRESS": session}
    x.spawn([_helper(LAUNCHER), "--launch-immediately", "--a11y=1"], env=env,
            death_signal=signal.SIGTERM, stdout=log, stderr=log)
    # Asked before the launcher owns its name, the bus would start a second launcher of its own.
    started("the AT-SPI bus launcher", lambda: _name_has_owner(session, "org.a11y.Bus"))
    a11y = started("the accessibility bus", lambda: _dbus_send(
        session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"))

    env["AT_SPI_BUS_ADDRESS"] = a11y
    x.spawn([_helper(REGISTRY)], env=env, stdout=log, stderr=log)
    started("the AT-SPI registry", lambda: _name_has_owner(a11y, REGISTRY_NAME))

    os.environ.update(env)
    return Bus(session, a11y)


class Node(typing.NamedTuple):
    """One accessible object as a screen reader meets it."""
    role: str  # AT-SPI's role name: "push button", "text", "combo box", "menu item"…
    name: str
    text: typing.Optional[str]  # the content, for objects with a text (a field, a label)
    focused: bool
    description: str  # what a screen reader adds to the name
    path: str  # where it stands: the roles and names from its window down, for messages


class Window(typing.NamedTuple):
    role: str
    name: str
    nodes: typing.List[Node]  # the objects a person can reach, in the tree's order


def describe(role, name):
    return f"{role} {name!r}" if name else role


class Tree:
    """The accessible tree of the program with process id PID."""

    def __init__(self, pid):
        import pyatspi  # only now: see the module's comment
        self._at = pyatspi
        # libatspi's own bound on each call, and on the first calls to a starting program
        pyatspi.setTimeout(int(3000 * TIMEOUT_SCALE), int(15000 * TIMEOUT_SCALE))
        self._pid = pid

    def _application(self):
        desktop = self._at.Registry.getDesktop(0)
        desktop.clear_cache()
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            if child is not None and child.get_process_id() == self._pid:
                # read afresh each time: nothing here dispatches the events that keep a cache true
                child.clear_cache()
                return child
        return None

    def _showing(self, node):
        return node.getState().contains(self._at.STATE_SHOWING)

    def _top_level(self, title):
        app = self._application()
        if app is None:
            return None
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.name == title and self._showing(child):
                return child
        return None

    def window(self, title, timeout=10):
        """The shown window titled TITLE with the objects a person can reach in it: those shown,
        and the items of its menus (not shown until a menu opens)."""
        try:
            root = wait_until(f"the accessible window {title!r}",
                              lambda: self._safely(lambda: self._top_level(title)), timeout)
            nodes = []
            self._collect(root, describe(root.getRoleName(), root.name), False, nodes)
            return Window(root.getRoleName(), root.name, nodes)
        except self._at_errors() as error:
            raise DesktopError(f"reading the accessible tree of {title!r}: {error}") from None

    def _collect(self, parent, path, in_menu, nodes):
        for index in range(parent.childCount):
            child = parent.getChildAtIndex(index)
            if child is None:
                continue
            if not (in_menu or self._showing(child)):
                continue  # a hidden control and all inside it
            role, name = child.getRoleName(), child.name
            here = f"{path} > {describe(role, name)}"
            nodes.append(Node(role, name, self._text(child),
                              child.getState().contains(self._at.STATE_FOCUSED),
                              child.description or "", here))
            self._collect(child, here, in_menu or role == "menu bar", nodes)

    @staticmethod
    def _text(node):
        try:
            text = node.queryText()
        except NotImplementedError:
            return None
        return text.getText(0, -1)

    def _at_errors(self):
        from gi.repository import GLib
        return (GLib.GError, RuntimeError)

    def _safely(self, probe):
        # a window that is being destroyed or created can fail a call: try again
        try:
            return probe()
        except self._at_errors():
            return None

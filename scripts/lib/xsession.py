# SPDX-License-Identifier: MIT
"""A private X desktop for the desktop tests, the screenshots and the start-up benchmark.

Xvfb on a free display number (starts serialised, so parallel runs never collide), the
openbox window manager (without one no window ever gets the keyboard focus), and a US + Russian
keyboard map (xdotool silently drops letters that the map lacks). Windows are found by their
exact titles by polling, since `xdotool search --sync` polls only twice a second and can miss a
title set after the window is mapped. Keys go through XTEST, so the program sees the same events
as from a real keyboard. Every child dies with the session, also when the test itself is killed.
"""

import ctypes
import fcntl
import os
import shutil
import signal
import subprocess
import tempfile
import time

# Sanitized builds start and run several times slower; every timeout is multiplied by this.
TIMEOUT_SCALE = float(os.environ.get("VORNEL_TIMEOUT_SCALE", "1"))
# Display numbers from here on are ours to try; a desktop session keeps to the low ones.
FIRST_DISPLAY = 140
POLL_SECONDS = 0.05
TOOLS = ("Xvfb", "openbox", "xdotool", "xclip", "xprop", "setxkbmap")


class DesktopError(Exception):
    """The desktop did not reach the state a step waited for."""


def die_with_parent(death_signal=signal.SIGKILL):
    """Run in a child before its program starts (preexec_fn): PR_SET_PDEATHSIG, the kernel sends
    SIGKILL (or DEATH_SIGNAL) to the child when this process dies, however it dies, so no Xvfb,
    openbox or program outlives it."""
    ctypes.CDLL(None, use_errno=True).prctl(1, death_signal)


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def missing_locales(names):
    """The NAMES that `locale -a` does not list (it lists ru_RU.UTF-8 as ru_RU.utf8)."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
    generated = {line.strip().lower() for line in listed.splitlines()}
    return [name for name in names if name.lower().replace("utf-8", "utf8") not in generated]


def locale_available(name):
    return not missing_locales([name])


# The exit status ctest counts as a skip for the desktop tests (SKIP_RETURN_CODE in
# tests/e2e/CMakeLists.txt); tests/e2e/with_tools.py answers a missing validator through it.
SKIP_EXIT = 77


def unavailable(lang):
    """Why the desktop cannot be run here (a tool not installed, LANG not generated), or None."""
    missing = missing_tools()
    if missing:
        return f"not installed: {' '.join(missing)} (scripts/test installs it)"
    if not locale_available(lang):
        return f"the locale {lang} is not generated (scripts/test generates it)"
    return None


def skip_or_fail(reason):
    """Prints REASON and returns the exit status: a skip in a plain ctest, a failure where
    VORNEL_REQUIRE_TOOLS=1 asks for the whole suite (scripts/test and CI set it)."""
    if os.environ.get("VORNEL_REQUIRE_TOOLS") == "1":
        print(f"FAIL: {reason}; VORNEL_REQUIRE_TOOLS=1 makes this a failure, not a skip")
        return 1
    print(f"SKIP: {reason}")
    return SKIP_EXIT


def wait_until(what, probe, timeout):
    """Polls PROBE until it returns something true and returns that; raises after TIMEOUT s."""
    deadline = time.monotonic() + timeout * TIMEOUT_SCALE
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise DesktopError(f"timed out after {timeout * TIMEOUT_SCALE:.1f} s waiting for {what}")
        time.sleep(POLL_SECONDS)


class XSession:
    """Use as a context manager: the desktop exists inside the `with` block only."""

    def __init__(self, size="1024x768", display=None):
        """DISPLAY names a desktop that already runs, with its window manager (the one
        scripts/wine-run --command gives its command): the session uses it as it is, and leaves
        it running when it closes."""
        self.size = size
        self.display = display
        self._own_display = display is None
        self._children = []
        self._tmp = tempfile.TemporaryDirectory(prefix="vornel-x-")
        self.env = None

    def __enter__(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(sig, _exit_on_signal)
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start(self):
        if self._own_display:
            self.display = self._start_xvfb()
        runtime = os.path.join(self._tmp.name, "runtime")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("LC_", "QT_", "WAYLAND_")) and k not in ("LANG", "LANGUAGE")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8",
                   HOME=self._tmp.name)
        self.env = env
        if not self._own_display:
            return

        wm_log_path = os.path.join(self._tmp.name, "openbox.log")
        with open(wm_log_path, "wb") as wm_log:
            self.spawn(["openbox"], stdout=wm_log, stderr=wm_log)
        # a window manager announces itself on the root window once it manages the screen
        try:
            wait_until("openbox", lambda: b"window id" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout, 15)
        except DesktopError as error:
            with open(wm_log_path, "rb") as wm_log:
                raise DesktopError(f"{error} on {self.display}: {wm_log.read().decode()}") from None
        self.run(["setxkbmap", "us,ru"])

    def _start_xvfb(self):
        """Starts Xvfb on a free display and returns its name once clients can connect.

        The display number is chosen here, not by Xvfb's -displayfd: with another server on the
        first number it tries, this Xvfb sometimes loses the descriptor it was to report on
        ("Cannot write display number") and exits. Our starts are serialised through a lock file,
        numbers with a lock file or socket are skipped, and a server that dies or takes no
        client is replaced by one on the next number."""
        lock_path = os.path.join(tempfile.gettempdir(), "vornel-xvfb-start.lock")
        try:
            lock = open(lock_path, "a")
            fcntl.flock(lock, fcntl.LOCK_EX)
        except OSError:
            lock = None
        try:
            tries = 0
            for number in range(FIRST_DISPLAY, FIRST_DISPLAY + 200):
                if any(os.path.exists(path) for path in
                       (f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}")):
                    continue
                display = f":{number}"
                server = self._spawn_raw(
                    ["Xvfb", display, "-screen", "0", f"{self.size}x24", "-nolisten", "tcp",
                     "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                if self._accepts_clients(server, display):
                    return display
                server.kill()
                server.wait()
                tries += 1
                if tries == 3:
                    break
            raise DesktopError("Xvfb did not start")
        finally:
            if lock:
                lock.close()

    @staticmethod
    def _accepts_clients(server, display):
        deadline = time.monotonic() + 10 * TIMEOUT_SCALE
        while time.monotonic() < deadline and server.poll() is None:
            probe = subprocess.run(["xprop", "-display", display, "-root", "_NET_SUPPORTED"],
                                   capture_output=True)
            if probe.returncode == 0:
                return True
            time.sleep(POLL_SECONDS)
        return False

    def spawn(self, argv, env=None, death_signal=signal.SIGKILL, **kwargs):
        """Starts a program on this display; it is killed when the session closes. A program
        that starts children of its own and ends them on SIGTERM is given that as DEATH_SIGNAL,
        so it ends them also when the test dies. A variable that ENV maps to None is unset."""
        full_env = dict(self.env)
        full_env.update(env or {})
        full_env = {name: value for name, value in full_env.items() if value is not None}
        return self._spawn_raw(argv, env=full_env, death_signal=death_signal, **kwargs)

    def _spawn_raw(self, argv, death_signal=signal.SIGKILL, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        child = subprocess.Popen(argv, preexec_fn=lambda: die_with_parent(death_signal),
                                 **kwargs)
        self._children.append(child)
        return child

    def close(self):
        for child in reversed(self._children):
            if child.poll() is None:
                child.terminate()
        for child in reversed(self._children):
            try:
                child.wait(timeout=3)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()
        self._children.clear()
        self._tmp.cleanup()

    # --- X clients -----------------------------------------------------------------------------

    def run(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=30 * TIMEOUT_SCALE)
        if check and result.returncode != 0:
            raise DesktopError(f"{' '.join(argv)} failed: {result.stderr.decode(errors='replace')}")
        return result

    def xdotool(self, *args):
        return self.run(["xdotool", *args], check=False)

    def visible_windows(self):
        """(window id, title) of every mapped window that has a title."""
        result = self.xdotool("search", "--onlyvisible", "--name", ".")
        windows = []
        for wid in result.stdout.decode().split():
            name = self.xdotool("getwindowname", wid)
            if name.returncode == 0:
                windows.append((wid, name.stdout.decode("utf-8", errors="replace").rstrip("\n")))
        return windows

    def windows_titled(self, title):
        return [wid for wid, name in self.visible_windows() if name == title]

    def wait_window(self, title, timeout=10):
        """The id of the mapped window with exactly this title, once there is one."""
        def probe():
            found = self.windows_titled(title)
            return found[0] if found else None
        try:
            return wait_until(f"a window titled {title!r}", probe, timeout)
        except DesktopError as error:
            raise DesktopError(f"{error}; shown: {self.titles()}") from None

    def wait_gone(self, title, timeout=10):
        try:
            wait_until(f"the window {title!r} to close", lambda: not self.windows_titled(title),
                       timeout)
        except DesktopError as error:
            raise DesktopError(f"{error}; shown: {self.titles()}") from None

    def popups(self):
        """The ids of the shown windows that no window manager frames, such as an open menu."""
        found = self.xdotool("search", "--onlyvisible", "--maxdepth", "1", "--class", ".")
        return found.stdout.decode().split()

    def titles(self):
        return sorted(name for _, name in self.visible_windows() if name != "Openbox")

    def active_window(self):
        result = self.xdotool("getactivewindow")
        return result.stdout.decode().strip() if result.returncode == 0 else None

    def wait_active(self, wid, timeout=10):
        """Waits until the window manager has given WID the focus."""
        wait_until(f"window {wid} to get the focus", lambda: self.active_window() == wid, timeout)

    def activate(self, wid, timeout=10):
        """Gives WID the focus, as a click on its title bar would."""
        if self.active_window() != wid:
            self.xdotool("windowactivate", wid)
        self.wait_active(wid, timeout)

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "40", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "40", text])

    # --- selections ----------------------------------------------------------------------------

    def selection(self, which="clipboard", target="UTF8_STRING"):
        """The text on the X selection (clipboard or primary), in the form TARGET names (such as
        text/html); None when nobody holds text in that form.

        An owner that gives the selection up while xclip asks may leave the question unanswered,
        and xclip waits for ever (Wine's did, emptying its clipboard on a busy machine): each
        question has a few seconds, and one that times out is asked again."""
        argv = ["xclip", "-o", "-selection", which, "-t", target]
        for _ in range(5):
            try:
                result = subprocess.run(argv, env=self.env, capture_output=True,
                                        timeout=3 * TIMEOUT_SCALE)
            except subprocess.TimeoutExpired:
                continue
            if result.returncode != 0:
                return None
            return result.stdout.decode("utf-8", errors="replace")
        raise DesktopError(f"the owner of the {which} selection answered none of 5 questions")

    def set_selection(self, text, which="primary"):
        """Puts TEXT on a selection; xclip keeps serving it until another client takes it."""
        child = self.spawn(["xclip", "-i", "-selection", which, "-loops", "0"],
                           stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        child.communicate(text.encode(), timeout=10 * TIMEOUT_SCALE)

    def frame_of(self, wid):
        """The window manager's frame around WID (title bar and border), found up the tree."""
        while True:
            tree = self.run(["xwininfo", "-tree", "-id", wid]).stdout.decode()
            parent = next(line for line in tree.splitlines() if "Parent window id:" in line)
            if "(the root window)" in parent:
                return wid
            wid = parent.split(":", 1)[1].split()[0]

    def screenshot(self, wid, path):
        """Saves the window with its frame as PNG, with ImageMagick."""
        self.run(["import", "-window", self.frame_of(wid), path])


def _exit_on_signal(signum, _frame):
    # Turns a kill into a normal exit, so the `with` block closes the desktop.
    raise SystemExit(128 + signum)


if __name__ == "__main__":
    # xsession.py --missing-locales NAME...: prints the locales not generated, one a line (the
    # scripts generate those)
    import sys
    if sys.argv[1:2] != ["--missing-locales"]:
        sys.exit("usage: xsession.py --missing-locales NAME...")
    print("\n".join(missing_locales(sys.argv[2:])))

#!/usr/bin/python3
"""The web page in a real browser (headless Chromium, started here) against rescombo-cli: the same
inputs give the same report lines and the same CSV, byte for byte, and the same refusals.

    page_test.py PAGE_DIR RESCOMBO_CLI [unittest options]

PAGE_DIR is the folder scripts/web builds (build-web). Screenshots go to $RESCOMBO_WEB_SCREENSHOTS
when it is set (docs/ for the README), else to a temporary folder.
"""
import csv as csv_module
import functools
import io
import http.server
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

PAGE_DIR = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
CLI = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
SETTLE_SECONDS = 60

PARTS = "# drawer 3\n4k7   0805  x100\n10.2\n1M\n330\n2k2\n68\n"
PARTS_WITH_BAD_LINE = "4k7\n10.2\n4k7x\n1M\n"

# The page's address settings, and the same inputs as rescombo-cli's arguments.
LOOKUPS = [
    ("E6 series", {"t": "4k7", "e": "E6"}, ["-e", "E6", "4k7"]),
    ("E12 parallel", {"t": "1k5", "e": "E12", "c": "parallel"}, ["-e", "E12", "-c", "parallel", "1k5"]),
    ("E24 default", {"t": "1200"}, ["1200"]),
    ("E24+E96 parallel", {"t": "28366", "e": "E24+E96", "c": "parallel"},
     ["-e", "E24+E96", "-c", "parallel", "28366"]),
    ("E48 series with tolerance and voltage", {"t": "10k", "e": "E48", "tol": "0.25", "v": "12"},
     ["-e", "E48", "-t", "0.25", "--voltage", "12", "10k"]),
    ("E96 parallel", {"t": "2M2", "e": "E96", "c": "parallel"}, ["-e", "E96", "-c", "parallel", "2M2"]),
    ("E192 series", {"t": "470R", "e": "E192"}, ["-e", "E192", "470R"]),
    ("no combination", {"t": "10999999", "e": "E6", "tol": "0"}, ["-e", "E6", "-t", "0", "10999999"]),
    ("three in series", {"t": "4k7", "n": "3", "limit": "12"}, ["-r", "3", "-l", "12", "4k7"]),
    ("three in parallel, all listed", {"t": "27", "n": "3", "c": "parallel", "e": "E12", "tol": "0.1", "limit": "0"},
     ["-r", "3", "-c", "parallel", "-e", "E12", "-t", "0.1", "-l", "0", "27"]),
    ("three in E192, cut at the default limit", {"t": "12345", "n": "3", "e": "E192"},
     ["-r", "3", "-e", "E192", "12345"]),
    ("four in series", {"t": "4321", "n": "4", "e": "E12", "limit": "20"}, ["-r", "4", "-e", "E12", "-l", "20", "4321"]),
    ("four in parallel, nothing within", {"t": "12345", "n": "4", "e": "E6", "c": "parallel", "tol": "0"},
     ["-r", "4", "-e", "E6", "-c", "parallel", "-t", "0", "12345"]),
    ("best of one to four, three of each", {"t": "1234", "n": "best", "tol": "0.1"},
     ["-r", "best", "-t", "0.1", "1234"]),
    ("best of one to four in E12, five of each", {"t": "4k7", "n": "best", "e": "E12", "limit": "5"},
     ["-r", "best", "-e", "E12", "-l", "5", "4k7"]),
    ("parts list", {"t": "5k", "parts": PARTS, "tol": "5"}, ["--parts", "{parts}", "-t", "5", "5k"]),
    ("parts list, three in parallel", {"t": "50", "parts": PARTS, "n": "3", "c": "parallel"},
     ["--parts", "{parts}", "-r", "3", "-c", "parallel", "50"]),
    ("divider", {"mode": "divider", "vin": "5", "vout": "3.3"}, ["divider", "--vin", "5", "--vout", "3.3"]),
    ("divider, every field", {"mode": "divider", "vin": "12", "vout": "1.25", "tol": "0.5", "tmin": "10k",
                              "tmax": "470k", "ptol": "0.1", "limit": "7", "e": "E96"},
     ["-e", "E96", "-l", "7", "divider", "--vin", "12", "--vout", "1.25", "-t", "0.5", "--total-min", "10k",
      "--total-max", "470k", "--part-tolerance", "0.1"]),
    ("divider over parts", {"mode": "divider", "vin": "3.3", "vout": "1.8", "parts": PARTS, "tol": "10"},
     ["--parts", "{parts}", "divider", "--vin", "3.3", "--vout", "1.8", "-t", "10"]),
    ("the usual span in other words", {"t": "4k7", "span": "10R-1000k", "n": "3"},
     ["--span", "10R-1000k", "-r", "3", "4k7"]),
    ("a parts list, whatever the span", {"t": "5k", "parts": PARTS, "span": "0.1-10M"}, ["--parts", "{parts}", "5k"]),
]

# Inputs both refuse: the page shows the command line's own words for them and no report, naming a
# field as the page labels it where the command line names its option.
REFUSALS = [
    ("glued letter", {"t": "4k7x"}, ["4k7x"]),
    ("sign", {"t": "-1200"}, ["--", "-1200"]),
    ("exponent", {"t": "1e3"}, ["1e3"]),
    ("finer than a milliohm", {"t": "0.0005"}, ["0.0005"]),
    ("voltage with a unit", {"t": "4k7", "v": "3V"}, ["--voltage", "3V", "4k7"]),
    ("negative tolerance", {"t": "4k7", "tol": "-1"}, ["--tolerance", "-1", "4k7"]),
    ("limit in fractions", {"t": "4k7", "n": "3", "limit": "1.5"}, ["-r", "3", "--limit", "1.5", "4k7"]),
    ("zero", {"t": "0"}, ["0"]),
    ("above the range", {"t": "200M"}, ["200M"]),
    ("Vout above Vin", {"mode": "divider", "vin": "3.3", "vout": "5"}, ["divider", "--vin", "3.3", "--vout", "5"]),
    ("totals crossed", {"mode": "divider", "vin": "5", "vout": "3.3", "tmin": "1M", "tmax": "1k"},
     ["divider", "--vin", "5", "--vout", "3.3", "--total-min", "1M", "--total-max", "1k"]),
    ("total above 100M", {"mode": "divider", "vin": "5", "vout": "3.3", "tmax": "200M"},
     ["divider", "--vin", "5", "--vout", "3.3", "--total-max", "200M"]),
    ("total finer than a milliohm", {"mode": "divider", "vin": "5", "vout": "3.3", "tmin": "0.0005"},
     ["divider", "--vin", "5", "--vout", "3.3", "--total-min", "0.0005"]),
    ("Vin not a number", {"mode": "divider", "vin": "5V", "vout": "3.3"}, ["divider", "--vin", "5V", "--vout", "3.3"]),
    ("negative divider tolerance", {"mode": "divider", "vin": "5", "vout": "3.3", "tol": "-1"},
     ["divider", "--vin", "5", "--vout", "3.3", "--tolerance", "-1"]),
    ("part tolerance of 100", {"mode": "divider", "vin": "5", "vout": "3.3", "ptol": "100"},
     ["divider", "--vin", "5", "--vout", "3.3", "--part-tolerance", "100"]),
    ("span not offered", {"t": "4k7", "span": "2-10M"}, ["--span", "2-10M", "4k7"]),
    ("divider's span in milli", {"mode": "divider", "vin": "5", "vout": "3.3", "span": "1m-1M"},
     ["--span", "1m-1M", "divider", "--vin", "5", "--vout", "3.3"]),
]

# A list of targets given to Fewest values, and rescombo-cli fewest's options for the same inputs. The
# own tolerances (a third word) and a skipped line are read as rescombo-cli fewest --import reads them.
BOARD = "4700 R1\n2200 R2\n10000 R3\n1000 R4\n3300 R5\n6800 R6\n15000 R7\n470 R8\n5100 R9\n"
OWN_TOLERANCES = "1000 R1\n1200 R2 20%\n4700 R3 fit\n4k7x R4\n1010 R5 0,5%\n33k2 R6\n"
FEWEST = [
    ("E24, series or parallel", BOARD, {}, []),
    ("E96 in series, tolerance typed with a comma", BOARD, {"e": "E96", "connect": "series", "tol": "0,5"},
     ["-e", "E96", "-c", "series", "-t", "0,5"]),
    ("parts in parallel, own tolerances and a skipped line", OWN_TOLERANCES, {"parts": PARTS, "connect": "parallel"},
     ["--parts", "{parts}", "-c", "parallel"]),
]
# Targets that keep the solver busy for a minute: spread over a decade, E24 at 1 %.
BUSY_LIST = "".join(f"{1000 + (i * 7919) % 9000}\n" for i in range(400))

FIELDS = {"--vin": "Vin", "--vout": "Vout", "--total-min": "Total min", "--total-max": "Total max",
          "--tolerance": "Tolerance", "--part-tolerance": "Part tolerance", "--voltage": "Voltage", "--limit": "Limit",
          "--span": "Span"}


def in_page_words(message):
    """The command line's message with each option named as the page's field."""
    return " ".join(FIELDS.get(word, word) for word in message.split(" "))


def page_url(settings, base=None):
    base = base or (PAGE_DIR / "index.html").as_uri()
    return base + "?" + urllib.parse.urlencode(settings, quote_via=urllib.parse.quote)


class Browser:
    """One headless Chromium for the whole run."""

    def __init__(self):
        options = webdriver.ChromeOptions()
        for argument in ["--headless", "--no-sandbox", "--disable-gpu", "--window-size=1280,1000"]:
            options.add_argument(argument)
        options.binary_location = "/usr/bin/chromium"
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def settle(self):
        """Waits until the page shows the answer to its latest settings."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while self.script("return document.body.dataset.settled") != "yes":
            if time.monotonic() > deadline:
                raise AssertionError("the page did not settle")
            time.sleep(0.02)

    def open(self, url):
        self.driver.get(url)
        self.settle()

    def report(self):
        return self.script("return document.getElementById('report').textContent")

    def message(self):
        return self.script("return document.getElementById('message').textContent")

    def downloaded(self, link_id):
        # Blurred first: a link that kept the focus from an earlier report fires no focus event.
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const link = document.getElementById(arguments[0]); link.blur(); link.focus();"
            "fetch(link.href).then(r => r.text())"
            ".then(done, e => done('fetch failed: ' + e));", link_id)

    def table(self):
        """The table's headings and rows as shown, without the copy column and the forms' drawings."""
        return self.script(
            "return [...document.querySelectorAll('#table tr')].filter(r => r.cells.length > 1)"
            ".map(r => [...r.cells].slice(0, -1).map(c => [...c.childNodes].filter(n => n.nodeType === Node.TEXT_NODE)"
            ".map(n => n.textContent).join('')))")

    def field(self, name):
        return self.driver.find_element(By.ID, name)

    def text_of(self, element_id):
        return self.script("return document.getElementById(arguments[0]).textContent", element_id)

    def wait_for(self, condition, *arguments):
        """Waits until the script condition holds."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while not self.script("return " + condition, *arguments):
            if time.monotonic() > deadline:
                raise AssertionError("the page never had " + condition)
            time.sleep(0.01)

    def type_in_page(self, element_id, keys):
        """Types into a field from within the page, on the page's own clock: keys is a list of
        (character, milliseconds after the one before), each character an input event."""
        self.driver.execute_async_script(
            "const [id, keys, done] = arguments; const element = document.getElementById(id);"
            "let at = 0;"
            "for (const [key, after] of keys) { at += after; setTimeout(() => { element.value += key;"
            "  element.dispatchEvent(new InputEvent('input', {bubbles: true, data: key})); }, at); }"
            "setTimeout(done, at);", element_id, keys)

    def record_changes(self):
        """From now on, every text the report and the message show is kept in window.shown."""
        self.script(
            "window.shown = [];"
            "for (const id of ['report', 'message']) new MutationObserver(() => window.shown.push("
            "  [id, document.getElementById(id).textContent])).observe(document.getElementById(id),"
            "  {childList: true, characterData: true, subtree: true});")

    def recorded_changes(self):
        return self.script("return window.shown")

    def submit_target(self, target):
        self.script("const t = document.getElementById('t'); t.value = arguments[0];"
                    "document.getElementById('form').requestSubmit();", target)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def run_cli(arguments, parts_dir):
    command = [CLI] + [a.replace("{parts}", os.path.join(parts_dir, "parts")) for a in arguments]
    return subprocess.run(command, capture_output=True, text=True, timeout=120)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (PAGE_DIR / "index.html").exists():
            raise RuntimeError(f"no page in {PAGE_DIR}: build it with scripts/web")
        cls.browser = Browser()
        cls.parts_dir = tempfile.mkdtemp()
        pathlib.Path(cls.parts_dir, "parts").write_text(PARTS)

    @classmethod
    def tearDownClass(cls):
        cls.browser.driver.quit()

    def test_lookups_give_the_command_lines_lines_and_csv(self):
        for name, settings, arguments in LOOKUPS:
            with self.subTest(name):
                self.browser.open(page_url(settings))
                text = run_cli(arguments, self.parts_dir)
                csv = run_cli(["-f", "csv"] + arguments, self.parts_dir)
                self.assertEqual(text.returncode, 0, text.stderr)
                self.assertEqual(self.browser.message(), "")
                self.assertEqual(self.browser.report(), "".join(text.stdout.splitlines(True)[:1000]))
                self.assertEqual(self.browser.downloaded("csv"), csv.stdout)
                self.assertEqual(self.browser.downloaded("txt"), text.stdout)
                self.assertEqual(self.browser.table(), list(csv_module.reader(io.StringIO(csv.stdout)))[:101])

    def test_refusals_show_the_command_lines_words_and_no_report(self):
        for name, settings, arguments in REFUSALS:
            with self.subTest(name):
                self.browser.open(page_url(settings))
                refused = run_cli(arguments, self.parts_dir)
                self.assertEqual(refused.returncode, 2)
                said = in_page_words(refused.stderr.splitlines()[0].removeprefix("rescombo-cli: "))
                self.assertEqual(self.browser.message(), said)
                self.assertEqual(self.browser.report(), "")

    def test_no_target_shows_the_form_alone(self):
        self.browser.open((PAGE_DIR / "index.html").as_uri())
        self.assertEqual((self.browser.report(), self.browser.message()), ("", ""))
        self.assertFalse(self.browser.field("results").is_displayed())

    def test_parts_list_with_a_bad_line_shows_its_message_and_no_report(self):
        bad_dir = tempfile.mkdtemp()
        pathlib.Path(bad_dir, "parts").write_text(PARTS_WITH_BAD_LINE)
        refused = subprocess.run([CLI, "--parts", "parts", "5k"], cwd=bad_dir, capture_output=True, text=True)
        self.assertEqual(refused.stderr, "rescombo-cli: parts:3: not a resistance: 4k7x\n")

        browser = self.browser
        browser.open(page_url({"t": "5k", "tol": "5"}))
        parts = browser.field("parts")
        parts.send_keys(PARTS)
        browser.settle()
        good_report = run_cli(["--parts", "{parts}", "-t", "5", "5k"], self.parts_dir).stdout
        self.assertEqual(browser.report(), good_report)

        parts.clear()
        parts.send_keys(PARTS_WITH_BAD_LINE)
        browser.settle()
        self.assertEqual(browser.message(), "parts:3: not a resistance: 4k7x")
        self.assertEqual(browser.report(), "")

        # Mended, the list gives its report again; taken away, the series is back in force.
        parts.clear()
        parts.send_keys(PARTS)
        browser.settle()
        self.assertEqual((browser.message(), browser.report()), ("", good_report))
        parts.clear()
        browser.script("document.getElementById('parts').dispatchEvent(new Event('input', {bubbles: true}))")
        browser.settle()
        self.assertEqual(browser.report(), run_cli(["-t", "5", "5k"], self.parts_dir).stdout)

    def test_typed_settings_round_trip_through_the_address(self):
        browser = self.browser
        browser.open((PAGE_DIR / "index.html").as_uri())
        Select(browser.field("e")).select_by_value("E24+E96")
        Select(browser.field("c")).select_by_value("parallel")
        Select(browser.field("n")).select_by_value("3")
        browser.field("limit").send_keys("5")
        browser.field("tol").send_keys("0.5")
        browser.field("v").send_keys("5")
        browser.field("t").send_keys("4.7k", Keys.ENTER)
        browser.settle()
        address = browser.driver.current_url
        self.assertIn("e=E24%2BE96", address)
        report = browser.report()
        self.assertEqual(report, run_cli(["-e", "E24+E96", "-c", "parallel", "-r", "3", "-l", "5", "-t", "0.5",
                                          "--voltage", "5", "4.7k"], self.parts_dir).stdout)

        browser.open((PAGE_DIR / "index.html").as_uri())
        browser.open(address)
        restored = {name: browser.field(name).get_attribute("value") for name in ["t", "tol", "v", "c", "e", "n", "limit"]}
        self.assertEqual(restored, {"t": "4.7k", "tol": "0.5", "v": "5", "c": "parallel", "e": "E24+E96", "n": "3",
                                    "limit": "5"})
        self.assertEqual(browser.report(), report)

    def test_divider_typed_into_the_form_gives_the_command_lines_report(self):
        browser = self.browser
        browser.open(page_url({"t": "4k7"}))
        browser.driver.find_element(By.CSS_SELECTOR, "input[name=mode][value=divider]").click()
        browser.settle()
        self.assertFalse(browser.field("t").is_displayed())
        browser.field("vin").send_keys("12")
        browser.field("vout").send_keys("1.25")
        browser.field("tmax").send_keys("470k", Keys.ENTER)
        browser.settle()
        self.assertIn("mode=divider", browser.driver.current_url)
        self.assertEqual(browser.report(), run_cli(["divider", "--vin", "12", "--vout", "1.25", "--total-max", "470k"],
                                                   self.parts_dir).stdout)

    def test_parts_list_lines_round_trip_through_the_address(self):
        browser = self.browser
        browser.open(page_url({"t": "5k", "parts": PARTS}))
        self.assertIn("parts=%23+drawer+3%0A4k7+++0805++x100%0A10.2%0A", browser.driver.current_url)
        self.assertNotIn("e=", browser.driver.current_url)
        self.assertEqual(browser.field("parts").get_attribute("value"), PARTS)

    def test_typed_words_reach_the_engine_as_typed(self):
        # The engine's grammar decides what a comma means; the page hands the text over as typed and
        # shows the command line's answer, a report or a refusal.
        for name, typed, arguments in [
            ("decimal comma in the target", {"t": "4,7k"}, ["4,7k"]),
            ("decimal comma in the tolerance", {"t": "4k7", "tol": "0,5"}, ["--tolerance", "0,5", "4k7"]),
        ]:
            with self.subTest(name):
                browser = self.browser
                browser.open((PAGE_DIR / "index.html").as_uri())
                for key, text in typed.items():
                    browser.field(key).send_keys(text)
                browser.field("t").send_keys(Keys.ENTER)
                browser.settle()
                answer = run_cli(arguments, self.parts_dir)
                if answer.returncode == 0:
                    self.assertEqual((browser.message(), browser.report()), ("", answer.stdout))
                else:
                    said = in_page_words(answer.stderr.splitlines()[0].removeprefix("rescombo-cli: "))
                    self.assertEqual((browser.message(), browser.report()), (said, ""))

    def test_typing_shows_no_report_nor_refusal_for_the_beginning_of_a_word(self):
        browser = self.browser
        wanted = run_cli(["33.2k"], self.parts_dir).stdout
        for name, keys in [
            ("at a steady pace", [(key, 150) for key in "33.2k"]),
            # A pause long enough to look "33." up, too short to show its refusal.
            ("with a pause after the point", [("3", 150), ("3", 150), (".", 150), ("2", 700), ("k", 150)]),
        ]:
            with self.subTest(name):
                browser.open((PAGE_DIR / "index.html").as_uri())
                browser.record_changes()
                browser.type_in_page("t", keys)
                browser.settle()
                self.assertEqual(browser.report(), wanted)
                self.assertEqual([text for where, text in browser.recorded_changes() if where == "report"], [wanted])
                self.assertEqual([text for where, text in browser.recorded_changes() if where == "message" and text], [])
                self.assertEqual(browser.text_of("status"), "{} results".format(wanted.count("\n") - 1))
                self.assertIsNone(browser.field("message").get_attribute("role"))

    def test_refusal_shows_after_a_pause_and_alerts_only_after_enter(self):
        browser = self.browser
        browser.open((PAGE_DIR / "index.html").as_uri())
        browser.field("t").send_keys("4k7x")
        time.sleep(0.7)
        self.assertEqual(browser.message(), "", "a refusal shown before a pause of a second")
        browser.settle()
        refused = run_cli(["4k7x"], self.parts_dir)
        self.assertEqual(browser.message(), refused.stderr.splitlines()[0].removeprefix("rescombo-cli: "))
        self.assertIsNone(browser.field("message").get_attribute("role"))
        browser.field("t").send_keys(Keys.ENTER)
        browser.settle()
        self.assertEqual(browser.field("message").get_attribute("role"), "alert")

    def test_stop_and_a_newer_input_end_a_long_search_at_once(self):
        browser = self.browser
        long_search = {"n": "4", "e": "E192", "t": "1k"}

        def answer_seconds(target):
            start = time.monotonic()
            browser.submit_target(target)
            browser.settle()
            return time.monotonic() - start

        # Counts the workers the page ends.
        added = browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
            "window.ended = 0; const end = Worker.prototype.terminate;"
            "Worker.prototype.terminate = function () { window.ended++; end.call(this); };"})
        try:
            browser.open(page_url(long_search))
        finally:
            browser.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                           {"identifier": added["identifier"]})
        alone_4k7 = answer_seconds("4k7")

        browser.submit_target("4k7")
        browser.wait_for("document.getElementById('status').textContent.startsWith('Searching…')")
        self.assertTrue(browser.field("stop").is_displayed())
        self.assertIn("stale", browser.field("results").get_attribute("class"))
        browser.field("stop").click()
        browser.settle()
        self.assertEqual(browser.script("return window.ended"), 1)
        self.assertEqual(browser.text_of("status"), "Stopped")
        self.assertFalse(browser.field("stop").is_displayed())
        # Asked alone of an engine started anew, which builds the set's tables again.
        alone_1k = answer_seconds("1k")

        browser.submit_target("4k7")
        browser.wait_for("document.getElementById('status').textContent.startsWith('Searching…')")
        newer = answer_seconds("1k")
        print(f"\n  four resistors E192: 4k7 alone {alone_4k7:.2f} s, 1k alone in a new engine {alone_1k:.2f} s, "
              f"1k over a running 4k7 {newer:.2f} s", file=sys.stderr)
        self.assertEqual(browser.report(), run_cli(["-r", "4", "-e", "E192", "1k"], self.parts_dir).stdout)
        self.assertEqual(browser.script("return window.ended"), 2)
        # Had the 4k7 search run on, and the set been built again, the answer would have waited for both.
        self.assertLess(newer, alone_1k + alone_4k7)

    def test_a_run_that_ends_at_once_is_answered_on_the_pages_thread_and_any_other_by_its_worker(self):
        browser = self.browser
        # Each case: settings without the target, the target, rescombo-cli's arguments, and whether
        # the page's own thread answers (a pair lookup over a small set, with at most 2000 pairs).
        cases = [
            ("E24, the page's first lookup", {}, "4k7", ["4k7"], True),
            ("E24+E96, the biggest set whose table the page builds", {"e": "E24+E96", "c": "parallel"}, "28366",
             ["-e", "E24+E96", "-c", "parallel", "28366"], True),
            ("a refusal", {}, "4k7x", ["4k7x"], True),
            ("E192, a set too big to build at once", {"e": "E192"}, "1k", ["-e", "E192", "1k"], False),
            ("thousands of pairs", {"e": "E24+E96", "tol": "20"}, "1k", ["-e", "E24+E96", "-t", "20", "1k"], False),
            ("networks of three", {"n": "3"}, "4k7", ["-r", "3", "4k7"], False),
        ]
        # Counts the runs handed to workers.
        added = browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
            "window.workerRuns = 0; const post = Worker.prototype.postMessage;"
            "Worker.prototype.postMessage = function (message, ...rest) {"
            "  if (message.settings) window.workerRuns++; return post.call(this, message, ...rest); };"})
        try:
            for what, settings, target, arguments, on_page in cases:
                browser.open(page_url(settings))
                browser.script("window.longTasks = []; new PerformanceObserver((list) => window.longTasks.push("
                               "...list.getEntries().map((e) => e.duration))).observe({entryTypes: ['longtask']});")
                browser.submit_target(target)
                browser.settle()
                message, report = self.shown_by_cli(arguments)
                # The page shows a report's first 1000 lines.
                self.assertEqual((browser.message(), browser.report()),
                                 (message, "".join(report.splitlines(True)[:1000])), what)
                self.assertEqual(browser.script("return window.workerRuns"), 0 if on_page else 1, what)
                long_tasks = browser.script("return window.longTasks")
                self.assertLess(max(long_tasks, default=0), 100, (what, long_tasks))
        finally:
            browser.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                           {"identifier": added["identifier"]})

    def test_a_report_of_384115_lines_keeps_the_page_responsive_and_downloads_whole(self):
        browser = self.browser
        settings = {"t": "1k", "n": "4", "e": "E24", "tol": "1", "limit": "0"}
        arguments = ["-r", "4", "-e", "E24", "-t", "1", "-l", "0", "1k"]
        expected = run_cli(arguments, self.parts_dir).stdout
        lines = expected.count("\n")
        # The CSV has no line for the count of those not listed that ends the report.
        rows = run_cli(["-f", "csv"] + arguments, self.parts_dir).stdout.count("\n")
        browser.open(page_url({key: value for key, value in settings.items() if key != "t"}))
        # From the moment the target is asked for: the page's own load is not the report's.
        browser.script("window.longTasks = []; new PerformanceObserver((list) => window.longTasks.push("
                       "...list.getEntries().map((e) => e.duration))).observe({entryTypes: ['longtask']});")
        browser.submit_target(settings["t"])
        browser.settle()
        long_tasks = browser.script("return window.longTasks")
        print(f"main thread's long tasks during the report: {long_tasks} ms", file=sys.stderr)
        self.assertLess(max(long_tasks, default=0), 100, long_tasks)
        self.assertEqual(browser.report(), "".join(expected.splitlines(True)[:1000]))
        self.assertEqual(browser.text_of("more-lines"), "… {:,} more lines in the downloads".format(lines - 1000))
        self.assertEqual(len(browser.table()), 101)
        self.assertEqual(browser.text_of("more-rows"), "… {:,} more rows in the downloads".format(rows - 1 - 100))
        whole = browser.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const link = document.getElementById('txt'); link.focus();"
            "fetch(link.href).then(r => r.text())"
            ".then(t => done([t.length, t.split('\\n').length - 1]));")
        self.assertEqual(whole, [len(expected), lines])

    def test_back_and_forward_restore_the_form_and_the_report(self):
        browser = self.browser
        browser.open((PAGE_DIR / "index.html").as_uri())
        for target in ["1k", "2k2", "4k7"]:
            browser.field("t").clear()
            browser.field("t").send_keys(target, Keys.ENTER)
            browser.settle()
        for step, target in [("back", "2k2"), ("back", "1k"), ("forward", "2k2")]:
            getattr(browser.driver, step)()
            browser.wait_for("new URLSearchParams(location.search).get('t') === arguments[0]", target)
            browser.settle()
            self.assertEqual(browser.field("t").get_attribute("value"), target)
            self.assertEqual(browser.report(), run_cli([target], self.parts_dir).stdout)

    def shown_by_cli(self, arguments):
        """What the page shows for the command line's arguments: (message, report)."""
        done = run_cli(arguments, self.parts_dir)
        if done.returncode == 0:
            return ("", done.stdout)
        return (in_page_words(done.stderr.splitlines()[0].removeprefix("rescombo-cli: ")), "")

    def test_span_chosen_is_kept_in_the_address_and_across_back_and_forward(self):
        browser = self.browser
        browser.open(page_url({"t": "4k7"}))
        offered = browser.script("return [...document.getElementById('span').options].map(o => o.value)")
        self.assertEqual(offered, [lower + "-" + upper for lower in ["0.1", "1", "10", "100", "1k"]
                                   for upper in ["100k", "1M", "10M"]])
        self.assertEqual(browser.field("span").get_attribute("value"), "10-1M")
        # Each pick after a click, as a person's would be: the browser's Back skips the entries a
        # page pushed with no gesture of a user since, and a pick through the driver is none.
        for span in ["1-1M", "1k-10M", "0.1-1M"]:
            browser.field("span").click()
            Select(browser.field("span")).select_by_value(span)
            browser.settle()
            self.assertIn("span=" + span, browser.driver.current_url)
            self.assertEqual((browser.message(), browser.report()), self.shown_by_cli(["--span", span, "4k7"]))
        for step, span in [("back", "1k-10M"), ("back", "1-1M"), ("forward", "1k-10M")]:
            getattr(browser.driver, step)()
            browser.wait_for("document.getElementById('span').value === arguments[0]", span)
            browser.settle()
            self.assertEqual((browser.message(), browser.report()), self.shown_by_cli(["--span", span, "4k7"]))

        # A parts list takes the series' place, and the span's with it.
        browser.open(page_url({"t": "5k", "span": "1k-10M", "parts": PARTS}))
        self.assertFalse(browser.field("span").is_enabled())
        self.assertNotIn("span=", browser.driver.current_url)

    def test_divider_and_lookup_keep_each_others_fields(self):
        browser = self.browser
        browser.open(page_url({"t": "4k7", "c": "parallel", "n": "3"}))
        browser.driver.find_element(By.CSS_SELECTOR, "input[name=mode][value=divider]").click()
        browser.field("vin").send_keys("12", Keys.ENTER)
        browser.settle()
        divider_address = browser.driver.current_url
        for kept in ["t=4k7", "c=parallel", "n=3", "vin=12", "mode=divider"]:
            self.assertIn(kept, divider_address)
        browser.driver.find_element(By.CSS_SELECTOR, "input[name=mode][value='']").click()
        browser.settle()
        self.assertEqual(browser.report(), run_cli(["-c", "parallel", "-r", "3", "4k7"], self.parts_dir).stdout)
        self.assertIn("vin=12", browser.driver.current_url)

    def test_address_names_in_any_case_and_unknown_series_refused(self):
        browser = self.browser
        browser.open(page_url({"t": "4k7", "c": "PARALLEL", "e": "e96"}))
        self.assertEqual((browser.field("c").get_attribute("value"), browser.field("e").get_attribute("value")),
                         ("parallel", "E96"))
        self.assertEqual(browser.report(), run_cli(["-c", "parallel", "-e", "E96", "4k7"], self.parts_dir).stdout)

        browser.open(page_url({"t": "4k7", "e": "E99"}))
        self.assertEqual(browser.message(), "Series E99 is not a series offered")
        self.assertEqual(browser.report(), "")
        offered = browser.script("return [...document.getElementById('e').options].map(o => o.value)")
        self.assertEqual(offered, ["E6", "E12", "E24", "E24+E96", "E48", "E96", "E192"])

    def test_downloads_are_named_after_what_they_hold_and_copy_says_so(self):
        browser = self.browser
        for settings, name in [({"t": "4k7", "e": "E96", "c": "parallel"}, "rescombo-4k7-E96-parallel"),
                               ({"t": "1k", "n": "3"}, "rescombo-1k-E24-series-3-resistors"),
                               ({"t": "5k", "parts": PARTS}, "rescombo-5k-parts-series"),
                               ({"mode": "divider", "vin": "5", "vout": "3.3"}, "rescombo-divider-5-3.3-E24")]:
            with self.subTest(name):
                browser.open(page_url(settings))
                self.assertEqual((browser.field("csv").get_attribute("download"),
                                  browser.field("txt").get_attribute("download")), (name + ".csv", name + ".txt"))
        browser.driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite",
                                                                                    "clipboardSanitizedWrite"]})
        copy = browser.driver.find_element(By.CSS_SELECTOR, "#table tbody button")
        copy.click()
        browser.wait_for("document.querySelector('#table tbody button').textContent === 'Copied'")

    def test_each_network_shows_its_form_drawn(self):
        browser = self.browser
        browser.open(page_url({"t": "1234", "n": "4", "e": "E12", "c": "parallel", "tol": "0.01", "limit": "20"}))
        drawn = browser.script(
            "return [...document.querySelectorAll('#table tbody tr')].map(r => {"
            "  const image = r.cells[5].querySelector('img');"
            "  const drawing = decodeURIComponent(image.src.slice(image.src.indexOf(',') + 1));"
            "  return [r.cells[5].firstChild.textContent, image.alt, (drawing.match(/<rect/g) || []).length,"
            "          image.complete && image.naturalWidth > 0]; })")
        self.assertEqual(len(drawn), 20)
        for form, label, resistors, shown in drawn:
            self.assertEqual((label, resistors, shown), (form, 4, True))

    def test_help_draws_every_form_of_three_and_four(self):
        browser = self.browser
        browser.driver.get((PAGE_DIR / "help.html").as_uri())
        drawn = browser.script(
            "return [...document.querySelectorAll('figure')].map(f => [f.querySelector('figcaption').textContent,"
            "  f.querySelectorAll('svg rect').length, f.querySelector('svg').getBBox().width])")
        self.assertEqual(len(drawn), 14)
        for form, resistors, width in drawn:
            self.assertEqual(resistors, form.count("R"), form)
            self.assertGreater(width, 0)

    def test_served_page_gives_the_same_report_and_works_offline_after_a_visit(self):
        handler = functools.partial(QuietHandler, directory=str(PAGE_DIR))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        browser = self.browser
        address = page_url({"t": "4k7", "e": "E12"}, f"http://127.0.0.1:{server.server_port}/index.html")
        expected = run_cli(["-e", "E12", "4k7"], self.parts_dir).stdout
        try:
            browser.open(address)
            self.assertEqual(browser.report(), expected)
            browser.wait_for("navigator.serviceWorker.controller !== null")
        finally:
            server.shutdown()
            server.server_close()
        browser.open(address)
        self.assertEqual(browser.report(), expected)
        browser.script("navigator.serviceWorker.getRegistrations().then(r => r.forEach(w => w.unregister()));"
                       "caches.keys().then(k => k.forEach(n => caches.delete(n)));")

    def test_served_copy_takes_a_newer_copy_on_the_server_from_the_next_visit(self):
        folder = pathlib.Path(tempfile.mkdtemp())
        for path in PAGE_DIR.iterdir():
            (folder / path.name).write_bytes(path.read_bytes())
        handler = functools.partial(QuietHandler, directory=str(folder))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        browser = self.browser
        address = page_url({"t": "4k7"}, f"http://127.0.0.1:{server.server_port}/index.html")
        page = (folder / "index.html").read_text()
        try:
            browser.open(address)
            browser.wait_for("navigator.serviceWorker.controller !== null")
            newer = folder / "index.html"
            newer.write_text(page.replace("<title>rescombo:", "<title>newer rescombo:"))
            # The server tells a changed file by its time to the second: a copy written within the
            # second of the first visit's would be answered "not modified".
            later = newer.stat().st_mtime + 5
            os.utime(newer, (later, later))
            # This visit is answered from the cache, and fetches the newer copy once it has shown its result.
            browser.open(address)
            self.assertTrue(browser.driver.title.startswith("rescombo:"))
            # Each look starts a reading of the cache, and sees what the last one read.
            browser.wait_for("(caches.match('index.html').then((r) => r.text())"
                             "  .then((t) => { window.newer = t.includes('newer rescombo'); }), window.newer)")
        finally:
            server.shutdown()
            server.server_close()
        browser.open(address)
        self.assertTrue(browser.driver.title.startswith("newer rescombo:"))
        browser.script("navigator.serviceWorker.getRegistrations().then(r => r.forEach(w => w.unregister()));"
                       "caches.keys().then(k => k.forEach(n => caches.delete(n)));")

    def test_list_of_targets_gives_the_command_lines_import(self):
        fixtures = pathlib.Path(__file__).resolve().parent.parent / "fixtures"
        browser = self.browser
        for name, fixture, settings, arguments in [
            ("every kind of line", "import_every_kind.txt", {}, []),
            ("three in parallel", "import_example.txt", {"n": "3", "c": "parallel", "limit": "5"},
             ["-r", "3", "-c", "parallel", "-l", "5"]),
            ("no line a target", "import_only_blank_lines.txt", {"e": "E96"}, ["-e", "E96"]),
        ]:
            with self.subTest(name):
                path = fixtures / fixture
                text = run_cli(arguments + ["--import", str(path)], self.parts_dir)
                csv = run_cli(arguments + ["-f", "csv", "--import", str(path)], self.parts_dir)
                browser.open(page_url(dict(settings, mode="list")))
                browser.field("list-file").send_keys(str(path))
                browser.settle()
                self.assertEqual(browser.message(), "")
                self.assertEqual(browser.report(), text.stdout)
                self.assertEqual(browser.downloaded("csv"), csv.stdout)
                # The command line says what it skipped, when it skipped a line.
                self.assertIn(browser.text_of("summary"), [text.stderr.strip()] if text.stderr else
                              ["Import: {} targets".format(text.stdout.count("Volts"))])
                self.assertIn("mode=list", browser.driver.current_url)

        browser.open(page_url({"mode": "list", "list": "1k\n2k2 R7\n", "tol": "-1"}))
        refused = run_cli(["--tolerance", "-1", "1k"], self.parts_dir)
        self.assertEqual(browser.message(), in_page_words(refused.stderr.splitlines()[0].removeprefix("rescombo-cli: ")))

    def test_fewest_values_give_the_command_lines_report(self):
        browser = self.browser
        for name, targets, settings, arguments in FEWEST:
            with self.subTest(name):
                list_file = pathlib.Path(self.parts_dir, "targets")
                list_file.write_text(targets)
                command = ["fewest", "--import", str(list_file)] + arguments
                text = run_cli(command, self.parts_dir)
                csv = run_cli(command + ["-f", "csv"], self.parts_dir)
                self.assertEqual(text.returncode, 0, text.stderr)
                self.assertEqual(text.stdout.splitlines()[2], "Proven fewest.")
                browser.open(page_url(dict(settings, mode="fewest", list=targets)))
                self.assertEqual(browser.message(), "")
                self.assertEqual(browser.report(), text.stdout)
                self.assertEqual(browser.downloaded("txt"), text.stdout)
                self.assertEqual(browser.downloaded("csv"), csv.stdout)
                self.assertEqual(browser.text_of("status"), "Proven fewest.")
                # A phone, which shows no report text, shows the values above the cards.
                self.assertEqual(browser.text_of("constants"), " · ".join(text.stdout.splitlines()[1:3]))
                # The command line names what it skipped; the page says it always.
                self.assertEqual(browser.text_of("summary"), text.stderr.strip() or
                                 "Import: {} targets".format(targets.count("\n")))

        # A file chosen, as the lookups' list takes one.
        browser.open(page_url({"mode": "fewest"}))
        browser.field("list-file").send_keys(str(pathlib.Path(__file__).resolve().parent.parent / "fixtures" /
                                                 "fewest_board.txt"))
        browser.settle()
        board = run_cli(["fewest", "--import", str(pathlib.Path(__file__).resolve().parent.parent / "fixtures" /
                                                   "fewest_board.txt")], self.parts_dir)
        self.assertEqual(browser.report(), board.stdout)
        self.assertIn("mode=fewest", browser.driver.current_url)

    def test_fewest_values_refuse_what_the_command_line_refuses(self):
        browser = self.browser
        for name, settings, message in [
            ("no line a target", {"list": "Rx1\n\n"}, "no targets"),
            ("seconds of zero", {"list": "1k\n", "sec": "0"}, "Seconds 0 is not a whole number from 1 to 86400"),
            # In the words of the lookups' refusal of the same field.
            ("tolerance below zero", {"list": "1k\n", "tol": "-1"}, in_page_words(
                run_cli(["--tolerance", "-1", "1k"], self.parts_dir).stderr.splitlines()[0].removeprefix("rescombo-cli: "))),
        ]:
            with self.subTest(name):
                browser.open(page_url(dict(settings, mode="fewest")))
                self.assertEqual((browser.message(), browser.report()), (message, ""))

    def test_solver_is_fetched_only_when_fewest_values_is_used(self):
        handler = functools.partial(QuietHandler, directory=str(PAGE_DIR))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        browser = self.browser
        base = f"http://127.0.0.1:{server.server_port}/index.html"
        fetched = "return performance.getEntriesByType('resource').map((e) => e.name.split('/').pop())"
        list_file = pathlib.Path(self.parts_dir, "board")
        list_file.write_text(BOARD)
        try:
            browser.open(page_url({"t": "4k7", "list": BOARD}, base))
            self.assertEqual([name for name in browser.script(fetched) if name.startswith("fewest")], [])
            browser.driver.find_element(By.CSS_SELECTOR, "input[name=mode][value=fewest]").click()
            browser.settle()
            self.assertEqual(sorted(name for name in browser.script(fetched) if name.startswith("fewest")),
                             ["fewest.js", "fewest.wasm"])
            self.assertEqual(browser.report(), run_cli(["fewest", "--import", str(list_file)], self.parts_dir).stdout)
            self.assertEqual(browser.field("sec").get_attribute("placeholder"), "10")
        finally:
            server.shutdown()
            server.server_close()
        browser.script("navigator.serviceWorker.getRegistrations().then(r => r.forEach(w => w.unregister()));"
                       "caches.keys().then(k => k.forEach(n => caches.delete(n)));")

    def test_a_solver_that_cannot_be_loaded_is_said_and_lookups_go_on(self):
        folder = pathlib.Path(tempfile.mkdtemp())
        for path in PAGE_DIR.iterdir():
            if not path.name.startswith("fewest"):
                (folder / path.name).write_bytes(path.read_bytes())
        browser = self.browser
        browser.open(page_url({"mode": "fewest", "list": BOARD}, (folder / "index.html").as_uri()))
        self.assertEqual((browser.message(), browser.report()), ("The solver could not be loaded: cannot load fewest.js", ""))
        browser.driver.find_element(By.CSS_SELECTOR, "input[name=mode][value='']").click()
        browser.submit_target("4k7")
        browser.settle()
        self.assertEqual(browser.report(), run_cli(["4k7"], self.parts_dir).stdout)

    def test_solver_once_used_works_offline(self):
        handler = functools.partial(QuietHandler, directory=str(PAGE_DIR))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        browser = self.browser
        address = page_url({"mode": "fewest", "list": BOARD}, f"http://127.0.0.1:{server.server_port}/index.html")
        try:
            browser.open(address)
            browser.wait_for("navigator.serviceWorker.controller !== null")
            # Used again once the service worker is in control, which keeps what it fetches.
            browser.open(address)
            report = browser.report()
        finally:
            server.shutdown()
            server.server_close()
        browser.open(address)
        self.assertEqual((browser.message(), browser.report()), ("", report))
        self.assertIn("Proven fewest.", report)
        browser.script("navigator.serviceWorker.getRegistrations().then(r => r.forEach(w => w.unregister()));"
                       "caches.keys().then(k => k.forEach(n => caches.delete(n)));")

    def test_fewest_values_show_the_solvers_progress_and_stop(self):
        browser = self.browser
        browser.open(page_url({"mode": "fewest", "sec": "120"}))
        # Two targets that share no value: the solver reports at least after the first.
        browser.script("window.said = []; const status = document.getElementById('status');"
                       "new MutationObserver(() => window.said.push(status.textContent)).observe(status,"
                       "  {childList: true, characterData: true, subtree: true});"
                       "document.getElementById('list').value = '10\\n910k\\n';"
                       "document.getElementById('form').requestSubmit();")
        browser.settle()
        said = browser.script("return window.said")
        progress = [text for text in said if re.fullmatch(r"Searching… \d+ found, at least \d+ needed", text)]
        self.assertNotEqual(progress, [], said)
        self.assertEqual(said[-1], "Proven fewest.")

        browser.script("document.getElementById('list').value = arguments[0];"
                       "document.getElementById('form').requestSubmit();", BUSY_LIST)
        browser.wait_for("document.getElementById('status').textContent.startsWith('Searching…')")
        browser.field("stop").click()
        browser.settle()
        self.assertEqual(browser.text_of("status"), "Stopped")
        # The solver starts again at the next use.
        browser.script("document.getElementById('list').value = arguments[0];"
                       "document.getElementById('form').requestSubmit();", BOARD)
        browser.settle()
        self.assertEqual(browser.text_of("status"), "Proven fewest.")

    def test_fewest_values_stopped_show_the_best_found_so_far(self):
        # Served: a page opened from the disk cannot ask its worker anything while it works, and
        # ends it (above).
        handler = functools.partial(QuietHandler, directory=str(PAGE_DIR))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        browser = self.browser
        list_file = pathlib.Path(self.parts_dir, "busy")
        list_file.write_text(BUSY_LIST)
        try:
            browser.open(page_url({"mode": "fewest", "sec": "120"}, f"http://127.0.0.1:{server.server_port}/index.html"))
            for stop in ["the Stop button", "a newer input"]:
                with self.subTest(stop):
                    browser.script("document.getElementById('list').value = arguments[0];"
                                   "document.getElementById('form').requestSubmit();", BUSY_LIST)
                    browser.wait_for("/^Searching… \\d+ found/.test(document.getElementById('status').textContent)")
                    if stop == "the Stop button":
                        browser.field("stop").click()
                        browser.settle()
                    else:
                        browser.type_in_page("list", [("\n", 0)])
                        browser.wait_for("document.getElementById('status').textContent.startsWith('Stopped')")
                    report, status = browser.script("return [document.getElementById('report').textContent,"
                                                    "  document.getElementById('status').textContent]")
                    lines = report.splitlines()
                    self.assertRegex(lines[2], r"^Best found in \d+ s; at least \d+ are needed\.$")
                    self.assertEqual(status, "Stopped. " + lines[2])
                    # The report of every target, as the command line's stopped by its time limit.
                    shape = run_cli(["fewest", "--seconds", "1", "--import", str(list_file)], self.parts_dir).stdout
                    self.assertEqual((lines[0], len(lines)), (shape.splitlines()[0], len(shape.splitlines())))
                    self.assertEqual(browser.downloaded("txt"), report)
                    if stop == "a newer input":
                        # Its own search, started after the pause, stopped in turn.
                        browser.wait_for("!document.getElementById('stop').hidden")
                        browser.field("stop").click()
                        browser.settle()

            with self.subTest("a search that does not answer"):
                browser.script("document.getElementById('list').value = arguments[0];"
                               "document.getElementById('form').requestSubmit();", BUSY_LIST)
                browser.wait_for("/^Searching… \\d+ found/.test(document.getElementById('status').textContent)")
                # The page revokes another address than the one the worker asks after.
                browser.script("running.stopUrl = URL.createObjectURL(new Blob());")
                browser.field("stop").click()
                self.assertEqual(browser.text_of("status"), "Stopping…")
                browser.settle()
                self.assertEqual(browser.text_of("status"), "Stopped")
                # A new worker takes the next search.
                browser.script("document.getElementById('list').value = arguments[0];"
                               "document.getElementById('form').requestSubmit();", BOARD)
                browser.settle()
                self.assertEqual(browser.text_of("status"), "Proven fewest.")
        finally:
            server.shutdown()
            server.server_close()
        browser.script("navigator.serviceWorker.getRegistrations().then(r => r.forEach(w => w.unregister()));"
                       "caches.keys().then(k => k.forEach(n => caches.delete(n)));")

    def test_a_search_shows_the_engines_progress_in_percent(self):
        browser = self.browser
        browser.open(page_url({"n": "4", "e": "E192"}))
        # The page shows what the engine reports, as it reports it.
        browser.submit_target("4k7")
        browser.wait_for("document.getElementById('status').textContent.startsWith('Searching…')")
        browser.script("engineSaid(lookups, lookups.worker, {id: latestId, progress: '37 %'})")
        self.assertEqual(browser.text_of("status"), "Searching… 37 %")
        browser.settle()
        # The engine's own reports, seen during a four-resistor E192 search.
        seen = set()
        browser.submit_target("1k")
        while browser.script("return document.body.dataset.settled") != "yes":
            seen.add(browser.text_of("status"))
            time.sleep(0.02)
        percents = sorted(text for text in seen if text.startswith("Searching… ") and text.endswith(" %"))
        if not percents:
            self.skipTest("the searches report no progress yet")
        self.assertRegex(percents[0], r"^Searching… \d{1,3} %$")

    def test_page_files_keep_within_their_sizes(self):
        sizes = {path.name: path.stat().st_size for path in PAGE_DIR.iterdir()}
        solver = sizes["fewest.js"] + sizes["fewest.wasm"]
        # A page opened from the disk loads the .wasm as text instead.
        solver_from_file = sizes["fewest.js"] + sizes["fewest_wasm.js"]
        others = sum(size for name, size in sizes.items() if not name.startswith("fewest"))
        print(f"\n  solver {solver:,} bytes ({solver_from_file:,} from the disk), the page's other files "
              f"{others:,} bytes", file=sys.stderr)
        self.assertLess(solver, 1_500_000)
        self.assertLess(solver_from_file, 1_500_000)
        self.assertLess(others, 1_000_000)

    def test_page_fits_phone_and_desktop_widths(self):
        folder = os.environ.get("RESCOMBO_WEB_SCREENSHOTS") or tempfile.mkdtemp()
        driver = self.browser.driver
        for name, width, height in [("web-phone", 390, 844), ("web-desktop", 1280, 1000)]:
            with self.subTest(name):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": height, "deviceScaleFactor": 1,
                                        "mobile": width < 600})
                self.browser.open(page_url({"e": "E24", "c": "parallel", "n": "3"}))
                self.browser.field("t").send_keys("4k7", Keys.ENTER)
                self.browser.settle()
                self.assertLessEqual(self.browser.script("return document.documentElement.scrollWidth"), width)
                phone = width < 600
                shown = self.browser.script(
                    "const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';"
                    "return [shown('report'), shown('constants'), getComputedStyle("
                    "  document.querySelector('#table tbody tr')).display]")
                self.assertEqual(shown, [not phone, phone, "flex" if phone else "table-row"])
                if phone:
                    self.assertEqual(self.browser.text_of("constants"),
                                     "connection parallel · target 4700 · tolerance 1.00 · voltage 3.30")
                    # The report is scrolled into view after Enter.
                    self.assertLess(self.browser.script(
                        "return document.getElementById('results').getBoundingClientRect().top"), height / 2)
                    small = self.browser.script(
                        "return [...document.querySelectorAll('input:not([type=radio]), select, textarea, button,"
                        "  a, fieldset label')].filter(e => e.offsetParent !== null).flatMap(e => {"
                        "  const box = e.getBoundingClientRect(), size = parseFloat(getComputedStyle(e).fontSize);"
                        "  const tag = e.id || e.textContent.trim().slice(0, 20);"
                        "  return box.height < 44 || (e.tagName !== 'A' && e.tagName !== 'LABEL' && size < 16)"
                        "    ? [[tag, box.width, box.height, size]] : []; })")
                    self.assertEqual(small, [])
                driver.save_screenshot(os.path.join(folder, name + ".png"))
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
